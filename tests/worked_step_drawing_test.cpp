// The worked solution on the picture: a step's lines land on the pixels of their miles, a
// circle is a polygon of short lines (no ellipse of the face's size after the background),
// labels that would stand on one another are moved apart, and only the steps shown are drawn,
// the last one's explanation along the foot of the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "training/worked_step_drawing.h"
#include "recording_canvas.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::RecordingCanvas;

// Side 405: RadiusPx 167, the centre at (202, 202); a range of 12 M.
PlotState Picture() {
    PlotState state = test::StateAt(405);
    state.RangeNM = 12;
    return state;
}

std::vector<WorkedStep> TwoSteps() {
    WorkedStep first;
    first.Title = "Relative motion";
    first.Explanation = "From 10:00 to 10:06";
    // 6 M north of the own ship to 6 M east of it; two labels on one midpoint.
    first.Lines = {{{0, 6}, {6, 0}, StepLineKind::RelativeMotion, false, "line"},
                   {{0, 6}, {6, 0}, StepLineKind::RelativeVector, true, "relative"}};
    WorkedStep second;
    second.Title = "CPA";
    second.Explanation = "CPA 4.24 M";
    second.Circles = {{{0, 0}, 3.0, "3 M"}};
    return {first, second};
}

template <typename T>
std::vector<T> CallsOf(const RecordingCanvas& canvas) {
    std::vector<T> found;
    for (const test::Call& call : canvas.Calls) {
        if (const T* c = std::get_if<T>(&call)) {
            found.push_back(*c);
        }
    }
    return found;
}

TEST(WorkedStepDrawingTest, TheLinesStandOnTheirMilesAndTheLabelsApart) {
    RecordingCanvas canvas;
    DrawWorkedSteps(Picture(), canvas, TwoSteps(), 1, 405);
    // 6 M is 167 * 6 / 12 = 83.5 px, each axis floored as the plots are: north (202, 118),
    // east (285, 202).
    const std::vector<test::MoveTo> moves = CallsOf<test::MoveTo>(canvas);
    ASSERT_GE(moves.size(), 2U);
    EXPECT_EQ(moves[0], (test::MoveTo{202, 118}));
    const std::vector<test::LineTo> lines = CallsOf<test::LineTo>(canvas);
    EXPECT_EQ(lines[0], (test::LineTo{285, 202}));
    // Two lines, and the arrowhead's two barbs on the second.
    EXPECT_EQ(lines.size(), 4U);
    const std::vector<test::Text> texts = CallsOf<test::Text>(canvas);
    ASSERT_EQ(texts.size(), 3U);
    // The midpoint (243, 160), the label 4 px right and below; the second one row lower.
    EXPECT_EQ(texts[0], (test::Text{247, 164, "line"}));
    EXPECT_EQ(texts[1], (test::Text{247, 164 + LabelRowPx, "relative"}));
    EXPECT_EQ(texts[2].S, "1/2 From 10:00 to 10:06");
    EXPECT_EQ(texts[2].Y, 405 - 18);
}

TEST(WorkedStepDrawingTest, ACircleIsDrawnAsShortLinesAndEveryStepShownStays) {
    RecordingCanvas canvas;
    DrawWorkedSteps(Picture(), canvas, TwoSteps(), 2, 405);
    EXPECT_TRUE(CallsOf<test::EllipseCall>(canvas).empty());
    EXPECT_EQ(CallsOf<test::LineTo>(canvas).size(), 4U + StepCircleSegments);
    // The circle of 3 M (41.75 px) passes through the points north, east, south and west of
    // the centre (202, 202), to the pixel that flooring gives either way.
    const std::vector<test::LineTo> lines = CallsOf<test::LineTo>(canvas);
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{243, 202}, {202, 243}, {160, 202}, {202, 160}}) {
        const bool near = std::any_of(lines.begin(), lines.end(), [x = x, y = y](const test::LineTo& l) {
            return std::abs(l.X - x) <= 1 && std::abs(l.Y - y) <= 1;
        });
        EXPECT_TRUE(near) << x << "," << y;
    }
    // And no point of it stands off the circle by more than a pixel and a half.
    for (std::size_t i = 4; i < lines.size(); ++i) {
        EXPECT_NEAR(std::hypot(lines[i].X - 202, lines[i].Y - 202), 41.75, 1.5) << i;
    }
    EXPECT_EQ(CallsOf<test::Text>(canvas).back().S, "2/2 CPA 4.24 M");
}

TEST(WorkedStepDrawingTest, ATurnedPictureTurnsTheConstructionWithTheMarks) {
    // Turned a quarter clockwise, north is on the right: 6 M north stands at (285, 202), 6 M
    // east at (202, 285), as the marks of those bearings do.
    PlotState turned = Picture();
    turned.Rotation = 90;
    RecordingCanvas canvas;
    DrawWorkedSteps(turned, canvas, TwoSteps(), 1, 405);
    EXPECT_EQ(CallsOf<test::MoveTo>(canvas).front(), (test::MoveTo{285, 202}));
    EXPECT_EQ(CallsOf<test::LineTo>(canvas).front(), (test::LineTo{202, 285}));
}

TEST(WorkedStepDrawingTest, NoStepShownDrawsNothing) {
    RecordingCanvas canvas;
    DrawWorkedSteps(Picture(), canvas, TwoSteps(), 0, 405);
    EXPECT_TRUE(canvas.Calls.empty());
    DrawWorkedSteps(Picture(), canvas, {}, 3, 405);
    EXPECT_TRUE(canvas.Calls.empty());
}

}  // namespace
}  // namespace orvik
