// The few character classes that reading typed numbers and times needs, in plain ASCII: the
// C library's classes follow the locale, which Qt switches under our feet.
#pragma once

namespace orvik {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace orvik
