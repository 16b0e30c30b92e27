// North up, course up and head up: the turn of the picture, the bearings shown, and the
// mapping from a pixel to bearing and distance and back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/radar_face.h"
#include "model/orientation.h"
#include "model/plot_to_screen.h"
#include "recording_canvas.h"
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
        test::RecordingCanvas canvas;
        Redraw(state, canvas, LocaleFacts{}, 405, true);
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
