#include "nmea/own_ship_feed.h"

namespace orvik {

OwnShipReading FeedOwnShipSentence(OwnShipFeed& feed, std::string_view line, double clockSeconds) {
    OwnShipReading reading = ParseOwnShipSentence(line);
    if (reading.Motion) {
        ++feed.Accepted;
        feed.LastGood = reading.Motion;
        feed.LastGoodSeconds = clockSeconds;
    } else if (reading.OtherType) {
        ++feed.OtherTypes;
    } else {
        ++feed.Rejected;
        feed.LastReason = reading.Reason;
    }
    return reading;
}

bool IsStale(const OwnShipFeed& feed, double clockSeconds) {
    if (!feed.LastGood) {
        return true;
    }
    const double ageSeconds = clockSeconds - feed.LastGoodSeconds;
    // Written so that a NaN clock is stale as well.
    return !(ageSeconds >= 0.0 && ageSeconds <= OwnShipStaleSeconds);
}

}  // namespace orvik
