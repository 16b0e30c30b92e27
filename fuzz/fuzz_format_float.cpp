// Fuzzes writing a number by a pattern such as "000.0°" or "00.0 KN". Input, byte by byte:
//   0      the locale (byte % 3, see PickLocale) and how bytes 1-8 make the value: when
//          byte / 3 is even they are the bits of a double (NaN and infinities included),
//          when odd bytes 1-4 are a signed integer and byte 5 % 16 the number of decimals,
//          which reaches the halfway cases of the rounding far more often;
//   9      the zeros before the point (byte % 16);
//   10     the point (bit 7) and the zeros after it (low bits % 24);
//   11, 12 how many literal pieces go before and after the number (byte % 4 each);
//   13...  one byte per piece, an index into the piece tables below.
// Missing bytes count as zero. Properties: FormatFloat does not throw; the text is the
// prefix, then the number, then the suffix, with a minus sign in front only for a negative
// value that does not round to zero; for a finite value the number has at least as many
// integer digits as the pattern asks for (and no leading zero beyond those), exactly as many
// decimals after the locale's separator, and lies within half a unit of its last decimal of
// the value, with 1e-9 of the value as slack for the 15 significant digits it is rounded to.
// A decimal value has at most 10 significant digits, so its 15-digit form is the decimal
// itself: there the number must be exactly the decimal rounded by integer arithmetic, ties
// away from zero.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/number_text.h"

namespace orvik {
namespace {

// Literal pieces that can stand anywhere: none holds a '0' or a '.', which would start the
// numeric part. "\xC2\xB0" is the degree sign in UTF-8.
constexpr std::string_view AnywherePieces[] = {"\xC2\xB0", " KN", " min", "NM ", "'",  " ", "#", "9",
                                               "x",        ",",   ":",    "e",   "\t", "h", "AP"};
// Pieces that may follow the numeric part: they only must not begin with a '0' or a '.'.
constexpr std::string_view AfterPieces[] = {" kn.", " 10", "h0.5", " 0", "x.0"};

constexpr int MaxIntZeros = 16;
constexpr int MaxDecimals = 24;
constexpr int MaxPieces = 4;
constexpr int MaxDecimalModeDecimals = 16;
constexpr double RelativeSlack = 1e-9;

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A value integer * 10^-places; places is -1 for a value made from the bits of a double.
struct FuzzValue {
    double Value = 0.0;
    std::int32_t Integer = 0;
    int Places = -1;
};

FuzzValue ReadValue(ByteReader& reader, bool decimalMode) {
    std::uint8_t bytes[8];
    for (std::uint8_t& b : bytes) {
        b = reader.Next();
    }
    FuzzValue value;
    if (!decimalMode) {
        std::memcpy(&value.Value, bytes, sizeof value.Value);
        return value;
    }
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = bits << 8 | bytes[i];
    }
    value.Integer = static_cast<std::int32_t>(bits);
    value.Places = bytes[4] % MaxDecimalModeDecimals;
    // Powers of ten up to 1e15 are exact doubles, so the quotient is the double nearest to
    // the decimal.
    double scale = 1.0;
    for (int i = value.Places; i > 0; --i) {
        scale *= 10.0;
    }
    value.Value = static_cast<double>(value.Integer) / scale;
    return value;
}

// The number part for integer * 10^-places by decimal string arithmetic: rounded to the
// decimals, ties away from zero, at least intZeros integer digits, no sign.
std::string ExpectedNumber(const FuzzValue& value, int intZeros, int decimals, const std::string& separator) {
    const long long magnitude = std::llabs(static_cast<long long>(value.Integer));
    std::string digits = std::to_string(magnitude);
    std::string scaled;  // the result in units of 10^-decimals
    if (decimals >= value.Places) {
        scaled = digits + std::string(static_cast<std::size_t>(decimals - value.Places), '0');
    } else {
        const auto drop = static_cast<std::size_t>(value.Places - decimals);
        if (digits.size() < drop) {
            digits.insert(0, drop - digits.size(), '0');
        }
        const std::string kept = digits.substr(0, digits.size() - drop);
        const bool roundUp = digits[digits.size() - drop] >= '5';
        scaled = std::to_string((kept.empty() ? 0LL : std::stoll(kept)) + (roundUp ? 1 : 0));
    }
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1) {
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
    }
    std::string intPart = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
    const std::string fracPart = scaled.substr(intPart.size());
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
    if (intPart.size() < static_cast<std::size_t>(intZeros)) {
        intPart.insert(0, static_cast<std::size_t>(intZeros) - intPart.size(), '0');
    }
    if (intPart.empty() && decimals == 0) {
        intPart = "0";
    }
    return decimals > 0 ? intPart + separator + fracPart : intPart;
}

