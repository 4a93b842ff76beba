#pragma once
// Hands the images the tests make to an independent reader. When the environment variable
// CURVIO_SMF_DUMP_DIR names a folder, each image is written there as <name>.mid together with
// <name>.csv: the text that midicsv must print for it, made from the events the image should
// hold (not from the image). The script check_with_midicsv.sh compares the two.
#include "core/midi/smf_writer.h"

#include <span>
#include <string>
#include <vector>

namespace curvio::test {

void DumpForIndependentReader(const std::string& name, const SmfTrackFormat& format,
                              std::span<const SmfEvent> orderedEvents,
                              const std::vector<std::uint8_t>& image);

} // namespace curvio::test
