/*
 * Converts between bearings in degrees, clockwise from north, and vectors of east and north parts,
 * and turns such vectors.
 */
#include "solution/plane_vector.h"

#include "model/plot_to_screen.h"

namespace orvik {

// fmod keeps the sign, so -30 stays -30 until 360 is added: 330.
double NormalDeg(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) {
        r += 360.0;
    }
    // A tiny negative angle plus 360 rounds to 360 itself, which is north again.
    return r >= 360.0 ? 0.0 : r;
}

PlaneVector Toward(double bearingDeg, double length) {
    const double b = DegToRad(bearingDeg);
    return {length * std::sin(b), length * std::cos(b)};
}

double BearingOf(PlaneVector a) {
    if (a.East == 0.0 && a.North == 0.0) {
        return 0.0;
    }
    return NormalDeg(RadToDeg(std::atan2(a.East, a.North)));
}

// North (0, 1) turned by 90 degrees becomes east (1, 0).
PlaneVector TurnedClockwise(PlaneVector a, double degrees) {
    const double t = DegToRad(degrees);
    const double c = std::cos(t);
    const double s = std::sin(t);
    return {a.East * c + a.North * s, -a.East * s + a.North * c};
}

}  // namespace orvik
