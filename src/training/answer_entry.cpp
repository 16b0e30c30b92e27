/*
 * Reads a typed answer to a question about a figure and gives back either a value, a target letter
 * or a message saying why it was refused. ReadAnswer trims the text and lets the measure of the
 * figure choose the rule; units are optional and dropped before the number is read in the user's
 * locale. Aspects take a path of their own because they may name a side. Whether the answer is
 * right is not judged here, only whether it can be read.
 */
#include "training/answer_entry.h"

#include "platform/number_text.h"
#include "platform/text_chars.h"
#include "platform/time_text.h"

namespace orvik {

namespace {

// A string, not a char, because the sign can take more than one byte.
constexpr std::string_view DegreeSign = "\u00B0";

// Returns a view into the same characters, so the caller's text must stay alive. A text of blanks
// alone becomes empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Changes A to Z only and leaves other bytes alone, so the result does not depend on the locale
// and the degree sign still matches.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text starts with word in any letter case; if so, the word is taken off.
bool TakeWord(std::string_view& text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Only the text is lowered, so the word must be passed in lower case.
        if (Lower(text[i]) != word[i]) {
            return false;
        }
    }
    // The text is shortened only after the whole word has matched, so a failed try leaves it
    // intact for the next word.
    text.remove_prefix(word.size());
    return true;
}

// Takes a unit off the end of the text, in any letter case.
std::string_view WithoutUnit(std::string_view text, std::string_view unit) {
    text = Trimmed(text);
    // A missing unit is no error: the trimmed text goes on as it is, here and when the end does
    // not match.
    if (text.size() < unit.size()) {
        return text;
    }
    const std::string_view end = text.substr(text.size() - unit.size());
    for (std::size_t i = 0; i < unit.size(); ++i) {
        if (Lower(end[i]) != Lower(unit[i])) {
            return text;
        }
    }
    // Trimmed again because a blank may stand before the unit: "12 kn" leaves "12 ", then "12".
    return Trimmed(text.substr(0, text.size() - unit.size()));
}

AnswerEntry Refused(std::string message) {
    AnswerEntry entry;
    entry.Message = std::move(message);
    return entry;
}

AnswerEntry Number(double value) {
    AnswerEntry entry;
    entry.Value = value;
    return entry;
}

// Brings both ways of giving an aspect to one scale of 0 to 360, with green as the angle itself
// and red counted back from 360.
AnswerEntry ReadAspect(std::string_view text, const LocaleFacts& locale) {
    // The longer word first: "r" would take the start of "red".
    int side = 0;
    if (TakeWord(text, "red") || TakeWord(text, "r")) {
        side = -1;
    } else if (TakeWord(text, "green") || TakeWord(text, "g")) {
        side = 1;
    }
    const std::optional<double> value = TextToFloat(WithoutUnit(text, DegreeSign), locale);
    if (!value) {
        return Refused("An aspect is Red or Green and 0 to 180 degrees, as in Red 45");
    }
    // Without a side the number is taken as already on the full scale, so 315 means the same as
    // Red 45.
    if (side == 0) {
        if (*value < 0.0 || *value > 360.0) {
            return Refused("An aspect is Red or Green and 0 to 180 degrees, as in Red 45");
        }
        return Number(*value);
    }
    if (*value < 0.0 || *value > 180.0) {
        return Refused("An aspect is 0 to 180 degrees to red or to green");
    }
    // Red 45 becomes 360 - 45 = 315. Red 0 is kept at 0, as it would otherwise come out as 360.
    return Number(side > 0 || *value == 0.0 ? *value : 360.0 - *value);
}

}  // namespace

AnswerEntry ReadAnswer(FigureKind kind, std::string_view text, const LocaleFacts& locale) {
    text = Trimmed(text);
    if (text.empty()) {
        return Refused("No answer given");
    }
    switch (MeasureOf(kind)) {
        case FigureMeasure::Letter: {
            // Raises a small letter to its capital, so "b" gives B. Text of more than one
            // character gives 0, which the range test below refuses.
            const char c = text.size() == 1 ? static_cast<char>(Lower(text[0]) - 'a' + 'A') : 0;
            if (c < 'A' || c > 'J') {
                return Refused("A target is named by its letter, A to J");
            }
            AnswerEntry entry;
            entry.Letter = c;
            return entry;
        }
        case FigureMeasure::TimeOfDay: {
            const std::optional<double> time = TextToTime(text, locale);
            if (!time) {
                return Refused("Not a time of day");
            }
            return Number(*time);
        }
        case FigureMeasure::Angle: {
            if (kind == FigureKind::Aspect) {
                return ReadAspect(text, locale);
            }
            const std::optional<double> value = TextToFloat(WithoutUnit(text, DegreeSign), locale);
            if (!value) {
                return Refused("Not a number");
            }
            // Both 0 and 360 are taken and passed on as typed, not brought to one value.
            if (*value < 0.0 || *value > 360.0) {
                return Refused("A course is 0 to 360 degrees");
            }
            return Number(*value);
        }
        case FigureMeasure::Speed:
        case FigureMeasure::Distance: {
            const bool speed = MeasureOf(kind) == FigureMeasure::Speed;
            // The unit matches in any letter case, so "m" serves for "M".
            const std::optional<double> value = TextToFloat(WithoutUnit(text, speed ? "kn" : "M"), locale);
            if (!value) {
                return Refused("Not a number");
            }
            if (*value < 0.0) {
                return Refused(speed ? "A speed is 0 or more" : "A distance is 0 or more");
            }
            return Number(*value);
        }
        case FigureMeasure::Minutes: {
            // No range test follows: a negative number of minutes is taken as well.
            const std::optional<double> value = TextToFloat(WithoutUnit(text, "min"), locale);
            if (!value) {
                return Refused("Not a number");
            }
            return Number(*value);
        }
    }
    return Refused("Not a number");
}

}  // namespace orvik
