#include "framework/ole/file_drop.h"

#include "core/favorites/fav_transfer.h"
#include "core/app/dropped_files.h"

#include <algorithm>

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

HGLOBAL BuildFileList(const std::vector<std::string>& paths) {
    const std::vector<std::uint8_t> bytes = curvio::BuildFileDropList(paths);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!block)
        return nullptr;
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

std::vector<std::string> ReadFileList(HDROP list) {
    std::vector<std::string> paths;
    UINT count = DragQueryFileA(list, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        UINT length = DragQueryFileA(list, i, nullptr, 0);
        // Wine counts the end of an empty list as one empty name; no file has an empty path.
        if (length == 0)
            continue;
        std::string path(length + 1, '\0');
        DragQueryFileA(list, i, path.data(), length + 1);
        path.resize(length);
        paths.push_back(path);
    }
    return paths;
}

CFileListDataObject::CFileListDataObject(std::vector<std::string> paths)
    : m_paths(std::move(paths)) {}

HRESULT CFileListDataObject::QueryInterface(REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
        *out = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG CFileListDataObject::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

ULONG CFileListDataObject::Release() {
    LONG left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT CFileListDataObject::QueryGetData(FORMATETC* format) {
    if (!format)
        return E_POINTER;
    if (format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL))
        return DV_E_FORMATETC;
    return format->dwAspect == DVASPECT_CONTENT ? S_OK : DV_E_DVASPECT;
}

HRESULT CFileListDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    HRESULT offered = QueryGetData(format);
    if (FAILED(offered))
        return offered;
    if (!medium)
        return E_POINTER;
    HGLOBAL block = BuildFileList(m_paths);
    if (!block)
        return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block;
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT CFileListDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) {
    return E_NOTIMPL;
}

HRESULT CFileListDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) {
    if (out)
        out->ptd = nullptr;
    return E_NOTIMPL;
}

HRESULT CFileListDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL) {
    return E_NOTIMPL;
}

HRESULT CFileListDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) {
    if (direction != DATADIR_GET)
        return E_NOTIMPL;
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return SHCreateStdEnumFmtEtc(1, &format, out);
}

HRESULT CFileListDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) {
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CFileListDataObject::DUnadvise(DWORD) {
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CFileListDataObject::EnumDAdvise(IEnumSTATDATA**) {
    return OLE_E_ADVISENOTSUPPORTED;
}

CWindowDropTarget::~CWindowDropTarget() {
    Revoke();
}

bool CWindowDropTarget::Register() {
    m_bRegistered = SUCCEEDED(RegisterDragDrop(m_window, this));
    return m_bRegistered;
}

void CWindowDropTarget::Revoke() {
    if (m_bRegistered)
        RevokeDragDrop(m_window);
    m_bRegistered = false;
}

HRESULT CWindowDropTarget::QueryInterface(REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *out = static_cast<IDropTarget*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

CFileDropTarget::CFileDropTarget(HWND window, std::string extension)
    : CWindowDropTarget(window), m_extension(std::move(extension)) {}

bool CFileDropTarget::Accepts(const std::vector<std::string>& paths) const {
    return std::any_of(paths.begin(), paths.end(), [this](const std::string& path) {
        return curvio::HasExtension(path, m_extension);
    });
}

std::vector<std::string> FileListOf(IDataObject* data) {
    if (!data)
        return {};
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&format, &medium)))
        return {};
    std::vector<std::string> paths;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal)
        paths = ReadFileList(static_cast<HDROP>(medium.hGlobal));
    ReleaseStgMedium(&medium);
    return paths;
}

HRESULT CFileDropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    m_bAccepting = Accepts(FileListOf(data));
    if (effect)
        *effect = m_bAccepting ? (*effect & DROPEFFECT_COPY) : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CFileDropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
    if (effect)
        *effect = m_bAccepting ? (*effect & DROPEFFECT_COPY) : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CFileDropTarget::DragLeave() {
    m_bAccepting = false;
    return S_OK;
}

HRESULT CFileDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    std::vector<std::string> paths = FileListOf(data);
    m_bAccepting = false;
    if (!Accepts(paths)) {
        if (effect)
            *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    if (effect)
        *effect &= DROPEFFECT_COPY;
    if (HGLOBAL list = BuildFileList(paths))
        SendMessageA(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(list), 0);
    return S_OK;
}
