// Feeds arbitrary bytes to every reader of a stored settings record. Each must return a record
// whose checked fields are in range and that reads back unchanged from its own bytes.
#include "core/settings/accelerators.h"
#include "core/settings/colors.h"
#include "core/settings/delivery_options.h"
#include "core/settings/general_options.h"
#include "core/settings/hot_key.h"
#include "core/settings/new_document_defaults.h"
#include "core/settings/window_layout.h"
#include "fuzz_require.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

// Compares what two records would store, so a field that ToBytes leaves out cannot fail the check.
template <typename Record> bool SameBytes(const Record& a, const Record& b) {
    return a.ToBytes() == b.ToBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace curvio;
    // Each reader gets the same bytes from the start, so one input is tried as every kind of
    // record, whatever its length.
    const std::span<const std::uint8_t> stored(data, size);

    const GeneralOptions general = GeneralOptions::FromStored(stored);
    Require(general.m_nCanvasWidthFactor >= 1 && general.m_nCanvasWidthFactor <= 9);
    Require(general.m_nCanvasHeightFactor >= 1 && general.m_nCanvasHeightFactor <= 9);
    Require(GeneralOptions::FromStored(general.ToBytes()) == general);

    const WindowLayout layout = WindowLayout::FromStored(stored);
    Require(layout.m_cxFavTree >= 0);
    Require(SameBytes(WindowLayout::FromStored(layout.ToBytes()), layout));

    // The first three bytes are both record content and the version passed along with it, so the
    // version stays below 0x01000000; an input under four bytes gets version 0.
    const std::uint32_t version = size >= 4 ? data[0] | (data[1] << 8) | (data[2] << 16) : 0;
    const DeliveryOptions delivery = DeliveryOptions::FromStored(stored, version);
    Require(delivery.m_nCalLengthLimit <= 32767 && delivery.m_nFixedTarget >= -32767);
    // The reread passes one fixed version whatever the first read was given, so ToBytes must write
    // a form that 0x00040046 reads back unchanged.
    Require(DeliveryOptions::FromStored(delivery.ToBytes(), 0x00040046) == delivery);

    const NewDocumentDefaults doc = NewDocumentDefaults::FromStored(stored);
    Require(static_cast<int>(doc.m_eventKind) < 5 && doc.m_channel < 16);
    Require(doc.m_step >= 0.001 && doc.m_step <= 1.0 && doc.m_zoom >= 0.1 && doc.m_zoom <= 1.0);
    Require(doc.m_beatsPerMeasure >= 1 && doc.m_beatsPerMeasure <= 99);
    Require(SameBytes(NewDocumentDefaults::FromStored(doc.ToBytes()), doc));

    if (const auto key = HotKey::FromStored(stored)) {
        // A reread that refuses the bytes is empty while key is not, so refusal fails here too.
        Require(HotKey::FromStored(key->ToBytes()) == key);
    }

    const Colors colors = Colors::FromStored(stored);
    // The lookup returns the index it is asked for, which makes the result predictable: a slot
    // holding kSysColorRefFirst + 5 must resolve to 5. Other slots go unchecked.
    const ColorSlots resolved =
        ResolveColors(colors.m_Colors, [](int index) { return static_cast<std::uint32_t>(index); });
    for (std::size_t i = 0; i < kColorSlotCount; ++i) {
        Require(!IsSysColorRef(colors.m_Colors[i]) ||
                resolved[i] == colors.m_Colors[i] - kSysColorRefFirst);
    }

    if (const auto table = AcceleratorsFromStored(stored)) {
        Require(AcceleratorsFromStored(AcceleratorsToBytes(*table)) == table);
    }
    return 0;
}
