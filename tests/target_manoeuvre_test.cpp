// Whether a target is altering: straight tracks observed with radar errors must not be taken
// for an alteration, and a turn or a change of speed must be seen within two observations.
// The observations are made in the test by moving both ships over the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/own_track.h"
#include "sea_geometry.h"
#include "solution/target_manoeuvre.h"

namespace orvik {
namespace {

using test::At;
using test::Compass;
using test::HoursBetween;
using test::Len;
using test::Polar;
using test::Xy;

// Random draws that come out the same on every machine and library: the raw outputs of
// std::mt19937 are fixed by the standard, its distributions are not, so those are ours.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : engine_(seed) {}
    // Uniform on (0, 1), never 0 or 1.
    double Unit() { return (static_cast<double>(engine_()) + 0.5) / 4294967296.0; }
    double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Standard normal, by the Box-Muller transform.
    double Normal() {
        const double r = std::sqrt(-2.0 * std::log(Unit()));
        return r * std::cos(2.0 * std::numbers::pi * Unit());
    }

private:
    std::mt19937 engine_;
};

// The limits of the plotting errors at a distance: across the line of sight and along it.
double AcrossLimitNm(double distanceNm) {
    return distanceNm * std::sin(1.0 * test::RadPerDeg);
}
double AlongLimitNm(double distanceNm) {
    return std::max(0.015 * distanceNm, 0.05);
}

// How a draw spoils an observation: across and along errors, nautical miles.
enum class Noise {
    None,
    WithinLimits,  // uniform within the ellipse of the two limits: errors a careful plot keeps to
    Radar,         // normal, each with half its limit as standard deviation: 95 % within it
};

struct Scene {
    std::vector<test::Obs> sights;
    double ownCourse = 0, ownSpeed = 0;
    double changeTime = -1;  // the own ship's change of course, or -1 for none
    double newCourse = 0, newSpeed = 0;
};

// The own ship at the origin at time t0, her course changed at changeTime when given.
Xy OwnAt(const Scene& scene, double t0, double t) {
    const double h = HoursBetween(t0, t);
    if (scene.changeTime < 0) {
        return Polar(scene.ownCourse, scene.ownSpeed) * h;
    }
    const double hc = HoursBetween(t0, scene.changeTime);
    if (h <= hc) {
        return Polar(scene.ownCourse, scene.ownSpeed) * h;
    }
    return Polar(scene.ownCourse, scene.ownSpeed) * hc + Polar(scene.newCourse, scene.newSpeed) * (h - hc);
}

test::Obs Observe(Xy seen, double t, Noise noise, Draws& draws) {
    double across = 0, along = 0;
    const double d = Len(seen);
    if (noise == Noise::WithinLimits) {
        // Uniform in the unit disc, stretched to the ellipse.
        const double r = std::sqrt(draws.Unit());
        const double a = draws.Between(0, 2 * std::numbers::pi);
        across = r * std::cos(a) * AcrossLimitNm(d);
        along = r * std::sin(a) * AlongLimitNm(d);
    } else if (noise == Noise::Radar) {
        across = draws.Normal() * AcrossLimitNm(d) / 2;
        along = draws.Normal() * AlongLimitNm(d) / 2;
    }
    const double bearing = Compass(seen);
    const Xy spoilt = seen + Polar(bearing, along) + Polar(bearing + 90, across);
    return {t, Compass(spoilt), Len(spoilt)};
}

// The target moves at targetVel until turnTime, then at afterVel; first seen at `start` from
// the own ship at t0.
Scene Sighted(Scene scene, Xy start, Xy targetVel, Xy afterVel, double turnTime,
              const std::vector<double>& times, Noise noise, Draws& draws) {
    const double t0 = times.front();
    for (double t : times) {
        const double h = HoursBetween(t0, t);
        const double ht = HoursBetween(t0, turnTime);
        const Xy target = h <= ht ? start + targetVel * h : start + targetVel * ht + afterVel * (h - ht);
        scene.sights.push_back(Observe(target - OwnAt(scene, t0, t), t, noise, draws));
    }
    return scene;
}

ManoeuvreCheck Check(const Scene& scene, int count) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = scene.ownCourse;
    state.OwnSOG = scene.ownSpeed;
    if (scene.changeTime >= 0) {
        EXPECT_TRUE(StartOwnLeg(state, scene.changeTime, scene.newCourse, scene.newSpeed));
    }
    for (int i = 0; i < count; ++i) {
        const test::Obs& o = scene.sights[static_cast<std::size_t>(i)];
        AddPlot(state, TPlot{o.time, o.azimuth >= 360 ? 0 : o.azimuth, o.distance});
    }
    return CheckTargetManoeuvre(state, state.Current());
}

