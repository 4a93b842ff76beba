/*
 * Converts the presets of a section file into curve documents with their file names. It works on a
 * copy, which passes through fixed stages: old key names become short ones, the shared settings
 * are read from the option section, and pixel coordinates become ticks and values. Only then is
 * each preset section read into a document. The stages cannot be swapped, because the pixel stage
 * looks for short names and needs the time base from the shared settings. Unusable or clashing
 * file names are recorded beside the preset, which stays in the result.
 */
#include "core/presets/preset_import.h"

#include "core/document/curve_ops.h"
#include "core/decimal_text.h"
#include "core/saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <unordered_map>

namespace curvio {

namespace {

constexpr std::string_view kPresetPrefix = "Preset_";
constexpr std::string_view kOptionSection = "Option";

struct KeyPair {
    std::string_view from;
    std::string_view to;
};

// Older long key names and the short names that replaced them.
constexpr std::array<KeyPair, 13> kLegacyKeys{{
    {"EventListIndex", "EL"},
    {"ControllerText", "CT"},
    {"ChannelListIndex", "CL"},
    {"DensityText", "DT"},
    {"ViewPercentage*10", "VP"},
    {"HandleStart_X", "SX"},
    {"HandleStart_Y", "SY"},
    {"HandleOthers1_X", "O1X"},
    {"HandleOthers1_Y", "O1Y"},
    {"HandleOthers2_X", "O2X"},
    {"HandleOthers2_Y", "O2Y"},
    {"HandleEnd_X", "EX"},
    {"HandleEnd_Y", "EY"},
}};

// Pixel keys of the start point, the two control points and the end point, and the keys of
// points 0..3 in ticks and shifted values that replace them.
constexpr std::array<KeyPair, 4> kPixelXKeys{
    {{"SX", "0x"}, {"O1X", "1x"}, {"O2X", "2x"}, {"EX", "3x"}}};
constexpr std::array<KeyPair, 4> kPixelYKeys{
    {{"SY", "0y"}, {"O1Y", "1y"}, {"O2Y", "2y"}, {"EY", "3y"}}};

// The stored y keys count from the middle of the old window's band; a document's values count
// from its bottom row.
constexpr std::int64_t kValueShift = 8128;
// The old window's band was 128 pixels high with its middle at row 64.
constexpr std::int64_t kPixelBandMiddle = 64;

// Empty only when the key is missing; text that is present goes through ParseDecimalPrefix and
// gives a number.
std::optional<std::int32_t> IntegerKey(const SectionLines& lines, std::string_view key) {
    if (const std::optional<std::string> value = SectionFile::GetValue(lines, key))
        return ParseDecimalPrefix(*value);
    return std::nullopt;
}

// The integer value of a key when it lies in lo..hi, else the fallback (also when missing).
std::int32_t IntegerInRange(const SectionLines& lines, std::string_view key, std::int32_t lo,
                            std::int32_t hi, std::int32_t fallback) {
    const std::int32_t value = IntegerKey(lines, key).value_or(fallback);
    // A value outside the range is replaced by the fallback, not clamped: a "CL" of 16 with the
    // range 0..15 gives channel 0, not 15.
    return value >= lo && value <= hi ? value : fallback;
}

// The zoom a preset was drawn at: its "VP" key holds ten times the zoom.
double PresetZoom(const SectionLines& lines) {
    constexpr std::int32_t kDefaultZoomTenths = 4;
    // The lower limit of 1 keeps the zoom above zero, which matters because ConvertPresetPixelKeys
    // divides by it. A "VP" of 5 gives 0.5, and a missing one gives 0.4.
    return IntegerInRange(lines, "VP", 1, 10, kDefaultZoomTenths) * 0.1;
}

// The decimal reading of the C library (leading blanks, sign, digits, fraction, exponent).
double ParseDecimalText(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

double PresetStep(const SectionLines& lines) {
    const std::optional<std::string> text = SectionFile::GetValue(lines, "DT");
    const double step = text ? ParseDecimalText(*text) : kDefaultStep;
    // Written so that a NaN, which strtod can return, fails the comparisons and gives the default
    // step.
    return step >= kMinStep && step <= kMaxStep ? step : kDefaultStep;
}

std::uint16_t TimeBaseOfIndex(std::int32_t index) {
    constexpr std::array<std::uint16_t, 6> kLarge{360, 384, 480, 600, 720, 960};
    // Indices 0..8 run from 48 to 240 in steps of 24, so 3 gives 120; 9..14 pick from the table,
    // starting at 360.
    if (index >= 0 && index <= 8)
        return static_cast<std::uint16_t>(48 + 24 * index);
    if (index >= 9 && index <= 14)
        return kLarge[static_cast<std::size_t>(index - 9)];
    return kDefaultTpqn;
}

// Passes each preset's lines by reference, so what a visitor edits is changed in the file itself.
template <typename Visit> void ForEachPreset(SectionFile& file, Visit visit) {
    for (Section& section : file.Sections())
        if (PresetNameOfSection(section.name))
            visit(section.lines);
}

} // namespace

std::optional<std::string_view> PresetNameOfSection(std::string_view sectionName) {
    constexpr std::size_t kShortest = kPresetPrefix.size() + 2; // prefix, one character, "_"
    // The length test also guards the subtraction below. "Preset_" alone satisfies both the prefix
    // and the suffix test, and its name length would wrap below zero. "Preset_A_" gives "A".
    if (sectionName.size() < kShortest || !sectionName.starts_with(kPresetPrefix) ||
        !sectionName.ends_with('_'))
        return std::nullopt;
    return sectionName.substr(kPresetPrefix.size(), sectionName.size() - kPresetPrefix.size() - 1);
}

void RenameLegacyPresetKeys(SectionFile& file) {
    ForEachPreset(file, [](SectionLines& lines) {
        for (const KeyPair& key : kLegacyKeys) {
            // The value is held as its own string, so it outlives the removal of the line it came
            // from.
            if (const std::optional<std::string> value = SectionFile::GetValue(lines, key.from)) {
                SectionFile::RemoveKey(lines, key.from);
                SectionFile::SetValue(lines, key.to, *value);
            }
        }
    });
}

void ConvertPresetPixelKeys(SectionFile& file, std::uint16_t tpqn) {
    bool anyPixels = false;
    ForEachPreset(file, [&](SectionLines& lines) {
        // A single "SX" in any preset marks the whole file as using pixels. Without one, the file
        // is left untouched.
        anyPixels = anyPixels || SectionFile::FindLine(lines, "SX") != nullptr;
    });
    if (!anyPixels)
        return;
    ForEachPreset(file, [tpqn](SectionLines& lines) {
        const double zoom = PresetZoom(lines);
        const auto convert = [&lines](const KeyPair& key, auto toNew) {
            // Keys are converted one at a time, so a preset that lacks a pixel key keeps whatever
            // it has under the new name.
            if (const std::optional<std::int32_t> pixel = IntegerKey(lines, key.from)) {
                SectionFile::RemoveKey(lines, key.from);
                SectionFile::SetValue(lines, key.to, std::to_string(toNew(*pixel)));
            }
        };
        for (const KeyPair& key : kPixelXKeys)
            convert(key, [&](std::int32_t x) {
                // Negative positions become 0, and the product is formed in 64 bits so that a
                // large pixel value cannot overflow. With x = 100, a time base of 480 and a zoom
                // of 0.5, this gives 400 and then 800 ticks.
                const std::int64_t scaled = std::int64_t{std::max(x, 0)} * tpqn / 120;
                return TruncSaturate<std::int32_t>(static_cast<double>(scaled) / zoom);
            });
        for (const KeyPair& key : kPixelYKeys)
            convert(key, [](std::int32_t y) {
                // Rows count downward and values upward, hence the reversed subtraction. Row 64
                // gives 0, to which PresetDocument later adds kValueShift, making 8128.
                return Saturate32((kPixelBandMiddle - y) * kValuePerRow);
            });
    });
}

CCurvioDocData PresetWorkDocument(const SectionFile& file) {
    CCurvioDocData work;
    const std::int32_t measureIndex =
        ParseDecimalPrefix(file.GetValue(kOptionSection, "MeasureLineListIndex", "4"));
    // Indices 0..7 mean 2..9 beats, so index 4 is 6 beats; any other index gives 4 beats.
    const std::int32_t beats = measureIndex >= 0 && measureIndex <= 7 ? measureIndex + 2 : 4;
    work.m_beatsPerMeasure = static_cast<std::uint8_t>(beats);
    work.m_beatUnit = 4;
    work.m_tpqn = TimeBaseOfIndex(
        ParseDecimalPrefix(file.GetValue(kOptionSection, "TimebaseListIndex", "3")));
    return work;
}

CCurvioDocData PresetDocument(const SectionLines& preset, const CCurvioDocData& work, int bandTop) {
    // Starts from the shared settings, so the meter and time base carry over while the preset's
    // own keys replace the rest.
    CCurvioDocData data = work;
    // The range stops at 2, so a preset can yield pitch wheel, channel pressure or control change,
    // but not RPN or NRPN.
    data.m_eventKind = static_cast<EventKind>(IntegerInRange(preset, "EL", 0, 2, 0));
    data.m_paramLabel = SectionFile::GetValue(preset, "CT").value_or("");
    data.m_channel = static_cast<std::uint8_t>(IntegerInRange(preset, "CL", 0, 15, 0));
    data.m_step = PresetStep(preset);
    data.m_zoom = PresetZoom(preset);

    struct PointShape {
        int key; // the digit of its "x" and "y" keys
        std::uint8_t flag;
        std::uint8_t kind;
    };
    // A line reads the keys of points 0 and 3 only; 1 and 2 belong to the control points.
    constexpr std::array<PointShape, 2> kLine{{{0, PF_FIRST, MK_START}, {3, PF_LINE, MK_ANCHOR}}};
    constexpr std::array<PointShape, 4> kBezier{{{0, PF_FIRST, MK_START},
                                                 {1, PF_BEZIER, MK_HANDLE},
                                                 {2, PF_BEZIER, MK_HANDLE},
                                                 {3, PF_BEZIER, MK_ANCHOR}}};
    // A missing "LT" compares unequal to 1, so the preset is read as a Bezier curve.
    const bool line = IntegerKey(preset, "LT") == 1;
    const std::span<const PointShape> shapes =
        line ? std::span<const PointShape>(kLine) : std::span<const PointShape>(kBezier);

    CCurvePointList& points = data.m_points;
    points = {};
    data.m_times.clear();
    for (const PointShape& shape : shapes) {
        const std::string digit = std::to_string(shape.key);
        const std::int32_t tick = IntegerKey(preset, digit + "x").value_or(0);
        const std::optional<std::int32_t> shifted = IntegerKey(preset, digit + "y");
        // kValueShift is 64-bit, so the sum cannot overflow before it is saturated. A stored 0
        // becomes 8128, but a missing key gives 0.
        const std::int32_t value = shifted ? Saturate32(*shifted + kValueShift) : 0;
        data.m_times.push_back({static_cast<std::uint32_t>(std::max(tick, 0)), value});
        points.m_screen.push_back({});
        points.m_markers.push_back({{}, shape.kind});
        points.m_flags.push_back(shape.flag);
    }
    // The arrays grow together, one entry per shape, and the count must match them: SampleCurve
    // refuses a document whose arrays are shorter than its count.
    points.m_count = static_cast<std::int32_t>(shapes.size());
    // Comes last, once points, flags, count and zoom are set; the screen and marker entries were
    // added above without coordinates.
    RebuildGeometry(data, bandTop);
    return data;
}

PresetConversion ConvertPresets(const SectionFile& file, int bandTop) {
    SectionFile converted = file;
    RenameLegacyPresetKeys(converted);
    const CCurvioDocData work = PresetWorkDocument(converted);
    ConvertPresetPixelKeys(converted, work.m_tpqn);

    PresetConversion result;
    // The preset that first took each file name, so that a later one does not replace it.
    std::unordered_map<std::string, std::string> fileOwners;
    for (const Section& section : converted.Sections()) {
        const std::optional<std::string_view> name = PresetNameOfSection(section.name);
        if (!name) {
            // Sections with the preset prefix but no valid name are reported to the caller;
            // unrelated ones, such as the option section, are passed over silently.
            if (section.name.starts_with(kPresetPrefix))
                result.notPresets.push_back(section.name);
            continue;
        }
        ConvertedPreset preset{std::string(*name), PresetFileName(*name),
                               PresetDocument(section.lines, work, bandTop), std::nullopt,
                               std::nullopt};
        preset.badFileName = CheckFileName(preset.fileName);
        // A name that cannot be used does not claim a file, so it never makes a later preset look
        // like a duplicate.
        if (!preset.badFileName) {
            // Only the first preset with a given key is stored. After "Abc", a preset "ABC" finds
            // the entry taken and gets "Abc" as its sameFileAs.
            const auto [owner, first] =
                fileOwners.try_emplace(FileNameIdentity(preset.fileName), preset.name);
            if (!first)
                preset.sameFileAs = owner->second;
        }
        result.presets.push_back(std::move(preset));
    }
    return result;
}

} // namespace curvio
