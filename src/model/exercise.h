// An exercise: what a plotting run needs to be set up again later or elsewhere. The own ship,
// the display and vector settings, the CPA and TCPA limits, the solve mode and the targets
// with their observations, with a title and a note. It holds no results: a redraw computes
// them again. The exercise file (exercise_file.h) writes and reads this record; the mapping
// to and from the plot state is in exercise_state.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"

namespace orvik {

// The limits of the numeric settings, as the entry fields give them.
inline constexpr double ExerciseMinCpaNm = 0.1;
inline constexpr double ExerciseMaxCpaNm = 9.9;
inline constexpr double ExerciseMinTcpaMin = 1;
inline constexpr double ExerciseMaxTcpaMin = 99;
inline constexpr int ExerciseMinVectorMin = 1;
inline constexpr int ExerciseMaxVectorMin = 60;

// Everything but the targets, each with the value a new run starts with.
struct ExerciseSettings {
    double OwnCourseDeg = 0.0;  // own course over ground, 0 <= value < 360
    double OwnSpeedKn = 15.0;   // own speed over ground, 0 <= value <= MaxOwnSpeedKn
    int RangeNm = 6;            // display radius: one of the range list (entries.h)
    int RingsNm = 1;            // ring interval: one of the ring list (entries.h)
    bool RingsShown = true;     // the ring switch of the main window
    int VectorMin = 6;          // a vector shows the run of this many minutes, 1 to 60
    VectorMode Vectors = VectorMode::Both;
    double CpaLimitNm = 2.0;   // the CPA limit, nautical miles, 0.1 to 9.9
    double TcpaLimitMin = 30;  // the TCPA limit, minutes, 1 to 99
    SolveMode Solve = SolveMode::PlottedMarks;
    // The own ship's track when she changed course or speed during the plot: 2 to MaxOwnLegs
    // legs in time order (model/own_track.h), the last one OwnCourseDeg at OwnSpeedKn. Empty
    // when she held those throughout, as in every version 1 file.
    std::vector<OwnLeg> OwnTrack{};
    // The gyro error the bearings were being typed with, degrees, easterly positive; version 2.
    double GyroErrorDeg = 0.0;
    // The electronic bearing line and variable range marker when on; version 2.
    std::optional<double> EblDeg;
    std::optional<double> VrmNm;
    friend bool operator==(const ExerciseSettings&, const ExerciseSettings&) = default;
};

// One contact: its letter and its observations in order of entry.
struct ExerciseTarget {
    char Letter = 'A';                // 'A' to 'J'
    std::vector<TPlot> Observations;  // at most MaxPlots
    // The first observation the solution uses, an index into Observations: 0 uses them all,
    // Observations.size() none yet (the one fitted was removed).
    int FitFrom = 0;
    friend bool operator==(const ExerciseTarget&, const ExerciseTarget&) = default;
};

struct Exercise {
    std::string Title;  // UTF-8, may be empty
    std::string Note;   // UTF-8, may be empty, may hold line breaks
    ExerciseSettings Settings;
    // One to MaxTargets targets, each letter once, in any order (the plot state puts them in
    // the order of their letters; the file keeps the order it is given).
    std::vector<ExerciseTarget> Targets{ExerciseTarget{}};
    char Current = 'A';  // the letter of the current target
    friend bool operator==(const Exercise&, const Exercise&) = default;
};

// The first value of the exercise that breaks its limits, named by its place in the exercise
// file ("targets[1].observations[3].bearingDeg: 360 is outside 0 to under 360"), or an empty
// text when every value keeps them. The values are checked in the order the file holds
// them: settings, then targets in their order, then the current letter.
std::string ExerciseFault(const Exercise& exercise);

// The version of the file format that an exercise needs: 1 unless it holds what version 1
// cannot say (an own-ship track, a target fitted from an observation other than its first),
// so a file of a plot on one course still opens in a program that reads version 1 only.
int ExerciseVersionOf(const Exercise& exercise);

// The checks of single values that ExerciseFault and the file reader share: why the value
// breaks the limits of its field, or an empty text. `value` is as read, so a whole-number
// field can be given a fractional value and is told so.
std::string CourseFault(double courseDeg);     // also the bearing: 0 <= value < 360
std::string OwnSpeedFault(double speedKn);     // 0 <= value <= MaxOwnSpeedKn
std::string DistanceFault(double distanceNm);  // 0 <= value <= MaxPlotDistanceNm
std::string RangeFault(double rangeNm);        // one of the range list
std::string RingsFault(double ringsNm);        // one of the ring list
std::string VectorMinFault(double minutes);    // whole, 1 to 60
std::string CpaLimitFault(double cpaNm);       // 0.1 to 9.9
std::string TcpaLimitFault(double tcpaMin);    // 1 to 99
std::string TimeFault(double dayFraction);     // 0 <= value < 1
std::string LetterFault(char letter);          // 'A' to 'J'
std::string FitFromFault(double index);        // whole, 0 to MaxPlots (the count is checked apart)
std::string GyroErrorFault(double errorDeg);   // -MaxGyroErrorDeg to MaxGyroErrorDeg

// A number as the messages show it: the shortest text that reads back as the same double,
// with a point for decimals whatever the locale ("360", "0.1", "48.00000000000001").
std::string ShortestNumberText(double value);

}  // namespace orvik
