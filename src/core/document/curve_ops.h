#pragma once
// The operations the editor, the document commands and the event generators perform on the
// curve data. The band top (canvas row of value 16384) comes from the caller, since the canvas
// size belongs to the main frame.
#include "core/document/curve_data.h"

#include <cstdint>
#include <string>

namespace curvio {

// Canvas to music: tick = trunc((TPQN * max(x, 0) / 120, integer division) / zoom),
// value = (band top - y + 128) * 128.
PointTime PixelToMusic(const CCurvioDocData& data, ScreenPoint p, int bandTop);

// Music to canvas: x = trunc(tick * zoom * 120 / TPQN), y = band top - value / 128 + 128.
ScreenPoint MusicToPixel(const CCurvioDocData& data, PointTime t, int bandTop);

// The hit and drawing square of a point: inflated by 3 on every side.
Marker MarkerFor(ScreenPoint p, std::uint8_t kind);

// Appends one entry to every array (screen point, musical position, marker, flag).
void AppendPoint(CCurvioDocData& data, ScreenPoint p, std::uint8_t flag, std::uint8_t kind,
                 int bandTop);
// The point every new document starts with: x 0 on the bottom row of the value band.
void AddFirstPoint(CCurvioDocData& data, int bandTop);
void AddBezierSegment(CCurvioDocData& data, ScreenPoint handle1, ScreenPoint handle2,
                      ScreenPoint end, int bandTop);
void AddLinePoint(CCurvioDocData& data, ScreenPoint end, int bandTop);

// Removes the last Bezier segment (three points) or the last line point; never the first
// point. Returns whether anything was removed.
bool RemoveLastSegment(CCurvioDocData& data);

// After the view has moved screen point `index`, recomputes its musical position and marker.
void MovePoint(CCurvioDocData& data, int index, int bandTop);

// Index of the first point whose marker contains p, or -1.
int HitTestMarker(const CCurvioDocData& data, ScreenPoint p);

// Recomputes every screen point from its musical position and every marker from its point.
void RebuildGeometry(CCurvioDocData& data, int bandTop);

// A curve can be sent, exported or shortened when it ends in a whole Bezier segment or in a
// line point.
bool IsCurveComplete(const CCurvioDocData& data);

// A stored value as the user sees it for the event kind (pitch offset, 7-bit or 14-bit);
// wide enough for any value a file can hold.
std::int64_t ValueForDisplay(EventKind kind, std::int32_t value);

// "measure:beat:tick" of a tick under the document's time signature and time base.
std::string FormatPosition(const CCurvioDocData& data, std::uint32_t tick);

} // namespace curvio
