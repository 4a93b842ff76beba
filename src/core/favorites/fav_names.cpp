/*
 * Scans and cuts path text without touching the disk. Whether a byte is a character of its own
 * depends on the bytes before it, so the separator and dot searches run forward from the start
 * through LastSingleByte, and the joining and cutting functions build on that. The functions that
 * return a string_view point into the caller's text, which must outlive the result.
 */
#include "core/favorites/fav_names.h"

namespace curvio {

CodePageText AsciiCodePageText() {
    CodePageText cp;
    for (int c = 0; c < 256; ++c) {
        cp.lower[c] = static_cast<std::uint8_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return cp;
}

namespace {

// The cast matters where char is signed: bytes from 0x80 up would otherwise index the table with a
// negative number.
bool IsLead(const CodePageText& cp, char c) {
    return cp.leadByte[static_cast<std::uint8_t>(c)];
}

// The byte length of the character at `pos`: 2 for a lead byte with a byte after it, else 1.
std::size_t CharLength(const CodePageText& cp, std::string_view text, std::size_t pos) {
    // A lead byte at the very end counts as one byte, so a scan adding this length never steps
    // past the end of the text.
    return IsLead(cp, text[pos]) && pos + 1 < text.size() ? 2 : 1;
}

// The next character of `text` from `pos` on, as the comparison sees it; 0 at the end.
unsigned NextCharacter(const CodePageText& cp, std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) {
        return 0;
    }
    const auto first = static_cast<std::uint8_t>(text[pos++]);
    if (!cp.leadByte[first]) {
        return cp.lower[first];
    }
    if (pos >= text.size()) {
        return 0;
    }
    const auto second = static_cast<std::uint8_t>(text[pos++]);
    // The second byte is not lower-cased. The value is at least 256 for a non-zero lead byte, so
    // such a character sorts after every single-byte one.
    return (static_cast<unsigned>(first) << 8) | second;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/' || c == ':';
}

// Where the last single-byte character of `text` that satisfies `match` starts; npos if none.
template <class Match>
std::size_t LastSingleByte(const CodePageText& cp, std::string_view text, Match match) {
    // With 0x83 as a lead byte, the bytes 0x83 0x5C are stepped over as one character, and the
    // 0x5C is not taken for a backslash.
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLength(cp, text, pos);
        if (length == 1 && match(text[pos])) {
            found = pos;
        }
        pos += length;
    }
    return found;
}

// The test for empty text is needed: size() - 1 would wrap round to npos, which equals the "none
// found" result, and the answer would be true.
bool EndsWithBackslash(const CodePageText& cp, std::string_view text) {
    return !text.empty() &&
           LastSingleByte(cp, text, [](char c) { return c == '\\'; }) == text.size() - 1;
}

bool IsDriveRoot(std::string_view path) {
    return path.size() == 3 && path[1] == ':' && path[2] == '\\';
}

} // namespace

int CompareNamesNoCase(const CodePageText& cp, std::string_view a, std::string_view b) {
    std::size_t pa = 0;
    std::size_t pb = 0;
    for (;;) {
        const unsigned ca = NextCharacter(cp, a, pa);
        const unsigned cb = NextCharacter(cp, b, pb);
        // The end of a name reads as 0, so a prefix comes first: "ab" against "abc" compares 0
        // with 'c' and gives -1.
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        if (ca == 0) {
            return 0;
        }
    }
}

std::string JoinPath(const CodePageText& cp, std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!EndsWithBackslash(cp, folder)) {
        path += '\\';
    }
    path += name;
    return path;
}

// Removes one backslash at most. "C:\" becomes "C:", to which JoinPath adds the backslash again.
std::string WithoutTrailingBackslash(const CodePageText& cp, std::string_view path) {
    if (EndsWithBackslash(cp, path)) {
        path.remove_suffix(1);
    }
    return std::string(path);
}

std::string_view FileNameOf(const CodePageText& cp, std::string_view path) {
    const std::size_t cut = LastSingleByte(cp, path, IsSeparator);
    // A path that ends in a separator gives an empty name.
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// Searching only the last component keeps a dot in a folder name out: "C:\a.b\c" has no extension.
// A name that is just ".cvd" is all extension, so its title is empty.
std::string_view ExtensionOf(const CodePageText& cp, std::string_view path) {
    const std::string_view name = FileNameOf(cp, path);
    const std::size_t dot = LastSingleByte(cp, name, [](char c) { return c == '.'; });
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

std::string_view FileTitleOf(const CodePageText& cp, std::string_view path) {
    const std::string_view name = FileNameOf(cp, path);
    return name.substr(0, name.size() - ExtensionOf(cp, name).size());
}

std::string ParentFolderOf(const CodePageText& cp, std::string_view path) {
    // Stopping at a drive root keeps "C:\" whole. "C:\a\" is first cut to "C:\a", and the drive
    // case below then returns "C:\".
    while (path.size() > 1 && !IsDriveRoot(path) && EndsWithBackslash(cp, path)) {
        path.remove_suffix(1);
    }
    if (IsDriveRoot(path)) {
        return std::string(path);
    }
    // The colon is left out here, unlike in IsSeparator, so "C:a" has no cut and is returned
    // unchanged.
    const std::size_t cut = LastSingleByte(cp, path, [](char c) { return c == '\\' || c == '/'; });
    if (cut == std::string_view::npos) {
        return std::string(path);
    }
    if (cut == 2 && path[1] == ':') {
        return std::string(path.substr(0, 3));
    }
    return std::string(path.substr(0, cut));
}

bool HasDocumentExtension(std::string_view name) {
    constexpr std::string_view kExtension = ".cvd";
    if (name.size() < kExtension.size()) {
        return false;
    }
    const std::string_view tail = name.substr(name.size() - kExtension.size());
    for (std::size_t i = 0; i < kExtension.size(); ++i) {
        const char c = tail[i];
        const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (folded != kExtension[i]) {
            return false;
        }
    }
    return true;
}

bool IsPlainFileName(const CodePageText& cp, std::string_view text) {
    if (text.empty() || text == "." || text == "..") {
        return false;
    }
    constexpr std::string_view kRefused = "\\/:*?\"<>|";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLength(cp, text, pos);
        if (length == 1) {
            const char c = text[pos];
            // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed
            // and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || kRefused.find(c) != kRefused.npos) {
                return false;
            }
        }
        pos += length;
    }
    return true;
}

} // namespace curvio
