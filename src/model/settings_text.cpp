/*
 * Puts the plot's settings into words, chiefly for the corner note. The longer CornerNote builds
 * on the shorter one, and a line adds a newline before itself only when text already stands, so
 * the note neither starts nor ends with a break.
 */
#include "model/settings_text.h"

#include "model/own_track.h"
#include "platform/time_text.h"

namespace orvik {

const char* SolveModeText(SolveMode mode) {
    switch (mode) {
        case SolveMode::Observations:
            return "observations (exact)";
        case SolveMode::PlottedMarks:
            break;
    }
    return "plotted marks";
}

const VectorModeNames& NamesOf(VectorMode mode) {
    for (const VectorModeNames& names : VectorModeTable) {
        if (names.Mode == mode) {
            return names;
        }
    }
    // A mode without a row gets the last one, so the returned reference is valid for any value.
    return VectorModeTable.back();
}

const char* VectorModeText(VectorMode mode) {
    return NamesOf(mode).Text;
}

std::string CornerNote(const PlotState& state) {
    std::string note;
    // Either difference writes both figures: Both with 12 minutes gives "Vectors: true + relative,
    // 12 min".
    if (state.Vectors != VectorMode::Both || state.VectorMin != DefaultVectorMin) {
        note = std::string("Vectors: ") + VectorModeText(state.Vectors) + ", " +
               std::to_string(state.VectorMin) + " min";
    }
    if (state.Solve != SolveMode::PlottedMarks) {
        if (!note.empty()) {
            note += '\n';
        }
        note += std::string("Solved from: ") + SolveModeText(state.Solve);
    }
    return note;
}

std::string CornerNote(const PlotState& state, const LocaleFacts& locale) {
    std::string note = CornerNote(state);
    if (!HeldOneLeg(state)) {
        if (!note.empty()) {
            note += '\n';
        }
        note += "Own ship altered " + TimeToText(OwnLegs(state).back().FromTime, locale);
    }
    return note;
}

}  // namespace orvik
