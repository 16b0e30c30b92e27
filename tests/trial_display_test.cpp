// What a trial manoeuvre draws over the picture, recorded call by call: each target's new
// relative-motion line, dashed, from where it stands at the manoeuvre to the rim, the own
// ship's new vector, dashed, and the word TRIAL large across the top. The expected pixels come
// from the geometry of the case worked by hand, not from the drawing code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/radar_face.h"
#include "display/target_colors.h"
#include "display/trial_overlay.h"
#include "recording_canvas.h"
#include "solved_state.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::Call;
using test::LineTo;
using test::MoveTo;
using test::PenColor;
using test::PenStyleCall;
using test::RecordingCanvas;
using test::SightAt;
using test::Text;
using test::TextColor;
using test::TextSize;

// Picture side 430: radius 180 pixels about (215, 215); on the 12-mile range 15 pixels a mile.
constexpr int Side = 430;
constexpr int Centre = 215;
constexpr int Radius = 180;

// Own ship 000°/10 kn. A closes from the east at 10 kn relative (6.0 then 5.0 miles on 090°),
// so it moves west over the ground at 10 kn and north at 10 kn; B closes from the south
// (6.0 then 5.0 miles on 180°), moving north over the ground at 20 kn. B, added last, is current.
test::SolvedPlot TwoTargets() {
    return test::SolvedState(SolveMode::PlottedMarks, Side, 12, {0, 10},
                             {{SightAt(test::At(12, 0), 6, 0), SightAt(test::At(12, 6), 5, 0)},
                              {SightAt(test::At(12, 0), 0, -6), SightAt(test::At(12, 6), 0, -5)}});
}

// Six minutes on, A stands 4 miles east and B 4 miles south.
TrialRequest After6Min(double courseDeg, double speedKn) {
    TrialRequest request;
    request.Start.Trigger = ManoeuvreTrigger::Delay;
    request.Start.DelayMin = 6;
    request.Alteration = {courseDeg, speedKn};
    return request;
}

RecordingCanvas DrawnPicture(const test::SolvedPlot& state) {
    RecordingCanvas canvas;
    DrawPicture(state, state.Records, canvas, LocaleFacts{}, Side, true);
    return canvas;
}

int Count(const RecordingCanvas& canvas, const Call& call) {
    return static_cast<int>(std::count(canvas.Calls.begin(), canvas.Calls.end(), call));
}

TEST(TrialDisplayTest, WithoutATrialNothingIsDashedAndNoMarkIsWritten) {
    test::SolvedPlot state = TwoTargets();
    const RecordingCanvas canvas = DrawnPicture(state);
    EXPECT_EQ(Count(canvas, PenStyleCall{PenStyle::Dash}), 0);
    EXPECT_TRUE(canvas.All<TextSize>().empty());
    for (const Text& text : canvas.All<Text>()) {
        EXPECT_NE(text.S, TrialMark);
    }
}

TEST(TrialDisplayTest, StoppingDrawsEachNewRelativeLineDashedFromItsPositionAtTheManoeuvreToTheRim) {
    test::SolvedPlot state = TwoTargets();
    state.Trial = After6Min(0, 0);
    const RecordingCanvas canvas = DrawnPicture(state);
    // Stopped, the own ship sees each target's true motion. A from (4 E, 0 N) heads north-west:
    // on the picture from (275, 215) up and left at 45° to the rim, where
    // (60 + u)² + u² = 180², u = -153.69: (121.3, 61.3).
    EXPECT_TRUE(canvas.ContainsRun({PenStyleCall{PenStyle::Dash}, MoveTo{275, 215}, LineTo{121, 61}}));
    // B from (0 E, 4 S) heads due north, through the own ship to the top of the rim.
    EXPECT_TRUE(canvas.ContainsRun(
        {PenStyleCall{PenStyle::Dash}, MoveTo{Centre, 275}, LineTo{Centre, Centre - Radius}}));
    // A in its own hue, B, the current target, in the colour of its relative-motion line; B last.
    const int a = canvas.Find(MoveTo{275, 215});
    const int b = canvas.Find(MoveTo{Centre, 275});
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(canvas.Find(PenColor{TargetHue('A')}, a - 5), a);
    EXPECT_LT(canvas.Find(PenColor{state.RelLineColor}, b - 5), b);
    // Each has a small ring where it stands at the manoeuvre.
    EXPECT_GE(canvas.Find(test::EllipseCall{272, 212, 279, 219}), 0);
    EXPECT_GE(canvas.Find(test::EllipseCall{212, 272, 219, 279}), 0);
}

