#pragma once
// The names of the event kinds in the resource module, in the order of curvio::EventKind: the
// kind lists of the event bar and the new-document page, and the name in the parameter range
// message and the parameter box's tip.
#include "core/document/curve_data.h"
#include "resources/resource_ids.h"

#include <array>

inline constexpr std::array<unsigned, 5> kEventKindNameIds{
    IDS_KIND_PITCH_WHEEL, IDS_KIND_CHANNEL_PRESSURE, IDS_KIND_CONTROLLER, IDS_KIND_RPN,
    IDS_KIND_NRPN};

constexpr unsigned EventKindNameId(curvio::EventKind kind) {
    return kEventKindNameIds[static_cast<std::size_t>(kind) % kEventKindNameIds.size()];
}
