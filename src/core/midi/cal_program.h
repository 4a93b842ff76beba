#pragma once
// The CAL program of a curve document in either form, and the choice between them.
#include "core/document/curve_data.h"
#include "core/midi/cal_templates.h"
#include "core/midi/cal_writer.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace curvio {

// The event-list form: the header, one template line per MIDI message of every emitted event,
// and " )". Nothing when the document's event kind is not one of the five kinds. The parameter
// number is the controller (kind 2) or RPN/NRPN number (kinds 3, 4) the caller obtained; the
// events are thinned with `thinTolerance` (see SampleCurveThinned).
std::optional<CalProgram> BuildCalProgram(const CCurvioDocData& data, std::int32_t parameter,
                                          bool headerA, const CalTemplates& templates,
                                          std::uint32_t thinTolerance = 0);

// The list-box form: the header, the fixed loop and " )", with the numbers to queue per event
// (tick and kind value; for RPN and NRPN tick, data value and parameter number).
std::optional<CalProgram> BuildCalListProgram(const CCurvioDocData& data, std::int32_t parameter,
                                              bool headerA, const CalTemplates& templates,
                                              std::uint32_t thinTolerance = 0);

// The program the send command delivers: the event-list form, unless the length check is on and
// that text has at least `lengthLimit` characters, in which case the list-box form.
std::optional<CalProgram> SelectCalForm(const CCurvioDocData& data, std::int32_t parameter,
                                        bool headerA, bool lengthCheck, std::uint16_t lengthLimit,
                                        const CalTemplates& templates,
                                        std::uint32_t thinTolerance = 0);

// The choice SelectCalForm makes from the length of the event-list text.
bool TakesListForm(std::size_t eventListLength, bool lengthCheck, std::uint16_t lengthLimit);

} // namespace curvio
