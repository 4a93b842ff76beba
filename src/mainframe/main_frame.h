#pragma once
// The program's main window: the MDI frame of class "CurvioWindowClass" (string 138), by which
// a second instance and the CAL helper library find it. It owns the settings record, the dialog
// font, the control bars with the toolbar controls that mirror the active curve document, the
// hidden list box the CAL helper library reads, and the instrument definitions that name the
// parameters.
#include "docframe/ruler_pictures.h"
#include "framework/bars/bar_site.h"
#include "common/dialog_font.h"
#include "framework/ole/file_drop.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "favorites/fav_preview_popup.h"
#include "favorites/fav_watch.h"
#include "host/host_link.h"
#include "mainframe/background_picture.h"
#include "mainframe/instruments/instrument_display.h"
#include "mainframe/event_count_pane.h"
#include "mainframe/favorites_window.h"
#include "settings/instrument_names.h"
#include "mainframe/main_bars.h"
#include "mainframe/menus/favorites_menu.h"
#include "mainframe/menus/icon_menus.h"
#include "mainframe/menus/menu_bar_watch.h"
#include "mainframe/menus/menu_images.h"
#include "mainframe/menus/point_menu.h"
#include "mainframe/menus/user_tools_menu.h"
#include "settings/settings_store.h"
#include "services/program_services.h"
#include "services/toolbar_document.h"

#include <memory>
#include <string>

class CMainFrame : public CMDIFrameWnd, public CRulerPictureOwner, public CProgramServices {
public:
    // The application's profile must be selected before the main frame is made. Reads the
    // colours and the current instrument; destruction writes them back.
    CMainFrame();
    ~CMainFrame() override;

    // Creates the window, then takes the stored accelerator table (the resource module's when
    // none is stored or it is unusable).
    bool LoadFrame(UINT resourceId, DWORD style, HWND parent, CCreateContext* context) override;

    // Keeps or removes the launch entry as the general options say; also run after the
    // general options page is applied.
    void ApplyLaunchEntry() override;
    // Recomputes the canvas every editor view shares from the primary screen, the canvas
    // factors and the resolved colours, and remakes the ruler pictures at its size.
    void ComputeCanvas() override;
    // The pictures every ruler draws into; without pictures (no memory for them) the rulers
    // show plain boxes.
    CRulerPictures* GetRulerPictures() override { return &m_rulerPictures; }

    // Sets every toolbar control from the document (all disabled and empty for none).
    void SyncBarsToDocument(IToolbarDocument* document);
    // The active document when it is a curve document, else null.
    IToolbarDocument* ActiveToolbarDocument();
    // The parameter number the parameter box names for the kind.
    curvio::ParameterNumberResult GetParameterNumber(curvio::EventKind kind) const override;
    // Brings the event count pane up to date with the active curve and the output settings.
    void RefreshEventCount();
    // The instrument definitions in use, read from the program's folder.
    const CInstrumentNames& InstrumentNames() const override { return *m_pInstrumentNames; }
    HMENU ParameterMenu() const { return m_instrumentDisplay.ParameterMenu(); }
    // The user tools of the Tools menu, read at window creation.
    const CUserTools& UserTools() const { return m_userTools; }
    // The menus drawn with icons, and the command images they use.
    const CIconMenus& IconMenus() const { return m_iconMenus; }
    const CMenuImages& MenuImages() const { return m_menuImages; }
    // Stores the user tools in place of the stored ones and uses them in the Tools menu; the
    // result is the first registry error, ERROR_SUCCESS when all was stored.
    void OnOptionsSheetClosed() override;
    void ApplyColors() override;
    bool SetBackgroundPicture(const std::string& path, std::string* failure) override;
    const CBackgroundPicture& BackgroundPicture() const { return m_background; }
    void InstallAccelerators(const curvio::AcceleratorTable& table) override;
    std::optional<std::string> CommandMenuText(UINT command) const override;
    std::vector<curvio::UserTool> StoredUserTools() const override;
    LONG StoreUserTools(const std::vector<curvio::UserTool>& tools) override {
        return m_userTools.StoreUserTools(m_settings, tools);
    }
    // Loads the parameter names of the current instrument (the settings' m_strInstrument) and
    // shows them: instrument list, parameter box and menu, status pane 4.
    void SelectInstrument() override;
    HWND CalListBox() const override { return m_bars.CalListBox(); }
    HFONT DialogFont() const override { return m_fontDialog.Get(); }
    CMainBars& Bars() { return m_bars; }
    // The favorites model, its watcher thread and the events that order its rescans.
    CFavoritesWatch& FavoritesWatch() { return m_favWatch; }
    // The Favorites menu's entries, and the document preview the menus and the tab bar show.
    const CFavoritesMenu& FavoritesMenu() const { return m_favMenu; }
    CFavPreviewPopup& PreviewPopup() { return m_preview; }
    // The favorites window while it is open, and what it asks of the main window.
    CFavoritesWindow& FavoritesWindow() { return m_favWindow; }
    // The favorites' small pictures, which the folder tree and the Favorites menu share.
    CFavImageList& FavoriteImages() { return m_favImages; }
    CBarSite* Site() const { return m_site.get(); }
    // Accepts file lists that hold a curve document; null before the window exists.
    CFileDropTarget* DropTarget() const { return m_dropTarget.get(); }
    // Drags a document or folder out of `window` as a one-file list, copy or move (see
    // DragFile); the drop effect the target chose, or none. The favorites views drag so.
    DWORD DragDocumentFile(HWND window, const std::string& path, bool leaveRect) const;

