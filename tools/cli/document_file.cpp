#include "document_file.h"

#include "core/archive/archive_reader.h"
#include "core/document/cvd_file.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

namespace curvio::cli {

std::optional<CCurvioDocData> ReadDocumentFile(const std::string& path, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "curvio-cli: " << path << ": cannot open the file\n";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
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
