// The electronic bearing line and the variable range marker: placed, turned and widened as
// the keys and the mouse ask, drawn dashed where exact geometry puts them, and read out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/ebl_vrm_overlay.h"
#include "display/radar_face.h"
#include "model/ebl_vrm.h"
#include "recording_canvas.h"
#include "test_support.h"

namespace orvik {
namespace {

TEST(EblVrmTest, KeysAndTheMouseMoveThemWithinTheirScales) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = 30;
    state.RingsNM = 2;
    // Off, a turn brings the line on at the own course, a widening the circle at one ring.
    TurnEbl(state, 1);
    EXPECT_EQ(state.EblDeg, 31);
    WidenVrm(state, 0.1);
    ASSERT_TRUE(state.VrmNm.has_value());
    EXPECT_NEAR(*state.VrmNm, 2.1, 1e-12);
    struct Step {
        double turn, widen;
        double ebl, vrm;
    };
    PlaceEblVrm(state, 359.5, 0.05);
    EXPECT_EQ(state.EblDeg, 359.5);
    EXPECT_EQ(state.VrmNm, 0.05);
    for (const Step& s : {Step{1, -0.1, 0.5, 0}, Step{-1, 48.5, 359.5, 48}, Step{-359.5, -0.01, 0, 47.99}}) {
        TurnEbl(state, s.turn);
        WidenVrm(state, s.widen);
        EXPECT_NEAR(*state.EblDeg, s.ebl, 1e-9);
        EXPECT_NEAR(*state.VrmNm, s.vrm, 1e-9);
    }
    ClearEblVrm(state);
    EXPECT_FALSE(state.EblDeg || state.VrmNm);
}

// Own course 030, EBL 120 (90 to starboard), VRM 3 M at range 6 on a 405-pixel picture: the
// line runs dashed from the centre to the rim due east of the centre's bearing 120, the circle's
// chords lie on the 3-mile circle, and the readings stand in the lower left corner.
TEST(EblVrmTest, IsDrawnDashedWhereTheGeometryPutsItAndReadOut) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = 30;
    state.EblDeg = 120;
    state.VrmNm = 3;
    EXPECT_EQ(EblReading(state, LocaleFacts{}), "EBL 120.0\u00B0  R 090.0\u00B0");
    EXPECT_EQ(VrmReading(state, LocaleFacts{}), "VRM 3.00 M");
    test::RecordingCanvas canvas;
    DrawEblVrm(state, canvas, LocaleFacts{}, 405);
    const int dash = canvas.Find(test::PenStyleCall{PenStyle::Dash});
    const int solid = canvas.Find(test::PenStyleCall{PenStyle::Solid});
    ASSERT_GE(dash, 0);
    ASSERT_GT(solid, dash);
    const int from = canvas.Find(test::MoveTo{state.CenterX, state.CenterY}, dash);
    ASSERT_GT(from, dash);
    const auto* rim = std::get_if<test::LineTo>(&canvas.Calls[static_cast<std::size_t>(from) + 1]);
    ASSERT_NE(rim, nullptr);
    const double angle = 120 * std::acos(-1.0) / 180;
    EXPECT_NEAR(rim->X, state.CenterX + state.RadiusPx * std::sin(angle), 1.0);
    EXPECT_NEAR(rim->Y, state.CenterY - state.RadiusPx * std::cos(angle), 1.0);
    int chords = 0;
    for (int i = from + 2; i < solid; ++i) {
        if (const auto* to = std::get_if<test::LineTo>(&canvas.Calls[static_cast<std::size_t>(i)])) {
            ++chords;
            EXPECT_NEAR(std::hypot(to->X - state.CenterX, to->Y - state.CenterY), state.RadiusPx / 2.0, 1.5);
        }
    }
    EXPECT_EQ(chords, 180);
    const std::vector<test::Text> texts = canvas.All<test::Text>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].S, "VRM 3.00 M");
    EXPECT_EQ(texts[1].S, "EBL 120.0\u00B0  R 090.0\u00B0");
    EXPECT_LT(texts[1].Y, texts[0].Y);
    // Off, nothing at all.
    ClearEblVrm(state);
    test::RecordingCanvas none;
    DrawEblVrm(state, none, LocaleFacts{}, 405);
    EXPECT_TRUE(none.Calls.empty());
}

}  // namespace
}  // namespace orvik
