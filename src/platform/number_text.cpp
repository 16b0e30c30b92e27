// Number text under the user's locale. Qt switches the C library's numeric locale, so the
// conversions here never use strtod, printf or iostreams: the text is rewritten into plain
// ASCII notation and handed to std::from_chars / std::to_chars, which ignore the locale.
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

#include "platform/text_chars.h"

namespace orvik {

namespace {

// Saturation bound for a decimal exponent read from text; far beyond any double.
constexpr long long ExponentLimit = 1'000'000'000LL;
// 15 significant digits: scientific notation with 14 digits after the point.
constexpr int SignificantDigits = 15;

std::string WithSeparator(std::string text, const std::string& separator) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// The value of a number that std::from_chars reported out of range is either below the
// smallest denormal (underflow) or above the largest double (overflow). The decimal order of
// magnitude of the first nonzero digit tells which.
bool IsUnderflow(const std::string& intDigits, const std::string& fracDigits, long long exponent) {
    const std::size_t firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string::npos) {
        return static_cast<long long>(intDigits.size() - firstInt) - 1 + exponent < 0;
    }
    const std::size_t firstFrac = fracDigits.find_first_not_of('0');
    if (firstFrac == std::string::npos) {
        return true;  // all zeros: a zero never overflows
    }
    return -static_cast<long long>(firstFrac) - 1 + exponent < 0;
}

}  // namespace

std::optional<double> TextToFloat(std::string_view text, const LocaleFacts& locale) {
    const std::string_view separator = locale.DecimalSeparator;
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && IsBlank(text[pos])) {
            ++pos;
        }
    };

    skipBlanks();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    std::string intDigits;
    std::string fracDigits;
    bool sawSeparator = false;
    while (pos < text.size()) {
        if (IsDigit(text[pos])) {
            (sawSeparator ? fracDigits : intDigits) += text[pos];
            ++pos;
        } else if (!sawSeparator && !separator.empty() && text.substr(pos).starts_with(separator)) {
            sawSeparator = true;
            pos += separator.size();
        } else {
            break;
        }
    }
    if (intDigits.empty() && fracDigits.empty()) {
        return std::nullopt;
    }

    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        if (pos >= text.size() || !IsDigit(text[pos])) {
            return std::nullopt;
        }
        while (pos < text.size() && IsDigit(text[pos])) {
            exponent = std::min(exponent * 10 + (text[pos] - '0'), ExponentLimit);
            ++pos;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    skipBlanks();
    if (pos != text.size()) {
        return std::nullopt;
    }

    // Plain ASCII notation without sign; the sign is applied afterwards so that an underflow
    // keeps it too.
    std::string ascii = intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) {
        ascii += '.';
        ascii += fracDigits;
    }
    ascii += 'e';
    ascii += std::to_string(exponent);

    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    if (end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        if (!IsUnderflow(intDigits, fracDigits, exponent)) {
            return std::nullopt;
        }
        magnitude = 0.0;
    } else if (error != std::errc() || !std::isfinite(magnitude)) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

std::string FloatToText(double value, const LocaleFacts& locale) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0.0) {
        return "0";  // also for -0.0: a zero carries no sign in the program's texts
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, SignificantDigits);
    return WithSeparator(std::string(buffer, result.ptr), locale.DecimalSeparator);
}

std::string FormatFloat(std::string_view pattern, double value, const LocaleFacts& locale) {
    // The numeric part is the first run of '0' and one '.'; a second point ends it and stays
    // literal. A pattern without any such run gets the number after its text.
    std::size_t start = pattern.find_first_of("0.");
    if (start == std::string_view::npos) {
        start = pattern.size();
    }
    std::size_t stop = start;
    int minIntDigits = 0;
    int decimals = 0;
    bool hasPoint = false;
    for (; stop < pattern.size(); ++stop) {
        if (pattern[stop] == '0') {
            ++(hasPoint ? decimals : minIntDigits);
        } else if (pattern[stop] == '.' && !hasPoint) {
            hasPoint = true;
        } else {
            break;
        }
    }
    const std::string_view prefix = pattern.substr(0, start);
    const std::string_view suffix = pattern.substr(stop);

    std::string number;
    bool negative = false;
    if (std::isnan(value)) {
        number = "NAN";
    } else if (std::isinf(value)) {
        number = value < 0 ? "-INF" : "INF";
    } else {
        // The magnitude as 15 significant digits d0 d1 ... d14 and a decimal exponent e: the
        // digit di stands for di * 10^(e - i).
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, SignificantDigits - 1);
        const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
        const std::size_t ePos = sci.find('e');
        std::string digits;
        for (std::size_t i = 0; i < ePos; ++i) {
            if (IsDigit(sci[i])) {
                digits += sci[i];
            }
        }
        int exponent = 0;
        const char* expBegin = sci.data() + ePos + 1;
        if (*expBegin == '+') {
            ++expBegin;
        }
        std::from_chars(expBegin, sci.data() + sci.size(), exponent);

        // Keep the digits down to 10^-decimals; the next digit decides the rounding, ties away
        // from zero. "scaled" is then the result in units of 10^-decimals.
        const long long keep = static_cast<long long>(exponent) + decimals + 1;
        std::string scaled;
        if (keep <= 0) {
            scaled.assign(1, (keep == 0 && digits[0] >= '5') ? '1' : '0');
        } else if (keep >= static_cast<long long>(digits.size())) {
            scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
        } else {
            scaled = digits.substr(0, static_cast<std::size_t>(keep));
            if (digits[static_cast<std::size_t>(keep)] >= '5') {
                std::size_t i = scaled.size();
                while (i > 0 && scaled[i - 1] == '9') {
                    scaled[--i] = '0';
                }
                if (i == 0) {
                    scaled.insert(scaled.begin(), '1');
                } else {
                    ++scaled[i - 1];
                }
            }
        }
        negative = std::signbit(value) && scaled.find_first_not_of('0') != std::string::npos;

        if (scaled.size() < static_cast<std::size_t>(decimals) + 1) {
            scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
        }
        std::string intPart = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
        const std::string fracPart = scaled.substr(intPart.size());
        const std::size_t firstNonZero = intPart.find_first_not_of('0');
        intPart = firstNonZero == std::string::npos ? "" : intPart.substr(firstNonZero);
        if (intPart.size() < static_cast<std::size_t>(minIntDigits)) {
            intPart.insert(0, static_cast<std::size_t>(minIntDigits) - intPart.size(), '0');
        }
        if (intPart.empty() && decimals == 0) {
            intPart.assign(1, '0');  // a number is never written as nothing
        }
        number = intPart;
        if (decimals > 0) {
            number += locale.DecimalSeparator;
            number += fracPart;
        }
    }

    std::string text;
    if (negative) {
        text += '-';
    }
    text += prefix;
    text += number;
    text += suffix;
    return text;
}

}  // namespace orvik
