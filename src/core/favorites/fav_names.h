#pragma once
// Names and paths of the favorites folder: the order of names within a folder, and the path
// pieces the browser builds (joined paths, file titles, extensions, parent folders). Paths use
// the system's backslash form in the system code page, where the second byte of a two-byte
// character may be any byte, a backslash included; so every scan steps by characters.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace curvio {

// The system code page as names see it: the lower-case form of every single byte, and which
// bytes start a two-byte character. The window layer fills it from the running system.
struct CodePageText {
    std::array<std::uint8_t, 256> lower{};
    std::array<bool, 256> leadByte{};
};

// Lower-case folding of A..Z only and no two-byte characters: the rule of a plain ASCII system.
CodePageText AsciiCodePageText();

// Compares two names character by character, each single-byte character in its lower-case
// form and each two-byte character (a lead byte and the byte after it) as one 16-bit value;
// a lead byte at the very end counts as the end of the name. Negative, zero or positive.
int CompareNamesNoCase(const CodePageText& cp, std::string_view a, std::string_view b);

// The longest path the system's file functions take, without its terminating NUL.
inline constexpr std::size_t kMaxPathChars = 259;

// folder + "\" + name, without doubling a backslash that ends the folder.
std::string JoinPath(const CodePageText& cp, std::string_view folder, std::string_view name);

// The path without the backslash that ends it, if any.
std::string WithoutTrailingBackslash(const CodePageText& cp, std::string_view path);

// The last component of a path (after the last backslash, slash or drive colon).
std::string_view FileNameOf(const CodePageText& cp, std::string_view path);

// The extension of a path's last component from its last dot on (".cvd"), empty when none.
std::string_view ExtensionOf(const CodePageText& cp, std::string_view path);

// The last component without its extension: what the browser shows as a document's name.
std::string_view FileTitleOf(const CodePageText& cp, std::string_view path);

// The path without its last component and the separator before it, trailing backslashes
// ignored; a drive root keeps its backslash ("C:\a" gives "C:\", as does "C:\" itself).
// What the system's full-path lookup of path + "\.." yields for a plain path.
std::string ParentFolderOf(const CodePageText& cp, std::string_view path);

// Whether a file name ends in ".cvd", compared without regard to case (ASCII letters).
bool HasDocumentExtension(std::string_view name);

// Whether text may be used as one new file or folder name inside a folder: not empty, not "."
// or "..", and without a path separator, drive colon, control character or any other
// character the file system refuses in a name. A typed name such as "..\x" would otherwise
// put the item somewhere else.
bool IsPlainFileName(const CodePageText& cp, std::string_view text);

} // namespace curvio
