#include "display/target_colors.h"

#include <array>

namespace orvik {

namespace {

constexpr std::array<Color, MaxTargets> Hues{{
    {0, 114, 178},    // A blue
    {213, 94, 0},     // B vermilion
    {0, 158, 115},    // C bluish green
    {204, 121, 167},  // D reddish purple
    {230, 159, 0},    // E orange
    {86, 180, 233},   // F sky blue
    {136, 34, 85},    // G wine
    {68, 170, 153},   // H teal
    {153, 153, 51},   // I olive
    {51, 34, 136},    // J indigo
}};

}  // namespace

Color TargetHue(char letter) {
    const int k = letter - 'A';
    return k >= 0 && k < MaxTargets ? Hues[static_cast<std::size_t>(k)] : Black;
}

TargetColors ColorsOf(const PlotState& state, int index) {
    if (index == state.CurrentIndex) {
        return {state.PlotColor, state.RelLineColor, state.TrueVectorColor, state.RelVectorColor,
                state.OwnVectorColor};
    }
    const Color hue = TargetHue(state.Targets[static_cast<std::size_t>(index)].Letter);
    return {hue, hue, hue, hue, hue};
}

}  // namespace orvik
