/*
 * Reads typed bearings and gyro errors, makes bearings true, and turns true bearings back into
 * typed or relative ones. The readers look at the last letter, cut it off when it is a mark, and
 * hand the rest to TextToFloat or ReadObservation. A relative bearing is then joined with the own
 * course that OwnLegAt gives for its time, any other with the gyro error, and NormalDeg brings the
 * sum into range. Refusals come back in the returned struct, not as exceptions from these readers,
 * so its figures count only once it is accepted.
 */
#include "model/typed_bearing.h"

#include <cmath>

#include "model/own_track.h"
#include "platform/number_text.h"
#include "platform/time_text.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The text without blanks at its end.
std::string_view TrimmedEnd(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The last character before any trailing blanks, in upper case, or 0 for a blank text.
char LastLetter(std::string_view text) {
    const std::string_view trimmed = TrimmedEnd(text);
    if (trimmed.empty()) {
        return 0;
    }
    const char c = trimmed.back();
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// Without a mark the view is left as it was, trailing blanks included. With one, only that letter
// and the blanks after it go: "45.5 r " becomes "45.5 ", the inner blank left for the number
// reader.
bool TakeRelativeMark(std::string_view& text) {
    if (LastLetter(text) != 'R') {
        return false;
    }
    text = TrimmedEnd(text);
    text.remove_suffix(1);
    return true;
}

std::string RelativeBearingText(double relativeDeg, const char* pattern, const LocaleFacts& locale) {
    return "R " + FormatFloat(pattern, relativeDeg, locale);
}

TypedBearing ReadBearingText(std::string_view text, const LocaleFacts& locale) {
    TypedBearing bearing;
    std::string_view number = text;
    bearing.Relative = TakeRelativeMark(number);
    const std::optional<double> deg = TextToFloat(number, locale);
    if (!deg) {
        bearing.Kind = TypedKind::NotANumber;
        return bearing;
    }
    // Negated so that NaN is refused too. 360 is out of range and is not taken as 0.
    if (!(*deg >= 0.0 && *deg < 360.0)) {
        bearing.Kind = TypedKind::OutOfRange;
        return bearing;
    }
    bearing.Deg = *deg;
    bearing.Kind = TypedKind::Accepted;
    return bearing;
}

TypedGyroError ReadGyroErrorText(std::string_view text, const LocaleFacts& locale) {
    TypedGyroError error;
    const char side = LastLetter(text);
    std::string_view number = text;
    // The side is remembered in its own variable because the letter has to leave the text before
    // the number is read; any other letter stays in and is left to TextToFloat.
    if (side == 'E' || side == 'W') {
        number = TrimmedEnd(text);
        number.remove_suffix(1);
    }
    // The side says which way: a sign as well would say it twice, perhaps each a different way.
    const std::string_view trimmed = TrimmedEnd(number);
    const std::size_t start = trimmed.find_first_not_of(" \t");
    // Refused before the number is read, so "-1.5 W" is NotANumber and cannot turn into an
    // easterly error through a double negation.
    if (start != std::string_view::npos && (trimmed[start] == '+' || trimmed[start] == '-')) {
        error.Kind = TypedKind::NotANumber;
        return error;
    }
    const std::optional<double> deg = TextToFloat(number, locale);
    if (!deg) {
        error.Kind = TypedKind::NotANumber;
        return error;
    }
    // The limit itself passes: "10 E" is taken, "10.1 E" is not. This test comes before the one
    // for a side, so a bare "15" is reported as OutOfRange and a bare "5" as NoSide.
    if (*deg > MaxGyroErrorDeg) {
        error.Kind = TypedKind::OutOfRange;
        return error;
    }
    if (side != 'E' && side != 'W' && *deg != 0.0) {
        error.Kind = TypedKind::NoSide;
        return error;
    }
    // "0 W" negates to -0.0, and adding 0.0 makes that a plain zero; other figures are unchanged
    // by it.
    error.Deg = (side == 'W' ? -*deg : *deg) + 0.0;  // no negative zero
    error.Kind = TypedKind::Accepted;
    return error;
}

std::string GyroErrorText(double errorDeg, const LocaleFacts& locale) {
    const std::string figure = FormatFloat("0.0", std::abs(errorDeg), locale);
    // Compared as formatted text, so an error that rounds to zero, such as 0.04, is shown without
    // a side instead of as "0.0 E".
    if (figure == FormatFloat("0.0", 0.0, locale)) {
        return figure;
    }
    return figure + (errorDeg > 0.0 ? " E" : " W");
}

double TrueFromGyro(double gyroDeg, double gyroErrorDeg) {
    return NormalDeg(gyroDeg + gyroErrorDeg);
}

double TrueFromRelative(double relativeDeg, double ownCourseDeg) {
    return NormalDeg(relativeDeg + ownCourseDeg);
}

double TrueBearingAt(const PlotState& state, const TypedBearing& bearing, double time, double gyroErrorDeg) {
    if (bearing.Relative) {
        return TrueFromRelative(bearing.Deg, OwnLegAt(state, time).CourseDeg);
    }
    return TrueFromGyro(bearing.Deg, gyroErrorDeg);
}

double TypedFromTrue(const PlotState& state, double trueDeg, double time, bool allRelative) {
    if (allRelative) {
        return RelativeBearingAt(state, trueDeg, time);
    }
    // The reverse of TrueFromGyro: with an error of 1.5 E, true 1.0 gives -0.5, typed as 359.5,
    // and adding 1.5 again leads back to 1.0.
    return NormalDeg(trueDeg - state.GyroErrorDeg);
}

// The gyro error is checked first and the first refusal returns, so with both boxes wrong only the
// gyro error is reported. Refused starts as GyroError and needs setting only for the time.
OwnChangeEntry ReadOwnChange(std::string_view gyroErrorText, std::optional<std::string_view> fromTimeText,
                             const LocaleFacts& locale) {
    OwnChangeEntry entry;
    const TypedGyroError gyro = ReadGyroErrorText(gyroErrorText, locale);
    switch (gyro.Kind) {
        case TypedKind::Accepted:
            break;
        case TypedKind::OutOfRange:
            entry.Message = "A gyro error of more than " + FormatFloat("0", MaxGyroErrorDeg, locale) +
                            "\u00B0 is a fault of the compass, not a figure to plot with";
            return entry;
        default:
            entry.Message = "Type the gyro error with its side, such as 1.5 E or 2 W";
            return entry;
    }
    entry.GyroErrorDeg = gyro.Deg;
    // No text at all means no time is asked for, and the entry is accepted with FromTime empty; a
    // text that cannot be read as a time is refused.
    if (fromTimeText) {
        entry.FromTime = TextToTime(*fromTimeText, locale);
        if (!entry.FromTime) {
            entry.Message = "Type the time the own ship changed course or speed, as the observations' times";
            entry.Refused = OwnChangeBox::FromTime;
            return entry;
        }
    }
    entry.Accepted = true;
    return entry;
}

std::optional<double> LatestObservationTime(const PlotState& state) {
    std::optional<double> latest;
    for (const Target& target : state.Targets) {
        // PlotCount says how many entries of Plots are read, so a target with none adds nothing
        // and the result stays empty if no target has any.
        for (int k = 0; k < target.PlotCount; ++k) {
            const double time = target.Plots[static_cast<std::size_t>(k)].Time;
            // Among times of one watch: the latest is the one the others lie before.
            if (!latest || DaysAfter(*latest, time) > 0.0) {
                latest = time;
            }
        }
    }
    return latest;
}

ObservationEntry ReadObservationAt(const PlotState& state, std::string_view timeText,
                                   std::string_view bearingText, std::string_view distanceText,
                                   const LocaleFacts& locale, bool allRelative) {
    std::string_view bare = bearingText;
    // The R has to come off before ReadObservation, which is given the bare figure.
    const bool markedRelative = TakeRelativeMark(bare);
    ObservationEntry entry = ReadObservation(timeText, bare, distanceText, locale);
    if (entry.Plot) {
        TypedBearing typed;
        typed.Kind = TypedKind::Accepted;
        typed.Deg = entry.Plot->Azimuth;
        typed.Relative = markedRelative || allRelative;
        // Until here Azimuth holds the figure as typed, so it must be converted just once. With
        // own course 350, "045R" gives 395, stored as 35. The course is looked up at the
        // observation's own time, so a later alteration of course does not shift it.
        entry.Plot->Azimuth = TrueBearingAt(state, typed, entry.Plot->Time, state.GyroErrorDeg);
    }
    return entry;
}

double RelativeBearingAt(const PlotState& state, double trueDeg, double time) {
    // With own course 350 a true bearing of 10 gives -340, brought to 20 from the bow.
    return NormalDeg(trueDeg - OwnLegAt(state, time).CourseDeg);
}

double RelativeBearingOf(const PlotState& state, const TPlot& plot) {
    return RelativeBearingAt(state, plot.Azimuth, plot.Time);
}

std::string ObservationLineWithRelative(const PlotState& state, const TPlot& plot,
                                        const LocaleFacts& locale) {
    return ObservationLine(plot, locale) + "  " +
           RelativeBearingText(RelativeBearingOf(state, plot), "000.00\u00B0", locale);
}

}  // namespace orvik
