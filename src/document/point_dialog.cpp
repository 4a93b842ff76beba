/*
 * Edits one point of the curve as text. The stored tick and value are formatted into two edit
 * fields, the spin buttons parse and rewrite that text, and storing parses it back into the
 * document's data. Until then the document is untouched. The canvas limits are worked out once by
 * the caller and bound both stepping and storing. The point index must be valid for m_times
 * throughout, since no method checks it.
 */
#include "document/point_dialog.h"

#include "core/document/curve_ops.h"
#include "core/document/document_commands.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <algorithm>

namespace {
constexpr int kSpinWidth = 17;
} // namespace

// Runs the canvas corners through the same conversion that is used for points. Row 0 is the top
// and gives the largest value; the last row is height - 1, so a height of 400 reads row 399. The
// std::max keeps a height of 0 from asking for row -1.
PointLimits PointLimitsOf(const curvio::CCurvioDocData& data, int width, int height, int bandTop) {
    PointLimits limits;
    limits.maxTick = curvio::PixelToMusic(data, {width, 0}, bandTop).tick;
    limits.minValue = curvio::PixelToMusic(data, {0, std::max(height - 1, 0)}, bandTop).value;
    limits.maxValue = curvio::PixelToMusic(data, {0, 0}, bandTop).value;
    return limits;
}

CPointDialog::CPointDialog(HWND parent, curvio::CCurvioDocData& data, int index, PointLimits limits,
                           std::function<void()> applied)
    : CApplyDialog(IDD_POINT_PROPERTIES, parent, data, std::move(applied)), m_index(index),
      m_limits(limits),
      m_timeSpin([this](int direction, bool large) { StepTime(direction, large); }),
      m_valueSpin([this](int direction, bool large) { StepValue(direction, large); }) {}

bool CPointDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    ::SetWindowTextA(m_hWnd, FormatResString(IDS_POINT_CAPTION, m_index).c_str());
    m_timeSpin.Create(kSpinWidth, m_hWnd, GetDlgItem(m_hWnd, IDC_POINT_TIME), 0);
    m_valueSpin.Create(kSpinWidth, m_hWnd, GetDlgItem(m_hWnd, IDC_POINT_VALUE), 0);
    ShowFields();
    return true;
}

void CPointDialog::ShowFields() {
    const curvio::PointTime& time = m_data.m_times[static_cast<size_t>(m_index)];
    SetDlgItemTextA(m_hWnd, IDC_POINT_TIME, curvio::FormatPosition(m_data, time.tick).c_str());
    SetDlgItemTextA(m_hWnd, IDC_POINT_VALUE,
                    curvio::FormatDisplayValue(m_data.m_eventKind, time.value).c_str());
}

// Starts from the text in the field and not from the stored tick, so a step builds on what the
// user has typed but not yet applied.
void CPointDialog::StepTime(int direction, bool large) {
    const std::uint32_t tick =
        curvio::ParsePositionText(m_data, FieldText(IDC_POINT_TIME), m_limits.maxTick);
    const std::uint32_t stepped =
        curvio::StepPosition(m_data, tick, direction, large, m_limits.maxTick);
    SetDlgItemTextA(m_hWnd, IDC_POINT_TIME, curvio::FormatPosition(m_data, stepped).c_str());
}

// The text is in display units while the returned value is in stored units, so it has to be
// formatted for the kind before it goes back into the field.
void CPointDialog::StepValue(int direction, bool large) {
    const std::int32_t value =
        curvio::StepDisplayValue(m_data.m_eventKind, FieldText(IDC_POINT_VALUE), direction, large,
                                 m_limits.minValue, m_limits.maxValue);
    SetDlgItemTextA(m_hWnd, IDC_POINT_VALUE,
                    curvio::FormatDisplayValue(m_data.m_eventKind, value).c_str());
}

// Both fields are parsed against the limits given at construction. The point's pixel position is
// not touched here; the applied callback has to bring it up to date.
void CPointDialog::StoreFields() {
    curvio::PointTime& time = m_data.m_times[static_cast<size_t>(m_index)];
    time.tick = curvio::ParsePositionText(m_data, FieldText(IDC_POINT_TIME), m_limits.maxTick);
    time.value = curvio::ParseDisplayValueText(m_data.m_eventKind, FieldText(IDC_POINT_VALUE),
                                               m_limits.minValue, m_limits.maxValue);
}
