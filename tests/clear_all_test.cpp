// Clear all targets: the least turn to starboard, the least to port and the highest speed that
// pass every target at a CPA of at least the one required, rounded to the safe side, against a
// search made here over whole degrees and tenths of a knot with both ships moved over the
// ground, naming the target that binds; and the cases with no answer, which say why.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "sea_geometry.h"
#include "solution/clear_all.h"
#include "solution/trial_table.h"

namespace orvik {
namespace {

using test::At;
using test::Obs;
using test::Picture;
using test::Polar;
using test::Xy;

const DangerLimits Limits{2.0, 30};

ManoeuvreStart After(double minutes) {
    return {ManoeuvreTrigger::Delay, 0, minutes, 0};
}

// A target made from where it stands and how it moves at the last observation, 09:06.
struct Contact {
    double bearing, range, course, speed;
};

struct ClearCase {
    std::string name;
    double ownCourse, ownSpeed;
    std::vector<Contact> contacts;
    double delayMin;
    double requiredCpaNm;
};

std::vector<std::vector<Obs>> ObservationsOf(const ClearCase& c) {
    std::vector<std::vector<Obs>> all;
    for (const Contact& t : c.contacts) {
        all.push_back(test::Observations(c.ownCourse, c.ownSpeed, Polar(t.bearing, t.range), At(9, 6),
                                         Polar(t.course, t.speed), {At(9, 0), At(9, 3), At(9, 6)}));
    }
    return all;
}

// Each target at the manoeuvre, over the ground, worked out here from its observations.
struct Here {
    Xy at, vel;
};
std::vector<Here> TargetsHere(const ClearCase& c) {
    std::vector<Here> here;
    for (const std::vector<Obs>& obs : ObservationsOf(c)) {
        const test::GroundTracks g = test::Ground(c.ownCourse, c.ownSpeed, obs.front(), obs.back());
        const double hours = test::HoursBetween(obs.front().time, obs.back().time) + c.delayMin / 60;
        here.push_back({g.Target(hours) - g.Own(hours), g.targetVel});
    }
    return here;
}

// The nearest future passing of all for an own velocity, and which target makes it.
std::pair<double, char> NearestHere(const std::vector<Here>& here, Xy own) {
    std::pair<double, char> nearest{1e9, 0};
    for (std::size_t i = 0; i < here.size(); ++i) {
        const double cpa = test::FutureCpa(here[i].at, here[i].vel - own);
        if (cpa < nearest.first) {
            nearest = {cpa, static_cast<char>('A' + i)};
        }
    }
    return nearest;
}

// The first whole degree (or tenth of a knot) from the present on, this way, that clears all.
std::optional<double> FirstClearHere(const std::vector<Here>& here, const ClearCase& c, ClearWay way,
                                     double required) {
    if (way == ClearWay::Slower) {
        for (double tenths = std::floor(c.ownSpeed * 10); tenths >= 0; --tenths) {
            if (NearestHere(here, Polar(c.ownCourse, tenths / 10)).first >= required) {
                return tenths / 10;
            }
        }
        return std::nullopt;
    }
    const int sign = way == ClearWay::Starboard ? 1 : -1;
    const double first = sign > 0 ? std::ceil(c.ownCourse) : std::floor(c.ownCourse);
    for (int k = 0; k <= 180; ++k) {
        const double course = first + sign * k;
        if (NearestHere(here, Polar(course, c.ownSpeed)).first >= required) {
            return std::fmod(course + 360.0, 360.0);
        }
    }
    return std::nullopt;
}

class ClearAllTest : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearAllTest, AgreesWithTheFirstWholeFigureFoundHereAndNamesTheTargetThatBinds) {
    const ClearCase& c = GetParam();
    const auto state = Picture(c.ownCourse, c.ownSpeed, ObservationsOf(c));
    const ClearAll clear = ClearAllTargets(state, state.Records, After(c.delayMin), c.requiredCpaNm, Limits);
    ASSERT_TRUE(clear.Time.Valid());
    const std::vector<Here> here = TargetsHere(c);
    ASSERT_LT(NearestHere(here, Polar(c.ownCourse, c.ownSpeed)).first, c.requiredCpaNm)
        << "the row needs a danger";

