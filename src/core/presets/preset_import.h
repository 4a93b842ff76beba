#pragma once
// Converting the presets of an older version's settings file into curve documents. Each section
// "Preset_<name>_" describes a curve of two points (a straight line) or four points (one cubic
// Bezier segment); the section "Option" holds the time signature and time base they share.
// Older files used long key names and window pixel coordinates: the conversion renames and
// converts those first, then builds one document per preset. Nothing here touches a file.
#include "core/document/curve_data.h"
#include "core/presets/preset_file_name.h"
#include "core/sections/section_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

struct ConvertedPreset {
    std::string name;     // the text between "Preset_" and the closing "_"
    std::string fileName; // the name and the document extension, no folder
    CCurvioDocData data;  // the document, geometry built for the given band top
    // Set when the name cannot be a file name: the preset has no file of its own name.
    std::optional<FileNameProblem> badFileName;
    // The earlier preset of the file that already takes this file name, when there is one:
    // writing this preset too would replace that preset's document.
    std::optional<std::string> sameFileAs;
};

struct PresetConversion {
    // Every preset section in file order, also those with a name problem.
    std::vector<ConvertedPreset> presets;
    // Sections whose names begin with "Preset_" but that are no presets: the closing "_" is
    // missing or nothing stands between the two.
    std::vector<std::string> notPresets;
};

// Whether a section name names a preset, and the preset's name when it does.
std::optional<std::string_view> PresetNameOfSection(std::string_view sectionName);

// Renames the older long keys of every preset section to their short forms, in place.
void RenameLegacyPresetKeys(SectionFile& file);
// When any preset section holds pixel coordinates (an "SX" key), converts the pixel keys of
// every preset section into ticks and shifted values for the given time base, in place.
void ConvertPresetPixelKeys(SectionFile& file, std::uint16_t tpqn);

// The beats per measure and time base that the "Option" section gives every preset: only
// those fields of the result are set, the others keep the new-document defaults.
CCurvioDocData PresetWorkDocument(const SectionFile& file);
// The document of one preset section whose keys are in their short forms.
CCurvioDocData PresetDocument(const SectionLines& preset, const CCurvioDocData& work, int bandTop);

// The whole conversion of a preset file's content: both key passes on a copy, then one
// document per preset, with the name problems found.
PresetConversion ConvertPresets(const SectionFile& file, int bandTop);

} // namespace curvio
