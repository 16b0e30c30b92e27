// The current: the difference between the own ship's motion over the ground (from the GPS)
// and her motion through the water (heading and log). Its set is the direction it runs
// toward and its drift its speed. Any two of the three motions give the third; a fixed object
// (a buoy, a headland, a ship at anchor) seen on the radar gives it too, since its apparent
// motion through the water is the current run backwards.
#pragma once

#include <string>

#include "platform/locale_facts.h"
#include "platform/plane_vector.h"

namespace orvik {

// A course (or heading, or set) in degrees, 0 <= value < 360, and a speed (or drift) in knots.
struct Motion {
    double CourseDeg = 0.0;
    double SpeedKn = 0.0;
};

PlaneVector VelocityOf(const Motion& motion);
// The motion of a velocity: a still one has course 0.
Motion MotionOf(PlaneVector velocityKn);

// Set and drift: over the ground less through the water.
Motion CurrentOf(const Motion& overGround, const Motion& throughWater);
// Over the ground: through the water and carried by the current.
Motion GroundOf(const Motion& throughWater, const Motion& current);
// Through the water: over the ground less the current.
Motion WaterOf(const Motion& overGround, const Motion& current);

// The current from a fixed object's apparent velocity on the relative plot (its relative
// velocity, knots) and the own ship's motion through the water: the object keeps its place
// over the ground, so the own ship's motion over the ground is its relative velocity run
// backwards, and the current is that less her motion through the water.
Motion CurrentFromFixedObject(PlaneVector relativeVelocityKn, const Motion& throughWater);

// "Set 135°, drift 1.2 kn"; "No current" for a drift under 0.05 kn, which reads as 0.0.
std::string SetAndDriftText(const Motion& current, const LocaleFacts& locale);

}  // namespace orvik
