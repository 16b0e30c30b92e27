/*
 * Turns typed text into checked values, and gives back either the values or the message to show
 * and the box to return to. Texts are converted first and tested against their limits afterwards;
 * nothing is stored here, the caller gets a record and acts on it. The range and ring lists are
 * offered and looked up from the same arrays, so a text that a list offers is one its lookup
 * accepts.
 */
#include "model/entries.h"

#include <array>

#include "model/change_names.h"
#include "platform/number_text.h"
#include "platform/time_text.h"

namespace orvik {

namespace {

// Texts and Lookup take arrays of exactly 7, so a list that grows alone no longer fits their
// parameter.
constexpr std::array<int, 7> RangeChoices{1, 3, 6, 9, 12, 24, 48};
constexpr std::array<int, 7> RingChoices{1, 2, 3, 6, 9, 12, 24};

std::vector<std::string> Texts(const std::array<int, 7>& choices) {
    std::vector<std::string> texts;
    for (int nm : choices) {
        texts.push_back(MilesText(nm));
    }
    return texts;
}

// The first choice whose text matches exactly, letter case and blanks included.
std::optional<int> Lookup(const std::array<int, 7>& choices, std::string_view text) {
    for (int nm : choices) {
        // Compares with the text MilesText makes and parses nothing: "6 M" gives 6, while "6" and
        // "06 M" give nothing.
        if (MilesText(nm) == text) {
            return nm;
        }
    }
    return std::nullopt;
}

}  // namespace

OwnShipEntry CheckOwnShip(std::string_view courseText, std::string_view speedText,
                          const LocaleFacts& locale) {
    OwnShipEntry entry;
    // The speed is read first; a speed that does not convert ends the reading there, so the
    // course is then neither read nor tested.
    const std::optional<double> speed = TextToFloat(speedText, locale);
    const std::optional<double> course = speed ? TextToFloat(courseText, locale) : std::nullopt;
    bool speedOut = false;
    bool courseOut = false;
    if (speed) {
        speedOut = *speed < 0.0 || *speed > MaxOwnSpeedKn;
        entry.Speed = *speed;
    }
    if (course) {
        courseOut = *course < 0.0 || *course >= 360.0;
        entry.Course = *course;
    }
    // One message covers either text. With speed 60 and course abc the range message follows it,
    // since the speed was still tested and 60 is above 50.
    if (!speed || !course) {
        entry.Messages.emplace_back(OwnNotANumber);
    }
    // The course wins when both values are out of range. A speed that did not convert leaves the
    // course unread and gives Speed. An accepted entry also ends with Speed, so Refused has a
    // meaning only when Accepted is false.
    entry.Refused = (!course && speed) || (course && courseOut) ? OwnBox::Course : OwnBox::Speed;
    if (speedOut || courseOut) {
        entry.Messages.emplace_back(OwnRollingBack);
        entry.RolledBack = true;
    }
    entry.Accepted = entry.Messages.empty();
    return entry;
}

ObservationEntry ReadObservation(std::string_view timeText, std::string_view azimuthText,
                                 std::string_view distanceText, const LocaleFacts& locale) {
    const std::optional<double> time = TextToTime(timeText, locale);
    const std::optional<double> azimuth = time ? TextToFloat(azimuthText, locale) : std::nullopt;
    const std::optional<double> distance = azimuth ? TextToFloat(distanceText, locale) : std::nullopt;
    // A failed conversion leaves those after it empty, so testing the distance alone covers all
    // three texts, and the first empty value names the box.
    if (!distance) {
        return {std::nullopt, TargetNoMatch,
                !time      ? ObservationBox::Time
                : !azimuth ? ObservationBox::Azimuth
                           : ObservationBox::Distance};
    }
    if (*azimuth < 0.0 || *azimuth >= 360.0) {
        return {std::nullopt, TargetOutOfRange, ObservationBox::Azimuth};
    }
    if (*distance < 0.0 || *distance > MaxPlotDistanceNm) {
        return {std::nullopt, TargetOutOfRange, ObservationBox::Distance};
    }
    return {TPlot{*time, *azimuth, *distance}, {}};
}

std::string ObservationLine(const TPlot& plot, const LocaleFacts& locale) {
    return TimeToText(plot.Time, locale) + " - " + FormatFloat("000.00\u00B0", plot.Azimuth, locale) +
           "  - " + FormatFloat("00.00", plot.Distance, locale);
}

std::vector<std::string> RangeChoiceTexts() {
    return Texts(RangeChoices);
}

std::vector<std::string> RingChoiceTexts() {
    return Texts(RingChoices);
}

std::string MilesText(int nm) {
    return std::to_string(nm) + " M";
}

std::optional<int> RangeFromText(std::string_view text) {
    return Lookup(RangeChoices, text);
}

std::optional<int> RingsFromText(std::string_view text) {
    return Lookup(RingChoices, text);
}

std::string LongRunRefusal(char letter, double time, double firstTime) {
    return "The observation at " + ClockToTheSecond(time) + " lies more than 12 hours from target " + letter +
           "'s first, at " + ClockToTheSecond(firstTime) + ": a plot covers at most 12 hours";
}

std::string SameTimeRefusal(char letter, double time) {
    return std::string("Target ") + letter + " already has an observation at " + ClockToTheSecond(time);
}

}  // namespace orvik
