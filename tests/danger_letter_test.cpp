// The lit phase of a danger alarm's flashing: the letter of a dangerous target in white on
// red beside its last plot, drawn over the finished picture.
#include <gtest/gtest.h>

#include <vector>

#include "display/overlay.h"
#include "recording_canvas.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::BrushColor;
using test::BrushStyleCall;
using test::Call;
using test::RecordingCanvas;
using test::Text;
using test::TextColor;

// A picture of side 470: radius 200 pixels, centre (235, 235); on range 12 a mile is 200/12 px.
PlotState TwoTargets() {
    PlotState state = test::StateAt(470);
    state.RangeNM = 12;
    AddPlot(state, TPlot{0.5, 0.0, 9.0});
    AddPlot(state, TPlot{0.51, 0.0, 6.0});  // 100 px north of the centre
    AddTarget(state);
    AddPlot(state, TPlot{0.5, 90.0, 3.0});  // 50 px east
    return state;
}

TEST(DangerLetterTest, WritesTheNamedLettersWhiteOnRedBesideTheLastPlot) {
    const PlotState state = TwoTargets();
    RecordingCanvas canvas;
    DrawDangerLetters(state, canvas, {'A', 'B'});
    // Five pixels right of the mark and seven above it, where the letter of the target stands.
    const std::vector<Call> expected{BrushColor{Red},     BrushStyleCall{BrushStyle::Solid},
                                     TextColor{White},    Text{240, 128, "A"},
                                     Text{290, 228, "B"}, TextColor{Black}};
    EXPECT_EQ(canvas.Calls, expected);
}

TEST(DangerLetterTest, MarksATargetAloneOnThePlotToo) {
    PlotState state = test::StateAt(470);
    state.RangeNM = 12;
    AddPlot(state, TPlot{0.5, 180.0, 12.0});  // on the rim, 200 px south
    RecordingCanvas canvas;
    DrawDangerLetters(state, canvas, {'A'});
    EXPECT_NE(std::find(canvas.Calls.begin(), canvas.Calls.end(), Call{Text{240, 428, "A"}}),
              canvas.Calls.end());
}

struct PassedOverCase {
    const char* name;
    std::vector<char> letters;
};

class PassedOverTest : public testing::TestWithParam<PassedOverCase> {};

TEST_P(PassedOverTest, WritesNoLetter) {
    PlotState state = TwoTargets();
    AddTarget(state);  // C, without observations
    RecordingCanvas canvas;
    DrawDangerLetters(state, canvas, GetParam().letters);
    for (const Call& call : canvas.Calls) {
        EXPECT_FALSE(std::holds_alternative<Text>(call));
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, PassedOverTest,
                         testing::Values(PassedOverCase{"none_named", {}},
                                         PassedOverCase{"target_without_observations", {'C'}},
                                         PassedOverCase{"letter_not_held", {'J'}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvik
