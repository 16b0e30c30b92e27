// The face, the bearing scale, the range rings and the overlay, as drawn on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/overlay.h"
#include "display/radar_face.h"
#include "solution/relative_motion.h"
#include "solved_state.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::BrushColor;
using test::BrushStyleCall;
using test::Call;
using test::EllipseCall;
using test::LineTo;
using test::MoveTo;
using test::PenColor;
using test::RecordingCanvas;
using test::Text;

struct Drawn {
    PlotState state;
    Solutions records;
    RecordingCanvas canvas;
};

// A redraw of the start state (or a changed one) at a picture of the given side.
Drawn RedrawAt(int side, bool rings = true, void (*change)(PlotState&) = nullptr) {
    Drawn d;
    SetStartValues(d.state);
    if (change != nullptr) {
        change(d.state);
    }
    Redraw(d.state, d.records, d.canvas, LocaleFacts{}, side, rings);
    return d;
}

TEST(RedrawTest, SetsTheGeometryOfAWindow480High) {
    const Drawn d = RedrawAt(405);
    EXPECT_EQ(d.state.RadiusPx, 167);
    EXPECT_EQ(d.state.CenterX, 202);
    EXPECT_EQ(d.state.CenterY, 202);
}

TEST(RedrawTest, DrawsBezelAndCentreCrossFirst) {
    const Drawn d = RedrawAt(405);
    const std::vector<Call> start{BrushColor{White}, BrushStyleCall{BrushStyle::Solid}, PenColor{Black},
                                  // An odd diameter: the box spans 335 pixels while RadiusPx is 167.
                                  EllipseCall{35, 35, 370, 370}, MoveTo{197, 202}, LineTo{207, 202},
                                  MoveTo{202, 197}, LineTo{202, 207}};
    ASSERT_GE(d.canvas.Calls.size(), start.size());
    EXPECT_EQ(std::vector<Call>(d.canvas.Calls.begin(), d.canvas.Calls.begin() + start.size()), start);
}

TEST(RedrawTest, DrawsSeventyTwoTicksStartingAtBearing090) {
    const Drawn d = RedrawAt(405);
    const auto moves = d.canvas.All<MoveTo>();
    const auto lines = d.canvas.All<LineTo>();
    // The cross (2), 72 ticks, then the own-ship vector (7 lines); nothing else draws a line.
    ASSERT_EQ(lines.size(), 2u + 72u + 7u);
    // The ticks are the lines between the cross (the first eight calls) and the first label,
    // each a move and a line.
    const int firstLabel =
        static_cast<int>(std::find_if(d.canvas.Calls.begin(), d.canvas.Calls.end(),
                                      [](const Call& c) { return std::holds_alternative<Text>(c); }) -
                         d.canvas.Calls.begin());
    ASSERT_EQ(firstLabel - 8, 2 * 72);
    for (int i = 8; i < firstLabel; i += 2) {
        EXPECT_TRUE(std::holds_alternative<MoveTo>(d.canvas.Calls[i])) << i;
        EXPECT_TRUE(std::holds_alternative<LineTo>(d.canvas.Calls[i + 1])) << i;
    }
    EXPECT_EQ(moves[2], (MoveTo{364, 202}));  // long tick at 090
    EXPECT_EQ(lines[2], (LineTo{374, 202}));
    // The first short tick, at bearing 095 (screen angle 5), from R - 3 to R + 3.
    EXPECT_EQ(moves[2 + 36], (MoveTo{202 + 163, 202 + 14}));
    EXPECT_EQ(lines[2 + 36], (LineTo{202 + 169, 202 + 14}));
    // The long tick at bearing 000 (i = 27, screen angle 270): from 162 to 172 pixels up.
    EXPECT_EQ(moves[2 + 27], (MoveTo{202 - 1, 202 - 162}));
    EXPECT_EQ(lines[2 + 27], (LineTo{202 - 1, 202 - 172}));
}

TEST(RedrawTest, WritesThirtySixThreeDigitLabelsAroundTheRim) {
    const Drawn d = RedrawAt(405);
    const auto texts = d.canvas.All<Text>();
    ASSERT_EQ(texts.size(), 36u);
    EXPECT_EQ(texts[0], (Text{192, 15, "000\u00B0"}));   // above the face
    EXPECT_EQ(texts[9], (Text{379, 197, "090\u00B0"}));  // to its right
    EXPECT_EQ(texts[18].S, "180\u00B0");
    EXPECT_EQ(texts[18].Y, 202 + 167 + 15 - 5);  // below it
    EXPECT_EQ(texts[35].S, "350\u00B0");
}

