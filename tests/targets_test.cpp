// Several targets: letters, adding and deleting, each target solved on its own, the drawing
// order and colours, and a fault that stays with its own target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/overlay.h"
#include "display/radar_face.h"
#include "display/target_colors.h"
#include "platform/float_error.h"
#include "solution/relative_motion.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::At;
using test::PenColor;
using test::RecordingCanvas;
using test::Text;

std::string Letters(const PlotState& state) {
    std::string letters;
    for (const Target& t : state.Targets) {
        letters += t.Letter;
    }
    return letters;
}

TEST(TargetListTest, StartsWithOneEmptyTargetACurrent) {
    PlotState state;
    SetStartValues(state);
    EXPECT_EQ(Letters(state), "A");
    EXPECT_EQ(state.CurrentIndex, 0);
    EXPECT_EQ(state.Current().PlotCount, 0);
    const Solutions records = SolveAllTargets(state, LocaleFacts{});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].Ran);
}

TEST(TargetListTest, NewTargetsTakeTheFirstFreeLetterInLetterOrder) {
    PlotState state;
    SetStartValues(state);
    for (int i = 1; i < MaxTargets; ++i) {
        ASSERT_TRUE(AddTarget(state));
        EXPECT_EQ(state.CurrentIndex, i);  // the new one is current
    }
    EXPECT_EQ(Letters(state), "ABCDEFGHIJ");
    EXPECT_FALSE(AddTarget(state));  // ten is the most
    EXPECT_EQ(Letters(state), "ABCDEFGHIJ");

    // Delete C: D, the one after it, becomes neither; B, before it, becomes current.
    ASSERT_TRUE(SelectTarget(state, 2));
    DeleteCurrentTarget(state);
    EXPECT_EQ(Letters(state), "ABDEFGHIJ");
    EXPECT_EQ(state.Current().Letter, 'B');
    // The freed letter is given again, in its place.
    ASSERT_TRUE(AddTarget(state));
    EXPECT_EQ(Letters(state), "ABCDEFGHIJ");
    EXPECT_EQ(state.Current().Letter, 'C');
    EXPECT_FALSE(SelectTarget(state, 10));
    EXPECT_FALSE(SelectTarget(state, -1));
    EXPECT_EQ(state.Current().Letter, 'C');
}

TEST(TargetListTest, DeletingTheFirstOrTheLastTargetLeftEmptiesIt) {
    PlotState state;
    SetStartValues(state);
    AddPlot(state, TPlot{At(10, 0), 30, 5});
    ASSERT_TRUE(AddTarget(state));  // B
    AddPlot(state, TPlot{At(10, 0), 40, 5});
    ASSERT_TRUE(SelectTarget(state, 0));
    DeleteCurrentTarget(state);  // A goes; B stays and is current
    EXPECT_EQ(Letters(state), "B");
    EXPECT_EQ(state.Current().Plots[0].Azimuth, 40);

    Solutions records(1);
    records[0].Boxes.ECPA = "01.0 M";
    DeleteCurrentTarget(state);  // the last one left is emptied, its letter kept
    EXPECT_EQ(Letters(state), "B");
    EXPECT_EQ(state.Current().PlotCount, 0);
    SolveAllTargets(state, LocaleFacts{}, records);
    EXPECT_EQ(records[0].Boxes, ResultTexts{});
}

TEST(TargetListTest, TheCurrentTargetIsDrawnLast) {
    PlotState state;
    SetStartValues(state);
    AddTarget(state);
    AddTarget(state);
    SelectTarget(state, 1);
    EXPECT_EQ(DrawingOrder(state), (std::vector<int>{0, 2, 1}));
}

// Own ship 000 at 10 knots. A closes from dead ahead, 10 NM to 8 NM in six minutes; B crosses
// ahead from the port bow, from 1 NM north-west of us (315, 1.414 NM) to 1 NM dead ahead.
PlotState TwoTargets(int side = 705) {
    PlotState state = test::StateAt(side);
    state.OwnSOG = 10;
    AddPlot(state, TPlot{At(11, 54), 0, 10.0});
    AddPlot(state, TPlot{At(12, 0), 0, 8.0});
    state.RangeNM = 12;
    AddTarget(state);
    AddPlot(state, TPlot{At(11, 54), 315, 1.414});
    AddPlot(state, TPlot{At(12, 0), 0, 1.0});
    return state;
}

