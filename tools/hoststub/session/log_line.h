#pragma once
// The lines the stand-in host writes to its log, one per event and one per error:
//   event <track> <tick> <channel> <KIND> <data...>
//   error <line>:<column> <reason>[ in <form>]
// Track 0..255 and channel 0..15 are the indices CAL uses.
#include "cal_error.h"
#include "cal_host.h"

#include <string>

namespace curvio::stub {

const char* KindName(cal::EventKind kind);
std::string EventLine(int track, const cal::Event& event);
std::string ErrorLine(const cal::CalError& error);

} // namespace curvio::stub
