// Feeds arbitrary bytes to the readers of what other programs put on the clipboard or into a
// drag: the program's document block, the shell's name mappings in both widths, and the
// document loader the thumbnails use, then plans a drop and a paste with what came out. Each
// must end normally; nothing may crash, throw or read past the bytes.
#include "core/favorites/fav_thumbnail_doc.h"
#include "core/favorites/fav_transfer.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const curvio::CodePageText cp = curvio::AsciiCodePageText();
    if (const auto doc = curvio::ParseDocumentClipBlock(bytes)) {
        curvio::PasteTargetPath(
            cp, "C:\\fav", *doc, "Copy of ", [](int n) { return std::to_string(n) + " "; },
            [](const std::string& path) { return path.size() % 3 != 0; });
    }
    for (const bool wide : {false, true}) {
        const auto names = curvio::ParseNameMapping(bytes, wide, curvio::Utf16ToCp1252);
        curvio::PlanFileDrop(cp, curvio::DropEffect::Copy, "C:\\fav", {names, names}, true);
        curvio::ListAcceptsDrop(cp, names);
    }
    curvio::LoadThumbnailDocument(bytes, 200);
    return 0;
}
