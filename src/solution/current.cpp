/*
 * Works every sum of currents and motions in velocity components: courses and speeds become east
 * and north velocities, are added or subtracted, and MotionOf turns the result back into a course
 * and speed.
 */
#include "solution/current.h"

#include "platform/nav_maths.h"
#include "platform/number_text.h"

namespace orvik {

namespace {

// Below this a drift reads as 0.0 kn: no current to give a set.
constexpr double NoDriftKn = 0.05;

}  // namespace

PlaneVector VelocityOf(const Motion& motion) {
    return Toward(motion.CourseDeg, motion.SpeedKn);
}

Motion MotionOf(PlaneVector velocityKn) {
    const double speed = Length(velocityKn);
    return {speed > 0.0 ? NormalDeg(BearingOf(velocityKn)) : 0.0, speed};
}

Motion CurrentOf(const Motion& overGround, const Motion& throughWater) {
    return MotionOf(VelocityOf(overGround) - VelocityOf(throughWater));
}

Motion GroundOf(const Motion& throughWater, const Motion& current) {
    return MotionOf(VelocityOf(throughWater) + VelocityOf(current));
}

Motion WaterOf(const Motion& overGround, const Motion& current) {
    return MotionOf(VelocityOf(overGround) - VelocityOf(current));
}

Motion CurrentFromFixedObject(PlaneVector relativeVelocityKn, const Motion& throughWater) {
    // A buoy that seems to run 180° at 10 kn, seen from a ship making 000° at 9 kn through the
    // water, gives 000° at 10 kn over the ground and so a current of 000° at 1 kn.
    return MotionOf(relativeVelocityKn * -1.0 - VelocityOf(throughWater));
}

std::string SetAndDriftText(const Motion& current, const LocaleFacts& locale) {
    if (current.SpeedKn < NoDriftKn) {
        return "No current";
    }
    return "Set " + FormatFloat("000\u00B0", WholeDeg(current.CourseDeg), locale) + ", drift " +
           FormatFloat("0.0 kn", current.SpeedKn, locale);
}

}  // namespace orvik
