/*
 * Keeps the event count pane up to date without recounting at each call. Refresh compares its
 * inputs with the copy in m_counted and returns early when they are equal; otherwise it stores
 * them and has Text count the events and build the wording. The CAL templates are loaded at the
 * first count and then kept.
 */
#include "mainframe/event_count_pane.h"

#include "core/core_error.h"
#include "core/midi/template_format.h"
#include "framework/system/resource_module.h"
#include "framework/bars/status_bar.h"
#include "resources/cal_template_ids.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <limits>

namespace {

UINT FormStringId(curvio::SendForm form) {
    switch (form) {
    case curvio::SendForm::CalEventList:
        return IDS_SEND_FORM_CAL_EVENT_LIST;
    case curvio::SendForm::CalListBox:
        return IDS_SEND_FORM_CAL_LIST_BOX;
    case curvio::SendForm::SmfClipboard:
        return IDS_SEND_FORM_SMF_CLIPBOARD;
    // Shares the return below the switch, which also gives values outside the enumeration a
    // string.
    case curvio::SendForm::SmfMergeFile:
        break;
    }
    return IDS_SEND_FORM_SMF_MERGE_FILE;
}

} // namespace

void CEventCountPane::Refresh(CStatusBar& bar, const curvio::CCurvioDocData* data,
                              const curvio::ParameterNumberResult& parameter,
                              const SendSettings& settings) {
    if (!bar.m_hWnd || bar.GetCount() <= kPane)
        return;
    const curvio::SendChoice choice = SendChoiceOf(settings);
    // Compared in place: idle time comes after every input message, and copying the curve each
    // time would cost more than the comparison.
    if (m_counted && m_counted->parameter == parameter && m_counted->choice == choice &&
        (data ? m_counted->data && *m_counted->data == *data : !m_counted->data))
        return;
    // Stored before the text is made, so a count that fails leaves the pane empty and is not tried
    // again until an input changes or Forget is called.
    m_counted = Counted{data ? std::optional(*data) : std::nullopt, parameter, choice};
    // Text dereferences the curve, so it may run only when there is one.
    bar.SetPaneText(kPane, data ? Text(*m_counted) : std::string());
}

std::string CEventCountPane::Text(const Counted& counted) {
    const auto* number = std::get_if<std::int32_t>(&counted.parameter);
    // The result holds something other than a number when the parameter is out of range; the pane
    // then says so and nothing is counted.
    if (!number)
        return LoadResString(IDS_PANE_EVENTS_PARAMETER_RANGE);
    try {
        if (!m_templates)
            m_templates = curvio::LoadCalTemplates([](unsigned id) { return LoadResString(id); });
        const curvio::EventCount count =
            curvio::CountEvents(*counted.data, *number, counted.choice, *m_templates);
        // The template takes 32-bit numbers: 3,000,000,000 events are shown as 2,147,483,647
        // instead of wrapping to a negative count.
        const auto events = static_cast<std::int32_t>(
            std::min<std::int64_t>(count.events, std::numeric_limits<std::int32_t>::max()));
        const std::string form = LoadResString(FormStringId(count.form));
        const std::uint32_t tolerance = counted.choice.thinTolerance;
        if (tolerance == curvio::kThinningOff)
            return curvio::FormatTemplate(LoadResString(IDS_PANE_EVENTS_TEXT), {events, form});
        return curvio::FormatTemplate(LoadResString(IDS_PANE_EVENTS_THINNED_TEXT),
                                      {events, form, static_cast<std::int32_t>(tolerance)});
    } catch (const curvio::CoreError&) {
        // A damaged document or resource module shows no count rather than a wrong one.
        return {};
    }
}
