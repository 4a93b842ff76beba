#include "instruments/instrument_setup_dialog.h"

#include "core/instruments/instrument_merge.h"
#include "framework/system/resource_module.h"
#include "framework/system/wait_cursor.h"
#include "instruments/button_menu.h"
#include "instruments/ins_import_dialog.h"
#include "instruments/instrument_entry_dialog.h"
#include "instruments/name_list_dialog.h"
#include "instruments/plugin_import_dialog.h"
#include "instruments/setup_texts.h"
#include "instruments/tree_state.h"
#include "resources/help_ids.h"
#include "resources/resource_ids.h"

#include <windowsx.h>

namespace {

constexpr DWORD kHelpNameTaken = IDH_INSTRUMENT_NAME_TAKEN;
constexpr DWORD kHelpListMissing = IDH_NAME_LIST_MISSING;
constexpr DWORD kHelpDeleteSharedList = IDH_DELETE_SHARED_LIST;
constexpr int kImageSize = 16;
constexpr COLORREF kImageMask = RGB(0xFF, 0x00, 0xFF);
// Posted after a label edit ended, so that the tree is built anew once the tree view is done
// with the item it edited.
constexpr UINT kRebuildTree = WM_APP + 1;
// Posted when a typed instrument name was refused, so that the message shows once the tree view
// has finished ending the edit.
constexpr UINT kReportNameTaken = WM_APP + 2;

HTREEITEM InsertItem(HWND tree, HTREEITEM parent, curvio::TreeItemKind kind,
                     const std::string& text) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = insert.item.iSelectedImage = static_cast<int>(kind);
    insert.item.lParam = static_cast<LPARAM>(kind);
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

} // namespace

CInstrumentSetupDialog::CInstrumentSetupDialog(HWND parent, curvio::InstrumentModels models)
    : CDialogEx(IDD_INSTRUMENT_SETUP, parent), m_models(std::move(models)),
      m_texts(LoadSetupTexts()) {
    curvio::EnsureDefaultLists(
        m_models, m_texts.fixed,
        ResourceLines(IDS_DEFAULT_CONTROLLER_FIRST, IDS_DEFAULT_CONTROLLER_LAST),
        ResourceLines(IDS_DEFAULT_RPN_FIRST, IDS_DEFAULT_RPN_LAST));
}

CInstrumentSetupDialog::~CInstrumentSetupDialog() {
    if (m_images)
        ImageList_Destroy(m_images);
}

HWND CInstrumentSetupDialog::Tree() const {
    return GetDlgItem(m_hWnd, IDC_SETUP_TREE);
}

bool CInstrumentSetupDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_images = ImageList_LoadImageA(GetResourceHandle(), MAKEINTRESOURCEA(IDB_INSTRUMENT_TREE),
                                    kImageSize, 0, kImageMask, IMAGE_BITMAP, LR_CREATEDIBSECTION);
    if (m_images)
        TreeView_SetImageList(Tree(), m_images, TVSIL_NORMAL);
    BuildTree();
    return false;
}

void CInstrumentSetupDialog::BuildTree() {
    HWND tree = Tree();
    ::SendMessageA(tree, WM_SETREDRAW, FALSE, 0);
    const CTreeState state = CTreeState::Remember(tree);
    TreeView_DeleteAllItems(tree);
    HTREEITEM root = InsertItem(tree, TVI_ROOT, curvio::TreeItemKind::Root,
                                LoadResString(IDS_INSTRUMENT_TREE_ROOT));
    for (const curvio::InstrumentTreeEntry& entry :
         curvio::InstrumentTree(m_models.instruments, m_texts)) {
        HTREEITEM instrument = InsertItem(tree, root, curvio::TreeItemKind::Instrument, entry.name);
        for (size_t kind = 0; kind < curvio::kParameterKinds; ++kind)
            InsertItem(tree, instrument,
                       curvio::TreeItemOf(static_cast<curvio::ParameterKind>(kind)),
                       entry.lists[kind]);
    }
    TreeView_Expand(tree, root, TVE_EXPAND);
    state.Restore(tree);
    SetFocus(tree);
    ::SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(tree, nullptr, TRUE);
    UpdateButtons();
}

std::optional<CInstrumentSetupDialog::Selection> CInstrumentSetupDialog::Selected() const {
    HWND tree = Tree();
    HTREEITEM item = TreeView_GetSelection(tree);
    if (!item)
        return std::nullopt;
    Selection selection{item,
                        static_cast<curvio::TreeItemKind>(TreeItemData(tree, item)),
                        TreeItemText(tree, item),
                        {}};
    if (curvio::ListKindOf(selection.kind))
        selection.instrument = TreeItemText(tree, TreeView_GetParent(tree, item));
    else if (selection.kind == curvio::TreeItemKind::Instrument)
        selection.instrument = selection.text;
    return selection;
}

