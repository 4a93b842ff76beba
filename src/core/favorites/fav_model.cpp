/*
 * Builds the favorites tree by recursive descent through a listing callback, then sorts the
 * finished tree in a second pass. Nodes hold names only, so paths are put together on the way
 * down, and FolderPathOfItem does the same from a list of labels.
 */
#include "core/favorites/fav_model.h"

#include <algorithm>

namespace curvio {

// The returned reference and the children's m_pParent stay valid when m_children grows or is
// sorted, because only the owning pointers move, not the nodes. AddChildren relies on this when it
// descends into the new node.
CFavNode& CFavNode::AddChild(std::string name, bool folder) {
    auto child = std::make_unique<CFavNode>();
    child->m_strName = std::move(name);
    child->m_bFolder = folder ? 1 : 0;
    child->m_pParent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

namespace {

// Folders nested deeper than the longest path cannot be listed with the system's file
// functions, so the descent ends there whatever the lister does (a junction that points back
// up the tree would otherwise never end).
void AddChildren(CFavNode& folder, const std::string& path, const ListDirectory& list,
                 const CodePageText& cp) {
    if (path.size() > kMaxPathChars) {
        return;
    }
    std::optional<std::vector<DirectoryEntry>> entries = list(path);
    if (!entries) {
        return;
    }
    for (DirectoryEntry& entry : *entries) {
        if (!entry.IsDirectory()) {
            if (HasDocumentExtension(entry.name)) {
                folder.AddChild(std::move(entry.name), false);
            }
        } else if (entry.name != "." && entry.name != "..") {
            // The path must be built before the next statement moves the name out of the entry.
            const std::string childPath = JoinPath(cp, path, entry.name);
            AddChildren(folder.AddChild(std::move(entry.name), true), childPath, list, cp);
        }
    }
}

} // namespace

std::unique_ptr<CFavNode> BuildFavModel(const std::string& rootPath, const ListDirectory& list,
                                        const CodePageText& cp) {
    auto root = std::make_unique<CFavNode>();
    AddChildren(*root, rootPath, list, cp);
    SortFavModel(*root, cp);
    return root;
}

// Names that differ only in case compare as equal, and std::sort leaves the order of such entries
// open.
bool PrecedesInModel(const CodePageText& cp, const CFavNode& a, const CFavNode& b) {
    if (a.m_bFolder != b.m_bFolder) {
        return a.m_bFolder != 0;
    }
    return CompareNamesNoCase(cp, a.m_strName, b.m_strName) < 0;
}

void SortFavModel(CFavNode& node, const CodePageText& cp) {
    std::sort(node.m_children.begin(), node.m_children.end(),
              [&](const std::unique_ptr<CFavNode>& a, const std::unique_ptr<CFavNode>& b) {
                  return PrecedesInModel(cp, *a, *b);
              });
    for (const std::unique_ptr<CFavNode>& child : node.m_children) {
        SortFavModel(*child, cp);
    }
}

std::string FolderPathOfItem(const CodePageText& cp, const std::string& rootPath,
                             const std::vector<std::string>& labelsBelowRoot) {
    // The root path comes back exactly as given, so a drive root such as "C:\" keeps the backslash
    // it needs.
    if (labelsBelowRoot.empty()) {
        return rootPath;
    }
    std::string path = rootPath;
    for (const std::string& label : labelsBelowRoot) {
        path = JoinPath(cp, path, label);
    }
    return WithoutTrailingBackslash(cp, path);
}

} // namespace curvio
