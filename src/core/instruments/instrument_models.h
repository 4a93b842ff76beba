#pragma once
// The four section files that make up a set of instrument definitions: the instruments, and
// one names file per parameter kind. The program keeps such a set in its folder; an imported
// instrument definition file gives another one.
#include "core/instruments/parameter_names.h"
#include "core/sections/section_file.h"

namespace curvio {

struct InstrumentModels {
    SectionFile instruments;
    SectionFile controllers;
    SectionFile rpns;
    SectionFile nrpns;

    SectionFile& Names(ParameterKind kind) {
        return kind == ParameterKind::Controller ? controllers
               : kind == ParameterKind::Rpn      ? rpns
                                                 : nrpns;
    }
    const SectionFile& Names(ParameterKind kind) const {
        return const_cast<InstrumentModels*>(this)->Names(kind);
    }
};

} // namespace curvio
