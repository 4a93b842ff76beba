/*
 * Copies chosen instruments one at a time, and after each the names lists it refers to. Lists
 * already dealt with are remembered per kind for the whole run, so instruments sharing a list
 * cause one copy or one question.
 */
#include "core/instruments/instrument_merge.h"

#include <algorithm>

namespace curvio {

void MergeInstruments(const std::vector<std::string>& chosen, const InstrumentModels& imported,
                      InstrumentModels& program,
                      const std::array<std::string, kParameterKinds>& keys,
                      const ReplaceListQuestion& ask) {
    std::array<std::vector<std::string>, kParameterKinds> handled;
    for (const std::string& instrument : chosen) {
        if (!imported.instruments.FindSection(instrument))
            continue;
        // Deleted first so that no line of the old section survives beside the imported ones.
        program.instruments.DeleteSection(instrument);
        // Starts afresh for each instrument but spans its kinds.
        bool yesToAll = false;
        for (size_t index = 0; index < kParameterKinds; ++index) {
            const auto kind = static_cast<ParameterKind>(index);
            const std::string list = imported.instruments.GetValue(instrument, keys[index], "");
            program.instruments.SetValue(instrument, keys[index], list);
            std::vector<std::string>& done = handled[index];
            if (std::any_of(done.begin(), done.end(),
                            [&](const std::string& name) { return EqualsNoCase(name, list); }))
                continue;
            // Noted before the question, so a list answered with No isn't asked about again.
            done.push_back(list);
            const SectionFile& source = imported.Names(kind);
            SectionFile& target = program.Names(kind);
            // A list the import does not hold leaves the program's as it is, without asking.
            if (!source.FindSection(list))
                continue;
            if (target.FindSection(list) && !yesToAll) {
                const ReplaceAnswer answer = ask(list, kind);
                // The instrument already names the list by now and so refers to the program's own.
                if (answer == ReplaceAnswer::No)
                    continue;
                yesToAll = answer == ReplaceAnswer::YesToAll;
            }
            target.CopySection(source, list);
        }
    }
}

} // namespace curvio
