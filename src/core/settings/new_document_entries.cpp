/*
 * Moves the new-document settings between the stored record and the page's controls. EntriesOf
 * fills the controls from a record, and ApplyEntries lays the controls' values over a stored
 * record, which keeps whatever the lists could not show.
 */
#include "core/settings/new_document_entries.h"

#include "core/document/document_values.h"

#include <algorithm>

namespace curvio {

NewDocumentEntries EntriesOf(const NewDocumentDefaults& defaults) {
    NewDocumentEntries entries;
    entries.zoomIndex = ZoomToIndex(defaults.m_zoom);
    entries.kindIndex = static_cast<int>(defaults.m_eventKind);
    entries.channelIndex = defaults.m_channel;
    // A value missing from the list leaves the optional empty, and ApplyEntries then keeps the
    // stored one.
    if (std::ranges::find(kBeatUnits, defaults.m_beatUnit) != kBeatUnits.end())
        entries.beatUnit = defaults.m_beatUnit;
    if (std::ranges::find(kTicksPerQuarterChoices, defaults.m_tpqn) !=
        kTicksPerQuarterChoices.end())
        entries.tpqn = defaults.m_tpqn;
    entries.stepText = FormatStep(defaults.m_step);
    entries.beatsText = std::to_string(defaults.m_beatsPerMeasure);
    return entries;
}

NewDocumentDefaults ApplyEntries(NewDocumentDefaults stored, const NewDocumentEntries& entries) {
    if (entries.zoomIndex)
        stored.m_zoom = IndexToZoom(*entries.zoomIndex);
    if (entries.kindIndex && *entries.kindIndex >= 0 && *entries.kindIndex < kEventKindCount)
        stored.m_eventKind = static_cast<EventKind>(*entries.kindIndex);
    // The range is checked while the index is still an int; after the cast, 256 would pass as
    // channel 0.
    if (entries.channelIndex && *entries.channelIndex >= 0 && *entries.channelIndex < kChannelCount)
        stored.m_channel = static_cast<std::uint8_t>(*entries.channelIndex);
    if (entries.beatUnit)
        stored.m_beatUnit = *entries.beatUnit;
    if (entries.tpqn)
        stored.m_tpqn = *entries.tpqn;
    // The texts have no "no selection" state, so these two fields are replaced on every call.
    stored.m_step = ParseStepText(entries.stepText);
    stored.m_beatsPerMeasure = ParseBeatsText(entries.beatsText);
    return stored;
}

} // namespace curvio
