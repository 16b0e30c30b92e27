/*
 * Converts between compass directions and east/north components; angles start at north, so sine
 * gives east and cosine gives north.
 */
#include "platform/plane_vector.h"

#include "platform/nav_maths.h"

namespace orvik {

PlaneVector Toward(double bearingDeg, double length) {
    const double b = DegToRad(bearingDeg);
    return {length * std::sin(b), length * std::cos(b)};
}

double BearingOf(PlaneVector a) {
    if (a.East == 0.0 && a.North == 0.0) {
        return 0.0;
    }
    // East goes first, so (1, 0) gives 90 degrees; NormalDeg lifts westerly, negative angles by
    // 360.
    return NormalDeg(RadToDeg(std::atan2(a.East, a.North)));
}

PlaneVector TurnedClockwise(PlaneVector a, double degrees) {
    const double t = DegToRad(degrees);
    const double c = std::cos(t);
    const double s = std::sin(t);
    return {a.East * c + a.North * s, -a.East * s + a.North * c};
}

}  // namespace orvik
