/*
 * Loads a document from bytes for a thumbnail and picks out the few fields its information bar
 * needs.
 */
#include "core/favorites/fav_thumbnail_doc.h"

#include "core/core_error.h"
#include "core/document/cvd_file.h"

namespace curvio {

std::optional<CCurvioDocData> LoadThumbnailDocument(std::span<const std::uint8_t> bytes,
                                                    int bandTop, AnsiFromUtf16 toAnsi) {
    try {
        return LoadCurvioDocData(bytes, bandTop, toAnsi);
    } catch (const CoreError&) {
        return std::nullopt;
    }
}

ThumbnailSummary SummaryOf(const CCurvioDocData& doc) {
    return {doc.m_eventKind, doc.m_paramLabel, doc.m_tpqn};
}

bool KindNamesParameter(EventKind kind) {
    return kind == EventKind::ControlChange || kind == EventKind::Rpn || kind == EventKind::Nrpn;
}

} // namespace curvio