// The same observations as the only target of a plot.
Solution Alone(const PlotState& several, int index) {
    PlotState one = several;
    one.Targets = {several.Targets[static_cast<std::size_t>(index)]};
    one.CurrentIndex = 0;
    Solutions records;
    RecordingCanvas canvas;
    Redraw(one, records, canvas, LocaleFacts{}, 705, true);
    return records[0];
}

TEST(SeveralTargetsTest, EachTargetIsSolvedAsIfItWereAlone) {
    PlotState state = TwoTargets();
    Solutions records;
    RecordingCanvas canvas;
    Redraw(state, records, canvas, LocaleFacts{}, 705, true);
    const ResultTexts& a = records[0].Boxes;
    const ResultTexts& b = records[1].Boxes;
    EXPECT_EQ(a, Alone(state, 0).Boxes);
    EXPECT_EQ(b, Alone(state, 1).Boxes);

    // A: 2 NM closer in 6 minutes is 20 knots straight down the bearing; with our 1 NM run
    // north, it steams 1 NM south: 180 at 10 knots, on a collision course.
    EXPECT_EQ(a.ERSpeed, "20.0 KN");
    EXPECT_EQ(a.ETTCourse, "180.0\u00B0");
    EXPECT_EQ(a.ETTSpeed, "10.0 KN");
    EXPECT_EQ(a.ERCourse, "180.0\u00B0");
    EXPECT_EQ(a.ECPA, "00.0 M");
    // B: 1 NM east in 6 minutes is 10 knots on 090 relative; with our run, 1 NM north and 1 NM
    // east: 045 at 14.1 knots. It is at its closest, 1 NM dead ahead, now.
    EXPECT_EQ(b.ERSpeed, "10.0 KN");
    EXPECT_EQ(b.ETTCourse, "045.0\u00B0");
    EXPECT_EQ(b.ETTSpeed, "14.1 KN");
    EXPECT_EQ(b.ECPA, "01.0 M");
}

TEST(SeveralTargetsTest, EditingOneTargetLeavesTheOtherAsItWas) {
    PlotState state = TwoTargets();
    Solutions records;
    RecordingCanvas first;
    Redraw(state, records, first, LocaleFacts{}, 705, true);
    const Solution b = records[1];
    SelectTarget(state, 0);
    AddPlot(state, TPlot{At(12, 6), 0, 6.0});
    RemovePlot(state, 0);
    RecordingCanvas second;
    Redraw(state, records, second, LocaleFacts{}, 705, true);
    EXPECT_EQ(records[1], b);
}

