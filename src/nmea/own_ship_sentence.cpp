#include "nmea/own_ship_sentence.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <vector>

#include "nmea/sentence.h"

namespace orvik {

namespace {

constexpr double FullCircleDeg = 360.0;

// Field positions, counted from 0 after the address.
namespace rmc {
constexpr std::size_t Status = 1;
constexpr std::size_t Speed = 6;
constexpr std::size_t Course = 7;
constexpr std::size_t Mode = 11;
constexpr std::size_t FewestFields = 11;
constexpr std::size_t MostFields = 13;
}  // namespace rmc

namespace vtg {
constexpr std::size_t Course = 0;
constexpr std::size_t CourseUnit = 1;
constexpr std::size_t Speed = 4;
constexpr std::size_t SpeedUnit = 5;
constexpr std::size_t Mode = 8;
constexpr std::size_t FewestFields = 8;
constexpr std::size_t MostFields = 9;
}  // namespace vtg

OwnShipReading Rejected(std::string reason) {
    return OwnShipReading{std::nullopt, std::move(reason), false};
}

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Digits with at most one point and at least one digit, after an optional minus: no blanks,
// no plus, no exponent, no "nan" or "inf".
bool IsPlainDecimal(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

// The value for a reason such as "speed 99 out of range": the shortest text that reads back
// as it, or six significant digits where that is longer than 16 characters (-6.66667e+46),
// so the reason stays short enough for the settings window.
std::string ValueText(double value) {
    constexpr std::ptrdiff_t LongestExact = 16;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ptr - buffer > LongestExact) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    }
    return std::string(buffer, result.ptr);
}

struct Figure {
    std::optional<double> Value;
    std::string Reason;
};

// One figure of the sentence: name is "course" or "speed", for the reason.
Figure ReadFigure(std::string_view text, const char* name, double highest) {
    if (text.empty()) {
        return {std::nullopt, std::string(name) + " empty"};
    }
    if (!IsPlainDecimal(text)) {
        return {std::nullopt, std::string(name) + " not a number"};
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // So many digits that the value passes the largest double.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return {std::nullopt, std::string(name) + " out of range"};
    }
    if (!(value >= 0.0 && value <= highest)) {
        return {std::nullopt, std::string(name) + " " + ValueText(value) + " out of range"};
    }
    // A "-0" reads as minus zero; the figure is plain zero.
    return {value + 0.0, {}};
}

OwnShipReading ReadMotion(std::string_view courseText, std::string_view speedText) {
    const Figure speed = ReadFigure(speedText, "speed", MaxOwnSpeedKn);
    if (!speed.Value) {
        return Rejected(speed.Reason);
    }
    const Figure course = ReadFigure(courseText, "course", FullCircleDeg);
    if (!course.Value) {
        return Rejected(course.Reason);
    }
    const double courseDeg = *course.Value == FullCircleDeg ? 0.0 : *course.Value;
    return OwnShipReading{GroundMotion{courseDeg, *speed.Value}, {}, false};
}

std::optional<std::string> FieldCountReason(std::size_t count, std::size_t fewest, std::size_t most) {
    if (count < fewest) {
        return "missing fields";
    }
    if (count > most) {
        return "too many fields";
    }
    return std::nullopt;
}

OwnShipReading ReadRmc(const std::vector<std::string_view>& fields) {
    if (auto reason = FieldCountReason(fields.size(), rmc::FewestFields, rmc::MostFields)) {
        return Rejected(*reason);
    }
    const std::string_view status = fields[rmc::Status];
    if (status == "V") {
        return Rejected("status V (void)");
    }
    if (status != "A") {
        return Rejected("status not A");
    }
    if (fields.size() > rmc::Mode && fields[rmc::Mode] == "N") {
        return Rejected("mode N (not valid)");
    }
    return ReadMotion(fields[rmc::Course], fields[rmc::Speed]);
}

OwnShipReading ReadVtg(const std::vector<std::string_view>& fields) {
    if (auto reason = FieldCountReason(fields.size(), vtg::FewestFields, vtg::MostFields)) {
        return Rejected(*reason);
    }
    if (fields[vtg::CourseUnit] != "T" || fields[vtg::SpeedUnit] != "N") {
        return Rejected("bad units");
    }
    if (fields.size() > vtg::Mode && fields[vtg::Mode] == "N") {
        return Rejected("mode N (not valid)");
    }
    return ReadMotion(fields[vtg::Course], fields[vtg::Speed]);
}

}  // namespace

OwnShipReading ParseOwnShipSentence(std::string_view line) {
    FrameReading frame = ReadSentence(line);
    if (!frame.Sentence) {
        return Rejected(std::move(frame.Reason));
    }
    const SentenceFields& sentence = *frame.Sentence;
    const std::string_view address = sentence.Address;
    // A leading P marks a maker's own sentence ("PGRMC" is not an RMC of talker "PG").
    const bool talkerSentence =
        address.size() == 5 && IsCapital(address[0]) && IsCapital(address[1]) && address[0] != 'P';
    const std::string_view type = talkerSentence ? address.substr(2) : std::string_view{};
    if (type == "RMC") {
        return ReadRmc(sentence.Fields);
    }
    if (type == "VTG") {
        return ReadVtg(sentence.Fields);
    }
    return OwnShipReading{std::nullopt, "not RMC or VTG", true};
}

}  // namespace orvik
