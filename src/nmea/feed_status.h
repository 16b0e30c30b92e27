// What the windows show of the own ship's feed, and how often it may redraw the plot: the age
// note under the own-ship boxes, the count of refused sentences with the last reason, and the
// pacing that keeps a receiver sending ten sentences a second from redrawing ten times.
#pragma once

#include <optional>
#include <string>

#include "nmea/own_ship_feed.h"

namespace orvik {

// The warning shown once the figures are stale (see OwnShipStaleSeconds) or before any came.
inline constexpr char NoOwnShipData[] = "no own-ship data";

// Under the own-ship boxes while the figures come from the network, at clockSeconds (the
// feed's clock): "from network, 3 s ago"; once stale, the warning, with the age of the last
// figures kept on screen when there are any: "no own-ship data (last 14 s ago)".
std::string FeedAgeNote(const OwnShipFeed& feed, double clockSeconds);

// "Rejected sentences: 3" and, after the first, "Last reason: bad checksum"; "Last reason: none"
// before any.
std::string RejectedCountText(const OwnShipFeed& feed);
std::string LastReasonText(const OwnShipFeed& feed);

// At most this many redraws a second come from the feed.
inline constexpr double FeedRedrawsPerSecond = 2.0;

// When the feed last redrew the plot, on the feed's clock (seconds).
struct RedrawPace {
    std::optional<double> LastSeconds;
};

// How long after clockSeconds a change that came then may redraw: 0 for at once. A clock that
// went back (set by hand) allows a redraw at once.
double RedrawDelaySeconds(const RedrawPace& pace, double clockSeconds);

}  // namespace orvik