std::vector<double> EverySixMinutes(int count, double from = At(10, 0)) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        times.push_back(from + i * At(0, 6));
    }
    return times;
}

// A straight track drawn at random: own ship and target anywhere, at any course and speed
// a ship keeps, four to ten observations three or six minutes apart, the target between
// 2 and 11 miles off at the last of them, and half the time an own change of course.
Scene RandomStraight(Draws& draws, Noise noise) {
    Scene scene;
    scene.ownCourse = draws.Between(0, 360);
    scene.ownSpeed = draws.Between(0, 20);
    const int count = 4 + static_cast<int>(draws.Unit() * 7);
    const double interval = draws.Unit() < 0.5 ? At(0, 3) : At(0, 6);
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        times.push_back(At(12, 0) + i * interval);
    }
    if (draws.Unit() < 0.5) {
        scene.changeTime = times[static_cast<std::size_t>(count / 2)] - At(0, 1);
        scene.newCourse = draws.Between(0, 360);
        scene.newSpeed = draws.Between(0, 20);
    }
    const Xy targetVel = Polar(draws.Between(0, 360), draws.Between(0, 25));
    const Xy lastSeen = Polar(draws.Between(0, 360), draws.Between(2, 11));
    // Where the target was at the first time, from the own ship there.
    Scene placed = scene;
    const double run = HoursBetween(times.front(), times.back());
    const Xy start = lastSeen + OwnAt(scene, times.front(), times.back()) - targetVel * run;
    return Sighted(placed, start, targetVel, targetVel, times.back() + 1, times, noise, draws);
}

TEST(TargetManoeuvreTest, ThreeObservationsGiveNoVerdict) {
    Draws draws(1);
    Scene scene{{}, 0, 12};
    scene = Sighted(scene, {3, 4}, Polar(90, 12), Polar(90, 12), 1, EverySixMinutes(3), Noise::None, draws);
    const ManoeuvreCheck check = Check(scene, 3);
    EXPECT_EQ(check.Verdict, ManoeuvreVerdict::TooFewObservations);
    EXPECT_EQ(ManoeuvreText(check.Verdict), "needs 4 observations");
}

TEST(TargetManoeuvreTest, AStraightTrackWithoutErrorsShowsNoAlteration) {
    Draws draws(1);
    Scene scene{{}, 20, 12};
    scene =
        Sighted(scene, {-3, 6}, Polar(135, 15), Polar(135, 15), 1, EverySixMinutes(8), Noise::None, draws);
    for (int count = 4; count <= 8; ++count) {
        const ManoeuvreCheck check = Check(scene, count);
        EXPECT_EQ(check.Verdict, ManoeuvreVerdict::NoAlterationSeen) << count;
        EXPECT_NEAR(check.FitRmsNm, 0, 1e-9);
        EXPECT_NEAR(check.LastOffRatio, 0, 1e-9);
        EXPECT_EQ(check.FirstOffTrack, -1);
    }
    EXPECT_EQ(ManoeuvreText(Check(scene, 8).Verdict), "no alteration seen");
}

// Errors that keep within their limits can never be taken for an alteration: whatever they
// are, some errors within the limits explain them. 1000 tracks, none altering.
TEST(TargetManoeuvreTest, ErrorsWithinTheLimitsNeverMakeAnAlteration) {
    Draws draws(20240611);
    int altering = 0;
    double mostOff = 0;
    for (int track = 0; track < 1000; ++track) {
        const Scene scene = RandomStraight(draws, Noise::WithinLimits);
        const ManoeuvreCheck check = Check(scene, static_cast<int>(scene.sights.size()));
        altering += check.Verdict == ManoeuvreVerdict::Altering ? 1 : 0;
        mostOff = std::max({mostOff, check.LastOffRatio, check.LastButOneOffRatio});
    }
    EXPECT_EQ(altering, 0);
    EXPECT_LE(mostOff, 1.0);
    // The draws do reach well into the allowance, so the test asks something of it.
    EXPECT_GT(mostOff, 0.3);
}

