// What the two dialogs make of typed text: the checks of an own-ship entry and of a target
// observation, with the messages they give, kept apart from the windows that show them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

inline constexpr const char* OwnNotANumber = "02. Not a real number";
inline constexpr const char* OwnRollingBack = "03. Input exceeds expected range -> Rolling back...";
inline constexpr const char* TargetNoMatch = "Input doesn`t match";
inline constexpr const char* TargetOutOfRange = "Input exceeds expected range";
inline constexpr const char* TargetTableFull = "Plot table is full";
inline constexpr const char* RangeNoMatch = "01. Input doesn` match";
inline constexpr const char* TargetsFull = "Ten targets are held; delete one to add another";

inline constexpr double MaxOwnSpeedKn = 50.0;
inline constexpr double MaxPlotDistanceNm = 48.0;

// The box of an entry that the user is sent back to when it is refused.
enum class OwnBox { Course, Speed };
enum class ObservationBox { Time, Azimuth, Distance };

struct OwnShipEntry {
    std::vector<std::string> Messages;  // shown in this order
    OwnBox Refused = OwnBox::Course;    // the first box at fault, when refused
    bool Accepted = false;              // both values converted and in range: store them
    bool RolledBack = false;            // a value was out of range: show the held values again
    double Course = 0.0;                // degrees, as read; stored only when accepted
    double Speed = 0.0;                 // knots, as read; stored only when accepted
};

// Checks a typed own course and speed. A refused entry changes nothing; the messages follow
// the order of the checks: a text that is not a number first, then a value out of range.
OwnShipEntry CheckOwnShip(std::string_view courseText, std::string_view speedText, const LocaleFacts& locale);

struct ObservationEntry {
    std::optional<TPlot> Plot;                      // the observation, when accepted
    std::string Message;                            // why not, otherwise
    ObservationBox Refused = ObservationBox::Time;  // the first box at fault, when refused
};

// Reads a typed observation: time, azimuth and distance all converted before any range test.
ObservationEntry ReadObservation(std::string_view timeText, std::string_view azimuthText,
                                 std::string_view distanceText, const LocaleFacts& locale);

// The line of the observation list, e.g. "14:05:00 - 045.50°  - 03.20".
std::string ObservationLine(const TPlot& plot, const LocaleFacts& locale);

// Why a second observation at a time the target holds is refused: two plots at one time give
// no motion. "Target A already has an observation at 12:00:00".
std::string SameTimeRefusal(char letter, double time);
// Why an observation was not taken into a target whose observations it would spread over more
// than LongestRunHours: the times carry no date, so the order would be a guess.
std::string LongRunRefusal(char letter, double time, double firstTime);

// The texts of the range and ring-interval lists, in list order: "1 M", "3 M", ...
std::vector<std::string> RangeChoiceTexts();
std::vector<std::string> RingChoiceTexts();
// The list text of a distance in whole nautical miles: 6 -> "6 M".
std::string MilesText(int nm);

// The range or ring interval that a list text names ("6 M"), or nothing when none matches.
std::optional<int> RangeFromText(std::string_view text);
std::optional<int> RingsFromText(std::string_view text);

}  // namespace orvik
