// Numbers to text and back under the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale_facts.h"

namespace orvik {

// Decimal notation with the locale's decimal separator, an optional sign and exponent, and
// blanks around it. Anything else fails, and so does a value too large for a double: the
// result is always finite.
std::optional<double> TextToFloat(std::string_view text, const LocaleFacts& locale);

// The general format: the shortest form with up to 15 significant digits (0, 15, 12.5).
std::string FloatToText(double value, const LocaleFacts& locale);

// Text by a pattern such as "000.0°" or "00.0 KN": each 0 a digit position, at least that
// many integer digits and exactly that many decimals, the point standing for the locale's
// decimal separator, every other character literal. The value is rounded as written with 15
// significant digits, ties away from zero; a negative value that does not round to zero gets
// a minus sign in front.
std::string FormatFloat(std::string_view pattern, double value, const LocaleFacts& locale);

}  // namespace orvik
