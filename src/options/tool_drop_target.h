#pragma once
// The drop target of the user tools list: a dragged file list or plain text is taken over a
// row or the list's empty part (copy or link), with the row under the pointer highlighted; a
// drop selects that row, keeps the first path (or the text) and tells the page with
// WM_TOOL_DROPPED.
#include "framework/ole/file_drop.h"

#include <string>

class CToolDropTarget : public CWindowDropTarget {
public:
    CToolDropTarget(HWND list, HWND page) : CWindowDropTarget(list), m_hPage(page) {}

    // The path or text of the last drop.
    const std::string& Dropped() const { return m_dropped; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                   DWORD* effect) override;

private:
    // The row under a screen point, -1 over the empty part; nothing outside the client area.
    bool RowAt(POINTL screen, int& row) const;
    void Highlight(int row) const;

    HWND m_hPage;
    bool m_bUsable = false;
    std::string m_dropped;
};