void CInstrumentSetupDialog::UpdateButtons() {
    const std::optional<Selection> selection = Selected();
    const bool enabled =
        selection && curvio::CanEditOrDelete(selection->kind, selection->text, m_texts.fixed);
    EnableWindow(GetDlgItem(m_hWnd, IDC_SETUP_EDIT), enabled);
    EnableWindow(GetDlgItem(m_hWnd, IDC_SETUP_DELETE), enabled);
}

bool CInstrumentSetupDialog::ReportMissingList(const Selection& selection) const {
    const curvio::ParameterKind kind = *curvio::ListKindOf(selection.kind);
    if (m_models.Names(kind).FindSection(selection.text))
        return false;
    ShowInstrumentMessage(IDS_LIST_MISSING, {selection.text, KindDisplayName(kind)},
                          MB_ICONINFORMATION | MB_HELP, kHelpListMissing);
    return true;
}

void CInstrumentSetupDialog::OnEdit() {
    const std::optional<Selection> selection = Selected();
    if (!selection || !curvio::CanEditOrDelete(selection->kind, selection->text, m_texts.fixed))
        return;
    if (selection->kind == curvio::TreeItemKind::Instrument) {
        if (CInstrumentEntryDialog(m_hWnd, m_models, selection->text).DoModal() == IDOK)
            BuildTree();
        return;
    }
    if (!selection->text.empty() && ReportMissingList(*selection))
        return;
    if (CNameListDialog(m_hWnd, m_models, *curvio::ListKindOf(selection->kind), selection->text)
            .DoModal() == IDOK)
        BuildTree();
}

void CInstrumentSetupDialog::OnDelete() {
    const std::optional<Selection> selection = Selected();
    if (!selection || !curvio::CanEditOrDelete(selection->kind, selection->text, m_texts.fixed))
        return;
    if (selection->kind == curvio::TreeItemKind::Instrument) {
        m_models.instruments.DeleteSection(selection->text);
        BuildTree();
        return;
    }
    if (ReportMissingList(*selection))
        return;
    const curvio::ParameterKind kind = *curvio::ListKindOf(selection->kind);
    const bool shared = !curvio::InstrumentsUsingList(m_models.instruments, kind, selection->text,
                                                      selection->instrument, m_texts)
                             .empty();
    if (shared) {
        if (ShowInstrumentMessage(IDS_DELETE_SHARED_LIST, {selection->text, KindDisplayName(kind)},
                                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_HELP,
                                  kHelpDeleteSharedList) != IDYES)
            return;
        curvio::DeleteList(m_models, kind, selection->text, std::nullopt, m_texts);
    } else {
        curvio::DeleteList(m_models, kind, selection->text, selection->instrument, m_texts);
    }
    BuildTree();
}

void CInstrumentSetupDialog::OnImportPlugin() {
    if (CPluginImportDialog(m_hWnd, m_models, m_texts).DoModal() == IDOK)
        BuildTree();
}

void CInstrumentSetupDialog::OnImportIns() {
    if (CInsImportDialog(m_hWnd, m_models, m_texts).DoModal() == IDOK)
        BuildTree();
}

bool CInstrumentSetupDialog::OnBeginLabelEdit(const NMTVDISPINFOA& info) {
    const auto kind = static_cast<curvio::TreeItemKind>(info.item.lParam);
    const std::string text = TreeItemText(Tree(), info.item.hItem);
    if (!curvio::CanRenameLabel(kind, text, m_texts.fixed))
        return true;
    m_bEditingLabel = true;
    m_labelBeforeEdit = text;
    return false;
}

bool CInstrumentSetupDialog::OnEndLabelEdit(const NMTVDISPINFOA& info) {
    // The tree view can end one edit twice (its edit loses the focus as it goes): only the
    // first end counts.
    if (!m_bEditingLabel)
        return false;
    m_bEditingLabel = false;
    if (!info.item.pszText || !*info.item.pszText)
        return false;
    const std::string renamed = info.item.pszText;
    const auto kind = static_cast<curvio::TreeItemKind>(info.item.lParam);
    if (kind == curvio::TreeItemKind::Instrument) {
        if (m_models.instruments.RenameSection(renamed, m_labelBeforeEdit) < 0) {
            m_refusedName = renamed;
            PostMessageA(m_hWnd, kReportNameTaken, 0, 0);
            return false;
        }
    } else if (const std::optional<curvio::ParameterKind> list = curvio::ListKindOf(kind)) {
        curvio::RenameList(m_models, *list, renamed, m_labelBeforeEdit, m_texts);
    }
    PostMessageA(m_hWnd, kRebuildTree, 0, 0);
    return true;
}

