// The colours a target is drawn in. The current target keeps the display's own colours; every
// other one is drawn wholly in a hue of its letter, taken from palettes chosen to stay apart
// for viewers with any common kind of colour blindness (Okabe and Ito's, then Tol's muted).
#pragma once

#include "model/plot_state.h"
#include "platform/canvas.h"

namespace orvik {

struct TargetColors {
    Color Plot;
    Color RelLine;
    Color TrueVector;
    Color RelVector;
    Color OwnVector;
};

// The hue of a target letter 'A' to 'J', by day or in the palette given.
Color TargetHue(char letter);
Color TargetHue(char letter, PaletteKind palette);

// The current target's colours: by day the state's own, in a darker palette the palette's.
TargetColors CurrentColors(const PlotState& state);

// The colours of the target at index in the state's palette: the current target's colours for
// the current target, its hue for any other.
TargetColors ColorsOf(const PlotState& state, int index);

}  // namespace orvik
