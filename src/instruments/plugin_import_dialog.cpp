/*
 * Fills a list with the installed synths and, on OK, creates the COM object of the selected one
 * and takes instrument names from it. OnOK turns the selection into an index in m_synths and calls
 * Import, which prefers the multi-instrument interface of the object and otherwise tries the
 * single-instrument one. Either is used only between Connect and Disconnect, which CConnection
 * pairs. COM is started in the constructor because both the search for synths and their creation
 * need it. m_bBusy is set while Import runs, so that neither OK nor Cancel acts a second time
 * meanwhile.
 */
#include "instruments/plugin_import_dialog.h"

#include "common/list_view.h"
#include "framework/system/wait_cursor.h"
#include "instruments/plugin_channel_dialog.h"
#include "instruments/plugin_host_context.h"
#include "instruments/setup_texts.h"
#include "resources/resource_ids.h"


namespace {

constexpr DWORD kHelpPluginFailed = 0x4000F;

// Connects the plug-in interface to a new host context for the life of the object.
template <class Plugin> class CConnection {
public:
    // The plug-in is held by reference and not counted, so whatever holds the interface must
    // outlive this object. Disconnect is sent only after a successful Connect, while the host
    // reference is given back in either case.
    explicit CConnection(Plugin& plugin) : m_plugin(plugin), m_host(CreatePluginHostContext()) {
        m_connected = m_host && SUCCEEDED(m_plugin.Connect(m_host));
    }
    ~CConnection() {
        if (m_connected)
            m_plugin.Disconnect();
        if (m_host)
            m_host->Release();
    }
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;
    bool Connected() const { return m_connected; }

private:
    Plugin& m_plugin;
    IUnknown* m_host;
    bool m_connected = false;
};

// The interface `iid` of the object, released with the holder.
template <class Interface> struct CInterface {
    // A failed query leaves the pointer null, whatever the object wrote to it, so the destructor
    // releases only a reference that was really given.
    CInterface(IUnknown& object, const IID& iid) {
        if (FAILED(object.QueryInterface(iid, reinterpret_cast<void**>(&pointer))))
            pointer = nullptr;
    }
    ~CInterface() {
        if (pointer)
            pointer->Release();
    }
    CInterface(const CInterface&) = delete;
    CInterface& operator=(const CInterface&) = delete;
    Interface* pointer = nullptr;
};

} // namespace

CPluginImportDialog::CPluginImportDialog(HWND parent, curvio::InstrumentModels& models,
                                         const curvio::InstrumentSetupTexts& texts)
    : CDialogEx(IDD_PLUGIN_IMPORT, parent), m_models(models), m_texts(texts) {
    // The program's thread may have started COM already; then this only counts once more.
    m_bComStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

CPluginImportDialog::~CPluginImportDialog() {
    // The S_FALSE of a thread that had COM already is a success and needs its own CoUninitialize;
    // a failure, such as a thread in another apartment mode, must not be balanced.
    if (m_bComStarted)
        CoUninitialize();
}

bool CPluginImportDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    CWaitCursor wait;
    HWND list = GetDlgItem(m_hWnd, IDC_PLUGIN_LIST);
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    m_synths = FindInstalledSynths();
    std::vector<std::string> names;
    for (const InstalledSynth& synth : m_synths)
        names.push_back(synth.name);
    FillListBox(list, names);
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    UpdateOk();
    return true;
}

void CPluginImportDialog::UpdateOk() {
    EnableWindow(GetDlgItem(m_hWnd, IDOK),
                 ::SendDlgItemMessageA(m_hWnd, IDC_PLUGIN_LIST, LB_GETCURSEL, 0, 0) != LB_ERR);
}

bool CPluginImportDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_PLUGIN_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
        UpdateOk();
        return true;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

bool CPluginImportDialog::Import(const InstalledSynth& synth, bool& closes) {
    IUnknown* object = nullptr;
    if (FAILED(CoCreateInstance(synth.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(&object))) ||
        !object)
        return false;
    bool imported = false;
    try {
        // Declared before the connection, the holders are destroyed after it, so Disconnect runs
        // while the interface is still referenced.
        CInterface<ISynthMultiInstrument> multi(*object, kIidSynthMultiInstrument);
        CInterface<ISynthSingleInstrument> single(*object, kIidSynthSingleInstrument);
        if (multi.pointer) {
            CConnection connection(*multi.pointer);
            if (connection.Connected()) {
                imported = true;
                closes = CPluginChannelDialog(m_hWnd, *multi.pointer, synth.name, m_models, m_texts)
                             .DoModal() == IDOK;
            }
        } else if (single.pointer) {
            CConnection connection(*single.pointer);
            if (connection.Connected()) {
                MergePluginInstrument(m_hWnd, *single.pointer, synth.name, m_models, m_texts);
                imported = closes = true;
            }
        }
    } catch (...) {
        // A plug-in that throws is one that could not be asked; the models are as before.
        imported = closes = false;
    }
    object->Release();
    return imported;
}

void CPluginImportDialog::OnOK() {
    const auto row = ::SendDlgItemMessageA(m_hWnd, IDC_PLUGIN_LIST, LB_GETCURSEL, 0, 0);
    if (m_bBusy || row == LB_ERR)
        return;
    // The item data, not the row, is the index in m_synths. An LB_ERR of -1 becomes the largest
    // size_t and is turned away by the range check.
    const auto index = static_cast<size_t>(::SendDlgItemMessageA(
        m_hWnd, IDC_PLUGIN_LIST, LB_GETITEMDATA, static_cast<WPARAM>(row), 0));
    if (index >= m_synths.size())
        return;
    m_bBusy = true;
    bool closes = false;
    // The lambda's end takes the wait cursor away before a failure message is shown.
    const bool imported = [&] {
        CWaitCursor wait;
        return Import(m_synths[index], closes);
    }();
    m_bBusy = false;
    if (!imported)
        ShowInstrumentMessage(IDS_PLUGIN_FAILED, {m_synths[index].name}, MB_ICONERROR | MB_HELP,
                              kHelpPluginFailed);
    else if (closes)
        CDialogEx::OnOK();
}

void CPluginImportDialog::OnCancel() {
    if (!m_bBusy)
        CDialogEx::OnCancel();
}
