#pragma once
// The bars of the main window: the status bar, the dock bars, the five toolbars with their
// embedded controls, and the hidden list box the CAL helper library reads. The controls mirror
// the active curve document (SyncBarsToDocument) and write the user's changes back into it.
#include "core/document/document_values.h"
#include "core/midi/parameter_number.h"
#include "docframe/crv_doc_bar.h"
#include "framework/bars/bar_site.h"
#include "framework/bars/status_bar.h"
#include "common/step_spin_buttons.h"
#include "common/toolbar_ex.h"
#include "services/toolbar_document.h"

#include <array>
#include <functional>
#include <memory>

class CMainBars {
public:
    // Creates every bar and control in the frame's site (steps of window creation: status bar,
    // dock bars, toolbars, hidden list box), with `font` on the controls. False when any of
    // them could not be made.
    bool Create(CBarSite& site, HFONT font);

    // Every control from the document, or all disabled and empty without one.
    void SyncBarsToDocument(IToolbarDocument* document);
    // Status panes 2 and 3: the document's time signature (string 411) and time base (407).
    void ShowTimePanes(const curvio::CCurvioDocData& data);
    // A notification of a toolbar control, applied to the document. False when it is not one.
    bool OnControlNotify(UINT id, UINT code, IToolbarDocument* document);
    // Enter in the parameter box: a typed number that names an item of the list applies it.
    void OnParameterTyped(IToolbarDocument* document);
    // The parameter number the box names for the kind: the selected item's data, else its text.
    curvio::ParameterNumberResult GetParameterNumber(curvio::EventKind kind) const;

    // Moves the focus round the ring; `view` is the active editor view (or null).
    void CyclePane(bool forward, HWND view);
    const std::array<HWND, 10>& FocusRing() const { return m_ring; }

    // The bar behind a show/hide command (ID_VIEW_TOOLBAR, ...), or null.
    CControlBar* BarForCommand(UINT id);
    void ShowPrompt(UINT id);

    HWND CalListBox() const { return m_calList; }
    CStatusBarEx& StatusBar() { return m_wndStatusBar; }
    CCrvDocBar& DocBar() { return m_wndDocBar; }
    CToolBarEx& ToolBar() { return m_wndToolBar; }
    CToolBarEx& EventBar() { return m_wndEventBar; }
    CTpqnToolBarEx& TimeBar() { return m_wndTimeBar; }
    CToolBarEx& ViewBar() { return m_wndViewBar; }
    CToolBarEx& InstrumentBar() { return m_wndInstrumentBar; }

    HWND m_kind = nullptr;
    HWND m_parameter = nullptr;
    HWND m_channel = nullptr;
    HWND m_step = nullptr;
    HWND m_zoom = nullptr;
    HWND m_beats = nullptr;
    HWND m_beatUnit = nullptr;
    HWND m_tpqn = nullptr;
    HWND m_instrument = nullptr;
    // The up/down buttons of the step and beats edits. What they write into their edits reaches
    // the document as a typed change would.
    CCallbackSpinButton m_stepSpin{[this](int direction, bool large) {
        m_stepSpin.SetBuddyText(curvio::SpinStepText(m_stepSpin.BuddyText(), direction, large));
    }};
    CNumberSpinButton m_beatsSpin{curvio::kMinBeats, curvio::kMaxBeats, curvio::kBeatsSmallStep,
                                  curvio::kBeatsLargeStep};

    // The instrument definitions' part of a refresh: the parameter list is filled for the
    // document (or none) before its label is looked up in it; pane 4 follows the refresh.
    std::function<void(IToolbarDocument*)> m_refreshParameterList;
    std::function<void()> m_showInstrument;

private:
    bool CreateToolBar(CToolBarEx& bar, UINT id, UINT resource, UINT title);
    HWND CreateCombo(CToolBarEx& bar, UINT id, int width, int listHeight, DWORD style);
    HWND CreateEdit(CToolBarEx& bar, UINT id, int width, int index, CSpinButton& spin);
    bool CreateControls();
    void EnableControls(bool enable);
    void SetEditText(HWND edit, bool& guard, const std::string& text);

    CBarSite* m_site = nullptr;
    HFONT m_font = nullptr;
    int m_controlHeight = 21;
    CStatusBarEx m_wndStatusBar;
    CCrvDocBar m_wndDocBar;
    CToolBarEx m_wndToolBar;
    CToolBarEx m_wndEventBar;
    CTpqnToolBarEx m_wndTimeBar;
    CToolBarEx m_wndViewBar;
    CToolBarEx m_wndInstrumentBar;
    HWND m_calList = nullptr;
    std::array<HWND, 10> m_ring{};
    // Set while the frame writes the step and beats edits itself, so that their change
    // notifications do not go back into the document.
    bool m_bSettingStep = false;
    bool m_bSettingBeats = false;
};
