// The running record of the own ship's sentences as they come in: how many were taken and
// turned away, why the last one was turned away, and the last good course and speed with the
// time they came, so the settings window can show the state of the feed and the plot can
// tell a live figure from an old one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nmea/own_ship_sentence.h"

namespace orvik {

// Figures older than this are stale: the receiver sends several a second while it works.
inline constexpr double OwnShipStaleSeconds = 10.0;

struct OwnShipFeed {
    std::uint64_t Accepted = 0;
    std::uint64_t Rejected = 0;
    std::uint64_t OtherTypes = 0;  // sound sentences of other types, neither taken nor errors
    std::string LastReason;        // why the last rejected sentence was turned away; empty before any
    std::optional<GroundMotion> LastGood;
    double LastGoodSeconds = 0.0;  // the clock when LastGood came, seconds
};

// Reads one line that came in at clockSeconds (any steady clock, seconds). An accepted
// sentence replaces the last good figures and their time; a rejected one only counts and
// leaves its reason; a sentence of another type only counts. Returns what the line gave.
OwnShipReading FeedOwnShipSentence(OwnShipFeed& feed, std::string_view line, double clockSeconds);

// The reason given for a datagram that carries no sentence.
inline constexpr char EmptyDatagramReason[] = "empty datagram";

// Reads one datagram as it came off the network at clockSeconds. A datagram may carry several
// sentences, each ending in CR LF (or LF alone), the last perhaps without; each is read as by
// FeedOwnShipSentence, blank lines between them skipped, and the readings come back in the
// order of the sentences. A datagram that carries no sentence at all, empty or nothing but
// line ends, was still sent to us: it counts as one rejected, with EmptyDatagramReason, and its
// one reading says so.
std::vector<OwnShipReading> FeedOwnShipDatagram(OwnShipFeed& feed, std::string_view datagram,
                                                double clockSeconds);

// True when no figures have come yet, or the last good ones are more than
// OwnShipStaleSeconds old at clockSeconds. A clock that reads earlier than the figures' time
// (it was set back) makes them stale too: their age is unknown.
bool IsStale(const OwnShipFeed& feed, double clockSeconds);

}  // namespace orvik
