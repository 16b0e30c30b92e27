// The colours of the radar picture in each of the palettes the user can choose under View >
// Palette: Day, the picture as it always was, and Dusk and Night for a darkened bridge, where
// a bright screen spoils the eyes of the watch. Dusk and Night keep the background dark, the
// rings dim and every mark and line in a dimmed hue; the targets' hues keep their order of
// lightness, lifted at the dark end, so they are still told apart.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/plot_state.h"
#include "platform/canvas.h"

namespace orvik {

struct PicturePalette {
    Color Background;  // the picture round the face, and behind the corner note
    Color Face;        // inside the bezel
    Color Lines;       // the bezel, the centre cross and the bearing ticks
    Color Text;        // the bearing labels, the target letters and the corner note
    Color Rings;       // the range rings
    // The current target's colours and the own ship's vector; by Day they are the state's own.
    Color Plot;
    Color RelLine;
    Color TrueVector;
    Color RelVector;
    Color OwnVector;
    std::array<Color, MaxTargets> Hues;  // every other target, by letter A to J
    // Amber, for a target that is closing (within the CPA limit, later than the TCPA limit): a
    // warning below the alarm's red. At night it is dimmed like the rest, yet still amber.
    Color Closing;
    // A danger's letter in the lit phase of the alarm's flashing: white on red by day, deep
    // red at night with its letter no brighter than the night's brightest.
    Color DangerLetterGround;
    Color DangerLetterText;
};

const PicturePalette& PaletteOf(PaletteKind kind);

// "Day", "Dusk", "Night": the names of the menu and of the remembered choice.
std::string_view PaletteName(PaletteKind kind);
std::optional<PaletteKind> PaletteFromName(std::string_view name);

inline constexpr std::array<PaletteKind, 3> AllPalettes{PaletteKind::Day, PaletteKind::Dusk,
                                                        PaletteKind::Night};

}  // namespace orvik
