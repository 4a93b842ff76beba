#pragma once
// Small curve documents for the rendering tests, built with the document's own operations on a
// canvas of kSceneWidth x kSceneHeight pixels.
#include "core/document/curve_data.h"
#include "core/document/curve_ops.h"

namespace curvio::test {

inline constexpr int kSceneWidth = 128;
inline constexpr int kSceneHeight = 140;
inline constexpr int kSceneBandTop = BandTopForCanvasHeight(kSceneHeight); // 6

// A canvas point given by its column and its row within the value band (0 top, 128 bottom;
// rows beyond 128 lie below the band).
inline ScreenPoint BandPoint(int x, int bandRow) {
    return {x, kSceneBandTop + bandRow};
}

struct SceneSetup {
    EventKind kind = EventKind::PitchWheel;
    double zoom = 0.4;
    int beatsPerMeasure = 4;
    int beatUnit = 4;
    double step = 0.05;
};

inline CCurvioDocData StartScene(const SceneSetup& s, ScreenPoint first) {
    CCurvioDocData doc;
    doc.m_eventKind = s.kind;
    doc.m_zoom = s.zoom;
    doc.m_beatsPerMeasure = static_cast<std::uint8_t>(s.beatsPerMeasure);
    doc.m_beatUnit = static_cast<std::uint8_t>(s.beatUnit);
    doc.m_step = s.step;
    AppendPoint(doc, first, PF_FIRST, MK_START, kSceneBandTop);
    return doc;
}

inline void Bezier(CCurvioDocData& doc, ScreenPoint h1, ScreenPoint h2, ScreenPoint end) {
    AddBezierSegment(doc, h1, h2, end, kSceneBandTop);
}

inline void Line(CCurvioDocData& doc, ScreenPoint end) {
    AddLinePoint(doc, end, kSceneBandTop);
}

// Pitch wheel: bars up and down from the centre row, zero marks where the value is within
// -64..63 of the centre, one-row bars just outside that, and a last point below the band whose
// bar reaches the clamped minimum.
inline CCurvioDocData PitchPreviewScene() {
    CCurvioDocData d = StartScene({EventKind::PitchWheel}, BandPoint(4, 100));
    Bezier(d, BandPoint(20, 128), BandPoint(36, 10), BandPoint(48, 20));
    Line(d, BandPoint(70, 63));
    Line(d, BandPoint(96, 65));
    Line(d, BandPoint(122, 134));
    return d;
}

// RPN: values of 191 or less show a zero mark on the bottom row, larger ones bars of K/128
// rows; a point below the band is clamped to 0.
inline CCurvioDocData RpnPreviewScene() {
    CCurvioDocData d = StartScene({EventKind::Rpn, 0.4, 4, 4, 0.1}, BandPoint(2, 127));
    Line(d, BandPoint(40, 20));
    Bezier(d, BandPoint(60, 0), BandPoint(80, 140), BandPoint(100, 136));
    Line(d, BandPoint(126, 60));
    return d;
}

} // namespace curvio::test
