#pragma once
// Reading a document file for a subcommand, with the error text the tool prints.
#include "core/document/curve_data.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace curvio::cli {

// The stored fields of the document at path, or nothing after writing why to err.
std::optional<CCurvioDocData> ReadDocumentFile(const std::string& path, std::ostream& err);

} // namespace curvio::cli