    int found = 0;
    for (const ClearWay way : {ClearWay::Starboard, ClearWay::Port, ClearWay::Slower}) {
        SCOPED_TRACE(static_cast<int>(way));
        const ClearAnswer& answer = AnswerOf(clear, way);
        const std::optional<double> expected = FirstClearHere(here, c, way, c.requiredCpaNm);
        ASSERT_EQ(answer.Found(), expected.has_value()) << ClearText(clear, way, c.ownCourse, c.ownSpeed, {});
        if (!expected) {
            continue;
        }
        ++found;
        const Xy own = Polar(answer.CourseDeg, answer.SpeedKn);
        if (way == ClearWay::Slower) {
            EXPECT_NEAR(answer.SpeedKn, *expected, 1e-9);
            EXPECT_EQ(answer.CourseDeg, c.ownCourse);
            // The next tenth up does not clear them all.
            EXPECT_LT(NearestHere(here, Polar(c.ownCourse, answer.SpeedKn + 0.1)).first, c.requiredCpaNm);
        } else {
            EXPECT_NEAR(test::AngleDiff(answer.CourseDeg, *expected), 0, 1e-9);
            EXPECT_EQ(answer.SpeedKn, c.ownSpeed);
            const double back = way == ClearWay::Starboard ? -1 : 1;
            EXPECT_LT(NearestHere(here, Polar(answer.CourseDeg + back, c.ownSpeed)).first, c.requiredCpaNm);
        }
        const auto [nearest, binding] = NearestHere(here, own);
        EXPECT_GE(nearest, c.requiredCpaNm);
        EXPECT_EQ(answer.Binding, binding);
        EXPECT_NEAR(answer.BestCpaNm, nearest, 1e-6);
        // Every target listed under the answer, with its own CPA as worked out here.
        ASSERT_EQ(answer.Targets.size(), here.size());
        for (std::size_t i = 0; i < here.size(); ++i) {
            EXPECT_EQ(answer.Targets[i].Letter, 'A' + static_cast<int>(i));
            // A target opening already passed its CPA before the manoeuvre: only those to come count.
            if (answer.Targets[i].TcpaMin >= 0) {
                EXPECT_GE(answer.Targets[i].CpaNm, c.requiredCpaNm - 1e-9);
                EXPECT_NEAR(answer.Targets[i].CpaNm, test::FutureCpa(here[i].at, here[i].vel - own), 1e-6);
            }
        }
    }
    EXPECT_GE(found, 2) << "every row has at least two ways out";
}

// Three targets: A crossing from starboard, B from port, C fast across the starboard bow.
const ClearCase ThreeTargets{
    "three_targets", 0, 12, {{45, 8, 270, 14}, {320, 7, 110, 10}, {20, 7, 250, 14}}, 0, 2.0};
// The same with C fine on the starboard bow: no speed on this course lets it pass 2 M off.
const ClearCase NoSpeed{
    "no_speed_clears", 0, 12, {{45, 8, 270, 14}, {320, 7, 110, 10}, {60, 7, 250, 14}}, 0, 2.0};

// Ten targets round the own ship, two of them closing.
const ClearCase TenTargets{"ten_targets",
                           30,
                           14,
                           {{75, 9, 300, 12},
                            {10, 11, 200, 10},
                            {120, 8, 60, 6},
                            {200, 6, 30, 8},
                            {250, 10, 40, 4},
                            {300, 12, 120, 3},
                            {340, 11, 90, 5},
                            {160, 11, 330, 7},
                            {95, 11.5, 10, 9},
                            {60, 11.8, 280, 5}},
                           3,
                           1.5};

INSTANTIATE_TEST_SUITE_P(Cases, ClearAllTest, testing::Values(ThreeTargets, TenTargets, NoSpeed),
                         [](const auto& info) { return info.param.name; });

TEST(ClearAllTest, EachWayBindsOnADifferentTargetInTheThreeTargetCase) {
    const auto state = Picture(ThreeTargets.ownCourse, ThreeTargets.ownSpeed, ObservationsOf(ThreeTargets));
    const ClearAll clear = ClearAllTargets(state, state.Records, After(0), 2.0, Limits);
    EXPECT_EQ(ClearText(clear, ClearWay::Starboard, 0, 12, {}),
              "024\u00B0 (24\u00B0 to starboard): A binds at 2.0 M");
    EXPECT_EQ(ClearText(clear, ClearWay::Port, 0, 12, {}), "256\u00B0 (104\u00B0 to port): C binds at 2.2 M");
    EXPECT_EQ(ClearText(clear, ClearWay::Slower, 0, 12, {}), "2.7 kn (9.3 kn slower): B binds at 2.0 M");
}

struct NoAnswerCase {
    const char* name;
    ClearCase plot;
    std::string text;  // the same for every way
};

class ClearNoAnswerTest : public testing::TestWithParam<NoAnswerCase> {};

TEST_P(ClearNoAnswerTest, SaysWhyWithoutAFigure) {
    const NoAnswerCase& c = GetParam();
    const auto state = Picture(c.plot.ownCourse, c.plot.ownSpeed, ObservationsOf(c.plot));
    const ClearAll clear =
        ClearAllTargets(state, state.Records, After(c.plot.delayMin), c.plot.requiredCpaNm, Limits);
    for (const ClearWay way : {ClearWay::Starboard, ClearWay::Port, ClearWay::Slower}) {
        EXPECT_FALSE(AnswerOf(clear, way).Found());
        EXPECT_TRUE(AnswerOf(clear, way).Targets.empty());
        EXPECT_EQ(ClearText(clear, way, c.plot.ownCourse, c.plot.ownSpeed, {}), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearNoAnswerTest,
    testing::Values(
        // A closes to 0.6 M 26 minutes from now: an alteration in 40 minutes comes too late.
        NoAnswerCase{"too_late",
                     {"", 0, 12, {{45, 8, 270, 14}}, 40, 2.0},
                     "No solution: target A passes 0.6 M off before the manoeuvre."},
        NoAnswerCase{"within_already",
                     {"", 0, 12, {{45, 8, 270, 14}}, 0, 9.0},
                     "No solution: target A is within the required CPA at the manoeuvre."},
        NoAnswerCase{"already_clear",
                     {"", 0, 12, {{90, 10, 90, 5}}, 0, 2.0},
                     "No action needed: every target passes at this CPA or more."},
        NoAnswerCase{"no_required_cpa",
                     {"", 0, 12, {{45, 8, 270, 14}}, 0, 0.0},
                     "No solution: the required CPA must be more than 0."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik
