// Feeds arbitrary bytes to the readers of section files and instrument definition files. A
// section file must read back unchanged from what it writes, and the instrument import must
// finish with every names list sorted by number.
#include "core/instruments/ins_import.h"
#include "core/instruments/parameter_names.h"
#include "core/midi/parameter_number.h"
#include "core/sections/section_file.h"
#include "fuzz_require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool Sorted(const curvio::SectionLines& lines) {
    return std::is_sorted(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        const auto key = [](std::string_view line) {
            return curvio::ParseDecimalPrefix(curvio::LineKey(line).value_or(line));
        };
        return key(a) < key(b);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    curvio::SectionFile file;
    file.Parse(text);
    curvio::SectionFile again;
    again.Parse(file.Serialize("fuzz"));
    Require(again.Serialize() == file.Serialize());
    for (const curvio::Section& section : file.Sections())
        curvio::BuildParameterNameTable(file, section.name);

    const curvio::InstrumentModels imported = curvio::ImportInsFile(
        text, {".Instrument Definitions", ".Controller Names", ".RPN Names", ".NRPN Names"});
    for (const curvio::SectionFile* names :
         {&imported.controllers, &imported.rpns, &imported.nrpns})
        for (const curvio::Section& section : names->Sections())
            Require(Sorted(section.lines));
    return 0;
}
