/*
 * Builds outgoing sentences around a body and takes received ones apart, with one XOR routine
 * serving both directions. Reading runs from cheap checks to costlier ones: length, characters,
 * start, checksum, then the cut at the commas. The first check that fails ends the reading with
 * its reason. Later steps rely on earlier ones, and the resulting views still point into the
 * caller's line.
 */
#include "nmea/sentence.h"

namespace orvik {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr char HexDigits[] = "0123456789ABCDEF";

std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

bool IsPrintableAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x7e;
}

bool IsAddressChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The line without one CR LF, LF or CR at its end.
std::string_view WithoutLineEnd(std::string_view line) {
    // CR LF is tested first; otherwise the LF test would match and leave the CR behind.
    if (line.ends_with(LineEnd)) {
        line.remove_suffix(LineEnd.size());
    } else if (line.ends_with('\n') || line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

FrameReading Rejected(std::string reason) {
    return FrameReading{std::nullopt, std::move(reason)};
}

}  // namespace

std::uint8_t SentenceChecksum(std::string_view body) {
    std::uint8_t sum = 0;
    for (const char c : body) {
        sum ^= static_cast<std::uint8_t>(c);
    }
    return sum;
}

std::string FramedSentence(std::string_view body) {
    const std::uint8_t sum = SentenceChecksum(body);
    std::string sentence;
    // Six more than the body: '$', '*', two hex digits, CR and LF.
    sentence.reserve(body.size() + 6);
    sentence += '$';
    sentence += body;
    sentence += '*';
    // High half first: body "AB" sums to 0x41 ^ 0x42 = 0x03 and ends in "*03".
    sentence += HexDigits[sum >> 4];
    sentence += HexDigits[sum & 0x0f];
    sentence += LineEnd;
    return sentence;
}

FrameReading ReadSentence(std::string_view line) {
    const std::string_view text = WithoutLineEnd(line);
    if (text.empty()) {
        return Rejected("empty line");
    }
    // The length counts the CR LF whether or not this line came with one.
    if (text.size() + LineEnd.size() > MaxSentenceLength) {
        // So 80 characters of text pass and 81 do not.
        return Rejected("too long");
    }
    for (const char c : text) {
        if (!IsPrintableAscii(c)) {
            return Rejected("not printable ASCII");
        }
    }
    if (text.front() != '$') {
        return Rejected("no $ at start");
    }
    const std::size_t star = text.find('*');
    if (star == std::string_view::npos) {
        return Rejected("no checksum");
    }
    // The text starts with '$', so star is at least 1 and the length cannot wrap below zero.
    const std::string_view body = text.substr(1, star - 1);
    const std::string_view sumText = text.substr(star + 1);
    // This also turns away a second '*', since everything after the first one counts as the
    // checksum. It must come before the two characters are indexed.
    if (sumText.size() != 2) {
        return Rejected("bad checksum");
    }
    const std::optional<int> high = HexValue(sumText[0]);
    const std::optional<int> low = HexValue(sumText[1]);
    if (!high || !low || *high * 16 + *low != SentenceChecksum(body)) {
        return Rejected("bad checksum");
    }

    SentenceFields sentence;
    std::size_t start = 0;
    std::size_t comma = body.find(',');
    // With no comma, comma is npos and the whole body becomes the address, leaving no fields.
    sentence.Address = body.substr(0, comma);
    if (sentence.Address.empty()) {
        return Rejected("no address");
    }
    for (const char c : sentence.Address) {
        if (!IsAddressChar(c)) {
            return Rejected("bad address");
        }
    }
    // Empty fields keep their place, so positions stay fixed: "GPRMC,1,," gives "1", "" and "".
    // For the last one start equals the body's size, which substr allows.
    while (comma != std::string_view::npos) {
        start = comma + 1;
        comma = body.find(',', start);
        sentence.Fields.push_back(
            body.substr(start, comma == std::string_view::npos ? comma : comma - start));
    }
    return FrameReading{std::move(sentence), {}};
}

}  // namespace orvik
