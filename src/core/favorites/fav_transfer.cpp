/*
 * Converts between clipboard or shell byte blocks and plain values, and decides the target paths
 * of pastes, new names and drops. Nothing here reads or writes files: PasteTargetPath asks about
 * existing files through a callback, and PlanFileDrop only describes the operation to run. Names
 * that come from outside pass IsPlainFileName before they are joined to a folder in ChildPathFor
 * and PlanFileDrop.
 */
#include "core/favorites/fav_transfer.h"

#include <algorithm>
#include <cstring>

namespace curvio {

namespace {

constexpr std::string_view kDocumentExtension = ".cvd";

// Shifting writes the low byte first whatever the host's byte order, so 20 becomes 14 00 00 00 in
// hex. The caller must have sized the buffer to hold four bytes from `at`.
void PutUint32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> BuildDocumentClipBlock(const ClipboardDocument& doc) {
    // Using >= keeps room for the NUL: 259 bytes fit, 260 do not. A NUL inside the path is refused
    // because ParseDocumentClipBlock would end the path there.
    if (doc.path.size() >= kDocumentClipPathBytes || doc.path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    // The block starts zero-filled, so the path's terminator and the unused rest of its field need
    // no separate write.
    std::vector<std::uint8_t> block(kDocumentClipPathBytes + doc.fileBytes.size(), 0);
    std::memcpy(block.data(), doc.path.data(), doc.path.size());
    std::copy(doc.fileBytes.begin(), doc.fileBytes.end(), block.begin() + kDocumentClipPathBytes);
    return block;
}

std::optional<ClipboardDocument> ParseDocumentClipBlock(std::span<const std::uint8_t> block) {
    if (block.size() < kDocumentClipPathBytes) {
        return std::nullopt;
    }
    const auto field = block.first(kDocumentClipPathBytes);
    const auto end = std::find(field.begin(), field.end(), 0);
    if (end == field.end()) {
        return std::nullopt;
    }
    ClipboardDocument doc;
    doc.path.assign(field.begin(), end);
    // A block of exactly the field's size gives empty file bytes; it parses, but PasteTargetPath
    // then returns nothing for it.
    doc.fileBytes.assign(block.begin() + kDocumentClipPathBytes, block.end());
    return doc;
}

std::vector<std::uint8_t> BuildFileDropList(const std::vector<std::string>& paths) {
    // One path "C:\a" makes 26 bytes: 20 for the header, 5 for the path with its NUL, and 1 for
    // the closing NUL.
    std::vector<std::uint8_t> block(kFileDropHeaderBytes, 0);
    PutUint32(block, 0, static_cast<std::uint32_t>(kFileDropHeaderBytes));
    for (const std::string& path : paths) {
        block.insert(block.end(), path.begin(), path.end());
        block.push_back(0);
    }
    block.push_back(0);
    if (paths.empty()) {
        block.push_back(0);
    }
    return block;
}

std::vector<std::string> ParseNameMapping(std::span<const std::uint8_t> block, bool wide,
                                          AnsiFromUtf16 toAnsi) {
    std::vector<std::string> names;
    const std::size_t unit = wide ? 2 : 1;
    std::size_t pos = 0;
    // Comparing a whole unit with the block size keeps the wide read of block[end + 1] in bounds;
    // an odd last byte is ignored.
    while (pos + unit <= block.size()) {
        std::u16string name;
        std::size_t end = pos;
        bool terminated = false;
        for (; end + unit <= block.size(); end += unit) {
            const char16_t c =
                wide ? static_cast<char16_t>(block[end] | (block[end + 1] << 8)) : block[end];
            if (c == 0) {
                terminated = true;
                break;
            }
            name.push_back(c);
        }
        // An empty name is the regular end of the list. Names read before an unterminated one are
        // still returned.
        if (!terminated || name.empty()) {
            break;
        }
        if (wide) {
            names.push_back(toAnsi(name));
        } else {
            // The 8-bit form is copied straight from the block; for it, `name` only serves to tell
            // whether the entry is empty.
            names.emplace_back(block.begin() + pos, block.begin() + end);
        }
        pos = end + unit;
    }
    return names;
}

std::string ShellPathList(const std::vector<std::string>& paths) {
    std::string list;
    for (const std::string& path : paths) {
        list += path;
        // The NUL must be appended as a char: the string literal "\0" would append nothing. The
        // result holds embedded NULs, so its length has to come from size().
        list += '\0';
    }
    list += '\0';
    return list;
}

std::optional<std::string> PasteTargetPath(const CodePageText& cp, const std::string& folder,
                                           const ClipboardDocument& doc,
                                           const std::string& firstCopyPrefix,
                                           const NumberedCopyPrefix& numberedCopyPrefix,
                                           const PathExists& exists) {
    if (doc.fileBytes.empty()) {
        return std::nullopt;
    }
    // Whatever extension the stored path had is replaced: "C:\x\Lead.txt" gives "Lead.cvd".
    const std::string name = std::string(FileTitleOf(cp, doc.path)) + ".cvd";
    const auto candidate = [&](const std::string& prefix) {
        return JoinPath(cp, folder, prefix + name);
    };
    for (const std::string& prefix : {std::string(), firstCopyPrefix}) {
        const std::string path = candidate(prefix);
        // The length is tested first, so `exists` is not asked about a path over the limit.
        if (path.size() > kMaxPathChars) {
            return std::nullopt;
        }
        if (!exists(path)) {
            return path;
        }
    }
    std::string previous;
    for (int n = 1; n > 0; ++n) {
        const std::string prefix = numberedCopyPrefix(n);
        const std::string path = candidate(prefix);
        // The n > 1 test is needed because `previous` starts empty, and an empty first prefix
        // would look like a repeat. A prefix that ignores its number is tried once and ends the
        // search at n = 2.
        if ((n > 1 && prefix == previous) || path.size() > kMaxPathChars) {
            return std::nullopt;
        }
        if (!exists(path)) {
            return path;
        }
        previous = prefix;
    }
    return std::nullopt;
}

std::optional<std::string> ChildPathFor(const CodePageText& cp, const std::string& folder,
                                        const std::string& name) {
    if (!IsPlainFileName(cp, name)) {
        return std::nullopt;
    }
    std::string path = JoinPath(cp, folder, name);
    if (path.size() > kMaxPathChars) {
        return std::nullopt;
    }
    return path;
}

DropEffect AcceptedDropEffect(bool ctrlHeld) {
    return ctrlHeld ? DropEffect::Copy : DropEffect::Move;
}

namespace {

bool IsDocumentPath(const CodePageText& cp, const std::string& path) {
    // Case counts here, unlike in HasDocumentExtension: "a.CVD" does not match.
    return ExtensionOf(cp, path) == kDocumentExtension;
}

} // namespace

// One matching path is enough, so a mixed drop is accepted, while an empty list is not.
// PlanFileDrop with documentsOnly then leaves the other paths out.
bool ListAcceptsDrop(const CodePageText& cp, const std::vector<std::string>& paths) {
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& path) { return IsDocumentPath(cp, path); });
}

std::optional<FileDropPlan> PlanFileDrop(const CodePageText& cp, DropEffect effect,
                                         const std::string& folder, const DraggedFiles& files,
                                         bool documentsOnly) {
    if (effect != DropEffect::Copy && effect != DropEffect::Move) {
        return std::nullopt;
    }
    // The counts are compared before filtering, because mapped names belong to paths by index. The
    // loop then filters both lists together, so names[i] still belongs to plan.sources[i].
    const bool mapped = files.mappedNames && files.mappedNames->size() == files.paths.size();
    FileDropPlan plan;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < files.paths.size(); ++i) {
        if (documentsOnly && !IsDocumentPath(cp, files.paths[i])) {
            continue;
        }
        plan.sources.push_back(files.paths[i]);
        if (mapped) {
            names.push_back((*files.mappedNames)[i]);
        }
    }
    if (plan.sources.empty()) {
        return std::nullopt;
    }
    // The mapping is used as a whole or not at all: if two files are mapped to "x.cvd" and "..\y",
    // the second name is not plain, and both files go to the folder under their own names.
    const bool useMapping =
        mapped && std::all_of(names.begin(), names.end(),
                              [&](const std::string& name) { return IsPlainFileName(cp, name); });
    if (useMapping) {
        for (const std::string& name : names) {
            plan.destinations.push_back(JoinPath(cp, folder, name));
        }
    } else {
        plan.destinations.push_back(folder);
    }
    plan.operation = effect == DropEffect::Copy ? FileOperation::Copy : FileOperation::Move;
    plan.flags.allowUndo = true;
    plan.flags.silent = true;
    plan.flags.renameOnCollision = effect == DropEffect::Copy;
    // This flag must agree with the branch above: set, there is one destination per source; clear,
    // there is the single folder.
    plan.flags.multipleDestinations = useMapping;
    return plan;
}

} // namespace curvio
