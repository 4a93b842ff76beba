/*
 * Builds plain item trees from the model's folders and carries old bits over to new ones. Restore
 * recurses through items and records together, sharing one path and one result across all levels.
 * The path grows before a descent and shrinks after it, so it always names the item at hand.
 */
#include "core/favorites/tree_state.h"

namespace curvio {

std::vector<TreeItemState> FolderItemsOf(const CFavNode& root) {
    std::vector<TreeItemState> items;
    for (const std::unique_ptr<CFavNode>& child : root.m_children) {
        if (child->m_bFolder != 0) {
            items.push_back({child->m_strName, false, false, FolderItemsOf(*child)});
        }
    }
    return items;
}

namespace {

void Restore(const CodePageText& cp, std::vector<TreeItemState>& items,
             const std::vector<TreeItemState>& records, std::vector<std::size_t>& position,
             std::optional<std::vector<std::size_t>>& toSelect) {
    // Shared by all items of this level and never moved back. For items A, C and records A, B, C,
    // the second item drops B and takes C.
    std::size_t next = 0;
    for (std::size_t i = 0; i < items.size() && next < records.size(); ++i) {
        TreeItemState& item = items[i];
        while (next < records.size()) {
            const TreeItemState& record = records[next++];
            if (CompareNamesNoCase(cp, record.label, item.label) != 0) {
                continue;
            }
            item.expanded = record.expanded;
            item.selected = record.selected;
            position.push_back(i);
            // Tested before the descent, so a selected parent wins over its selected children.
            if (record.selected && !toSelect) {
                toSelect = position;
            }
            Restore(cp, item.children, record.children, position, toSelect);
            position.pop_back();
            break;
        }
    }
}

} // namespace

std::optional<std::vector<std::size_t>>
RestoreTreeState(const CodePageText& cp, std::vector<TreeItemState>& items,
                 const std::vector<TreeItemState>& records) {
    std::optional<std::vector<std::size_t>> toSelect;
    std::vector<std::size_t> position;
    Restore(cp, items, records, position, toSelect);
    return toSelect;
}

} // namespace curvio
