#include "favorites/fav_drop_target.h"

#include "document/ansi_text.h"
#include "favorites/fav_transfer_ops.h"

namespace {

DWORD OleEffectOf(curvio::DropEffect effect) {
    switch (effect) {
    case curvio::DropEffect::Copy:
        return DROPEFFECT_COPY;
    case curvio::DropEffect::Move:
        return DROPEFFECT_MOVE;
    case curvio::DropEffect::Link:
        return DROPEFFECT_LINK;
    case curvio::DropEffect::None:
        break;
    }
    return DROPEFFECT_NONE;
}

// The names a drag source gives its files at the destination, in one of the shell's two
// name-mapping formats.
std::optional<std::vector<std::string>> ReadMapping(IDataObject* data, const char* formatName,
                                                    bool wide) {
    FORMATETC format{static_cast<CLIPFORMAT>(RegisterClipboardFormatA(formatName)), nullptr,
                     DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&format, &medium))) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> names;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(medium.hGlobal));
        if (bytes) {
            names = curvio::ParseNameMapping(std::span(bytes, GlobalSize(medium.hGlobal)), wide,
                                             AnsiFromSystemUtf16);
            GlobalUnlock(medium.hGlobal);
        }
    }
    ReleaseStgMedium(&medium);
    return names;
}

} // namespace

CFavDropTarget::CFavDropTarget(HWND window, FavDropSite site, const curvio::CodePageText& cp)
    : CWindowDropTarget(window), m_site(std::move(site)), m_codePage(cp) {}

curvio::DropEffect CFavDropTarget::EffectAt(DWORD keys, POINTL point) {
    POINT client{point.x, point.y};
    ScreenToClient(Window(), &client);
    const bool takesPaths =
        !m_paths.empty() && (!m_site.documentsOnly || curvio::ListAcceptsDrop(m_codePage, m_paths));
    const bool folder = takesPaths && m_site.folderAt(client).has_value();
    if (m_site.highlight) {
        m_site.highlight(folder ? std::optional<POINT>(client) : std::nullopt);
    }
    return folder ? curvio::AcceptedDropEffect((keys & MK_CONTROL) != 0) : curvio::DropEffect::None;
}

HRESULT CFavDropTarget::DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
    m_paths = data ? FileListOf(data) : std::vector<std::string>{};
    return DragOver(keys, point, effect);
}

HRESULT CFavDropTarget::DragOver(DWORD keys, POINTL point, DWORD* effect) {
    if (effect) {
        *effect &= OleEffectOf(EffectAt(keys, point));
    }
    return S_OK;
}

HRESULT CFavDropTarget::DragLeave() {
    m_paths.clear();
    if (m_site.highlight) {
        m_site.highlight(std::nullopt);
    }
    return S_OK;
}

std::optional<std::vector<std::string>> CFavDropTarget::MappedNamesOf(IDataObject* data) const {
    if (auto names = ReadMapping(data, "FileNameMap", false)) {
        return names;
    }
    return ReadMapping(data, "FileNameMapW", true);
}

HRESULT CFavDropTarget::Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
    m_paths = data ? FileListOf(data) : std::vector<std::string>{};
    const curvio::DropEffect chosen = EffectAt(keys, point);
    const DWORD allowed = effect ? *effect : DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const curvio::DropEffect done =
        (allowed & OleEffectOf(chosen)) != 0 ? chosen : curvio::DropEffect::None;
    POINT client{point.x, point.y};
    ScreenToClient(Window(), &client);
    const std::optional<std::string> folder =
        done == curvio::DropEffect::None ? std::nullopt : m_site.folderAt(client);
    if (folder) {
        const std::optional<curvio::FileDropPlan> plan = curvio::PlanFileDrop(
            m_codePage, done, *folder, {m_paths, MappedNamesOf(data)}, m_site.documentsOnly);
        if (plan) {
            RunFileDrop(m_site.owner, *plan, m_codePage);
        }
    }
    DragLeave();
    if (effect) {
        *effect = folder ? OleEffectOf(done) : DROPEFFECT_NONE;
    }
    return S_OK;
}
