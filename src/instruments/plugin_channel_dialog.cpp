/*
 * Asks a multi-instrument plug-in for the instrument of each channel, lists the ones it gets and
 * hands the chosen one to MergePluginInstrument. OnInitDialog adds a row and an element of
 * m_instruments together, so a row number is also the index into that vector. The references stay
 * held until the destructor, because OnOK still uses the chosen instrument. OK is enabled while a
 * row is selected, and a double click on a row accepts it directly.
 */
#include "instruments/plugin_channel_dialog.h"

#include "common/list_view.h"
#include "instruments/plugin_names.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr LONG kChannels = 16;
constexpr int kNameColumn = 0;
constexpr int kChannelColumn = 1;
constexpr int kMinNameWidth = 100;
constexpr int kColumnMargin = 24;

} // namespace

// The plug-in, the models and the texts are held by reference and must outlive the dialog; the
// name is the dialog's own string.
CPluginChannelDialog::CPluginChannelDialog(HWND parent, ISynthMultiInstrument& plugin,
                                           std::string pluginName, curvio::InstrumentModels& models,
                                           const curvio::InstrumentSetupTexts& texts)
    : CDialogEx(IDD_PLUGIN_CHANNELS, parent), m_plugin(plugin), m_pluginName(std::move(pluginName)),
      m_models(models), m_texts(texts) {}

CPluginChannelDialog::~CPluginChannelDialog() {
    for (ISynthChannelInstrument* instrument : m_instruments)
        instrument->Release();
}

HWND CPluginChannelDialog::List() const {
    return GetDlgItem(m_hWnd, IDC_PLUGIN_CHANNEL_LIST);
}

bool CPluginChannelDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    EnableWindow(GetDlgItem(m_hWnd, IDOK), FALSE);
    HWND list = List();
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    InsertListViewColumn(list, kNameColumn, IDS_TOOLS_TITLE_COLUMN);
    InsertListViewColumn(list, kChannelColumn, IDS_CHANNEL, LVCFMT_RIGHT);
    HDC dc = GetDC(list);
    HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int nameWidth = kMinNameWidth;
    for (LONG channel = 0; channel < kChannels; ++channel) {
        ISynthChannelInstrument* instrument = nullptr;
        // Channels without an instrument get no row, so row and channel can differ: instruments on
        // channels 0 and 3 alone become rows 0 and 1, shown as 1 and 4.
        if (FAILED(m_plugin.GetChannelInstrument(channel, &instrument)) || !instrument)
            continue;
        // The buffer starts with the plug-in's name, which a nameless instrument keeps.
        char name[260] = {};
        // strncpy adds no terminator to a name that fills the count; copying at most 259
        // characters leaves the last zero of the buffer in place.
        strncpy(name, m_pluginName.c_str(), sizeof name - 1);
        instrument->GetName(name);
        name[sizeof name - 1] = '\0';
        const int row = static_cast<int>(m_instruments.size());
        // The reference from GetChannelInstrument passes to the vector, and the destructor
        // releases it.
        m_instruments.push_back(instrument);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = name;
        ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        SetListViewText(list, row, kChannelColumn, std::to_string(channel + 1));
        nameWidth = std::max(nameWidth, TextWidth(dc, name));
    }
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    ::SendMessageA(list, LVM_SETCOLUMNWIDTH, kNameColumn, nameWidth + kColumnMargin);
    ::SendMessageA(list, LVM_SETCOLUMNWIDTH, kChannelColumn, LVSCW_AUTOSIZE_USEHEADER);
    return true;
}

bool CPluginChannelDialog::OnDialogMessage(UINT msg, WPARAM, LPARAM lParam, INT_PTR&) {
    if (msg != WM_NOTIFY)
        return false;
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.idFrom != IDC_PLUGIN_CHANNEL_LIST)
        return false;
    // This arrives for a lost selection as well as a new one, so the selection is read afresh.
    if (header.code == LVN_ITEMCHANGED)
        EnableWindow(GetDlgItem(m_hWnd, IDOK), ListViewSelection(List()) >= 0);
    else if (header.code == NM_DBLCLK && ListViewSelection(List()) >= 0)
        OnOK();
    return false;
}

void CPluginChannelDialog::OnOK() {
    const int row = ListViewSelection(List());
    // Enter can reach this with OK disabled and no row selected.
    if (row < 0 || static_cast<size_t>(row) >= m_instruments.size())
        return;
    std::string name = ListViewText(List(), row, kNameColumn);
    // A plug-in may have overwritten the prepared name with an empty one.
    if (name.empty())
        name = m_pluginName;
    MergePluginInstrument(m_hWnd, *m_instruments[static_cast<size_t>(row)], name, m_models,
                          m_texts);
    CDialogEx::OnOK();
}
