// Fuzzes reading the own ship's course and speed from a received sentence. Input: one byte
// that picks how the rest is used (even: as the received line itself; odd: as the text
// between '$' and '*', framed here with its right checksum, so that the fields behind the
// checksum are reached), then the text. Properties:
// - nothing crashes, and reading the same line twice gives the same;
// - an accepted sentence gives a finite course 0 <= c < 360 and a finite speed 0 to 50 knots,
//   has no reason, came from at most 80 characters before its line end, printable ASCII,
//   with a checksum that is right, and is read the same with or without a CR LF;
// - a rejected one has a short printable reason, and a feed that reads it keeps its last
//   good figures and counts it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "nmea/own_ship_feed.h"
#include "nmea/own_ship_sentence.h"

namespace orvik {
namespace {

constexpr std::size_t LongestReason = 40;
constexpr std::size_t LongestBody = 80;  // 82 less the CR LF

const FuzzLocale NoLocale{"none", {}};

[[noreturn]] void Broken(const char* property, std::string_view line, const OwnShipReading& reading) {
    std::string detail = "line " + Quoted(line);
    if (reading.Motion) {
        detail += " course " + DoubleText(reading.Motion->CourseDeg) + " speed " +
                  DoubleText(reading.Motion->SpeedKn);
    } else {
        detail += " reason " + Quoted(reading.Reason);
    }
    Fail(property, NoLocale, detail);
}

bool SameReading(const OwnShipReading& a, const OwnShipReading& b) {
    return a.Motion == b.Motion && a.Reason == b.Reason && a.OtherType == b.OtherType;
}

// The checksum worked out here on its own: XOR of the characters between '$' and '*'.
unsigned Xor(std::string_view body) {
    unsigned sum = 0;
    for (const char c : body) {
        sum ^= static_cast<unsigned char>(c);
    }
    return sum;
}

std::string Framed(std::string_view body) {
    char sum[4];
    std::snprintf(sum, sizeof sum, "%02X", Xor(body));
    return "$" + std::string(body) + "*" + sum;
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (line.ends_with("\r\n")) {
        line.remove_suffix(2);
    } else if (line.ends_with('\n') || line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

void CheckAccepted(std::string_view line, const OwnShipReading& reading) {
    const GroundMotion& m = *reading.Motion;
    if (!std::isfinite(m.CourseDeg) || !(m.CourseDeg >= 0.0 && m.CourseDeg < 360.0)) {
        Broken("accepted course outside 0 <= c < 360", line, reading);
    }
    if (!std::isfinite(m.SpeedKn) || !(m.SpeedKn >= 0.0 && m.SpeedKn <= MaxOwnSpeedKn)) {
        Broken("accepted speed outside 0 to 50 knots", line, reading);
    }
    if (!reading.Reason.empty() || reading.OtherType) {
        Broken("accepted sentence with a reason", line, reading);
    }
    const std::string_view text = WithoutLineEnd(line);
    if (text.size() > LongestBody) {
        Broken("accepted sentence longer than 82 characters with CR LF", line, reading);
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e) {
            Broken("accepted sentence with a character outside printable ASCII", line, reading);
        }
    }
    const std::size_t star = text.find('*');
    if (!text.starts_with('$') || star == std::string_view::npos || star + 3 != text.size() ||
        std::strtoul(std::string(text.substr(star + 1)).c_str(), nullptr, 16) !=
            Xor(text.substr(1, star - 1))) {
        Broken("accepted sentence without its right checksum", line, reading);
    }
    const std::string bare(text);
    if (!SameReading(ParseOwnShipSentence(bare), reading) ||
        !SameReading(ParseOwnShipSentence(bare + "\r\n"), reading)) {
        Broken("accepted sentence read otherwise with or without CR LF", line, reading);
    }
}

void CheckRejected(std::string_view line, const OwnShipReading& reading) {
    if (reading.Reason.empty() || reading.Reason.size() > LongestReason) {
        Broken("rejected sentence without a short reason", line, reading);
    }
    for (const char c : reading.Reason) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e) {
            Broken("reason with a character outside printable ASCII", line, reading);
        }
    }
}

void CheckFeed(std::string_view line, const OwnShipReading& reading) {
    OwnShipFeed feed;
    const std::string first = Framed("GPVTG,054.7,T,,M,5.5,N,,K,A");
    FeedOwnShipSentence(feed, first, 1.0);
    FeedOwnShipSentence(feed, line, 2.0);
    const bool counted = feed.Accepted + feed.Rejected + feed.OtherTypes == 2;
    const bool keptOrReplaced = reading.Motion
                                    ? feed.LastGood == reading.Motion && feed.LastGoodSeconds == 2.0
                                    : feed.LastGood == GroundMotion{54.7, 5.5} && feed.LastGoodSeconds == 1.0;
    const bool reasonKept = reading.Motion || reading.OtherType || feed.LastReason == reading.Reason;
    if (!counted || !keptOrReplaced || !reasonKept) {
        Broken("the feed does not follow the reading", line, reading);
    }
}

}  // namespace
}  // namespace orvik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvik;
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string line = (data[0] & 1) != 0 ? Framed(text) + "\r\n" : std::string(text);

    const OwnShipReading reading = ParseOwnShipSentence(line);
    if (!SameReading(reading, ParseOwnShipSentence(line))) {
        Broken("reading the same line twice differs", line, reading);
    }
    if (reading.Motion) {
        CheckAccepted(line, reading);
    } else {
        CheckRejected(line, reading);
    }
    CheckFeed(line, reading);
    return 0;
}
