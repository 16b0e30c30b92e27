// The names of the user's changes of the plot, as the Edit menu's Undo and Redo carry them:
// "Undo Add observation 10:06 to A". Clock times are the 24-hour clock of the bridge, whatever
// the language, so a name reads the same on every watch.
#pragma once

#include <string>

#include "model/plot_state.h"

namespace orvik {

// "10:06", or "10:06:30" when the time has seconds.
std::string ClockName(double dayFraction);
// "10:06:00": always to the second, rounded to the nearest.
std::string ClockToTheSecond(double dayFraction);

std::string AddObservationName(const TPlot& plot, char letter);     // "Add observation 10:06 to A"
std::string RemoveObservationName(const TPlot& plot, char letter);  // "Remove observation 10:06 from A"
std::string NewTargetName(char letter);                             // "New target B"
// "Delete target C", or "Clear target A" for the last target left, which keeps its letter.
std::string DeleteTargetName(char letter, bool lastTarget);
std::string OwnShipName(double courseDeg, double speedKn);  // "Own ship 045° 12.5 kn"
std::string RangeName(int rangeNm);                         // "Range 12 M"
std::string RingsName(int ringsNm);                         // "Rings every 2 M"
std::string RingSwitchName(bool shown);                     // "Show rings", "Hide rings"
std::string VectorTimeName(int minutes);                    // "Vectors of 6 min"
std::string VectorModeName(VectorMode mode);                // "True vectors", ...
std::string SolveModeName(SolveMode mode);                  // "Solve from plotted marks", ...
std::string LimitsName(double cpaNm, double tcpaMin);       // "Limits 2.0 M, 30.0 min"
std::string TitleAndNoteName();                             // "Title and note"

}  // namespace orvik
