#pragma once
// What the main frame shows of the instrument definitions: the instrument list of the
// instrument bar and the Instrument submenu (the current instrument selected and checked),
// status pane 4 with the current instrument, the parameter box filled with the names of the
// active curve's kind, and that kind's parameter menu inside the document window's menu.
#include "settings/instrument_names.h"
#include "mainframe/main_bars.h"
#include "services/toolbar_document.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class CInstrumentDisplay {
public:
    // `current` is the settings' current instrument, which choosing an instrument changes.
    CInstrumentDisplay(CInstrumentNames& names, CMainBars& bars, std::string& current);
    // Takes the parameter menu out of the document menu it was put into.
    ~CInstrumentDisplay();
    CInstrumentDisplay(const CInstrumentDisplay&) = delete;
    CInstrumentDisplay& operator=(const CInstrumentDisplay&) = delete;

    // The window whose menu bar shows the menus; set once it exists.
    void SetFrame(HWND frame) { m_frame = frame; }

    // Loads the tables of the current instrument and refills the instrument list; the
    // parameter box and menu are filled anew on their next refresh, whatever the kind. Gives
    // the first program file that could not be read.
    std::optional<CInstrumentNames::FileFailure> SelectCurrentInstrument();
    // The instrument list entry or the Instrument menu item chosen becomes the current
    // instrument. False when it names none.
    bool ChooseListEntry(int index);
    bool ChooseMenuItem(UINT id);

    // Fills the parameter box with the names of the document's kind (empty for kinds without
    // a parameter and without a document) when that kind is not the one shown, and puts that
    // kind's menu into the document window's menu (`documentMenu`, null when none).
    void RefreshParameterList(IToolbarDocument* document, HMENU documentMenu);
    // Pane 4: the current instrument, or nothing when the instrument file does not hold it.
    void ShowInstrumentInStatus();

    // A menu is about to open: the parameter menu's place in the Edit menu is enabled when
    // there are names for the active curve; the Instrument submenu is built; the current
    // instrument and the box's parameter get their radio checks.
    void OnInitMenuPopup(HMENU popup, IToolbarDocument* document);
    // The status text for a highlighted instrument or parameter-name item, or nothing for
    // other items.
    std::optional<std::string> MenuPrompt(UINT id, IToolbarDocument* document) const;

    // The parameter menu while it is in the document menu, else null.
    HMENU ParameterMenu() const { return m_parameterMenu; }

private:
    void RefreshInstrumentList();
    void RefreshParameterMenu(IToolbarDocument* document, HMENU documentMenu);
    void RemoveParameterMenu();
    void BuildInstrumentMenu(HMENU popup);
    void RedrawMenuBar() const;

    CInstrumentNames& m_names;
    CMainBars& m_bars;
    std::string& m_current;
    HWND m_frame = nullptr;
    // The event kind the parameter box was last filled for, or one of the marks below.
    int m_shownKind;
    // The menu the parameter menu was put into, and that menu.
    HMENU m_parameterMenuParent = nullptr;
    HMENU m_parameterMenu = nullptr;
    // The instruments of the instrument list and of the last Instrument submenu built.
    std::vector<std::string> m_listNames;
    std::vector<std::string> m_menuNames;
};