    void RecalcLayout() override;
    // A key press, click or wheel turn ends a document preview.
    bool PreTranslateMessage(MSG* msg) override;
    // The caption: the document title follows the program's while a curve document is active
    // in a child that is not maximized, with " *" while it is modified.
    void OnUpdateFrameTitle() override;
    // Opens help for a context id (HELP_CONTEXT, HELP_CONTEXTPOPUP: the id is folded to the
    // topic that stands for it) or another help command.
    void ShowHelp(DWORD data, UINT command) override;

    // The rest of the program services.
    HWND MainWindow() const override { return m_hWnd; }
    CSettings& Settings() override { return m_settings; }
    const curvio::CanvasBitmapInfo& CanvasBitmapInfo() const override { return m_canvasBitmapInfo; }
    CHostLink& HostLink() override { return m_hostLink; }
    CDocument* ActiveDocument() override { return GetActiveDocument(); }
    void RefreshToolbars() override { SyncBarsToDocument(ActiveToolbarDocument()); }
    void EnableToolbarButton(UINT id, bool enabled) override;
    bool ChooseZoom(int index) override;
    void ShowTimePanes(const curvio::CCurvioDocData& data) override;
    void SetStatusPaneText(int pane, const std::string& text) override;
    void ResetStatusPaneWidths() override;
    CDocumentTabs* DocumentTabs() override;

    // The user settings, stored in the application's profile.
    CSettings m_settings;
    curvio::CanvasBitmapInfo m_canvasBitmapInfo{};
    // The link to the host sequencer over DDE; it keeps nothing between calls.
    CHostLink m_hostLink;

protected:
    const char* GetFrameClassName() const override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTA* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    void OnDestroy() override;
    void OnInitMenuPopup(HMENU menu, UINT index, bool systemMenu) override;
    // Opens every file of a dropped file list as a document.
    virtual void OnDropFiles(HDROP list);

private:
    // A second instance left a path in the shared hand-off block: open it.
    void OnHandoff();
    void OnCleanup();
    void OnToggleBar(UINT id);
    // A right click on a dock bar or a bar docked in one shows the bar menu; false otherwise.
    bool OnBarContextMenu(HWND clicked, POINT screen);
    void OnAlwaysOnTop();
    void OnCyclePane(bool forward);
    // The profile section base under which the bar state lives.
    std::string BarStateBase() const;
    // The menu of the active document's template, or null.
    HMENU DocumentMenu();
    // The status texts while a menu item is highlighted.
    void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    // While a menu is open the panes that describe the active document are empty; they show
    // its texts again when it closes.
    void OnEnterMenuLoop();
    void OnExitMenuLoop();
    // The view of the active document that edits its curve, or null.
    CView* ActiveEditorView();
    // Drops the active editor view's selection frame, which no longer lies on its points once
    // the window moves or changes its size.
    void ClearSelectionFrame();
    // The palettes: the background picture's in the document area and the active document's
    // canvas, which takes the foreground palette while a document is active.
    bool OnQueryNewPalette();
    void OnPaletteChanged(HWND cause);
    // The main frame's and the document window's menu bars.
    bool IsMenuBar(HMENU menu) const;
    // Writes the command texts with their shortcuts into the menu and its submenus.
    void OnRefreshMenuTexts(HMENU menu, bool rebuild);
    // A popup a builder made is drawn as the menus are: owner-drawn while menus show icons.
    void OnMakeMenuOwnerDrawn(HMENU popup);

    std::string m_strClassName;
    CDialogFont m_fontDialog;
    CRulerPictures m_rulerPictures;
    std::unique_ptr<CBarSite> m_site;
    CMainBars m_bars;
    std::unique_ptr<CInstrumentNames> m_pInstrumentNames;
    CInstrumentDisplay m_instrumentDisplay;
    CUserTools m_userTools;
    CPointMenu m_pointMenu;
    CEventCountPane m_eventCount;
    std::unique_ptr<CFileDropTarget> m_dropTarget;
    CBackgroundPicture m_background;
    CMenuBarWatch m_menuBarWatch;
    CMenuImages m_menuImages;
    CIconMenus m_iconMenus;
    CFavoritesWatch m_favWatch;
    CFavImageList m_favImages;
    CFavoritesMenu m_favMenu;
    CFavPreviewPopup m_preview;
    CFavoritesWindow m_favWindow{*this};
};