bool CInstrumentSetupDialog::OnDoubleClick() {
    HWND tree = Tree();
    TVHITTESTINFO hit{};
    const DWORD where = GetMessagePos();
    hit.pt = {GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    ScreenToClient(tree, &hit.pt);
    HTREEITEM item = TreeView_HitTest(tree, &hit);
    if (!item || item != TreeView_GetSelection(tree))
        return false;
    const auto kind = static_cast<curvio::TreeItemKind>(TreeItemData(tree, item));
    if (kind == curvio::TreeItemKind::Root ||
        (kind == curvio::TreeItemKind::Instrument && (hit.flags & TVHT_ONITEMBUTTON)))
        return false;
    if (!IsWindowEnabled(GetDlgItem(m_hWnd, IDC_SETUP_EDIT)))
        return false;
    OnEdit();
    return true;
}

void CInstrumentSetupDialog::OnContextMenu(LPARAM where) {
    HWND tree = Tree();
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    // A menu asked for from the keyboard opens at the selected item's text.
    if (where == -1) {
        RECT rect{};
        HTREEITEM selected = TreeView_GetSelection(tree);
        if (selected && TreeView_GetItemRect(tree, selected, &rect, TRUE)) {
            at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
            ClientToScreen(tree, &at);
        } else {
            GetCursorPos(&at);
        }
    }
    TrackButtonMenu(m_hWnd, 1, IDC_SETUP_EDIT, {IDC_SETUP_EDIT, IDC_SETUP_DELETE}, at);
}

bool CInstrumentSetupDialog::OnNotify(const NMHDR& header, INT_PTR& result) {
    if (header.idFrom != IDC_SETUP_TREE)
        return false;
    switch (header.code) {
    case TVN_SELCHANGEDA:
        UpdateButtons();
        return false;
    case TVN_BEGINLABELEDITA:
        result = OnBeginLabelEdit(reinterpret_cast<const NMTVDISPINFOA&>(header));
        return true;
    case TVN_ENDLABELEDITA:
        result = OnEndLabelEdit(reinterpret_cast<const NMTVDISPINFOA&>(header));
        return true;
    case TVN_KEYDOWN:
        if (reinterpret_cast<const NMTVKEYDOWN&>(header).wVKey == VK_F2) {
            if (HTREEITEM selected = TreeView_GetSelection(Tree()))
                TreeView_EditLabel(Tree(), selected);
            result = 1;
            return true;
        }
        return false;
    case NM_DBLCLK:
        result = OnDoubleClick();
        return true;
    default:
        return false;
    }
}

bool CInstrumentSetupDialog::OnDialogMessage(UINT msg, WPARAM wParam, LPARAM lParam,
                                             INT_PTR& result) {
    switch (msg) {
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) != Tree())
            return false;
        OnContextMenu(lParam);
        return true;
    case kRebuildTree:
        BuildTree();
        return true;
    case kReportNameTaken:
        ShowInstrumentMessage(IDS_INSTRUMENT_NAME_TAKEN, {m_refusedName},
                              MB_ICONEXCLAMATION | MB_HELP, kHelpNameTaken);
        return true;
    default:
        return false;
    }
}

bool CInstrumentSetupDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_SETUP_EDIT:
        OnEdit();
        return true;
    case IDC_SETUP_DELETE:
        OnDelete();
        return true;
    case IDC_SETUP_IMPORT_INS:
        OnImportIns();
        return true;
    case IDC_SETUP_IMPORT_PLUGIN:
        OnImportPlugin();
        return true;
    default:
        return CDialogEx::OnCommand(wParam, lParam);
    }
}

void CInstrumentSetupDialog::OnOK() {
    if (m_bEditingLabel) {
        TreeView_EndEditLabelNow(Tree(), FALSE);
        return;
    }
    CWaitCursor wait;
    curvio::InstrumentModels saved = m_models;
    curvio::RemoveUnusedLists(saved, m_texts);
    if (const auto failure = SaveProgramModels(saved)) {
        ShowFileFailure(*failure);
        return;
    }
    m_models = std::move(saved);
    CDialogEx::OnOK();
}

void CInstrumentSetupDialog::OnCancel() {
    if (m_bEditingLabel) {
        TreeView_EndEditLabelNow(Tree(), TRUE);
        return;
    }
    CDialogEx::OnCancel();
}

bool RunInstrumentSetup(HWND owner, const CInstrumentNames& names) {
    curvio::InstrumentModels models;
    {
        CWaitCursor wait;
        if (const auto failure = LoadProgramModels(names, models)) {
            ShowFileFailure(*failure);
            return false;
        }
    }
    return CInstrumentSetupDialog(owner, std::move(models)).DoModal() == IDOK;
}
