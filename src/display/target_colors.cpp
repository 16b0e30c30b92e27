/*
 * Picks the colours a target is drawn in, with ColorsOf as the entry by index. The current target
 * takes its five colours from the state by day and from the palette otherwise; any other target
 * gets one hue, looked up by letter, for all five.
 */
#include "display/target_colors.h"

#include "display/picture_palette.h"

namespace orvik {

Color TargetHue(char letter) {
    return TargetHue(letter, PaletteKind::Day);
}

Color TargetHue(char letter, PaletteKind palette) {
    // Letters count from 'A' = 0; one outside the table gives black instead of an index past Hues.
    const int k = letter - 'A';
    return k >= 0 && k < MaxTargets ? PaletteOf(palette).Hues[static_cast<std::size_t>(k)] : Black;
}

TargetColors CurrentColors(const PlotState& state) {
    if (state.Palette == PaletteKind::Day) {
        return {state.PlotColor, state.RelLineColor, state.TrueVectorColor, state.RelVectorColor,
                state.OwnVectorColor};
    }
    const PicturePalette& palette = PaletteOf(state.Palette);
    return {palette.Plot, palette.RelLine, palette.TrueVector, palette.RelVector, palette.OwnVector};
}

TargetColors ColorsOf(const PlotState& state, int index) {
    if (index == state.CurrentIndex) {
        return CurrentColors(state);
    }
    const Color hue = TargetHue(state.Targets[static_cast<std::size_t>(index)].Letter, state.Palette);
    return {hue, hue, hue, hue, hue};
}

}  // namespace orvik
