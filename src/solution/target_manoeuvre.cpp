#include "solution/target_manoeuvre.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

#include "model/plot_to_screen.h"
#include "solution/ground_track.h"

namespace orvik {

namespace {

// The errors one observation may carry, scaled by its share in what is compared: an ellipse
// about the observed position, its half-axes along and across the line of sight.
struct ErrorEllipse {
    PlaneVector Along;  // unit vector from the own ship toward the target
    double AlongNm = 0.0;
    double AcrossNm = 0.0;
};

ErrorEllipse EllipseOf(const TPlot& plot, double share) {
    const double scale = std::abs(share);
    return {Toward(plot.Azimuth, 1.0), scale * std::max(RangeErrorFraction * plot.Distance, RangeErrorMinNm),
            scale * plot.Distance * std::sin(DegToRad(BearingErrorDeg))};
}

// How far the ellipse reaches in the direction of the unit vector u. The terms are miles at
// most, far from overflow: a plain root, several times quicker than hypot.
double Reach(const ErrorEllipse& e, PlaneVector u) {
    const double along = e.AlongNm * Dot(u, e.Along);
    const double across = e.AcrossNm * Cross(e.Along, u);
    return std::sqrt(along * along + across * across);
}

// The offset in the direction u (a unit vector), as a ratio to the reach of the sum of the
// ellipses there.
double RatioAt(PlaneVector offset, const std::vector<ErrorEllipse>& allowance, PlaneVector u) {
    double reach = 0.0;
    for (const ErrorEllipse& e : allowance) {
        reach += Reach(e, u);
    }
    const double along = Dot(offset, u);
    if (reach <= 0.0) {
        return along > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return along / reach;
}

// The offset as a ratio to what the errors allow: the most, over every direction, of the
// offset's reach there over the allowance's. Beyond 1, some direction separates the offset
// from every sum of errors within their limits. Searched every quarter degree, then refined.
// The offset at the angle theta (radians from north toward east).
double RatioAt(PlaneVector offset, const std::vector<ErrorEllipse>& allowance, double theta) {
    return RatioAt(offset, allowance, PlaneVector{std::sin(theta), std::cos(theta)});
}

constexpr int SearchSteps = 1440;

// The unit vectors of the search's directions, worked out once.
const std::vector<PlaneVector>& SearchDirections() {
    static const std::vector<PlaneVector> directions = [] {
        std::vector<PlaneVector> u(SearchSteps);
        for (int k = 0; k < SearchSteps; ++k) {
            const double theta = k * (2 * std::numbers::pi / SearchSteps);
            u[static_cast<std::size_t>(k)] = PlaneVector{std::sin(theta), std::cos(theta)};
        }
        return u;
    }();
    return directions;
}

double OffRatio(PlaneVector offset, const std::vector<ErrorEllipse>& allowance) {
    constexpr int Steps = SearchSteps;
    constexpr double Step = 2 * std::numbers::pi / Steps;
    const std::vector<PlaneVector>& directions = SearchDirections();
    double best = 0.0;
    double bestTheta = 0.0;
    for (int k = 0; k < Steps; ++k) {
        const double ratio = RatioAt(offset, allowance, directions[static_cast<std::size_t>(k)]);
        if (ratio > best) {
            best = ratio;
            bestTheta = k * Step;
        }
    }
    double lo = bestTheta - Step;
    double hi = bestTheta + Step;
    for (int i = 0; i < 60; ++i) {
        const double a = lo + (hi - lo) / 3;
        const double b = hi - (hi - lo) / 3;
        if (RatioAt(offset, allowance, a) < RatioAt(offset, allowance, b)) {
            lo = a;
        } else {
            hi = b;
        }
    }
    return std::max(best, RatioAt(offset, allowance, (lo + hi) / 2));
}

// The ratios by which observations from..end - 1 (table indices) lie off the track fitted
// through the used observations first..from - 1.
std::vector<double> OffRatios(const Target& target, const std::vector<TimedPosition>& positions, int first,
                              int from) {
    const std::vector<TimedPosition> fitted(positions.begin(), positions.begin() + (from - first));
    const GroundTrack track = FitGroundTrack(fitted);
    std::vector<double> ratios;
    for (int j = from; j < target.PlotCount; ++j) {
        const TimedPosition& observed = positions[static_cast<std::size_t>(j - first)];
        const std::vector<double> shares = TrackShares(fitted, observed.Hours);
        std::vector<ErrorEllipse> allowance{EllipseOf(target.Plots[static_cast<std::size_t>(j)], 1.0)};
        for (int i = first; i < from; ++i) {
            allowance.push_back(EllipseOf(target.Plots[static_cast<std::size_t>(i)],
                                          shares[static_cast<std::size_t>(i - first)]));
        }
        ratios.push_back(OffRatio(observed.PositionNm - track.At(observed.Hours), allowance));
    }
    return ratios;
}

}  // namespace

ManoeuvreCheck CheckTargetManoeuvre(const PlotState& state, const Target& whole) {
    ManoeuvreCheck check;
    // The observations the solution uses; the first off the track is told in the whole table.
    const Target target = FittedObservations(whole);
    const int fittedFrom = FirstFittedPlot(whole);
    const int first = 0;
    const int end = std::clamp(target.PlotCount, 0, MaxPlots);
    if (end - first < ManoeuvreMinPlots) {
        return check;
    }
    const std::vector<TimedPosition> positions = GroundPositions(state, target, first, end);
    check.FitRmsNm = FitGroundTrack(std::vector<TimedPosition>(positions.begin(), positions.end() - 2)).RmsNm;
    const std::vector<double> lastTwo = OffRatios(target, positions, first, end - 2);
    check.LastButOneOffRatio = lastTwo[0];
    check.LastOffRatio = lastTwo[1];
    if (!(lastTwo[0] > 1.0 && lastTwo[1] > 1.0)) {
        check.Verdict = ManoeuvreVerdict::NoAlterationSeen;
        return check;
    }
    check.Verdict = ManoeuvreVerdict::Altering;
    check.FirstOffTrack = fittedFrom + end - 2;
    // Earlier still, while the track through fewer observations leaves every later one off it.
    for (int from = end - 3; from >= first + 2; --from) {
        const std::vector<double> ratios = OffRatios(target, positions, first, from);
        if (!std::all_of(ratios.begin(), ratios.end(), [](double ratio) { return ratio > 1.0; })) {
            break;
        }
        check.FirstOffTrack = fittedFrom + from;
    }
    return check;
}

std::optional<double> TrackFitRmsNm(const PlotState& state, const Target& target) {
    const int first = FirstFittedPlot(target);
    if (target.PlotCount - first < 3) {
        return std::nullopt;
    }
    const GroundTrack track = FitGroundTrack(GroundPositions(state, target, first, target.PlotCount));
    if (!track.TimesSpread) {
        return std::nullopt;
    }
    return track.RmsNm;
}

std::string ManoeuvreText(ManoeuvreVerdict verdict) {
    switch (verdict) {
        case ManoeuvreVerdict::Altering:
            return "altering";
        case ManoeuvreVerdict::NoAlterationSeen:
            return "no alteration seen";
        case ManoeuvreVerdict::TooFewObservations:
            break;
    }
    return "needs " + std::to_string(ManoeuvreMinPlots) + " observations";
}

}  // namespace orvik
