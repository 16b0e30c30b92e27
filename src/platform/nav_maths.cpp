#include "platform/nav_maths.h"

#include <cmath>

namespace orvik {

namespace {

constexpr double HoursPerDay = 24.0;
// Observations are times of day without a date: a span of more than half a day either way is
// taken as the shorter way round across midnight.
constexpr double HalfDayHours = 12.0;

}  // namespace

double NormalDeg(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) {
        r += 360.0;
    }
    return r >= 360.0 ? 0.0 : r;
}

double SignedAngleDeg(double aDeg, double bDeg) {
    const double d = NormalDeg(aDeg - bDeg);
    return d > 180.0 ? d - 360.0 : d;
}

double AngleApartDeg(double aDeg, double bDeg) {
    return std::abs(SignedAngleDeg(aDeg, bDeg));
}

double WholeDeg(double degrees) {
    double rounded = std::round(NormalDeg(degrees));
    if (rounded >= 360.0) {
        rounded -= 360.0;
    }
    return rounded;
}

double WrapDay(double dayFraction) {
    const double wrapped = dayFraction - std::floor(dayFraction);
    return wrapped >= 1.0 ? 0.0 : wrapped;
}

double TimeOfDayAfter(double timeOfDay, double hours) {
    return WrapDay(timeOfDay + hours / HoursPerDay);
}

double ElapsedHours(double firstTime, double lastTime) {
    double hours = (lastTime - firstTime) * HoursPerDay;
    if (hours <= -HalfDayHours) {
        hours += HoursPerDay;
    } else if (hours > HalfDayHours) {
        hours -= HoursPerDay;
    }
    return hours;
}

double DaysAfter(double from, double time) {
    return ElapsedHours(from, time) / HoursPerDay;
}

}  // namespace orvik