TEST(SeveralTargetsTest, AFaultStaysWithItsTargetAndNamesIt) {
    PlotState state = TwoTargets();
    // B's two observations at one time: no elapsed time to divide by.
    state.Targets[1].Plots[1].Time = state.Targets[1].Plots[0].Time;
    Solutions records(2);
    records[1].Boxes = ResultTexts{"c", "s", "tc", "ts", "cpa", "tcpa"};
    SelectTarget(state, 0);
    RecordingCanvas canvas;
    try {
        Redraw(state, records, canvas, LocaleFacts{}, 705, true);
        ADD_FAILURE() << "no fault left the redraw";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.Fault(), FloatFault::DivisionByZero);
    }
    const Solution& a = records[0];
    const Solution& b = records[1];
    EXPECT_FALSE(a.Fault);
    EXPECT_EQ(a.Boxes, Alone(state, 0).Boxes);
    ASSERT_TRUE(b.Fault);
    EXPECT_EQ(b.Fault->Step, SolveStep::Vectors);
    // What B's run reached stays; the boxes it did not reach are cleared.
    EXPECT_FALSE(b.Boxes.ECPA.empty());
    EXPECT_FALSE(b.Boxes.ERCourse.empty());
    EXPECT_EQ(b.Boxes.ERSpeed, "");
    EXPECT_EQ(b.Boxes.ETTSpeed, "");
    EXPECT_EQ(b.Boxes.ETTCourse, "");
    EXPECT_EQ(b.Boxes.ETCPA, "");

    const std::vector<FaultReport> reports = FaultReports(state, records);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Text, "Target B: Floating point division by zero.");
    EXPECT_EQ(reports[0].TargetIndex, 1);

    // A, current and drawn last, is drawn whole after B's line: its three vectors end the picture.
    const std::vector<PenColor> pens = canvas.All<PenColor>();
    ASSERT_GE(pens.size(), 4u);
    EXPECT_EQ(std::vector<PenColor>(pens.end() - 4, pens.end()),
              (std::vector<PenColor>{{Green}, {Black}, {Green}, {Navy}}));

    // Alone, the fault is worded as ever.
    state.Targets.erase(state.Targets.begin());
    state.CurrentIndex = 0;
    records.erase(records.begin());
    EXPECT_THROW(Redraw(state, records, canvas, LocaleFacts{}, 705, true), FloatError);
    ASSERT_EQ(FaultReports(state, records).size(), 1u);
    EXPECT_EQ(FaultReports(state, records)[0].Text, "Floating point division by zero.");
}

TEST(SeveralTargetsTest, OtherTargetsAreDrawnInTheirHueWithTheirLetter) {
    PlotState state = TwoTargets();
    SelectTarget(state, 1);  // B current: A is drawn first, in its own hue
    Solutions records;
    RecordingCanvas canvas;
    Redraw(state, records, canvas, LocaleFacts{}, 705, false);
    const Color hueA = TargetHue('A');
    EXPECT_NE(hueA, Red);
    EXPECT_NE(hueA, Green);
    const int aMarks = canvas.Find(PenColor{hueA});
    const int bMarks = canvas.Find(PenColor{Red});
    ASSERT_GE(aMarks, 0);
    ASSERT_GT(bMarks, aMarks);
    // Every pen between A's first mark and B's marks is A's hue: marks, line and vectors.
    for (int i = aMarks; i < bMarks; ++i) {
        if (const auto* pen = std::get_if<PenColor>(&canvas.Calls[static_cast<std::size_t>(i)])) {
            EXPECT_EQ(pen->C, hueA) << i;
        }
    }
    // The letters stand beside each last plot: A's 8 NM dead ahead, B's 1 NM dead ahead, on a
    // picture of RadiusPx 317 at range 12.
    const std::vector<Text> texts = canvas.All<Text>();
    ASSERT_GE(texts.size(), 38u);
    const int aheadA = 352 + static_cast<int>(std::floor(-317.0 * 8 / 12));
    const int aheadB = 352 + static_cast<int>(std::floor(-317.0 * 1 / 12));
    EXPECT_EQ(texts[36], (Text{352 + LetterGap, aheadA - LetterRise, "A"}));
    EXPECT_EQ(texts[37], (Text{352 + LetterGap, aheadB - LetterRise, "B"}));
}

TEST(SeveralTargetsTest, OneTargetDrawsNoLetter) {
    PlotState state = TwoTargets();
    state.Targets.pop_back();
    state.CurrentIndex = 0;
    Solutions records;
    RecordingCanvas canvas;
    Redraw(state, records, canvas, LocaleFacts{}, 705, true);
    EXPECT_EQ(canvas.All<Text>().size(), 36u);  // the bearing labels only
}

TEST(TargetHueTest, TenDistinctHuesNoneOfThemTheCurrentTargetsColours) {
    std::vector<Color> seen;
    for (char letter = 'A'; letter < 'A' + MaxTargets; ++letter) {
        const Color hue = TargetHue(letter);
        for (const Color& other : seen) {
            EXPECT_NE(hue, other) << letter;
        }
        for (const Color& taken : {White, Black, Silver, Navy, Green, Red}) {
            EXPECT_NE(hue, taken) << letter;
        }
        seen.push_back(hue);
    }
}

}  // namespace
}  // namespace orvik
