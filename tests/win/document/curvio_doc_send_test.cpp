// The send command's update handler on the curve document: enabled exactly while the curve is
// complete, following the curve as segments come and go.
#include "core/document/curve_ops.h"
#include "document/curvio_doc.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class CRecordingCmdUI : public CCmdUI {
public:
    CRecordingCmdUI() : CCmdUI(ID_CURVE_SEND) {}
    void Enable(bool on) override {
        CCmdUI::Enable(on);
        enabled = on;
    }
    std::optional<bool> enabled;
};

std::optional<bool> SendEnabled(CCurvioDoc& doc) {
    CRecordingCmdUI ui;
    EXPECT_TRUE(doc.OnCmdMsg(ID_CURVE_SEND, CmdRequest::Update, &ui));
    return ui.enabled;
}

TEST(CurvioDocSend, EnabledExactlyWhileTheCurveIsComplete) {
    CCurvioDoc doc;
    curvio::CCurvioDocData& data = doc.Data();
    const int bandTop = 10;
    EXPECT_EQ(SendEnabled(doc), std::optional<bool>(false)); // no point at all
    curvio::AddFirstPoint(data, bandTop);
    EXPECT_EQ(SendEnabled(doc), std::optional<bool>(false));
    curvio::AddLinePoint(data, {120, bandTop + 40}, bandTop);
    EXPECT_EQ(SendEnabled(doc), std::optional<bool>(true));
    curvio::AddBezierSegment(data, {150, bandTop}, {200, bandTop}, {240, bandTop + 9}, bandTop);
    EXPECT_EQ(SendEnabled(doc), std::optional<bool>(true));
    ASSERT_TRUE(curvio::RemoveLastSegment(data));
    ASSERT_TRUE(curvio::RemoveLastSegment(data));
    EXPECT_EQ(SendEnabled(doc), std::optional<bool>(false));
}

} // namespace
