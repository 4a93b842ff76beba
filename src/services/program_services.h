#pragma once
// What the documents, views, child frames, rulers and option pages ask of the program's main
// window, and the application object that hands it out. The main frame implements the
// services, the program's application object the application side; the windows below the main
// frame reach both only through these interfaces.
#include "core/document/curve_data.h"
#include "core/midi/parameter_number.h"
#include "core/menus/user_tools.h"
#include "core/settings/accelerators.h"
#include "core/settings/canvas_geometry.h"
#include "framework/docview/win_app.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CDocument;
class CDocumentTabs;
class CHostLink;
class CInstrumentNames;
class CSettings;

class CProgramServices {
public:
    // The main window: the owner of the program's dialogs and the target of its commands.
    virtual HWND MainWindow() const = 0;
    // The user settings, stored in the application's profile.
    virtual CSettings& Settings() = 0;
    // The bitmap header of the canvas picture.
    virtual const curvio::CanvasBitmapInfo& CanvasBitmapInfo() const = 0;
    // Resolves the settings' colour slots again and rebuilds what is drawn with them: the
    // canvas palette, every editor view and ruler.
    virtual void ApplyColors() = 0;
    // Stores the path of the picture behind the documents and shows it; an empty path removes
    // the picture. False, with the reason in `failure`, when the file cannot be shown.
    virtual bool SetBackgroundPicture(const std::string& path, std::string* failure) = 0;
    // Recomputes the shared canvas (see CProgramApp) from the primary screen, the canvas
    // factors and the colours.
    virtual void ComputeCanvas() = 0;
    // The instrument definitions in use, and the parameter number the parameter box names.
    virtual const CInstrumentNames& InstrumentNames() const = 0;
    virtual curvio::ParameterNumberResult GetParameterNumber(curvio::EventKind kind) const = 0;
    // Loads the names of the settings' current instrument and shows them.
    virtual void SelectInstrument() = 0;
    // The options sheet closed (with OK or Cancel): the instrument names are read again and
    // the menus follow the options.
    virtual void OnOptionsSheetClosed() = 0;
    // The link to the host sequencer, and the hidden list box the CAL helper library reads.
    virtual CHostLink& HostLink() = 0;
    virtual HWND CalListBox() const = 0;
    // The active document of the main window, or null.
    virtual CDocument* ActiveDocument() = 0;
    // The toolbar controls show the active document again.
    virtual void RefreshToolbars() = 0;
    // The button of the command on any of the main toolbars shows the state.
    virtual void EnableToolbarButton(UINT id, bool enabled) = 0;
    // The zoom list selects the index and applies it as if the user had chosen it; false when
    // there is no zoom list.
    virtual bool ChooseZoom(int index) = 0;
    // The status bar's time panes show the curve's time base and length.
    virtual void ShowTimePanes(const curvio::CCurvioDocData& data) = 0;
    virtual void SetStatusPaneText(int pane, const std::string& text) = 0;
    // The status bar sizes its panes again for its current texts.
    virtual void ResetStatusPaneWidths() = 0;
    // The tabs of the open documents; null while the main window has none.
    virtual CDocumentTabs* DocumentTabs() = 0;
    // The font of the program's dialogs, null for the templates' own.
    virtual HFONT DialogFont() const = 0;
    // Keeps or removes the launch entry as the general options say.
    virtual void ApplyLaunchEntry() = 0;
    // Makes the table the main window's keyboard shortcuts, for its own key translation and for
    // the menus' shortcut texts; it is stored at the next close.
    virtual void InstallAccelerators(const curvio::AcceleratorTable& table) = 0;
    // The text of the command's item in the main window's menus (with its mnemonic, without a
    // shortcut text), or nothing when no menu holds the command.
    virtual std::optional<std::string> CommandMenuText(UINT command) const = 0;
    // The user tools as they are stored now.
    virtual std::vector<curvio::UserTool> StoredUserTools() const = 0;
    // Stores the user tools and uses them in the Tools menu; the first registry error, or
    // ERROR_SUCCESS.
    virtual LONG StoreUserTools(const std::vector<curvio::UserTool>& tools) = 0;

protected:
    ~CProgramServices() = default;
};

// The program's application object as the windows below it see it.
class CProgramApp : public CWinApp {
public:
    CProgramApp();

    // The canvas every editor view and every document's coordinate mapping share. The main
    // window computes it from the screen and the canvas factors; until then it is the canvas
    // of the primary screen with the smallest factors.
    curvio::CanvasGeometry m_canvas;
    // Fixed file version of the resource module (major in the high word, minor in the low
    // word); 0 when unknown.
    DWORD m_dwResourceVersion = 0;
    // The temporary merge file in the system temp folder.
    std::string m_strTempMergePath;
    // Set by the command that removes the settings and exits; acted on at exit.
    bool m_bRemoveSettings = false;
};

// The process's application object, null when it is not the program's.
CProgramApp* GetProgramApp();
// The services of the application's main window, null when the main window is not the
// program's (documents and views made on their own).
CProgramServices* ProgramServices();
