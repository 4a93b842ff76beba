#pragma once
// The favorites folder model: a tree of the folders and curve documents under the favorites
// root folder, each folder's entries in model order (folders first, then documents, each group
// by name without regard to case). The watcher thread builds it from directory listings that
// the window layer reads from the disk.
#include "core/favorites/fav_names.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace curvio {

// One folder or document. The root node has an empty name and no parent and stands for the
// root folder itself. A node owns its children; deleting it deletes them.
class CFavNode {
public:
    std::string m_strName; // as found on disk; a document keeps its extension
    std::uint8_t m_bFolder = 0;
    CFavNode* m_pParent = nullptr;
    std::vector<std::unique_ptr<CFavNode>> m_children;

    CFavNode& AddChild(std::string name, bool folder);
};

// The attribute bit of a directory in a listing entry.
inline constexpr std::uint32_t kDirectoryAttribute = 0x10;

// One entry of a directory listing as the system gives it ("." and ".." included).
struct DirectoryEntry {
    std::string name;
    std::uint32_t attributes = 0;
    bool IsDirectory() const { return (attributes & kDirectoryAttribute) != 0; }
};

// The entries of the folder at a path, or nothing when it cannot be listed.
using ListDirectory =
    std::function<std::optional<std::vector<DirectoryEntry>>(const std::string& path)>;

// The model of the folder at rootPath: every sub-folder (recursively) and every file whose name
// ends in ".cvd" in any case; hidden and system entries included. A folder that cannot be
// listed, or whose path is too long for the system's file functions, has no children. The
// result is in model order.
std::unique_ptr<CFavNode> BuildFavModel(const std::string& rootPath, const ListDirectory& list,
                                        const CodePageText& cp);

// Whether a comes before b in a folder: folders before documents, then by name.
bool PrecedesInModel(const CodePageText& cp, const CFavNode& a, const CFavNode& b);

// Puts every folder's children into model order, recursively.
void SortFavModel(CFavNode& node, const CodePageText& cp);

// The folder a tree item stands for: the root path for the root item, else the root path
// joined with the labels from the root's child down to the item itself, without a trailing
// backslash. Whether it exists is for the caller to check.
std::string FolderPathOfItem(const CodePageText& cp, const std::string& rootPath,
                             const std::vector<std::string>& labelsBelowRoot);

} // namespace curvio
