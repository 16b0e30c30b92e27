#include "training/problem_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/nav_maths.h"
#include "platform/plane_vector.h"
#include "training/difficulty.h"
#include "training/problem_answers.h"
#include "training/problem_fairness.h"
#include "training/seeded_draws.h"

namespace orvik {

namespace {

constexpr std::array<int, 5> FaceRanges{3, 6, 9, 12, 24};
constexpr std::int64_t MinutesPerDay = 24 * 60;
constexpr std::int64_t MsPerMinute = 60 * 1000;
constexpr double MsPerDay = 86400000.0;
constexpr double MinutesPerHour = 60.0;
constexpr std::int64_t LeastShipSpeedKn = 5;
constexpr std::int64_t MostShipSpeedKn = 25;

// A whole minute counted from any midnight as a time of day: the same double that typing
// that time in the target dialog gives (milliseconds over the milliseconds of a day).
double TimeOfMinute(std::int64_t minute) {
    const std::int64_t ofDay = ((minute % MinutesPerDay) + MinutesPerDay) % MinutesPerDay;
    return static_cast<double>(ofDay * MsPerMinute) / MsPerDay;
}

// A ship's course and speed as drawn: whole degrees and whole knots.
struct ShipMotion {
    double CourseDeg = 0.0;
    double SpeedKn = 0.0;
    PlaneVector Velocity() const { return Toward(CourseDeg, SpeedKn); }
};

ShipMotion DrawShip(SeededDraws& draws) {
    ShipMotion ship;
    ship.CourseDeg = static_cast<double>(draws.WholeBetween(0, 359));
    ship.SpeedKn = static_cast<double>(draws.WholeBetween(LeastShipSpeedKn, MostShipSpeedKn));
    return ship;
}

// The minutes of count observations from the first one on, not brought round the clock.
std::vector<std::int64_t> DrawMinutes(SeededDraws& draws, const Difficulty& d, int count,
                                      std::int64_t first) {
    std::vector<std::int64_t> minutes{first};
    std::int64_t interval = draws.WholeBetween(d.MinIntervalMin, d.MaxIntervalMin);
    for (int i = 1; i < count; ++i) {
        if (!d.EvenIntervals && i > 1) {
            interval = draws.WholeBetween(d.MinIntervalMin, d.MaxIntervalMin);
        }
        minutes.push_back(minutes.back() + interval);
    }
    return minutes;
}

// How a relative track passes the own ship: the CPA in tenths of a mile, on either side, and
// either the TCPA in whole minutes from the last observation, or (with a face range) the
// distance of the first plot, 60 to 90 % of that range, the target closing from there.
struct Passing {
    std::int64_t LeastCpaTenths = 0;
    std::int64_t MostCpaTenths = 40;
    std::int64_t LeastTcpaMin = 6;
    std::int64_t MostTcpaMin = 40;
    int FaceRangeNm = 0;
};

struct Track {
    PlaneVector RelVelocityKn;
    PlaneVector CpaPointNm;
    double TcpaHours = 0.0;  // from the reference time
    // The position some hours after the reference time.
    PlaneVector At(double hours) const { return CpaPointNm + RelVelocityKn * (hours - TcpaHours); }
};

// The track of a relative velocity passing as drawn, its reference time the last
// observation, runHours after the first; nothing when the relative speed is too low to give
// the track a direction worth plotting, or the first plot would lie inside the CPA.
std::optional<Track> DrawTrack(SeededDraws& draws, PlaneVector relVelocityKn, const Passing& passing,
                               double runHours) {
    const double cpaNm = draws.Stepped(passing.LeastCpaTenths, passing.MostCpaTenths, 0.1);
    const bool toStarboard = draws.Chance(1, 2);
    const bool fromFace = passing.FaceRangeNm > 0;
    const std::int64_t faceTenths = passing.FaceRangeNm * 10;
    const double firstNm = fromFace ? draws.Stepped(faceTenths * 6 / 10, faceTenths * 9 / 10, 0.1) : 0.0;
    const std::int64_t tcpaMin = fromFace ? 0 : draws.WholeBetween(passing.LeastTcpaMin, passing.MostTcpaMin);
    const double speed = Length(relVelocityKn);
    if (speed < LeastRelativeSpeedKn || (fromFace && firstNm < cpaNm + NearestPlotNm)) {
        return std::nullopt;
    }
    // From the face: the miles from the first plot to the CPA, less the run to the last plot.
    const double tcpaHours = fromFace ? std::sqrt(firstNm * firstNm - cpaNm * cpaNm) / speed - runHours
                                      : static_cast<double>(tcpaMin) / MinutesPerHour;
    // The CPA point lies square to the relative track, to one side or the other of it.
    const PlaneVector across = TurnedClockwise(relVelocityKn * (1.0 / speed), toStarboard ? 90.0 : -90.0);
    Track track;
    track.RelVelocityKn = relVelocityKn;
    track.CpaPointNm = across * cpaNm;
    track.TcpaHours = tcpaHours;
    return track;
}

// An observation of a target standing at the given place, written down as a navigator
// writes it; at level 4 with the error of the radar first.
TPlot Observe(SeededDraws& draws, const Difficulty& d, PlaneVector atNm, double time) {
    double bearingDeg = BearingOf(atNm);
    double distanceNm = Length(atNm);
    if (d.PlottingError) {
        const double bearingShare = draws.Stepped(-100, 100, 0.01);
        const double rangeShare = draws.Stepped(-100, 100, 0.01);
        bearingDeg += bearingShare * BearingErrorDeg;
        distanceNm += rangeShare * std::max(RangeErrorShare * distanceNm, RangeErrorLeastNm);
    }
    const std::int64_t tenths = std::llround(bearingDeg * BearingTenthsPerDeg);
    const std::int64_t circle = 360 * BearingTenthsPerDeg;
    TPlot plot;
    plot.Time = time;
    plot.Azimuth = static_cast<double>(((tenths % circle) + circle) % circle) / BearingTenthsPerDeg;
    plot.Distance =
        static_cast<double>(std::llround(distanceNm * RangeHundredthsPerNm)) / RangeHundredthsPerNm;
    return plot;
}

// One target on a track through the given minutes, the track's reference time the last one.
Target ObservedTarget(SeededDraws& draws, const Difficulty& d, char letter, const Track& track,
                      const std::vector<std::int64_t>& minutes) {
    Target target;
    target.Letter = letter;
    for (const std::int64_t minute : minutes) {
        const double hours = static_cast<double>(minute - minutes.back()) / MinutesPerHour;
        AddPlot(target, Observe(draws, d, track.At(hours), TimeOfMinute(minute)));
    }
    return target;
}

// One target of a fresh true motion, passing as drawn.
std::optional<Target> DrawTarget(SeededDraws& draws, const Difficulty& d, char letter, const ShipMotion& own,
                                 const std::vector<std::int64_t>& minutes, const Passing& passing) {
    const ShipMotion target = DrawShip(draws);
    const double runHours = static_cast<double>(minutes.back() - minutes.front()) / MinutesPerHour;
    const std::optional<Track> track =
        DrawTrack(draws, target.Velocity() - own.Velocity(), passing, runHours);
    if (!track) {
        return std::nullopt;
    }
    return ObservedTarget(draws, d, letter, *track, minutes);
}

int DrawCount(SeededDraws& draws, int least, int most) {
    return static_cast<int>(draws.WholeBetween(least, most));
}

// A target that alters between two observations: the first leg's plots carried back from the
// point of the alteration, the second leg's drawn as any track.
std::optional<Target> DrawAlteringTarget(SeededDraws& draws, const Difficulty& d, const ShipMotion& own,
                                         std::int64_t firstMinute, int& plotsBefore) {
    const int before = DrawCount(draws, std::max(2, d.MinObservations), std::min(5, d.MaxObservations));
    const int after = DrawCount(draws, std::max(2, d.MinObservations), std::min(5, d.MaxObservations));
    const std::vector<std::int64_t> minutes = DrawMinutes(draws, d, before + after, firstMinute);
    const std::int64_t gap =
        minutes[static_cast<std::size_t>(before)] - minutes[static_cast<std::size_t>(before) - 1];
    const std::int64_t alteredMinute =
        minutes[static_cast<std::size_t>(before) - 1] + draws.WholeBetween(1, gap - 1);

    const ShipMotion oldMotion = DrawShip(draws);
    ShipMotion newMotion = oldMotion;
    const std::int64_t change = draws.WholeBetween(0, 9);
    if (change <= 5 || change >= 8) {
        const bool toStarboard = draws.Chance(1, 2);
        const std::int64_t turnDeg = draws.WholeBetween(30, 120);
        newMotion.CourseDeg =
            NormalDeg(oldMotion.CourseDeg + static_cast<double>(toStarboard ? turnDeg : -turnDeg));
    }
    if (change >= 6) {
        newMotion.SpeedKn = static_cast<double>(draws.WholeBetween(LeastShipSpeedKn, MostShipSpeedKn));
    }
    Passing passing;
    passing.LeastTcpaMin = -10;
    const std::optional<Track> newTrack =
        DrawTrack(draws, newMotion.Velocity() - own.Velocity(), passing, 0.0);
    if (!newTrack) {
        return std::nullopt;
    }
    const double alteredHours = static_cast<double>(alteredMinute - minutes.back()) / MinutesPerHour;
    const PlaneVector turn = newTrack->At(alteredHours);
    const PlaneVector oldRel = oldMotion.Velocity() - own.Velocity();

    Target target;
    target.Letter = 'A';
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        const double hours = static_cast<double>(minutes[i] - minutes.back()) / MinutesPerHour;
        const PlaneVector at =
            static_cast<int>(i) < before ? turn + oldRel * (hours - alteredHours) : newTrack->At(hours);
        AddPlot(target, Observe(draws, d, at, TimeOfMinute(minutes[i])));
    }
    plotsBefore = before;
    return target;
}

// The trial's alteration: a turn of 20 to 90 degrees (mostly to starboard), a change of speed
// of 3 to 12 knots, or both.
OwnAlteration DrawAlteration(SeededDraws& draws, const ShipMotion& own) {
    OwnAlteration alteration{own.CourseDeg, own.SpeedKn};
    const std::int64_t change = draws.WholeBetween(0, 9);
    if (change <= 5 || change >= 8) {
        const bool toStarboard = draws.Chance(3, 4);
        const std::int64_t turnDeg = draws.WholeBetween(20, 90);
        alteration.CourseDeg =
            NormalDeg(own.CourseDeg + static_cast<double>(toStarboard ? turnDeg : -turnDeg));
    }
    if (change >= 6) {
        const bool up = draws.Chance(1, 2);
        const double deltaKn = static_cast<double>(draws.WholeBetween(3, 12));
        double speed = up ? own.SpeedKn + deltaKn : own.SpeedKn - deltaKn;
        if (speed < 2.0 || speed > static_cast<double>(MostShipSpeedKn)) {
            speed = up ? own.SpeedKn - deltaKn : own.SpeedKn + deltaKn;
        }
        alteration.SpeedKn = speed;
    }
    return alteration;
}

// The smallest display range that holds every plot well inside it; 0 when none does.
int FaceRangeFor(const std::vector<Target>& targets) {
    double farthest = 0.0;
    for (const Target& target : targets) {
        for (int i = 0; i < target.PlotCount; ++i) {
            farthest = std::max(farthest, target.Plots[static_cast<std::size_t>(i)].Distance);
        }
    }
    for (const int range : FaceRanges) {
        if (farthest <= PlotFaceShare * range) {
            return range;
        }
    }
    return 0;
}

// One draw of a whole problem; nothing when the draw is spoilt before it is solved.
std::optional<PracticeProblem> DrawProblem(const ProblemId& id, const Difficulty& d, SeededDraws& draws) {
    PracticeProblem p;
    p.Id = id;
    const ShipMotion own = DrawShip(draws);
    p.OwnCourseDeg = own.CourseDeg;
    p.OwnSpeedKn = own.SpeedKn;
    const std::int64_t firstMinute = draws.WholeBetween(0, MinutesPerDay - 1);

    const ProblemKindFacts& facts = FactsOf(id.Kind);
    std::vector<std::int64_t> minutes;
    if (facts.Part != KindPart::Alteration) {
        const int count = DrawCount(draws, d.MinObservations, d.MaxObservations);
        minutes = DrawMinutes(draws, d, count, firstMinute);
    }
    // The display range of a closing target: any of the face's from the kind's least on.
    std::size_t leastFace = 0;
    while (leastFace + 1 < FaceRanges.size() && FaceRanges[leastFace] < facts.LeastRangeNm) {
        ++leastFace;
    }
    const int faceRange = FaceRanges[static_cast<std::size_t>(
        draws.WholeBetween(static_cast<std::int64_t>(leastFace), FaceRanges.size() - 1))];
    std::optional<Target> a;
    switch (id.Kind) {
        case ProblemKind::Cpa:
            a = DrawTarget(draws, d, 'A', own, minutes, Passing{0, 40, 0, 0, faceRange});
            break;
        case ProblemKind::TrueMotion:
            a = DrawTarget(draws, d, 'A', own, minutes, Passing{0, 60, -20, 40});
            break;
        case ProblemKind::BowCrossing:
            a = DrawTarget(draws, d, 'A', own, minutes, Passing{3, 40, 0, 0, faceRange});
            break;
        case ProblemKind::AvoidingAction: {
            AvoidingTask task;
            task.RequiredCpaNm = draws.Stepped(2, 6, 0.5);
            task.ActionRangeNm = task.RequiredCpaNm + draws.Stepped(4, 10, 0.5);
            task.Way = draws.Chance(2, 3) ? AvoidingWay::CourseToStarboard : AvoidingWay::ReduceSpeed;
            const std::int64_t mostCpaTenths = std::llround((task.RequiredCpaNm - ActionMarginNm) * 10.0) - 1;
            a = DrawTarget(draws, d, 'A', own, minutes, Passing{0, mostCpaTenths, 0, 0, faceRange});
            p.Avoiding = task;
            break;
        }
        case ProblemKind::TrialManoeuvre: {
            a = DrawTarget(draws, d, 'A', own, minutes, Passing{0, 40, 0, 0, faceRange});
            TrialRequest trial;
            trial.Start.Trigger = ManoeuvreTrigger::Delay;
            trial.Start.DelayMin = static_cast<double>(draws.WholeBetween(0, 12));
            trial.Alteration = DrawAlteration(draws, own);
            p.Trial = trial;
            break;
        }
        case ProblemKind::TargetAlters:
            a = DrawAlteringTarget(draws, d, own, firstMinute, p.PlotsBeforeAlteration);
            break;
        case ProblemKind::WhichDangerous: {
            const int count = DrawCount(draws, d.MinTargets, d.MaxTargets);
            p.CpaLimitNm = draws.Stepped(2, 4, 0.5);
            p.TcpaLimitMin = draws.Stepped(3, 6, 5.0);
            const int dangerous = DrawCount(draws, 0, count - 1);
            const std::int64_t limitTenths = std::llround(p.CpaLimitNm * 10.0);
            const std::int64_t limitMin = std::llround(p.TcpaLimitMin);
            for (int i = 0; i < count; ++i) {
                Passing passing;
                if (i == dangerous) {
                    passing = {0, limitTenths - 6, 5, limitMin - 4};
                } else {
                    switch (draws.WholeBetween(0, 2)) {
                        case 0:  // passing wide
                            passing = {limitTenths + 7, limitTenths + 40, 5, 40};
                            break;
                        case 1:  // closing, but not yet due
                            passing = {0, limitTenths, limitMin + 5, limitMin + 30};
                            break;
                        default:  // passed already
                            passing = {0, 40, -25, -5};
                            break;
                    }
                }
                const std::optional<Target> target =
                    DrawTarget(draws, d, static_cast<char>('A' + i), own, minutes, passing);
                if (!target) {
                    return std::nullopt;
                }
                p.Targets.push_back(*target);
            }
            break;
        }
    }
    if (!facts.SeveralTargets) {
        if (!a) {
            return std::nullopt;
        }
        p.Targets.push_back(*a);
    }
    p.RangeNm = FaceRangeFor(p.Targets);
    if (p.RangeNm == 0) {
        return std::nullopt;
    }
    return p;
}

bool Valid(const ProblemId& id) {
    const int kind = static_cast<int>(id.Kind);
    return kind >= FirstProblemKind && kind <= LastProblemKind && id.Level >= FirstLevel &&
           id.Level <= LastLevel && id.Number <= MaxProblemNumber;
}

}  // namespace

std::optional<PracticeProblem> GenerateProblem(const ProblemId& id) {
    if (!Valid(id)) {
        return std::nullopt;
    }
    const Difficulty d = DifficultyOf(id.Level);
    SeededDraws draws(
        MixedSeed(static_cast<std::uint64_t>(id.Kind), static_cast<std::uint64_t>(id.Level), id.Number));
    for (int attempt = 0; attempt < MaxDraws; ++attempt) {
        std::optional<PracticeProblem> p = DrawProblem(id, d, draws);
        if (!p) {
            continue;
        }
        const ProblemSolution solution = SolveProblem(*p);
        if (!FairnessFault(*p, solution).empty()) {
            continue;
        }
        p->Asked = AskedFiguresOf(*p, solution);
        return p;
    }
    return std::nullopt;
}

}  // namespace orvik
