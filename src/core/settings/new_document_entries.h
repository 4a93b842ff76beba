#pragma once
// What the new-document page's controls hold, and how they become the stored record again.
#include "core/settings/new_document_defaults.h"

#include <cstdint>
#include <optional>
#include <string>

namespace curvio {

// The selections of the page's lists (nothing for a list without a selection) and the texts
// of its two edits. The zoom list runs from 100% (index 0) down to 10%; the kind and channel
// indexes are the values; beat unit and ticks are the selected items' data.
struct NewDocumentEntries {
    std::optional<int> zoomIndex;
    std::optional<int> kindIndex;
    std::optional<int> channelIndex;
    std::optional<std::uint8_t> beatUnit;
    std::optional<std::uint16_t> tpqn;
    std::string stepText;
    std::string beatsText;

    bool operator==(const NewDocumentEntries&) const = default;
};

// The page's controls for a record. A beat unit or ticks value that no list item holds gives
// no selection.
NewDocumentEntries EntriesOf(const NewDocumentDefaults& defaults);

// The record after the page is applied: the stored one with each selected list's value, the
// step read from its text and forced into 0.001..1, and beats per measure read as an integer
// and forced into 1..99 (text that is no number reads as 0). Fields of lists without a
// selection stay as stored.
NewDocumentDefaults ApplyEntries(NewDocumentDefaults stored, const NewDocumentEntries& entries);

} // namespace curvio
