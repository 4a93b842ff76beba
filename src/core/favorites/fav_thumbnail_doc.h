#pragma once
// What a favorites thumbnail knows of the document file it was made from: the document data
// ready for drawing, and the summary the information bar shows.
#include "core/archive/codepage.h"
#include "core/document/curve_data.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace curvio {

// The document of a file's bytes as opening it would give (sampling step in range, geometry
// for the canvas band at bandTop); nothing when the bytes are not a document this version
// reads. Never throws for bad bytes: a damaged file in a folder must not stop a fill.
std::optional<CCurvioDocData> LoadThumbnailDocument(std::span<const std::uint8_t> bytes,
                                                    int bandTop,
                                                    AnsiFromUtf16 toAnsi = Utf16ToCp1252);

struct ThumbnailSummary {
    EventKind kind = kDefaultEventKind;
    std::string nameText; // the parameter label the document stores
    std::uint16_t tpqn = kDefaultTpqn;

    friend bool operator==(const ThumbnailSummary&, const ThumbnailSummary&) = default;
};

ThumbnailSummary SummaryOf(const CCurvioDocData& doc);

// Whether the information bar names the document's parameter (controllers, RPNs and NRPNs);
// the other kinds show the text for "no parameter".
bool KindNamesParameter(EventKind kind);

} // namespace curvio
