#pragma once
// What the end-to-end tests expect of a send: documents of every event kind, and the host log
// lines and the image that curvio-cli gives for them.
#include "core/document/curve_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct KindCase {
    curvio::EventKind kind;
    const char* label; // the parameter box text stored with the document
    int channel;
};

// One case per event kind, with a parameter for the kinds that need one.
extern const KindCase kKinds[5];

// A forward curve of a line and a Bezier segment, so that emission order is tick order and the
// CAL and SMF paths insert the events in the same order.
curvio::CCurvioDocData MakeDocument(const KindCase& k);
// Writes the document file and returns its path.
std::string WriteDocument(const KindCase& k, const std::string& path);

// The host log lines for curvio-cli's events of the document at `doc`, thinned with `thin`,
// inserted into `track`: in the SMF image's message order or the CAL programs' one.
std::vector<std::string> ExpectedEvents(const KindCase& k, const std::string& doc, int track,
                                        bool smfOrder, std::uint32_t thin = 0);
// The image curvio-cli writes for the document (through the file `scratch`), thinned with
// `thin`.
std::vector<std::uint8_t> ExpectedImage(const KindCase& k, const std::string& doc,
                                        const std::string& scratch, std::uint32_t thin = 0);

} // namespace e2e
