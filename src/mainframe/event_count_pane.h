#pragma once
// The status bar pane that shows how many MIDI events a send of the active curve delivers, the
// form the send takes and the thinning tolerance. It is refreshed at idle time and while a point
// is dragged, and recounts only when the curve, the parameter number or the output settings
// differ from those it last counted.
#include "core/document/curve_data.h"
#include "core/midi/cal_templates.h"
#include "core/midi/event_count.h"
#include "core/midi/event_thinning.h"
#include "core/midi/parameter_number.h"
#include "host/curve_sender.h"

#include <optional>
#include <string>

class CStatusBar;

class CEventCountPane {
public:
    // The pane's index among the status bar's indicators.
    static constexpr int kPane = 5;

    // `data` is the active document's curve, or nothing when no document is active.
    void Refresh(CStatusBar& bar, const curvio::CCurvioDocData* data,
                 const curvio::ParameterNumberResult& parameter, const SendSettings& settings);
    // The pane was cleared behind its back (a menu was open): the next Refresh writes it again.
    void Forget() { m_counted.reset(); }

private:
    struct Counted {
        std::optional<curvio::CCurvioDocData> data;
        curvio::ParameterNumberResult parameter;
        curvio::SendChoice choice;
    };
    std::string Text(const Counted& counted);

    std::optional<Counted> m_counted;
    std::optional<curvio::CalTemplates> m_templates;
};
