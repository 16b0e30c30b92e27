// The display and solution settings in words: the names of the solve and vector modes, and
// the note in the picture's corner that tells how the picture differs from the usual one.
#pragma once

#include <array>
#include <string>

#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

inline constexpr int DefaultVectorMin = 6;

// "plotted marks", "observations (exact)".
const char* SolveModeText(SolveMode mode);

// The names of each vector mode, in one place: as an exercise file writes it, as the corner
// note, the report and the plotting sheet write it, and as the Edit menu names a step to it.
struct VectorModeNames {
    VectorMode Mode;
    const char* FileName;  // "true", "relative", "both"
    const char* Text;      // "true", "relative", "true + relative"
    const char* StepName;  // "True vectors", "Relative vectors", "True and relative vectors"
};
inline constexpr std::array<VectorModeNames, 3> VectorModeTable{{
    {VectorMode::True, "true", "true", "True vectors"},
    {VectorMode::Relative, "relative", "relative", "Relative vectors"},
    {VectorMode::Both, "both", "true + relative", "True and relative vectors"},
}};
const VectorModeNames& NamesOf(VectorMode mode);

// "true", "relative", "true + relative".
const char* VectorModeText(VectorMode mode);

// The lines of the corner note, joined by '\n': "Vectors: true, 12 min" when the vector mode
// or time differ from the start values, "Solved from: observations (exact)" when the solve
// mode does. Empty when everything is as at the start, so the usual picture carries no note.
std::string CornerNote(const PlotState& state);
// The same, and when the own ship changed course or speed during the plot, the time of her
// last change, before which the plots are drawn hollow: "Own ship altered 10:06:00".
std::string CornerNote(const PlotState& state, const LocaleFacts& locale);

}  // namespace orvik
