// Times of day as text under the user's locale: reading what the user typed, and writing a
// time by the locale's long time format (Qt's notation).
#include "platform/time_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/nav_maths.h"
#include "platform/number_text.h"
#include "platform/text_chars.h"

namespace orvik {

namespace {

constexpr long long MsPerSecond = 1000;
constexpr long long MsPerMinute = 60 * MsPerSecond;
constexpr long long MsPerHour = 60 * MsPerMinute;
constexpr long long MsPerDay = 24 * MsPerHour;
constexpr long long SecondsPerDay = MsPerDay / MsPerSecond;
// Nine digits always fit in an int, so a field can never overflow.
constexpr std::size_t MaxFieldDigits = 9;
constexpr std::size_t MaxMsDigits = 3;

enum class Marker { None, Am, Pm };

char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (ToLowerAscii(text[i]) != ToLowerAscii(prefix[i])) {
            return false;
        }
    }
    return true;
}

// Reads the user's time text left to right; every step skips the blanks before it.
class TimeReader {
public:
    TimeReader(std::string_view text, const LocaleFacts& locale) : text_(text), locale_(locale) {}

    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
        }
    }

    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }

    // The locale's markers or the English ones in any letter case; the longest match wins, so
    // a locale marker that starts like an English one is read whole.
    Marker ReadMarker() {
        SkipBlanks();
        const std::string_view rest = text_.substr(pos_);
        const struct {
            std::string_view text;
            Marker marker;
        } candidates[] = {{locale_.AmMarker, Marker::Am},
                          {locale_.PmMarker, Marker::Pm},
                          {"AM", Marker::Am},
                          {"PM", Marker::Pm}};
        Marker found = Marker::None;
        std::size_t foundLength = 0;
        for (const auto& candidate : candidates) {
            if (candidate.text.size() > foundLength && StartsWithNoCase(rest, candidate.text)) {
                found = candidate.marker;
                foundLength = candidate.text.size();
            }
        }
        pos_ += foundLength;
        return found;
    }

    bool ReadLiteral(std::string_view literal) {
        SkipBlanks();
        if (literal.empty() || !text_.substr(pos_).starts_with(literal)) {
            return false;
        }
        pos_ += literal.size();
        return true;
    }

    // A run of 1 to maxDigits ASCII digits; digitCount tells how many were read.
    bool ReadNumber(std::size_t maxDigits, int& value, std::size_t& digitCount) {
        SkipBlanks();
        value = 0;
        digitCount = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            if (++digitCount > maxDigits) {
                return false;
            }
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        return digitCount > 0;
    }

    bool ReadNumber(int& value) {
        std::size_t digitCount = 0;
        return ReadNumber(MaxFieldDigits, value, digitCount);
    }

private:
    std::string_view text_;
    const LocaleFacts& locale_;
    std::size_t pos_ = 0;
};

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string ThreeDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

// Length of the run of the character at pos, at most maxRun.
std::size_t RunLength(std::string_view format, std::size_t pos, std::size_t maxRun) {
    std::size_t length = 1;
    while (length < maxRun && pos + length < format.size() && format[pos + length] == format[pos]) {
        ++length;
    }
    return length;
}

// Position after a quoted literal starting at pos (the opening quote), appending its text;
// two quotes inside stand for one. An unclosed quote runs to the end.
std::size_t CopyQuoted(std::string_view format, std::size_t pos, std::string& out) {
    ++pos;
    while (pos < format.size()) {
        if (format[pos] == '\'') {
            if (pos + 1 < format.size() && format[pos + 1] == '\'') {
                out += '\'';
                pos += 2;
                continue;
            }
            return pos + 1;
        }
        out += format[pos++];
    }
    return pos;
}

// Qt writes h and hh as 12-hour values when the format has a marker field outside quotes.
bool HasMarkerField(std::string_view format) {
    std::string ignored;
    for (std::size_t pos = 0; pos < format.size();) {
        if (format[pos] == '\'') {
            pos = CopyQuoted(format, pos, ignored);
        } else if (format[pos] == 'A' || format[pos] == 'a') {
            return true;
        } else {
            ++pos;
        }
    }
    return false;
}

// Two digits at pos as a number; the caller has checked that they are digits.
int TwoDigitsAt(std::string_view digits, std::size_t pos) {
    return (digits[pos] - '0') * 10 + (digits[pos + 1] - '0');
}

// The bridge writes a time as four or six digits on the 24-hour clock, "1430" or "143012",
// whatever the locale. True when the text (blanks around it aside) is such a run of digits;
// then `value` is the time, or nothing when the fields are no time of day.
bool ReadBridgeTime(std::string_view text, std::optional<double>& value) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    if ((text.size() != 4 && text.size() != 6) || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return false;
    }
    const int hour = TwoDigitsAt(text, 0);
    const int minute = TwoDigitsAt(text, 2);
    const int second = text.size() == 6 ? TwoDigitsAt(text, 4) : 0;
    if (hour > 23 || minute > 59 || second > 59) {
        value = std::nullopt;
    } else {
        const long long ms = hour * MsPerHour + minute * MsPerMinute + second * MsPerSecond;
        value = static_cast<double>(ms) / static_cast<double>(MsPerDay);
    }
    return true;
}

}  // namespace

