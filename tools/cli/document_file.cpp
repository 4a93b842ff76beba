#include "document_file.h"

#include "core/archive/archive_reader.h"
#include "core/document/cvd_file.h"
#include "core/input_limits.h"

#include <fstream>
#include <ostream>
#include <vector>

namespace curvio::cli {

std::optional<CCurvioDocData> ReadDocumentFile(const std::string& path, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "curvio-cli: " << path << ": cannot open the file\n";
        return std::nullopt;
    }
    // As the program does, a file larger than any curve document is refused, and a stream whose
    // size is not known in advance is read no further than that.
    std::vector<std::uint8_t> bytes;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (bytes.size() > kMaxInputFileSize) {
            err << "curvio-cli: " << path << ": larger than a curve document can be\n";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        err << "curvio-cli: " << path << ": cannot read the file\n";
        return std::nullopt;
    }
    try {
        return ReadOpenedDocData(bytes);
    } catch (const ArchiveClassError& e) {
        err << "curvio-cli: " << path << ": not a curve document: " << e.what() << "\n";
    } catch (const CoreError& e) {
        err << "curvio-cli: " << path << ": damaged curve document: " << e.what() << "\n";
    }
    return std::nullopt;
}

} // namespace curvio::cli