// Radar errors drawn from the normal law, each with half its limit as standard deviation:
// one error in twenty lies beyond its limit, and then an alteration may be seen where there
// is none. Over these 1000 random straight tracks (seed 7) none was taken for an alteration
// and one had a single observation of the last two off the track. The bound leaves room for
// other draws: the rate is highest with the fewest observations (next test).
TEST(TargetManoeuvreTest, RadarErrorsRarelyMakeAnAlteration) {
    Draws draws(7);
    int altering = 0;
    constexpr int Tracks = 1000;
    for (int track = 0; track < Tracks; ++track) {
        const Scene scene = RandomStraight(draws, Noise::Radar);
        const ManoeuvreCheck check = Check(scene, static_cast<int>(scene.sights.size()));
        altering += check.Verdict == ManoeuvreVerdict::Altering ? 1 : 0;
    }
    EXPECT_LE(static_cast<double>(altering) / Tracks, 0.005);
}

// With four observations the track rests on two, and carried two and three intervals on it
// allows the most and errs the most. The target 6 miles off, six minutes between
// observations, radar errors as above: 6 false alarms in these 2000 draws (0.3 %), 82 in
// 20000 (0.4 %); with five observations 13 in 20000 (0.07 %), with six or more none or one.
TEST(TargetManoeuvreTest, FourObservationsRarelyMakeAnAlteration) {
    Draws draws(5);
    int altering = 0;
    constexpr int Tracks = 2000;
    for (int track = 0; track < Tracks; ++track) {
        Scene scene{{}, 0, 12};
        scene = Sighted(scene, Polar(45, 6), Polar(250, 12), Polar(250, 12), At(23, 0), EverySixMinutes(4),
                        Noise::Radar, draws);
        altering += Check(scene, 4).Verdict == ManoeuvreVerdict::Altering ? 1 : 0;
    }
    EXPECT_LE(static_cast<double>(altering) / Tracks, 0.01);
}

struct AlterationCase {
    std::string name;
    double courseAfter, speedAfter;  // from the 4th observation on
};

class AlterationTest : public testing::TestWithParam<AlterationCase> {};

// The target 6 miles off on 250 at 12 kn, the own ship on 000 at 12 kn, observations every
// six minutes; after the 4th (at 10:18) the target alters. At the 5th one observation is off
// the track, which is no alteration yet; at the 6th both are: altering, and the 5th is the
// first off it. Each of 100 draws of errors within their limits and 100 of radar errors.
TEST_P(AlterationTest, IsSeenByTheSixthObservation) {
    const AlterationCase& c = GetParam();
    Draws draws(99);
    for (int draw = 0; draw < 200; ++draw) {
        const Noise noise = draw % 2 == 0 ? Noise::WithinLimits : Noise::Radar;
        Scene scene{{}, 0, 12};
        const std::vector<double> times = EverySixMinutes(7);
        scene = Sighted(scene, Polar(45, 6), Polar(250, 12), Polar(c.courseAfter, c.speedAfter), At(10, 18),
                        times, noise, draws);
        if (noise == Noise::WithinLimits) {
            // Radar errors beyond their limits may, rarely, look like an alteration (above).
            EXPECT_EQ(Check(scene, 4).Verdict, ManoeuvreVerdict::NoAlterationSeen) << "draw " << draw;
            EXPECT_EQ(Check(scene, 5).Verdict, ManoeuvreVerdict::NoAlterationSeen) << "draw " << draw;
        }
        const ManoeuvreCheck sixth = Check(scene, 6);
        ASSERT_EQ(sixth.Verdict, ManoeuvreVerdict::Altering) << "draw " << draw;
        EXPECT_EQ(ManoeuvreText(sixth.Verdict), "altering");
        EXPECT_EQ(sixth.FirstOffTrack, 4) << "draw " << draw;
        const ManoeuvreCheck seventh = Check(scene, 7);
        EXPECT_EQ(seventh.Verdict, ManoeuvreVerdict::Altering) << "draw " << draw;
        EXPECT_EQ(seventh.FirstOffTrack, 4) << "draw " << draw;
    }
}

INSTANTIATE_TEST_SUITE_P(Alterations, AlterationTest,
                         testing::Values(AlterationCase{"turn_30_to_starboard", 280, 12},
                                         AlterationCase{"turn_30_to_port", 220, 12},
                                         AlterationCase{"slowing_to_half", 250, 6},
                                         AlterationCase{"speeding_up_by_half", 250, 18}),
                         [](const testing::TestParamInfo<AlterationCase>& i) { return i.param.name; });

}  // namespace
}  // namespace orvik
