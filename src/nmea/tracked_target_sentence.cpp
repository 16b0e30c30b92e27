#include "nmea/tracked_target_sentence.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "model/plot_to_screen.h"
#include "nmea/sentence.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

constexpr double FullCircleDeg = 360.0;
constexpr double MinutesPerHour = 60.0;
constexpr double MinutesPerDay = 1440.0;
constexpr std::int64_t CentisecondsPerDay = 8'640'000;

// Decimals of the figures without a fixed bound: distance and CPA, speed, TCPA. The angles
// always keep one.
struct Decimals {
    int Distance;
    int Speed;
    int Tcpa;
};
constexpr std::array<Decimals, 3> DecimalsTried{{{2, 1, 1}, {1, 1, 1}, {0, 0, 0}}};
constexpr int AngleDecimals = 1;

// The value with the given decimals, without the C library's locale. A value that rounds to
// zero is written without a minus sign. The buffer holds the largest double with the most
// decimals used here, so the conversion does not fail for a finite value.
std::string Fixed(double value, int decimals) {
    char buffer[DBL_MAX_10_EXP + 16];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{}) {
        throw std::logic_error("a figure of a tracked target does not fit its buffer");
    }
    std::string text(buffer, end);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

// An angle that would be written as 360 is written as 0.
std::string Angle(double degrees, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::round(degrees * scale) >= FullCircleDeg * scale) {
        degrees = 0.0;
    }
    return Fixed(degrees, decimals);
}

// hhmmss.ss of a fraction of a day, rounded to the hundredth of a second.
std::string UtcText(double day) {
    day = std::fmod(day, 1.0);
    std::int64_t cs = std::llround(day * CentisecondsPerDay) % CentisecondsPerDay;
    if (cs < 0) {
        cs += CentisecondsPerDay;
    }
    const auto hours = cs / 360'000;
    const auto minutes = cs / 6'000 % 60;
    const auto seconds = cs / 100 % 60;
    const auto hundredths = cs % 100;
    std::array<char, 10> text{};
    const auto two = [&text](std::size_t at, std::int64_t v) {
        text[at] = static_cast<char>('0' + v / 10);
        text[at + 1] = static_cast<char>('0' + v % 10);
    };
    two(0, hours);
    two(2, minutes);
    two(4, seconds);
    text[6] = '.';
    two(7, hundredths);
    return std::string(text.data(), 9);
}

std::string Body(const TrackedTarget& t, const Decimals& d) {
    std::string body = "RATTM,";
    body += static_cast<char>('0' + t.Number / 10);  // two digits, 01 to 10
    body += static_cast<char>('0' + t.Number % 10);
    body += ',' + Fixed(t.DistanceNm, d.Distance);
    body += ',' + Angle(t.BearingDeg, AngleDecimals) + ",T";
    body += ',' + Fixed(t.SpeedKn, d.Speed);
    body += ',' + Angle(t.CourseDeg, AngleDecimals) + ",T";
    body += ',' + Fixed(t.CpaNm, d.Distance);
    body += ',' + Fixed(t.TcpaMinutes, d.Tcpa) + ",N";
    body += std::string(",ORVIK ") + t.Letter;
    body += ',';
    body += t.Status;
    body += ",,";  // no reference target
    body += UtcText(t.UtcDay);
    body += ",M";  // acquired by hand
    return body;
}

bool HasSolution(const Target& target, const Solution& s) {
    return target.PlotCount >= 2 && target.PlotCount <= MaxPlots && s.Ran && !s.Fault && !s.FitFailed &&
           Reached(s, SolveStep::Tcpa);
}

bool IsFinite(const TrackedTarget& t) {
    for (const double figure :
         {t.DistanceNm, t.BearingDeg, t.SpeedKn, t.CourseDeg, t.CpaNm, t.TcpaMinutes, t.UtcDay}) {
        if (!std::isfinite(figure)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int TargetNumber(char letter) {
    if (letter < 'A' || letter >= 'A' + MaxTargets) {
        return 0;
    }
    return letter - 'A' + 1;
}

std::optional<TrackedTarget> TrackTarget(const Target& target, const Solution& s, double nowDay,
                                         int utcOffsetMinutes) {
    const int number = TargetNumber(target.Letter);
    if (number == 0 || !HasSolution(target, s) || !std::isfinite(nowDay)) {
        return std::nullopt;
    }
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    const double elapsedHours = ElapsedHours(last.Time, nowDay);

    // East and north of the own ship, nautical miles: the last plot, moved on along the
    // relative course.
    const double runNm = s.RelSpeed * elapsedHours;
    const double east =
        last.Distance * std::sin(DegToRad(last.Azimuth)) + runNm * std::sin(DegToRad(s.RelCourse));
    const double north =
        last.Distance * std::cos(DegToRad(last.Azimuth)) + runNm * std::cos(DegToRad(s.RelCourse));

    TrackedTarget t;
    t.Number = number;
    t.Letter = target.Letter;
    t.DistanceNm = std::hypot(east, north);
    t.BearingDeg = NormalDeg(RadToDeg(std::atan2(east, north)));
    t.SpeedKn = s.TrueSpeed;
    t.CourseDeg = NormalDeg(s.TrueCourse);
    t.CpaNm = s.CpaNm;
    t.TcpaMinutes = (s.TcpaHours - elapsedHours) * MinutesPerHour;
    // A last plot timed well after the clock is no present observation either.
    t.Status = std::fabs(elapsedHours * MinutesPerHour) > LostAfterMinutes ? 'L' : 'T';
    t.UtcDay = WrapDay(nowDay - utcOffsetMinutes / MinutesPerDay);

    if (!IsFinite(t)) {
        return std::nullopt;
    }
    return t;
}

std::optional<std::string> TrackedTargetSentence(const TrackedTarget& target) {
    if (TargetNumber(target.Letter) != target.Number || !IsFinite(target) ||
        (target.Status != 'T' && target.Status != 'L')) {
        return std::nullopt;
    }
    for (const Decimals& decimals : DecimalsTried) {
        std::string sentence = FramedSentence(Body(target, decimals));
        if (sentence.size() <= MaxSentenceLength) {
            return sentence;
        }
    }
    return std::nullopt;
}

std::vector<std::string> TrackedTargetSentences(const PlotState& state, const Solutions& records,
                                                double nowDay, int utcOffsetMinutes) {
    std::vector<std::string> sentences;
    if (state.SolutionHidden) {
        return sentences;  // a practice problem's answers stay off the chart plotter too
    }
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        const std::optional<TrackedTarget> tracked =
            TrackTarget(state.Targets[i], RecordAt(records, i), nowDay, utcOffsetMinutes);
        if (!tracked) {
            continue;
        }
        if (std::optional<std::string> sentence = TrackedTargetSentence(*tracked)) {
            sentences.push_back(std::move(*sentence));
        }
    }
    return sentences;
}

}  // namespace orvik
