#pragma once
// Dragging one file out of a window with OLE: first a wait that tells a drag from a click, then
// the drag of a file list that holds the one path, which any window that takes dropped files
// (this program's or another's) may copy or move.
#include <windows.h>
#include <ole2.h>

#include <string>

// The usual drop source: Escape, or the left and right buttons held together, cancel; letting
// go of the buttons drops; the system's drag cursors. Reference counted; starts at one.
class CDropSource : public IDropSource {
public:
    CDropSource() = default;
    CDropSource(const CDropSource&) = delete;
    CDropSource& operator=(const CDropSource&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keys) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

private:
    virtual ~CDropSource() = default;
    LONG m_references = 1;
};

// Holds the capture on `window` until the user shows that a drag begins; true then. With
// `leaveRect`, that is the pointer leaving the system drag rectangle around where it is now;
// without, any pointer movement or key other than Escape. Escape, a button pressed or released,
// or the capture taken away first mean there is no drag (false).
bool WaitForDragStart(HWND window, bool leaveRect);

// Waits as WaitForDragStart does, then drags `path` as a one-file list allowing copy and move.
// The result is the drop effect the target chose: DROPEFFECT_NONE when the drag was cancelled
// or refused, or when the path is empty or names nothing on disk.
DWORD DragFile(HWND window, const std::string& path, bool leaveRect);
