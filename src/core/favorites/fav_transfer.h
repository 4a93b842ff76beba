#pragma once
// Moving documents and folders in and out of the favorites browser: the clipboard blocks (the
// program's own document format and the shell's file drop list), the name a pasted document
// gets, and what a drop does. The window layer runs the file operations these describe.
#include "core/archive/codepage.h"
#include "core/favorites/fav_names.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace curvio {

// The program's own clipboard block: the document's full path NUL-terminated in a field of
// this many bytes (the rest zero), then the document file's bytes unchanged.
inline constexpr std::size_t kDocumentClipPathBytes = 260;

struct ClipboardDocument {
    std::string path;
    std::vector<std::uint8_t> fileBytes;
    friend bool operator==(const ClipboardDocument&, const ClipboardDocument&) = default;
};

// The block for a document; nothing when the path does not fit its field with its NUL.
std::optional<std::vector<std::uint8_t>> BuildDocumentClipBlock(const ClipboardDocument& doc);

// The document in a block; nothing when the block is shorter than the path field or the path
// has no NUL within it.
std::optional<ClipboardDocument> ParseDocumentClipBlock(std::span<const std::uint8_t> block);

// The shell's file drop list: a 20-byte header (the list's offset 20, drop point 0,0, not in
// the non-client area, 8-bit characters), each path NUL-terminated, and one more NUL. An empty
// list has two NULs, so that no reader runs past the block.
inline constexpr std::size_t kFileDropHeaderBytes = 20;
std::vector<std::uint8_t> BuildFileDropList(const std::vector<std::string>& paths);

// The names of a shell name-mapping block (NUL-terminated names up to an empty one), 8-bit
// or wide (converted with toAnsi). A name that runs to the end of the block without its NUL is
// left out.
std::vector<std::string> ParseNameMapping(std::span<const std::uint8_t> block, bool wide,
                                          AnsiFromUtf16 toAnsi);

// The path list a shell file operation takes: each path followed by a NUL, and one more NUL.
std::string ShellPathList(const std::vector<std::string>& paths);

// The text of the numbered copy prefix for n = 1, 2, 3 ... (from a format with one integer).
using NumberedCopyPrefix = std::function<std::string(int n)>;
using PathExists = std::function<bool(const std::string& path)>;

// The file a pasted document is written to inside `folder`: base + ".cvd", else
// firstCopyPrefix + base + ".cvd", else numberedCopyPrefix(n) + base + ".cvd" for n = 1, 2, ...,
// the first that does not exist (base: the stored path's name without folder and extension).
// Nothing when the stored document is empty (no file is made), when the names grow too long for
// the system's file functions, or when the numbered prefix gives the same text for two numbers
// (a format without its number would otherwise search forever).
std::optional<std::string> PasteTargetPath(const CodePageText& cp, const std::string& folder,
                                           const ClipboardDocument& doc,
                                           const std::string& firstCopyPrefix,
                                           const NumberedCopyPrefix& numberedCopyPrefix,
                                           const PathExists& exists);

// The path of a new or renamed entry named `name` inside `folder`; nothing when the name is
// not a plain name or the path is too long for the system's file functions.
std::optional<std::string> ChildPathFor(const CodePageText& cp, const std::string& folder,
                                        const std::string& name);

enum class DropEffect { None, Copy, Move, Link };

// The effect a drag over a target that accepts it gets: copy while Ctrl is held, else move.
DropEffect AcceptedDropEffect(bool ctrlHeld);

// Whether the document list takes a drop of these paths: at least one ends in ".cvd" written
// exactly so.
bool ListAcceptsDrop(const CodePageText& cp, const std::vector<std::string>& paths);

enum class FileOperation { Copy, Move };

struct FileOperationFlags {
    bool allowUndo = false;
    bool silent = false;
    bool renameOnCollision = false;
    bool multipleDestinations = false;
    friend bool operator==(const FileOperationFlags&, const FileOperationFlags&) = default;
};

// One shell file operation: the sources, and either one destination folder or one destination
// path per source (multipleDestinations).
struct FileDropPlan {
    FileOperation operation = FileOperation::Copy;
    FileOperationFlags flags;
    std::vector<std::string> sources;
    std::vector<std::string> destinations;
    friend bool operator==(const FileDropPlan&, const FileDropPlan&) = default;
};

struct DraggedFiles {
    std::vector<std::string> paths;
    // The names the drag source gives the files at their destination, one per path, if any.
    std::optional<std::vector<std::string>> mappedNames;
};

// What a drop into `folder` does (a pasted file drop list is a copy drop). Nothing for the effects
// none and link or an empty list. With documentsOnly (the document list) only the ".cvd" paths are
// transferred, so a file the list never shows does not vanish into the favorites folder with them.
// A name mapping is used only when it gives one plain name per transferred path; otherwise the
// files keep their names.
std::optional<FileDropPlan> PlanFileDrop(const CodePageText& cp, DropEffect effect,
                                         const std::string& folder, const DraggedFiles& files,
                                         bool documentsOnly);

} // namespace curvio
