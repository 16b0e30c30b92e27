/*
 * Words the state of the own ship's feed and works out how long a redraw must wait. Nothing here
 * changes the feed or the pace, so the caller has to record each redraw in LastSeconds for the
 * spacing to work.
 */
#include "nmea/feed_status.h"

#include <algorithm>
#include <cmath>

namespace orvik {

namespace {

std::string WholeSeconds(double seconds) {
    return std::to_string(static_cast<long long>(std::floor(std::max(seconds, 0.0)))) + " s";
}

}  // namespace

std::string FeedAgeNote(const OwnShipFeed& feed, double clockSeconds) {
    const double ageSeconds = clockSeconds - feed.LastGoodSeconds;
    if (!IsStale(feed, clockSeconds)) {
        return "from network, " + WholeSeconds(ageSeconds) + " ago";
    }
    // An age that is negative, NaN or infinite cannot be told in whole seconds, so the warning
    // stands alone.
    if (!feed.LastGood || !(ageSeconds >= 0.0) || !std::isfinite(ageSeconds)) {
        return NoOwnShipData;
    }
    return std::string(NoOwnShipData) + " (last " + WholeSeconds(ageSeconds) + " ago)";
}

std::string RejectedCountText(const OwnShipFeed& feed) {
    return "Rejected sentences: " + std::to_string(feed.Rejected);
}

std::string LastReasonText(const OwnShipFeed& feed) {
    return "Last reason: " + (feed.LastReason.empty() ? std::string("none") : feed.LastReason);
}

double RedrawDelaySeconds(const RedrawPace& pace, double clockSeconds) {
    if (!pace.LastSeconds) {
        return 0.0;
    }
    const double since = clockSeconds - *pace.LastSeconds;
    const double spacing = 1.0 / FeedRedrawsPerSecond;
    // At two redraws a second the spacing is 0.5 s: a change 0.2 s after the last redraw waits 0.3
    // s.
    if (!(since >= 0.0) || since >= spacing) {
        return 0.0;
    }
    return spacing - since;
}

}  // namespace orvik
