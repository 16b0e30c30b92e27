// North up, course up and head up: the turn of the picture, the bearings shown, and the
// mapping from a pixel to bearing and distance and back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/overlay.h"
#include "display/radar_face.h"
#include "model/orientation.h"
#include "model/plot_to_screen.h"
#include "solution/plot_figures.h"
#include "solution/relative_motion.h"
#include "recording_canvas.h"
#include "solved_state.h"
#include "test_support.h"

namespace orvik {
namespace {

struct TurnCase {
    std::string name;
    Orientation orientation;
    double course, heading;
    double rotation;   // worked by hand
    double upBearing;  // the true bearing that points straight up the screen
};

class PictureRotationTest : public testing::TestWithParam<TurnCase> {};

TEST_P(PictureRotationTest, PutsTheRightBearingUp) {
    const TurnCase& c = GetParam();
    const double rotation = PictureRotationDeg(c.orientation, c.course, c.heading);
    EXPECT_NEAR(rotation, c.rotation, 1e-12);
    // Straight up the screen from the centre: x unchanged, y smaller.
    const PlotState state = test::StateAt(405);
    const ScreenPosition up = ScreenPositionOf(state, rotation, c.upBearing, state.RangeNM);
    EXPECT_NEAR(up.X, state.CenterX, 1e-9);
    EXPECT_NEAR(up.Y, state.CenterY - state.RadiusPx, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Turns, PictureRotationTest,
                         testing::Values(TurnCase{"north_up", Orientation::NorthUp, 45, 50, 0, 0},
                                         TurnCase{"course_up_045", Orientation::CourseUp, 45, 50, 315, 45},
                                         TurnCase{"course_up_north", Orientation::CourseUp, 0, 350, 0, 0},
                                         TurnCase{"course_up_270_5", Orientation::CourseUp, 270.5, 268, 89.5,
                                                  270.5},
                                         TurnCase{"head_up_350", Orientation::HeadUp, 355, 350, 10, 350},
                                         TurnCase{"head_up_090", Orientation::HeadUp, 85, 90, 270, 90}),
                         [](const testing::TestParamInfo<TurnCase>& i) { return i.param.name; });

TEST(OrientationTest, ShowsTrueBearingsButHeadUpShowsRelativeOnes) {
    EXPECT_EQ(ShownBearingDeg(Orientation::NorthUp, 10, 350), 10);
    EXPECT_EQ(ShownBearingDeg(Orientation::CourseUp, 10, 350), 10);
    // 010 true with the head on 350: 20 degrees on the starboard bow.
    EXPECT_EQ(ShownBearingDeg(Orientation::HeadUp, 10, 350), 20);
    EXPECT_EQ(ShownBearingDeg(Orientation::HeadUp, 340, 350), 350);
    EXPECT_EQ(TrueFromShownDeg(Orientation::HeadUp, 20, 350), 10);
    EXPECT_EQ(TrueFromShownDeg(Orientation::CourseUp, 20, 350), 20);
    EXPECT_FALSE(ShowsRelativeBearings(Orientation::CourseUp));
    EXPECT_TRUE(ShowsRelativeBearings(Orientation::HeadUp));
}

// Points whose bearing and distance are plain to see: the rim straight right, up, left.
TEST(OrientationTest, ReadsBearingAndDistanceOffThePicture) {
    PlotState state = test::StateAt(405);  // centre (202, 202), 167 pixels to 6 miles
    const double rim = state.RadiusPx;
    // North up, straight right on the rim: 090 at 6 miles.
    BearingDistance at = BearingDistanceAt(state, 0, state.CenterX + rim, state.CenterY);
    EXPECT_NEAR(at.BearingDeg, 90, 1e-9);
    EXPECT_NEAR(at.DistanceNm, 6, 1e-9);
    // Course up on 090: straight up, halfway out, is 090 at 3 miles.
    at = BearingDistanceAt(state, PictureRotationDeg(Orientation::CourseUp, 90, 90), state.CenterX,
                           state.CenterY - rim / 2);
    EXPECT_NEAR(at.BearingDeg, 90, 1e-9);
    EXPECT_NEAR(at.DistanceNm, 3, 1e-9);
    // Head up on 270: straight right is 000 true, 090 on the bow.
    at = BearingDistanceAt(state, PictureRotationDeg(Orientation::HeadUp, 275, 270), state.CenterX + rim,
                           state.CenterY);
    EXPECT_NEAR(std::remainder(at.BearingDeg, 360), 0, 1e-9);
    EXPECT_NEAR(ShownBearingDeg(Orientation::HeadUp, at.BearingDeg, 270), 90, 1e-9);
    // The centre is the own ship.
    at = BearingDistanceAt(state, 0, state.CenterX, state.CenterY);
    EXPECT_EQ(at.DistanceNm, 0);
}

struct RoundTripCase {
    std::string name;
    Orientation orientation;
    double course, heading;
};

class PixelRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// Every pixel of a grid over the picture, read as bearing and distance and put back on the
// picture, lands within half a pixel of its middle, and drawn as the plots are drawn, on
// itself.
TEST_P(PixelRoundTripTest, ComesBackToThePixel) {
    const RoundTripCase& c = GetParam();
    PlotState state = test::StateAt(405);
    state.RangeNM = 12;
    const double rotation = PictureRotationDeg(c.orientation, c.course, c.heading);
    for (int y = 0; y < 405; y += 7) {
        for (int x = 0; x < 405; x += 7) {
            const ScreenPoint pixel{x, y};
            const BearingDistance at = BearingDistanceAtPixel(state, rotation, pixel);
            const ScreenPosition back = ScreenPositionOf(state, rotation, at.BearingDeg, at.DistanceNm);
            ASSERT_LE(std::abs(back.X - (x + 0.5)), 0.5) << x << "," << y;
            ASSERT_LE(std::abs(back.Y - (y + 0.5)), 0.5) << x << "," << y;
            ASSERT_EQ(static_cast<int>(std::floor(back.X)), x) << x << "," << y;
            ASSERT_EQ(static_cast<int>(std::floor(back.Y)), y) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, PixelRoundTripTest,
                         testing::Values(RoundTripCase{"north_up", Orientation::NorthUp, 63.4, 61},
                                         RoundTripCase{"course_up", Orientation::CourseUp, 63.4, 61},
                                         RoundTripCase{"head_up", Orientation::HeadUp, 63.4, 61},
                                         RoundTripCase{"course_up_north", Orientation::CourseUp, 0, 359.5}),
                         [](const testing::TestParamInfo<RoundTripCase>& i) { return i.param.name; });

// With a whole-degree turn in the state, as the picture is drawn today, a click plotted
// comes back on the clicked pixel through the drawing's own mapping.
TEST(OrientationTest, AClickedPixelIsPlottedOnItself) {
    PlotState state = test::StateAt(405);
    state.Rotation = static_cast<int>(PictureRotationDeg(Orientation::CourseUp, 45, 45));
    ASSERT_EQ(state.Rotation, 315);
    for (int y = 3; y < 405; y += 11) {
        for (int x = 5; x < 405; x += 11) {
            const BearingDistance at = BearingDistanceAtPixel(state, state.Rotation, ScreenPoint{x, y});
            const ScreenPoint offset = PlotOffset(state, at.BearingDeg, at.DistanceNm);
            ASSERT_EQ(state.CenterX + offset.X, x) << x << "," << y;
            ASSERT_EQ(state.CenterY + offset.Y, y) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// The face as each orientation draws it, own course 030: north up and head up put the labels
// where they always stand (head up reads them from the bow), course up turns the ring so that
// 030 stands at the top; a plot dead ahead stands straight up in course and head up.
TEST(OrientationFaceTest, TheRingTurnsCourseUpAndReadsFromTheBowHeadUp) {
    auto labelsOf = [](Orientation orientation) {
        PlotState state = test::StateAt(405);
        state.OwnCOG = 30;
        state.PictureOrientation = orientation;
        AddPlot(state, TPlot{test::At(10, 0), 30, 5});
        Solutions records;
        test::RecordingCanvas canvas;
        Redraw(state, records, canvas, LocaleFacts{}, 405, true);
        // The ring's labels alone, not the target's letter or times.
        std::vector<test::Text> labels;
        for (const test::Text& t : canvas.All<test::Text>()) {
            for (int b = 0; b < 360; b += 10) {
                if (t.S == BearingLabel(std::to_string(b))) {
                    labels.push_back(t);
                }
            }
        }
        EXPECT_EQ(labels.size(), 36u);
        return std::make_pair(state, labels);
    };
    const auto [north, northLabels] = labelsOf(Orientation::NorthUp);
    const auto [course, courseLabels] = labelsOf(Orientation::CourseUp);
    const auto [head, headLabels] = labelsOf(Orientation::HeadUp);
    EXPECT_EQ(north.Rotation, 0);
    EXPECT_EQ(course.Rotation, 330);
    EXPECT_EQ(head.Rotation, 330);
    EXPECT_EQ(headLabels, northLabels);
    auto labelAt = [](const std::vector<test::Text>& labels, const std::string& text) {
        for (const test::Text& t : labels) {
            if (t.S == text) {
                return t;
            }
        }
        ADD_FAILURE() << "no label " << text;
        return test::Text{};
    };
    // Course up, 030 takes the place of 000 north up, and 120 that of 090.
    EXPECT_EQ(labelAt(courseLabels, BearingLabel("30")).X, labelAt(northLabels, BearingLabel("0")).X);
    EXPECT_EQ(labelAt(courseLabels, BearingLabel("30")).Y, labelAt(northLabels, BearingLabel("0")).Y);
    EXPECT_EQ(labelAt(courseLabels, BearingLabel("120")).X, labelAt(northLabels, BearingLabel("90")).X);
    EXPECT_EQ(labelAt(courseLabels, BearingLabel("120")).Y, labelAt(northLabels, BearingLabel("90")).Y);
    // The plot dead ahead: straight up the screen, 5 miles of 6 from the centre.
    const ScreenPoint ahead = PlotOffset(head, 30, 5);
    EXPECT_EQ(ahead.X, 0);
    EXPECT_NEAR(ahead.Y, -5.0 / 6.0 * head.RadiusPx, 1.0);
    // Under the cursor at that plot, the true bearing and distance again, within a pixel's worth.
    const BearingDistance at = BearingDistanceAtPixel(
        head, head.Rotation, ScreenPoint{head.CenterX + ahead.X, head.CenterY + ahead.Y});
    EXPECT_NEAR(at.BearingDeg, 30, 0.5);
    EXPECT_NEAR(at.DistanceNm, 5, 6.0 / head.RadiusPx);
}

}  // namespace
}  // namespace orvik

// --- Figures never depend on how the picture is turned --------------------------------------

namespace orvik {
namespace {

struct TurnedPlotCase {
    const char* name;
    double ownCourse, ownSpeed;
    std::vector<TPlot> plots;
};

// Every text a target's figures give: the six boxes, the table's and the report's figures.
std::vector<std::string> FigureTexts(const test::SolvedPlot& state) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        const Solution& record = state.Of(i);
        const PlotFigures f = FiguresOf(state, state.Targets[i], record, test::At(10, 30), LocaleFacts{});
        for (const ResultBox box : AllResultBoxes) {
            texts.push_back(record.Boxes.*box);
        }
        for (const Figure* figure : {&f.Cpa, &f.CpaBearing, &f.Tcpa, &f.CpaTime, &f.RelCourse, &f.RelSpeed,
                                     &f.TrueCourse, &f.TrueSpeed}) {
            texts.push_back(figure->Text);
        }
        texts.push_back(f.Bow.RangeText);
        texts.push_back(f.Bow.TimeText);
        texts.push_back(f.TargetAspect.Text);
        texts.push_back(f.DangerText);
    }
    return texts;
}

class TurnedFiguresTest : public testing::TestWithParam<TurnedPlotCase> {};

// At each picture size and in each solve mode, course up and head up give every figure text of
// north up: the marks are fitted on the north-up picture, and turning turns the drawing only.
TEST_P(TurnedFiguresTest, AreThoseOfNorthUp) {
    const TurnedPlotCase& c = GetParam();
    for (const SolveMode mode : {SolveMode::PlottedMarks, SolveMode::Observations}) {
        for (const int side : {405, 613, 1010}) {
            const auto solvedAt = [&](Orientation orientation) {
                PlotState state;
                SetStartValues(state);
                state.OwnCOG = c.ownCourse;
                state.OwnSOG = c.ownSpeed;
                state.Solve = mode;
                state.PictureOrientation = orientation;
                for (const TPlot& plot : c.plots) {
                    PlacePlot(state, plot);
                }
                SetPictureGeometry(state, side);
                return test::Solved(state);
            };
            const test::SolvedPlot north = solvedAt(Orientation::NorthUp);
            const std::vector<std::string> northTexts = FigureTexts(north);
            ASSERT_EQ(north.CurrentRecord().Done, SolveStep::Tcpa);
            for (const Orientation turned : {Orientation::CourseUp, Orientation::HeadUp}) {
                SCOPED_TRACE(testing::Message() << "side " << side << ", mode " << static_cast<int>(mode)
                                                << ", orientation " << static_cast<int>(turned));
                const test::SolvedPlot state = solvedAt(turned);
                ASSERT_NE(state.Rotation, 0.0);
                EXPECT_EQ(FigureTexts(state), northTexts);
                // The drawing turns the solution: the line's ends stay on the rim and the CPA
                // point keeps its distance from the centre, within the rounding of a pixel.
                const Solution& n = north.CurrentRecord();
                const ShownPoints shown = ShownPointsOf(state, state.CurrentRecord());
                const auto fromCentre = [&](ScreenPoint p) {
                    return std::hypot(p.X - state.CenterX, p.Y - state.CenterY);
                };
                EXPECT_NEAR(fromCentre(shown.CpaPoint), fromCentre(n.CpaPoint), 1.5);
                if (n.LineMeetsCircle) {
                    EXPECT_NEAR(fromCentre(shown.LineFrom), state.RadiusPx, 1.5);
                    EXPECT_NEAR(fromCentre(shown.LineTo), state.RadiusPx, 1.5);
                }
                // The vectors start on the last mark as the turned picture draws it.
                const TPlot& last =
                    state.Current().Plots[static_cast<std::size_t>(state.Current().PlotCount) - 1];
                EXPECT_EQ(shown.LastPlotOffset, PlotOffset(state, last.Azimuth, last.Distance));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plots, TurnedFiguresTest,
    testing::Values(
        // Own ship 045/10 kn, a target drawing aft on her starboard side: in plotted marks the
        // course-up picture once gave a relative course of 196.5 for 240.5, and "Crossed".
        TurnedPlotCase{"starboard_drawing_aft",
                       45,
                       10,
                       {{test::At(10, 0), 90.0, 5.0},
                        {test::At(10, 3), 95.0, 4.5},
                        {test::At(10, 6), 101.5, 4.0},
                        {test::At(10, 9), 105.0, 3.5}}},
        TurnedPlotCase{
            "closing_from_fine_on_the_port_bow",
            200,
            15,
            {{test::At(14, 0), 170.0, 5.8}, {test::At(14, 6), 168.5, 4.6}, {test::At(14, 12), 166.0, 3.4}}},
        TurnedPlotCase{
            "overtaken_from_astern", 10, 8, {{test::At(8, 0), 195.0, 2.0}, {test::At(8, 12), 190.0, 1.2}}}),
    [](const testing::TestParamInfo<TurnedPlotCase>& i) { return i.param.name; });

}  // namespace
}  // namespace orvik
