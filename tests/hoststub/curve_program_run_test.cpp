// The curve programs built from the resource module's CAL templates, run by the stand-in host's
// interpreter: both forms insert exactly the sampled events, in order, for every event kind.
#include "cal_evaluator.h"
#include "cal_template_texts.h"
#include "core/midi/cal_program.h"
#include "core/midi/sample_curve.h"
#include "recording_host.h"
#include "resources/cal_template_ids.h"

#include <gtest/gtest.h>

#include <tuple>

namespace curvio::cal {
namespace {

using testing::RecordingHost;

CCurvioDocData Curve(curvio::EventKind kind) {
    CCurvioDocData data;
    data.m_eventKind = kind;
    data.m_channel = 5;
    data.m_step = 0.25;
    // Starts below the band and ends above it, so every kind clamps at both ends.
    data.m_points.m_flags = {PF_FIRST, PF_LINE, PF_BEZIER, PF_BEZIER, PF_BEZIER};
    data.m_times = {{0, -100}, {40, 9000}, {60, 16000}, {80, 500}, {100, 17000}};
    data.m_points.m_count = 5;
    data.m_points.m_screen.resize(5);
    data.m_points.m_markers.resize(5);
    return data;
}

using Inserted = std::tuple<std::uint32_t, int, EventKind, int, int>;

// What the sequencer must receive: one message per sampled event, four for RPN and NRPN (data
// entry LSB and MSB, then the parameter LSB and MSB).
std::vector<Inserted> Expected(const CCurvioDocData& data, std::int32_t parameter) {
    std::vector<Inserted> out;
    const int ch = data.m_channel;
    SampleCurve(data, [&](std::uint32_t tick, std::int32_t value) {
        switch (data.m_eventKind) {
        case curvio::EventKind::PitchWheel:
            out.emplace_back(tick, ch, EventKind::Wheel, value, 0);
            break;
        case curvio::EventKind::ChannelPressure:
            out.emplace_back(tick, ch, EventKind::ChanAft, value, 0);
            break;
        case curvio::EventKind::ControlChange:
            out.emplace_back(tick, ch, EventKind::Control, parameter, value);
            break;
        default: {
            const int lsbSelector = data.m_eventKind == curvio::EventKind::Rpn ? 100 : 98;
            out.emplace_back(tick, ch, EventKind::Control, 38, value % 128);
            out.emplace_back(tick, ch, EventKind::Control, 6, value / 128);
            out.emplace_back(tick, ch, EventKind::Control, lsbSelector, parameter % 128);
            out.emplace_back(tick, ch, EventKind::Control, lsbSelector + 1, parameter / 128);
            break;
        }
        }
    });
    return out;
}

TEST(CurveProgramRun, BothFormsInsertTheSampledEvents) {
    const CalTemplates templates = LoadCalTemplates(curvio::kCalTemplateTexts);
    for (int k = 0; k <= 4; ++k) {
        const auto kind = static_cast<curvio::EventKind>(k);
        const CCurvioDocData data = Curve(kind);
        const std::int32_t parameter = kind == curvio::EventKind::ControlChange ? 74 : 2 * 128 + 9;
        const std::vector<Inserted> expected = Expected(data, parameter);
        ASSERT_GT(expected.size(), 4u);
        for (bool headerA : {false, true}) {
            for (bool listForm : {false, true}) {
                const auto program = listForm
                                         ? BuildCalListProgram(data, parameter, headerA, templates)
                                         : BuildCalProgram(data, parameter, headerA, templates);
                ASSERT_TRUE(program);
                RecordingHost host;
                host.queue = program->listNumbers;
                ASSERT_NO_THROW(RunProgram(ReadProgram(program->text), host))
                    << "kind " << k << " list form " << listForm << "\n"
                    << program->text;
                std::vector<Inserted> inserted;
                for (const Event& e : host.events) {
                    inserted.emplace_back(e.tick, e.channel, e.kind, e.data1, e.data2);
                }
                EXPECT_EQ(inserted, expected) << "kind " << k << " list form " << listForm;
                EXPECT_TRUE(host.queue.empty()) << "the program left numbers in the list box";
            }
        }
    }
}

} // namespace
} // namespace curvio::cal