std::string ReadPieces(ByteReader& reader, int count, bool after) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t index = reader.Next();
        const std::size_t anywhere = std::size(AnywherePieces);
        const std::size_t total = anywhere + (after ? std::size(AfterPieces) : 0);
        const std::size_t pick = index % total;
        text += pick < anywhere ? AnywherePieces[pick] : AfterPieces[pick - anywhere];
    }
    return text;
}

bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace
}  // namespace orvik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvik;
    ByteReader reader(data, size);
    const std::uint8_t selector = reader.Next();
    const FuzzLocale& locale = PickLocale(selector);
    const FuzzValue fuzzValue = ReadValue(reader, selector / 3 % 2 == 1);
    const double value = fuzzValue.Value;
    const int intZeros = reader.Next() % MaxIntZeros;
    const std::uint8_t pointByte = reader.Next();
    const bool hasPoint = (pointByte & 0x80) != 0;
    const int decimals = hasPoint ? (pointByte & 0x7f) % MaxDecimals : 0;
    const int prefixPieces = reader.Next() % MaxPieces;
    const int suffixPieces = reader.Next() % MaxPieces;
    const bool hasNumericPart = intZeros > 0 || hasPoint;

    std::string prefix = ReadPieces(reader, prefixPieces, false);
    // Without a numeric part a '0' or '.' in the suffix would become one.
    std::string suffix = ReadPieces(reader, suffixPieces, hasNumericPart);
    std::string pattern = prefix + std::string(static_cast<std::size_t>(intZeros), '0');
    if (hasPoint) {
        pattern += '.';
        pattern += std::string(static_cast<std::size_t>(decimals), '0');
    }
    pattern += suffix;
    if (!hasNumericPart) {
        // A pattern without zeros or a point gets the number after all its text.
        prefix += suffix;
        suffix.clear();
    }
    const std::string context = "pattern " + Quoted(pattern) + " value " + DoubleText(value);

    std::string result;
    try {
        result = FormatFloat(pattern, value, locale.Facts);
    } catch (const std::exception& e) {
        Fail("FormatFloat threw", locale, context + " what " + e.what());
    } catch (...) {
        Fail("FormatFloat threw", locale, context);
    }
    const std::string withResult = context + " result " + Quoted(result);

    // No piece begins with '-', and a finite number has no sign of its own, so a leading '-'
    // is the sign that FormatFloat put in front.
    const bool hasMinus = !result.empty() && result[0] == '-';
    const std::string_view body = std::string_view(result).substr(hasMinus ? 1 : 0);
    if (body.size() < prefix.size() + suffix.size() || !body.starts_with(prefix) || !body.ends_with(suffix)) {
        Fail("result is not prefix, number, suffix", locale, withResult);
    }
    const std::string_view number = body.substr(prefix.size(), body.size() - prefix.size() - suffix.size());
    if (number.empty()) {
        Fail("number is written as nothing", locale, withResult);
    }
    if (!std::isfinite(value)) {
        return 0;
    }

    const std::string& separator = locale.Facts.DecimalSeparator;
    std::string_view intDigits = number;
    std::string_view fracDigits;
    if (decimals > 0) {
        const std::size_t point = number.find(separator);
        if (point == std::string_view::npos) {
            Fail("number has no decimal separator", locale, withResult);
        }
        intDigits = number.substr(0, point);
        fracDigits = number.substr(point + separator.size());
    }
    if (!AllDigits(intDigits) || !AllDigits(fracDigits)) {
        Fail("number holds more than digits and one separator", locale, withResult);
    }
    if (fracDigits.size() != static_cast<std::size_t>(decimals)) {
        Fail("number has the wrong count of decimals", locale, withResult);
    }
    if (intDigits.size() < static_cast<std::size_t>(intZeros)) {
        Fail("number has fewer integer digits than the pattern", locale, withResult);
    }
    if (intDigits.size() > static_cast<std::size_t>(std::max(intZeros, 1)) && intDigits[0] == '0') {
        Fail("number has a leading zero beyond the pattern", locale, withResult);
    }

    // long double holds the widest number text a double gives (about 1.8e308) without overflow.
    const std::string plain = "0" + std::string(intDigits) + "." + std::string(fracDigits) + "0";
    const long double written = std::strtold(plain.c_str(), nullptr);
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double bound = 0.5L * std::pow(10.0L, -decimals) + RelativeSlack * magnitude;
    if (!(std::fabs(written - magnitude) <= bound)) {
        Fail("number is further than half a unit of its last decimal from the value", locale, withResult);
    }
    const bool expectMinus = std::signbit(value) && written != 0.0L;
    if (hasMinus != expectMinus) {
        const char* property =
            expectMinus ? "negative value lost its minus sign" : "minus sign on a value that is not negative";
        Fail(property, locale, withResult);
    }
    if (fuzzValue.Places >= 0) {
        const std::string expected = ExpectedNumber(fuzzValue, intZeros, decimals, separator);
        if (number != expected) {
            Fail("number differs from the decimal rounded ties away from zero", locale,
                 withResult + " expected number " + Quoted(expected));
        }
    }
    return 0;
}
