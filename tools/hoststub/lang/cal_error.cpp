/*
 * Builds the one-line text of a CalError, such as 3:5: division by zero in (/ 1 0).
 */
#include "cal_error.h"

namespace curvio::cal {

namespace {

std::string Describe(SourcePosition position, const std::string& form, const std::string& reason) {
    std::string text =
        std::to_string(position.line) + ":" + std::to_string(position.column) + ": " + reason;
    if (!form.empty())
        text += " in " + form;
    return text;
}

} // namespace

// The base is initialized first, so Describe reads form and reason before they are moved from.
CalError::CalError(SourcePosition position, std::string form, std::string reason)
    : std::runtime_error(Describe(position, form, reason)), m_position(position),
      m_form(std::move(form)), m_reason(std::move(reason)) {}

} // namespace curvio::cal
