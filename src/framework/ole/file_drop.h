#pragma once
// File lists in OLE drag and drop: a data object that offers one file list (CF_HDROP), and a
// drop target that accepts a drag only when its file list names a file with one extension
// and hands the list to its window as WM_DROPFILES.
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <string>
#include <vector>

// A CF_HDROP block (drop-files header, then the paths, each ended by a zero, and one more zero).
HGLOBAL BuildFileList(const std::vector<std::string>& paths);
// The paths in a CF_HDROP block.
std::vector<std::string> ReadFileList(HDROP list);
// The paths of the file list a data object offers; empty when it offers none.
std::vector<std::string> FileListOf(IDataObject* data);

// Offers one file list; every GetData hands out a new block that the caller owns. Advise
// requests are refused. Reference counted; starts at one.
class CFileListDataObject : public IDataObject {
public:
    explicit CFileListDataObject(std::vector<std::string> paths);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** out) override;

private:
    virtual ~CFileListDataObject() = default;
    LONG m_references = 1;
    std::vector<std::string> m_paths;
};

// What every drop target of a window shares: its registration with OLE for the window, and
// its life, which is that of its window's owner (OLE's references do not own it).
class CWindowDropTarget : public IDropTarget {
public:
    explicit CWindowDropTarget(HWND window) : m_window(window) {}
    CWindowDropTarget(const CWindowDropTarget&) = delete;
    CWindowDropTarget& operator=(const CWindowDropTarget&) = delete;
    virtual ~CWindowDropTarget();

    // Registers with OLE for the window; Revoke undoes it.
    bool Register();
    void Revoke();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

protected:
    HWND Window() const { return m_window; }

private:
    HWND m_window;
    bool m_bRegistered = false;
};

// Accepts drags whose file list holds at least one file with `extension` (".cvd"; compared
// without regard to case), offering a copy; a drop sends the window WM_DROPFILES with a copy
// of the list, which the window frees with DragFinish.
class CFileDropTarget : public CWindowDropTarget {
public:
    CFileDropTarget(HWND window, std::string extension);

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                   DWORD* effect) override;

    // Whether the paths include one with the extension.
    bool Accepts(const std::vector<std::string>& paths) const;

private:
    std::string m_extension;
    bool m_bAccepting = false;
};
