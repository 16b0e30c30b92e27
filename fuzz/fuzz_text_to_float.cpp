// Fuzzes reading a number the user typed. Input: one byte that picks the locale (see
// PickLocale), then the text. Properties:
// - blanks and tabs around the text change nothing;
// - an accepted value is finite and is exactly what the C library's reader makes of the same
//   text in plain notation (the fuzzer runs in the "C" locale, so strtod reads a point);
// - the text written for it has at most 15 significant digits, no trailing zero decimals and
//   the locale's separator, and reads back within 15 digits' rounding of the value;
// - writing and reading again after that first round changes nothing.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/number_text.h"

namespace orvik {
namespace {

// Values whose 15-digit rounding can pass the largest double are left out of the round trip.
constexpr double RoundTripLimit = 1e308;
// 15 significant digits lose at most 5e-15 of the value, and reading back may add half a
// step of the smallest subnormal.
constexpr double RoundTripRelative = 1e-14;

bool SameResult(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (*a == *b && std::signbit(*a) == std::signbit(*b));
}

std::string ResultText(const std::optional<double>& value) {
    return value ? DoubleText(*value) : std::string("rejected");
}

// The accepted text in the notation strtod reads: blanks trimmed, the locale's separator
// made a point.
std::string PlainNotation(std::string_view text, const std::string& separator) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    std::string plain(text.substr(first, last - first + 1));
    const std::size_t point = plain.find(separator);
    if (point != std::string::npos) {
        plain.replace(point, separator.size(), ".");
    }
    return plain;
}

void CheckAgainstStrtod(std::string_view text, double value, const FuzzLocale& locale) {
    const std::string plain = PlainNotation(text, locale.Facts.DecimalSeparator);
    errno = 0;
    char* end = nullptr;
    const double expected = std::strtod(plain.c_str(), &end);
    const bool overflow = errno == ERANGE && std::isinf(expected);
    if (end != plain.c_str() + plain.size()) {
        Fail("accepted text is not plain decimal notation", locale,
             "text " + Quoted(text) + " as " + Quoted(plain) + " value " + DoubleText(value));
    }
    if (overflow) {
        Fail("accepted a value beyond the largest double", locale,
             "text " + Quoted(text) + " value " + DoubleText(value));
    }
    if (value != expected || std::signbit(value) != std::signbit(expected)) {
        Fail("value differs from strtod", locale,
             "text " + Quoted(text) + " value " + DoubleText(value) + " strtod " + DoubleText(expected));
    }
}

void CheckWrittenText(const std::string& written, double value, const FuzzLocale& locale) {
    const std::string& separator = locale.Facts.DecimalSeparator;
    const std::size_t ePos = written.find_first_of("eE");
    const std::string mantissa = written.substr(0, ePos);
    int significant = 0;
    bool leading = true;
    for (const char c : mantissa) {
        if (c >= '1' && c <= '9') {
            leading = false;
        }
        if (c >= '0' && c <= '9' && !leading) {
            ++significant;
        }
    }
    if (significant > 15) {
        Fail("written text has more than 15 significant digits", locale,
             "value " + DoubleText(value) + " text " + Quoted(written));
    }
    if (mantissa.find(separator) != std::string::npos && mantissa.back() == '0') {
        Fail("written text has a trailing zero decimal", locale,
             "value " + DoubleText(value) + " text " + Quoted(written));
    }
    if (separator != "." && written.find('.') != std::string::npos) {
        Fail("written text has a point instead of the locale's separator", locale,
             "value " + DoubleText(value) + " text " + Quoted(written));
    }
}

void CheckRoundTrip(std::string_view text, double value, const FuzzLocale& locale) {
    const std::string written = FloatToText(value, locale.Facts);
    CheckWrittenText(written, value, locale);
    const std::optional<double> back = TextToFloat(written, locale.Facts);
    if (!back) {
        Fail("written text does not read back", locale,
             "text " + Quoted(text) + " value " + DoubleText(value) + " written " + Quoted(written));
    }
    const double bound = RoundTripRelative * std::fabs(value) + DBL_TRUE_MIN;
    if (!(std::fabs(*back - value) <= bound)) {
        Fail("written text reads back too far from the value", locale,
             "value " + DoubleText(value) + " written " + Quoted(written) + " back " + DoubleText(*back));
    }
    const std::string rewritten = FloatToText(*back, locale.Facts);
    const std::optional<double> again = TextToFloat(rewritten, locale.Facts);
    if (!again || *again != *back) {
        Fail("writing and reading is not stable after one round", locale,
             "value " + DoubleText(value) + " written " + Quoted(written) + " back " + DoubleText(*back) +
                 " rewritten " + Quoted(rewritten) + " again " + ResultText(again));
    }
}

}  // namespace
}  // namespace orvik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvik;
    if (size == 0) {
        return 0;
    }
    const FuzzLocale& locale = PickLocale(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<double> value = TextToFloat(text, locale.Facts);
    const std::string padded = " \t" + std::string(text) + "\t ";
    const std::optional<double> paddedValue = TextToFloat(padded, locale.Facts);
    if (!SameResult(value, paddedValue)) {
        Fail("blanks around the text change the result", locale,
             "text " + Quoted(text) + " gives " + ResultText(value) + ", padded " + ResultText(paddedValue));
    }
    if (!value) {
        return 0;
    }
    if (!std::isfinite(*value)) {
        Fail("accepted value is not finite", locale, "text " + Quoted(text) + " value " + DoubleText(*value));
    }
    CheckAgainstStrtod(text, *value, locale);
    if (std::fabs(*value) <= RoundTripLimit) {
        CheckRoundTrip(text, *value, locale);
    }
    return 0;
}
