// What the fuzz targets share: the three locales an input picks from with its first byte, and
// the report that stops the run when a property of a conversion does not hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/locale_facts.h"
#include "test_locales.h"

namespace orvik {

struct FuzzLocale {
    const char* Name;
    LocaleFacts Facts;
};

// The locales of the conversion tests: English US, German and the Finnish-like one.
inline const FuzzLocale& PickLocale(std::uint8_t selector) {
    static const FuzzLocale locales[] = {
        {"en_US", test::EnglishUs},
        {"de_DE", test::German},
        {"fi_FI", test::FinnishLike},
    };
    return locales[selector % 3];
}

// The text in double quotes with every byte outside printable ASCII as \xNN, so blanks, tabs
// and UTF-8 show exactly in a failure report.
inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out + "\"";
}

inline std::string DoubleText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a)", value, value);
    return buffer;
}

// Stops the run so that libFuzzer keeps the input; the message names the broken property.
[[noreturn]] inline void Fail(const char* property, const FuzzLocale& locale, const std::string& detail) {
    std::fprintf(stderr, "\nPROPERTY FAILED [%s]: %s\n  %s\n", locale.Name, property, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace orvik
