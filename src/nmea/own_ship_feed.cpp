/*
 * Splits a datagram into lines, has each line parsed and keeps the tally in a feed record that the
 * caller owns. Datagrams go through the single-sentence reader, so both ways in count alike. The
 * staleness test only reads that record, and its clock must be the one the figures were stamped
 * with.
 */
#include "nmea/own_ship_feed.h"

#include <cstddef>
#include <utility>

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

std::vector<OwnShipReading> FeedOwnShipDatagram(OwnShipFeed& feed, std::string_view datagram,
                                                double clockSeconds) {
    std::vector<OwnShipReading> readings;
    std::size_t from = 0;
    while (from < datagram.size()) {
        std::size_t end = datagram.find('\n', from);
        if (end == std::string_view::npos) {
            end = datagram.size();
        }
        std::string_view line = datagram.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            readings.push_back(FeedOwnShipSentence(feed, line, clockSeconds));
        }
        // Without a final LF, end is the size, so from passes it and the loop stops.
        from = end + 1;
    }
    if (readings.empty()) {
        OwnShipReading reading;
        reading.Reason = EmptyDatagramReason;
        ++feed.Rejected;
        // Copied before the move below, which may empty the reason.
        feed.LastReason = reading.Reason;
        readings.push_back(std::move(reading));
    }
    return readings;
}

bool IsStale(const OwnShipFeed& feed, double clockSeconds) {
    if (!feed.LastGood) {
        return true;
    }
    // Figures from 100 s are live at 110 s, stale at 110.5 s and at 99 s.
    const double ageSeconds = clockSeconds - feed.LastGoodSeconds;
    // Written so that a NaN clock is stale as well.
    return !(ageSeconds >= 0.0 && ageSeconds <= OwnShipStaleSeconds);
}

}  // namespace orvik
