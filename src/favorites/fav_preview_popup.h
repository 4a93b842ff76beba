#pragma once
// The document preview: one borderless topmost popup of the window class "CCrvFavToolTip" that
// shows the thumbnail of a curve document a moment after the pointer came to rest on a menu
// item or a tab naming it, slides or fades in as the system's tooltips do, and goes away a few
// seconds later or at the next key press, click or wheel turn. It never takes the mouse nor
// the focus.
#include "core/favorites/preview_placement.h"
#include "favorites/fav_thumbnail.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

class CFavPreviewPopup {
public:
    // What the timer does when it fires.
    enum class Mode { Show, Hide };

    // The delay of a preview, and of the next one while a preview has just been shown.
    static constexpr UINT kDelayMs = 500;
    static constexpr UINT kQuickDelayMs = 50;
    // How long a preview stays, and the scale of its thumbnail.
    static constexpr UINT kShownMs = 5000;
    static constexpr double kScale = 0.4;

    // Creates the hidden popup window. `context` is asked for what a thumbnail is drawn for
    // each time one is made, so it follows the canvas and the colours.
    explicit CFavPreviewPopup(std::function<FavThumbnailContext()> context);
    ~CFavPreviewPopup();
    CFavPreviewPopup(const CFavPreviewPopup&) = delete;
    CFavPreviewPopup& operator=(const CFavPreviewPopup&) = delete;

    // Arms the timer for the document file at `path` (empty: nothing to preview) that the item
    // or tab at the screen rectangle `anchor` names (null: none).
    void PreviewFile(UINT delayMs, Mode mode, const std::string& path, const RECT* anchor);
    // The same for an open document's data, which must live until the preview is hidden or
    // cancelled (null: nothing to preview).
    void PreviewDocument(const RECT* anchor, const curvio::CCurvioDocData* data, UINT delayMs,
                         Mode mode);
    // Forgets the document and hides the window; a running timer goes on.
    void Hide();
    // Hides the window and stops its timer; the next preview comes quickly if one was just
    // shown.
    void HideAndStop();
    // Hides the window, stops its timer and lets the next preview wait its whole delay.
    void Cancel();

    // The delay of the next preview: `delayMs`, or kQuickDelayMs when that is shorter and a
    // preview has just been shown.
    UINT Delay(UINT delayMs = kDelayMs) const {
        return m_bQuick ? std::min(delayMs, kQuickDelayMs) : delayMs;
    }
    // A key, mouse button or wheel message from the program's message loop: cancels a preview
    // that is waiting or shown.
    void OnInput(const MSG& msg);

    HWND Window() const { return m_hWnd; }
    bool IsShown() const { return m_hWnd && IsWindowVisible(m_hWnd); }
    bool IsArmed() const { return m_timer != 0; }
    // The thumbnail on display, or null.
    const CFavThumbnail* Thumbnail() const { return m_thumbnail.get(); }

private:
    static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void Arm(UINT delayMs, Mode mode, const RECT* anchor);
    void StopTimer();
    void Show();
    // Shows the placed window, animated as the system animates its tooltips.
    void Reveal(bool upward);
    void Paint(HDC dc, const RECT& area, POINT offset) const;
    void PaintEdge(HDC dc) const;

    std::function<FavThumbnailContext()> m_context;
    HWND m_hWnd = nullptr;
    std::unique_ptr<CFavThumbnail> m_thumbnail;
    std::string m_strHoverPath;
    const curvio::CCurvioDocData* m_pHoverDocument = nullptr;
    RECT m_rcHover{};
    UINT_PTR m_timer = 0;
    Mode m_mode = Mode::Show;
    bool m_bQuick = false;
};