struct RingCase {
    const char* name;
    int range;
    int rings;
    std::vector<EllipseCall> expected;  // empty: count only
    int count;
};

class RangeRingTest : public testing::TestWithParam<RingCase> {};

TEST_P(RangeRingTest, DividesTheRadiusIntoEqualSteps) {
    const RingCase& c = GetParam();
    Drawn d;
    SetStartValues(d.state);
    d.state.RangeNM = c.range;
    d.state.RingsNM = c.rings;
    Redraw(d.state, d.records, d.canvas, LocaleFacts{}, 405, true);
    // The silver pen and the clear brush are set whether or not a ring is drawn.
    const int silver = d.canvas.Find(PenColor{Silver});
    ASSERT_GE(silver, 0);
    EXPECT_EQ(d.canvas.Calls[silver + 1], Call(BrushStyleCall{BrushStyle::Clear}));
    std::vector<EllipseCall> rings;
    for (std::size_t i = silver + 2; i < d.canvas.Calls.size(); ++i) {
        if (const auto* e = std::get_if<EllipseCall>(&d.canvas.Calls[i])) {
            rings.push_back(*e);
        } else {
            break;
        }
    }
    EXPECT_EQ(static_cast<int>(rings.size()), c.count);
    if (!c.expected.empty()) {
        EXPECT_EQ(rings, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, RangeRingTest,
    testing::Values(RingCase{"range_6_every_mile",
                             6,
                             1,
                             {{174, 174, 230, 230},
                              {146, 146, 258, 258},
                              {118, 118, 286, 286},
                              {90, 90, 314, 314},
                              {62, 62, 342, 342}},
                             5},
                    // A quarter, a half and three quarters of 167 pixels: 41.75, 83.5, 125.25.
                    RingCase{"range_9_every_2_miles",
                             9,
                             2,
                             {{160, 160, 244, 244}, {118, 118, 286, 286}, {76, 76, 328, 328}},
                             3},
                    RingCase{"range_24_every_9_miles", 24, 9, {{118, 118, 286, 286}}, 1},
                    RingCase{"range_1_every_mile", 1, 1, {}, 0},
                    RingCase{"interval_above_range", 6, 12, {}, 0},
                    RingCase{"range_48_every_mile", 48, 1, {}, 47}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RedrawTest, WithRingsHiddenTheOverlayStartsWithBlackPenAndSolidBrush) {
    const Drawn d = RedrawAt(405, false);
    EXPECT_EQ(d.canvas.Find(PenColor{Silver}), -1);
    EXPECT_EQ(d.canvas.Find(BrushStyleCall{BrushStyle::Clear}), -1);
    EXPECT_EQ(d.canvas.All<EllipseCall>().size(), 1u);  // the bezel only
}

TEST(RedrawTest, AZeroRingIntervalDrawsNoRingAndDividesByNothing) {
    const Drawn d = RedrawAt(405, true, [](PlotState& s) { s.RingsNM = 0; });
    EXPECT_EQ(d.canvas.All<EllipseCall>().size(), 1u);
}

struct LabelCase {
    const char* name;
    const char* text;
    const char* label;
};

class BearingLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(BearingLabelTest, PadsToThreeDigitsAndAddsTheDegreeSign) {
    EXPECT_EQ(BearingLabel(GetParam().text), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Texts, BearingLabelTest,
                         testing::Values(LabelCase{"zero", "0", "000\u00B0"},
                                         LabelCase{"ten", "10", "010\u00B0"},
                                         LabelCase{"three_fifty", "350", "350\u00B0"},
                                         LabelCase{"four_digits", "1234", "1234\u00B0"},
                                         LabelCase{"empty", "", "\u00B0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The calls of one vector: pen, shaft, then three pairs of arrowhead lines to the tip.
std::vector<Call> VectorCalls(Color color, int sx, int sy, int tx, int ty, int bx, int by,
                              const std::array<std::pair<int, int>, 3>& spread) {
    std::vector<Call> calls{PenColor{color}, MoveTo{sx, sy}, LineTo{tx, ty}};
    for (const auto& [ox, oy] : spread) {
        calls.push_back(MoveTo{bx - ox, by - oy});
        calls.push_back(LineTo{tx, ty});
        calls.push_back(MoveTo{bx + ox, by + oy});
        calls.push_back(LineTo{tx, ty});
    }
    return calls;
}

TEST(OverlayTest, StartUpOwnShipVectorIsOneAndAHalfMilesDueNorth) {
    const Drawn d = RedrawAt(405);
    // r = 41.75: the tip 42 pixels above the centre, the base 32 (floor of -31.75).
    const auto expected = VectorCalls(Navy, 202, 202, 202, 160, 202, 170, {{{1, 0}, {2, 0}, {3, 0}}});
    EXPECT_TRUE(d.canvas.ContainsRun(expected));
    // Nothing follows the vector while no plot is held.
    EXPECT_EQ(d.canvas.Calls.back(), expected.back());
}

TEST(OverlayTest, ZeroLengthVectorShowsOnlyItsArrowheadWithThePointOnTheStart) {
    PlotState state = test::StateAt(405);
    RecordingCanvas canvas;
    DrawOwnVector(state, canvas, Navy, 90, 0);
    // The base lies 10 pixels behind the start, opposite to the course.
    EXPECT_EQ(canvas.Calls, VectorCalls(Navy, 202, 202, 202, 202, 192, 202, {{{0, 1}, {0, 2}, {0, 3}}}));
}

TEST(OverlayTest, VectorFromAnOffsetTruncatesTheStartTowardZero) {
    PlotState state = test::StateAt(405);
    RecordingCanvas canvas;
    // 1.2 NM due east at 27.83 pixels a mile: r = 33.4, tip 33 right, base 23 right.
    DrawVectorFrom(state, canvas, Green, -10.9, 5.9, 90, 1.2);
    EXPECT_EQ(canvas.Calls, VectorCalls(Green, 192, 207, 225, 207, 215, 207, {{{0, 1}, {0, 2}, {0, 3}}}));
}

TEST(OverlayTest, PlotMarksAreFiveByFiveCirclesInPlotOrder) {
    Drawn d;
    SetStartValues(d.state);
    // Entered neither by bearing nor by distance nor by time. At 83.5 pixels for 3 NM and
    // 139.2 for 5 NM: 000 at 5 NM is (202, 62), 090 at 3 NM (285, 202), 270 at 3 NM
    // (118, 202) and 045 at 3 NM (261, 142).
    for (const TPlot& plot : {TPlot{test::At(14, 5), 0, 5}, TPlot{test::At(14, 20), 90, 3},
                              TPlot{test::At(14, 10), 270, 3}, TPlot{test::At(14, 15), 45, 3}}) {
        AddPlot(d.state, plot);
    }
    Redraw(d.state, d.records, d.canvas, LocaleFacts{}, 405, true);
    // Each mark is the red pen and one circle, the marks following one another.
    const auto pens = d.canvas.All<PenColor>();
    EXPECT_EQ(std::count(pens.begin(), pens.end(), PenColor{Red}), 4);
    EXPECT_TRUE(d.canvas.ContainsRun(
        {PenColor{Red}, EllipseCall{200, 60, 204, 64}, PenColor{Red}, EllipseCall{283, 200, 287, 204},
         PenColor{Red}, EllipseCall{116, 200, 120, 204}, PenColor{Red}, EllipseCall{259, 140, 263, 144}}));
    EXPECT_EQ(d.canvas.All<Text>().size(), 36u);  // times stay hidden
}

TEST(OverlayTest, OnePlotIsDrawnLastWithNoSolution) {
    Drawn d;
    SetStartValues(d.state);
    d.state.Current().PlotCount = 1;
    d.state.Current().Plots[0] = TPlot{test::At(14, 5), 45, 3};
    Redraw(d.state, d.records, d.canvas, LocaleFacts{}, 405, true);
    const std::vector<Call> mark{PenColor{Red}, EllipseCall{259, 140, 263, 144}};
    EXPECT_TRUE(d.canvas.ContainsRun(mark));
    EXPECT_EQ(d.canvas.Calls.back(), mark.back());
    EXPECT_EQ(d.canvas.All<Text>().size(), 36u);  // times stay hidden
}

TEST(OverlayTest, PlotTimesAreWrittenAtTheLowerRightWhenShown) {
    PlotState state = test::StateAt(405);
    state.ShowPlotTimes = true;
    RecordingCanvas canvas;
    DrawPlotMark(state, canvas, "14:05:00", Red, 0, 0);
    EXPECT_EQ(canvas.Calls, (std::vector<Call>{PenColor{Red}, EllipseCall{200, 200, 204, 204},
                                               Text{204, 204, "14:05:00"}}));

    // Through the overlay the time is the plot's, in the locale's long time format.
    state.Current().PlotCount = 1;
    state.Current().Plots[0] = TPlot{test::At(14, 5), 0, 0};
    RecordingCanvas overlay;
    DrawOverlay(state, Solutions{}, overlay, LocaleFacts{});
    EXPECT_EQ(overlay.All<Text>(), (std::vector<Text>{{204, 204, "14:05:00"}}));
    // In the target's colour, the face's text colour again after.
    EXPECT_TRUE(overlay.ContainsRun({test::TextColor{Red}, PenColor{Red}, EllipseCall{200, 200, 204, 204},
                                     Text{204, 204, "14:05:00"}, test::TextColor{Black}}));
}

// A target that is not current shows its relative-motion line from its first plot to a little
// beyond its CPA; the current one, the whole chord of the face.
struct ShortLineCase {
    const char* name;
    double firstEastNm, firstNorthNm, lastEastNm, lastNorthNm;
    double fromX, toX;  // along the line y = 2 NM north, in pixels
};

class ShortLineTest : public testing::TestWithParam<ShortLineCase> {};

TEST_P(ShortLineTest, RunsFromTheFirstPlotToALittleBeyondTheCpa) {
    const ShortLineCase& c = GetParam();
    PlotState state = test::StateAt(405);  // centre (202, 202), 167 pixels for 6 M
    state.Solve = SolveMode::Observations;
    const auto plot = [](double time, double east, double north) {
        double bearing = std::atan2(east, north) * 180.0 / 3.14159265358979;
        return TPlot{time, bearing < 0 ? bearing + 360 : bearing, std::hypot(east, north)};
    };
    AddPlot(state, plot(test::At(10, 0), c.firstEastNm, c.firstNorthNm));
    AddPlot(state, plot(test::At(10, 6), c.lastEastNm, c.lastNorthNm));
    AddTarget(state);  // B is current; A is not
    AddPlot(state, TPlot{test::At(10, 0), 180, 3});
    AddPlot(state, TPlot{test::At(10, 6), 180, 2});
    const test::SolvedPlot solved = test::Solved(state);
    const Target& a = solved.Targets[0];
    const std::optional<ScreenSegment> line = FirstPlotToCpa(solved, a, solved.Of(0));
    ASSERT_TRUE(line);
    // The line runs east along 2 M north of the own ship: 202 - 2 * 167 / 6 = 146.3.
    // The plots and the CPA stand on whole pixels: each end within two pixels of the exact one.
    EXPECT_NEAR(line->From.Y, 146.3, 2.0);
    EXPECT_NEAR(line->To.Y, 146.3, 2.0);
    EXPECT_NEAR(line->From.X, c.fromX, 2.0);
    EXPECT_NEAR(line->To.X, c.toX, 2.0);

    RecordingCanvas canvas;
    DrawOverlay(solved, solved.Records, canvas, LocaleFacts{});
    EXPECT_TRUE(canvas.ContainsRun({MoveTo{line->From.X, line->From.Y}, LineTo{line->To.X, line->To.Y}}));
    const Solution& b = solved.CurrentRecord();
    EXPECT_TRUE(canvas.ContainsRun({MoveTo{b.LineFrom.X, b.LineFrom.Y}, LineTo{b.LineTo.X, b.LineTo.Y}}));
}

// At 27.83 pixels a mile: 3 M west is x = 118.5, 2 M west 146.3, 1 M east 229.8, 2 M east 257.7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortLineTest,
    testing::Values(
        // Closing from the west: from 118.5 to the CPA at 202, and 15 % of 83.5 beyond: 214.5.
        ShortLineCase{"cpa_ahead", -3, 2, -2, 2, 118.5, 214.5},
        // Past the CPA: from 229.8 to the last plot at 257.7 and 6 pixels on: 263.7.
        ShortLineCase{"cpa_behind", 1, 2, 2, 2, 229.8, 263.7},
        // Moving west the line runs the other way: from 285.5 to 202 and 12.5 beyond: 189.5.
        ShortLineCase{"moving_west", 3, 2, 2, 2, 285.5, 189.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik
