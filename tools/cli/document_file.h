#pragma once
// Reading a document file for a subcommand, with the error text the tool prints.
#include "core/document/curve_data.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace curvio::cli {

// The fields of the document at path as the program opens it (the sampling step brought into
// its range), or nothing after writing why to err.
std::optional<CCurvioDocData> ReadDocumentFile(const std::string& path, std::ostream& err);

} // namespace curvio::cli
