#pragma once
// The drop target of the favorites views: files dragged over the folder tree or the document
// list are moved into the folder under the pointer, or copied while Ctrl is held. The list
// takes only drags that hold a ".cvd" document and moves or copies only the documents; a tree
// folder takes any file list.
#include "core/favorites/fav_transfer.h"
#include "framework/ole/file_drop.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct FavDropSite {
    // The folder a drop at this point (client coordinates) goes into; nothing for no folder.
    std::function<std::optional<std::string>(POINT client)> folderAt;
    // Shows which place a drop would go to (the tree's drop highlight); nothing to clear it.
    std::function<void(std::optional<POINT> client)> highlight;
    bool documentsOnly = false; // the document list's rule
    HWND owner = nullptr;       // the window the shell's file operation belongs to
};

class CFavDropTarget : public CWindowDropTarget {
public:
    CFavDropTarget(HWND window, FavDropSite site, const curvio::CodePageText& cp);

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                   DWORD* effect) override;

private:
    // The effect for the dragged paths at a screen point, with the drop highlight updated.
    curvio::DropEffect EffectAt(DWORD keys, POINTL point);
    std::optional<std::vector<std::string>> MappedNamesOf(IDataObject* data) const;

    FavDropSite m_site;
    curvio::CodePageText m_codePage;
    std::vector<std::string> m_paths; // of the drag in progress
};
