/*
 * Turns the favorites tree into nested menu entries in one depth-first walk. One counter, passed
 * by reference through the recursion, numbers the entries on every level, so ids do not start
 * again inside a submenu; the root itself gets no entry.
 */
#include "core/favorites/fav_menu.h"

namespace curvio {

namespace {

// The length of the ".cvd" every document name of the model ends in.
constexpr std::size_t kDocumentExtensionLength = 4;

struct Numbering {
    std::uint32_t next;
    std::uint32_t last;
};

std::vector<FavMenuEntry> EntriesOf(const CFavNode& folder, const std::string& folderPath,
                                    const CodePageText& cp, Numbering& numbers) {
    std::vector<FavMenuEntry> entries;
    for (const std::unique_ptr<CFavNode>& node : folder.m_children) {
        if (numbers.next > numbers.last)
            break;
        FavMenuEntry entry;
        // The number is taken before the recursion below: from 100, a folder gets 100, its two
        // documents 101 and 102, and the next sibling 103.
        entry.id = numbers.next++;
        entry.folder = node->m_bFolder != 0;
        entry.path = JoinPath(cp, folderPath, node->m_strName);
        const std::string& name = node->m_strName;
        // Cutting by length works for any case of the extension. A document named just ".cvd"
        // keeps its full name, so its text is not empty.
        entry.text = entry.folder || name.size() <= kDocumentExtensionLength
                         ? name
                         : name.substr(0, name.size() - kDocumentExtensionLength);
        if (entry.folder)
            entry.children = EntriesOf(*node, entry.path, cp, numbers);
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

std::vector<FavMenuEntry> BuildFavMenuEntries(const CFavNode& root, const std::string& rootPath,
                                              const CodePageText& cp, std::uint32_t firstId,
                                              std::uint32_t lastId) {
    Numbering numbers{firstId, lastId};
    return EntriesOf(root, WithoutTrailingBackslash(cp, rootPath), cp, numbers);
}

} // namespace curvio