std::optional<double> TextToTime(std::string_view text, const LocaleFacts& locale) {
    if (std::optional<double> bridgeTime; ReadBridgeTime(text, bridgeTime)) {
        return bridgeTime;
    }
    TimeReader reader(text, locale);
    Marker marker = reader.ReadMarker();

    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    if (!reader.ReadNumber(hour)) {
        return std::nullopt;
    }
    // A separator promises the next field; without a time separator only the hour exists.
    if (reader.ReadLiteral(locale.TimeSeparator)) {
        if (!reader.ReadNumber(minute)) {
            return std::nullopt;
        }
        if (reader.ReadLiteral(locale.TimeSeparator)) {
            if (!reader.ReadNumber(second)) {
                return std::nullopt;
            }
            if (reader.ReadLiteral(locale.DecimalSeparator)) {
                // Read as a decimal fraction of the second: ".5" is 500 ms, ".05" is 50 ms.
                std::size_t digitCount = 0;
                if (!reader.ReadNumber(MaxMsDigits, millisecond, digitCount)) {
                    return std::nullopt;
                }
                for (; digitCount < MaxMsDigits; ++digitCount) {
                    millisecond *= 10;
                }
            }
        }
    }
    if (marker == Marker::None) {
        marker = reader.ReadMarker();
    }
    if (!reader.AtEnd()) {
        return std::nullopt;
    }

    if (marker == Marker::None) {
        if (hour > 23) {
            return std::nullopt;
        }
    } else {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        hour %= 12;  // 12 AM is midnight, 12 PM is noon
        if (marker == Marker::Pm) {
            hour += 12;
        }
    }
    if (minute > 59 || second > 59) {
        return std::nullopt;
    }
    const long long ms = hour * MsPerHour + minute * MsPerMinute + second * MsPerSecond + millisecond;
    return static_cast<double>(ms) / static_cast<double>(MsPerDay);
}

std::string TimeToText(double dayFraction, const LocaleFacts& locale) {
    // Out-of-range input (and NaN) is clamped before rounding so llround never sees a value
    // it cannot represent.
    long long ms = 0;
    if (dayFraction >= 1.0) {
        ms = MsPerDay - 1;
    } else if (dayFraction > 0.0) {
        ms = std::clamp(std::llround(dayFraction * static_cast<double>(MsPerDay)), 0LL, MsPerDay - 1);
    }
    const int hour = static_cast<int>(ms / MsPerHour);
    const int minute = static_cast<int>(ms % MsPerHour / MsPerMinute);
    const int second = static_cast<int>(ms % MsPerMinute / MsPerSecond);
    const int millisecond = static_cast<int>(ms % MsPerSecond);

    const std::string_view format = locale.LongTimeFormat;
    const bool twelveHour = HasMarkerField(format);
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const auto writeField = [](std::string& out, int value, std::size_t run) {
        out += run >= 2 ? TwoDigits(value) : std::to_string(value);
    };

    std::string out;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        switch (c) {
            case '\'':
                if (pos + 1 < format.size() && format[pos + 1] == '\'') {
                    out += '\'';
                    pos += 2;
                } else {
                    pos = CopyQuoted(format, pos, out);
                }
                break;
            case 'h':
            case 'H':
            case 'm':
            case 's': {
                const std::size_t run = RunLength(format, pos, 2);
                int value = second;
                if (c == 'h') {
                    value = twelveHour ? hour12 : hour;
                } else if (c == 'H') {
                    value = hour;
                } else if (c == 'm') {
                    value = minute;
                }
                writeField(out, value, run);
                pos += run;
                break;
            }
            case 'z': {
                const std::size_t run = RunLength(format, pos, 3) >= 3 ? 3 : 1;
                out += run == 3 ? ThreeDigits(millisecond) : std::to_string(millisecond);
                pos += run;
                break;
            }
            case 'A':
            case 'a': {
                const std::string& markerText = hour < 12 ? locale.AmMarker : locale.PmMarker;
                for (const char m : markerText) {
                    out += c == 'A' ? ToUpperAscii(m) : ToLowerAscii(m);
                }
                ++pos;
                if (pos < format.size() && (format[pos] == 'P' || format[pos] == 'p')) {
                    ++pos;
                }
                break;
            }
            case 't':
                // The time zone is not shown, and neither are the blanks that set it apart.
                while (!out.empty() && IsBlank(out.back())) {
                    out.pop_back();
                }
                while (pos < format.size() && format[pos] == 't') {
                    ++pos;
                }
                if (out.empty()) {
                    while (pos < format.size() && IsBlank(format[pos])) {
                        ++pos;
                    }
                }
                break;
            default:
                out += c;
                ++pos;
                break;
        }
    }
    return out;
}

std::string ClockTimeText(double timeOfDay, const LocaleFacts& locale) {
    if (!std::isfinite(timeOfDay)) {
        return TimeToText(0.0, locale);
    }
    // fmod keeps the fraction within one day either side, so llround cannot overflow.
    long long seconds = std::llround(std::fmod(timeOfDay, 1.0) * static_cast<double>(SecondsPerDay));
    seconds %= SecondsPerDay;
    if (seconds < 0) {
        seconds += SecondsPerDay;
    }
    return TimeToText(static_cast<double>(seconds) / static_cast<double>(SecondsPerDay), locale);
}

std::string ClockMinutesText(double timeOfDay, const LocaleFacts& locale) {
    const long minutes = std::lround(WrapDay(timeOfDay) * 24.0 * 60.0) % (24 * 60);
    return FormatFloat("00", static_cast<double>(minutes / 60), locale) + locale.TimeSeparator +
           FormatFloat("00", static_cast<double>(minutes % 60), locale);
}

}  // namespace orvik
