#pragma once
// The document file (".cvd"): one stored CCurvioDocData object in the framework's archive form.
#include "core/archive/codepage.h"
#include "core/document/curve_data.h"

#include <cstdint>
#include <span>
#include <vector>

namespace curvio {

inline constexpr char kDocDataClassName[] = "CCurvioDocData";
inline constexpr std::uint16_t kDocDataSchema = 1;
// The point count is stored in 16 bits.
inline constexpr std::int32_t kMaxStoredPoints = 0xFFFF;

// The file image of the data. Throws CoreError when the curve has more points than the file can
// count.
std::vector<std::uint8_t> WriteCurvioDocData(const CCurvioDocData& data);

// The fields exactly as stored (screen points and markers included). Throws ArchiveClassError
// when the file holds another class, CoreError when it is damaged: a schema other than 1, an
// early end, or arrays whose lengths differ from the point count.
CCurvioDocData ReadCurvioDocData(std::span<const std::uint8_t> bytes,
                                 AnsiFromUtf16 toAnsi = Utf16ToCp1252);

// The fields as opening a document takes them, before any canvas is known: the sampling step is
// brought into its range. Screen points and markers stay as stored.
CCurvioDocData ReadOpenedDocData(std::span<const std::uint8_t> bytes,
                                 AnsiFromUtf16 toAnsi = Utf16ToCp1252);

// What opening a document does with the stored fields: the fields as read above, the geometry
// rebuilt for the current canvas.
CCurvioDocData LoadCurvioDocData(std::span<const std::uint8_t> bytes, int bandTop,
                                 AnsiFromUtf16 toAnsi = Utf16ToCp1252);

} // namespace curvio
