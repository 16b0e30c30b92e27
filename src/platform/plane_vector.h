// A step or a velocity on the sea around the own ship: nautical miles (or knots) east and
// north. The trial manoeuvre and the avoiding action work in this frame throughout; only the
// picture has y growing southward, and they never touch the picture.
#pragma once

#include <cmath>

namespace orvik {

struct PlaneVector {
    double East = 0.0;
    double North = 0.0;
    friend bool operator==(const PlaneVector&, const PlaneVector&) = default;
};

inline PlaneVector operator+(PlaneVector a, PlaneVector b) {
    return {a.East + b.East, a.North + b.North};
}
inline PlaneVector operator-(PlaneVector a, PlaneVector b) {
    return {a.East - b.East, a.North - b.North};
}
inline PlaneVector operator*(PlaneVector a, double k) {
    return {a.East * k, a.North * k};
}
inline PlaneVector operator*(double k, PlaneVector a) {
    return a * k;
}
inline double Dot(PlaneVector a, PlaneVector b) {
    return a.East * b.East + a.North * b.North;
}
// Positive when b lies counter-clockwise (to port) of a, negative when clockwise.
inline double Cross(PlaneVector a, PlaneVector b) {
    return a.East * b.North - a.North * b.East;
}
inline double Length(PlaneVector a) {
    return std::hypot(a.East, a.North);
}

// The vector of the given length toward a compass direction (degrees clockwise from north).
PlaneVector Toward(double bearingDeg, double length);

// The compass direction of a vector, 0 <= value < 360; 0 for the zero vector.
double BearingOf(PlaneVector a);

// The vector turned clockwise (toward starboard of its own direction) by the given degrees.
PlaneVector TurnedClockwise(PlaneVector a, double degrees);

}  // namespace orvik