TEST(TrialDisplayTest, TheOwnShipsNewVectorIsDashedFromTheCentre) {
    test::SolvedPlot state = TwoTargets();
    // 090° at 10 kn: six minutes make one mile, 15 pixels east of the centre.
    state.Trial = After6Min(90, 10);
    const RecordingCanvas canvas = DrawnPicture(state);
    const int vector = canvas.Find(LineTo{Centre + 15, Centre});
    ASSERT_GE(vector, 2);
    EXPECT_EQ(canvas.Calls[static_cast<std::size_t>(vector) - 1], Call(MoveTo{Centre, Centre}));
    EXPECT_EQ(canvas.Calls[static_cast<std::size_t>(vector) - 2], Call(PenColor{state.OwnVectorColor}));
    // The dash was set before it, and no solid pen came between.
    const int dash = [&] {
        for (int i = vector; i >= 0; --i) {
            if (canvas.Calls[static_cast<std::size_t>(i)] == Call(PenStyleCall{PenStyle::Dash})) {
                return i;
            }
            EXPECT_NE(canvas.Calls[static_cast<std::size_t>(i)], Call(PenStyleCall{PenStyle::Solid}));
        }
        return -1;
    }();
    EXPECT_GE(dash, 0);
    // The real vector of the present course, 000° at 10 kn, is still drawn solid first.
    const int real = canvas.Find(LineTo{Centre, Centre - 15});
    ASSERT_GE(real, 0);
    EXPECT_LT(real, dash);
}

TEST(TrialDisplayTest, TrialIsWrittenLargeAcrossTheTopOfTheFaceThenTheTextIsPlainAgain) {
    test::SolvedPlot state = TwoTargets();
    state.Trial = After6Min(90, 10);
    const RecordingCanvas canvas = DrawnPicture(state);
    int mark = -1;
    for (int i = 0; i < static_cast<int>(canvas.Calls.size()); ++i) {
        if (const auto* text = std::get_if<Text>(&canvas.Calls[static_cast<std::size_t>(i)]);
            text != nullptr && text->S == "TRIAL") {
            mark = i;
        }
    }
    ASSERT_GE(mark, 2);
    const Text text = std::get<Text>(canvas.Calls[static_cast<std::size_t>(mark)]);
    const TextSize size = std::get<TextSize>(canvas.Calls[static_cast<std::size_t>(mark) - 1]);
    EXPECT_EQ(canvas.Calls[static_cast<std::size_t>(mark) - 2], Call(TextColor{TrialMarkColor}));
    // Large: a quarter of the radius, four times the bearing labels' 10 pixels.
    EXPECT_EQ(size.Pixels, Radius / 4);
    // In the top quarter of the face, below the rim, and about the centre line: "TRIAL" is
    // 2.84 em wide in DejaVu Sans.
    EXPECT_GT(text.Y, Centre - Radius);
    EXPECT_LT(text.Y + size.Pixels, Centre - Radius / 2);
    EXPECT_NEAR(text.X + 2.84 * size.Pixels / 2, Centre, 2);
    // Whatever is written next is of the default size and black, and the pen is solid.
    EXPECT_TRUE(canvas.ContainsRun({text, TextSize{0}, TextColor{Black}}));
    EXPECT_LT(canvas.Find(PenStyleCall{PenStyle::Solid}, canvas.Find(LineTo{Centre + 15, Centre})), mark);
}

TEST(TrialDisplayTest, ATrialThatCannotBeWorkedShowsTheMarkAlone) {
    test::SolvedPlot state = TwoTargets();
    TrialRequest request = After6Min(90, 10);
    request.Start.Trigger = ManoeuvreTrigger::ClockTime;
    request.Start.ClockTime = test::At(11, 0);  // before the last observation
    state.Trial = request;
    const RecordingCanvas canvas = DrawnPicture(state);
    EXPECT_EQ(Count(canvas, PenStyleCall{PenStyle::Dash}), 0);
    bool marked = false;
    for (const Text& text : canvas.All<Text>()) {
        marked = marked || text.S == "TRIAL";
    }
    EXPECT_TRUE(marked);
}

TEST(TrialDisplayTest, TheRealPictureUnderTheTrialIsDrawnAsWithout) {
    test::SolvedPlot state = TwoTargets();
    const RecordingCanvas real = DrawnPicture(state);
    state.Trial = After6Min(90, 10);
    const RecordingCanvas trial = DrawnPicture(state);
    ASSERT_GT(trial.Calls.size(), real.Calls.size());
    // Every call of the real picture comes first, unchanged, when no corner note follows.
    EXPECT_TRUE(std::equal(real.Calls.begin(), real.Calls.end(), trial.Calls.begin()));
}

}  // namespace
}  // namespace orvik
