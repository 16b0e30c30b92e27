// Fuzzes reading a time of day the user typed. Input: one byte that picks the locale (see
// PickLocale), then the text. Properties:
// - blanks and tabs around the text change nothing;
// - where the locale's markers are AM and PM, the letter case of the text changes nothing;
// - an accepted time lies in [0, 1) and is a whole number of milliseconds;
// - it is the time its digits say: an accepted text holds no digits but those of its fields,
//   so the runs of digits are hour, minutes, seconds and the fraction of the second, and an
//   AM or PM marker in the text moves the hour to the matching half of the day; a text of
//   four or six digits alone is the bridge's hhmm or hhmmss;
// - the text written for it in the locale's long time format is not empty and reads back as
//   the same time without its milliseconds (the writer rounds to the nearest millisecond and
//   then leaves the milliseconds out).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/time_text.h"

namespace orvik {
namespace {

constexpr double MsPerDay = 86'400'000.0;
constexpr long long MsPerSecond = 1000;
// A time read from text is ms / MsPerDay; one millisecond is about 1.2e-8 of a day.
constexpr double SameTimeTolerance = 1e-9;
constexpr double WholeMsTolerance = 1e-6;

bool SameResult(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

std::string ResultText(const std::optional<double>& value) {
    return value ? DoubleText(*value) : std::string("rejected");
}

std::string WithCase(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (!upper && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    return WithCase(text, false).find(WithCase(part, false)) != std::string::npos;
}

// The time in milliseconds that the fields of an accepted text stand for.
long long MsFromFields(std::string_view text, const LocaleFacts& facts) {
    std::vector<std::string> runs;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t begin = text.find_first_of("0123456789", pos);
        if (begin == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find_first_not_of("0123456789", begin), text.size());
        runs.emplace_back(text.substr(begin, end - begin));
        pos = end;
    }
    // The bridge's digits, when they are all there is: hh mm, or hh mm ss.
    if (runs.size() == 1 && (runs[0].size() == 4 || runs[0].size() == 6) &&
        text.find_first_not_of(" \t0123456789") == std::string_view::npos) {
        const std::string digits = runs[0];
        runs.clear();
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            runs.push_back(digits.substr(i, 2));
        }
    }
    const auto field = [&](std::size_t i) { return i < runs.size() ? std::stoll(runs[i]) : 0LL; };
    long long hour = field(0);
    if (ContainsNoCase(text, facts.PmMarker) || ContainsNoCase(text, "PM")) {
        hour = hour % 12 + 12;
    } else if (ContainsNoCase(text, facts.AmMarker) || ContainsNoCase(text, "AM")) {
        hour = hour % 12;
    }
    long long ms = 0;
    if (runs.size() > 3) {
        // A fraction of the second: ".5" is 500 ms.
        ms = std::stoll((runs[3] + "00").substr(0, 3));
    }
    return ((hour * 60 + field(1)) * 60 + field(2)) * MsPerSecond + ms;
}

void CheckSameAs(const char* property, std::string_view text, const std::string& variant,
                 const std::optional<double>& value, const FuzzLocale& locale) {
    const std::optional<double> variantValue = TextToTime(variant, locale.Facts);
    if (!SameResult(value, variantValue)) {
        Fail(property, locale,
             "text " + Quoted(text) + " gives " + ResultText(value) + ", " + Quoted(variant) + " gives " +
                 ResultText(variantValue));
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

    const std::optional<double> value = TextToTime(text, locale.Facts);
    CheckSameAs("blanks around the text change the result", text, " \t" + std::string(text) + "\t ", value,
                locale);
    if (locale.Facts.AmMarker == "AM" && locale.Facts.PmMarker == "PM") {
        CheckSameAs("upper case changes the result", text, WithCase(text, true), value, locale);
        CheckSameAs("lower case changes the result", text, WithCase(text, false), value, locale);
    }
    if (!value) {
        return 0;
    }

    const double time = *value;
    if (!(time >= 0.0 && time < 1.0)) {
        Fail("accepted time is outside [0, 1)", locale,
             "text " + Quoted(text) + " value " + DoubleText(time));
    }
    const double ms = time * MsPerDay;
    if (std::fabs(ms - std::round(ms)) > WholeMsTolerance) {
        Fail("accepted time is not a whole number of milliseconds", locale,
             "text " + Quoted(text) + " value " + DoubleText(time));
    }

    const long long fieldsMs = MsFromFields(text, locale.Facts);
    if (std::llround(ms) != fieldsMs) {
        Fail("accepted time is not the time its fields say", locale,
             "text " + Quoted(text) + " value " + DoubleText(time) + " is " +
                 std::to_string(std::llround(ms)) + " ms, the fields say " + std::to_string(fieldsMs) +
                 " ms");
    }

    const std::string written = TimeToText(time, locale.Facts);
    if (written.empty()) {
        Fail("written time is empty", locale, "text " + Quoted(text) + " value " + DoubleText(time));
    }
    const std::optional<double> back = TextToTime(written, locale.Facts);
    const long long wholeMs = std::llround(ms);
    const double expected = static_cast<double>(wholeMs / MsPerSecond * MsPerSecond) / MsPerDay;
    if (!back || !(std::fabs(*back - expected) < SameTimeTolerance)) {
        Fail("written time does not read back as the same second", locale,
             "text " + Quoted(text) + " value " + DoubleText(time) + " written " + Quoted(written) +
                 " back " + ResultText(back) + " expected " + DoubleText(expected));
    }
    return 0;
}
