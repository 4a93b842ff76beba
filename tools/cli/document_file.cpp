/*
 * Loads a curve document in two stages, the raw bytes and then the parse, and turns a failure of
 * either into one line on err and an empty result.
 */
#include "document_file.h"

#include "core/archive/archive_reader.h"
#include "core/document/cvd_file.h"
#include "file_input.h"

#include <ostream>
#include <vector>

namespace curvio::cli {

std::optional<CCurvioDocData> ReadDocumentFile(const std::string& path, std::ostream& err) {
    std::string error;
    const std::optional<std::string> text = ReadFileWhole(path, error);
    if (!text) {
        err << "curvio-cli: " << path << ": " << error << "\n";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes(text->begin(), text->end());
    try {
        return ReadOpenedDocData(bytes);
    } catch (const ArchiveClassError& e) {
        err << "curvio-cli: " << path << ": not a curve document: " << e.what() << "\n";
    } catch (const CoreError& e) {
        err << "curvio-cli: " << path << ": damaged curve document: " << e.what() << "\n";
    }
    // Reached only after one of the two handlers; an exception of another type passes on to the
    // caller.
    return std::nullopt;
}

} // namespace curvio::cli
