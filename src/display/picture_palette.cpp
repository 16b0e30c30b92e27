#include "display/picture_palette.h"

namespace orvik {

namespace {

// Okabe and Ito's colours, then Tol's muted: apart for viewers with any common colour blindness.
constexpr std::array<Color, MaxTargets> DayHues{{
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

// Amber by day. Dusk scales it by the hues' rule; Night scales it down to the night's brightest,
// a luminance of 111, since amber is the lightest of its colours. Scaling keeps R : G, so the
// hue stays amber's (about 45 degrees) in every palette.
constexpr Color DayAmber{255, 191, 0};

constexpr PicturePalette Day{
    White, White, Black, Black, Silver, Red, Green, Black, Green, Navy, DayHues, DayAmber, Red, White,
};

// The face has the ground's colour, as by day and at night. The day hues scaled so that a hue of relative
// luminance L (0 to 255, Rec. 709 weights) has 50 + 0.6 L at dusk and 40 + 0.4 L at night: the lightness
// order stays, the dark hues (wine, indigo) are lifted off the dark face, the light ones brought down.
constexpr PicturePalette Dusk{
    {40, 44, 52},
    {40, 44, 52},
    {170, 174, 180},
    {200, 204, 210},
    {92, 98, 108},
    {230, 80, 70},
    {90, 190, 90},
    {210, 210, 200},
    {90, 190, 90},
    {130, 150, 235},
    {{
        {0, 129, 201},
        {222, 98, 0},
        {0, 160, 116},
        {194, 115, 159},
        {209, 144, 0},
        {78, 163, 211},
        {196, 49, 123},
        {64, 160, 144},
        {144, 144, 48},
        {87, 58, 233},
    }},
    {220, 165, 0},
    {170, 0, 0},
    {240, 170, 160},
};

// No colour of the night picture has a relative luminance above about 111 of 255: a nearly
// black ground, warm grey lines and text, rings just above the ground. The face has the
// ground's colour, as by day, so the bearing labels (written on the face's colour) sit on it
// without a box round them.
constexpr PicturePalette Night{
    {8, 9, 12},
    {8, 9, 12},
    {96, 96, 88},
    {110, 106, 96},
    {38, 40, 44},
    {176, 40, 32},
    {40, 128, 40},
    {112, 112, 104},
    {40, 128, 40},
    {80, 96, 176},
    {{
        {0, 94, 147},
        {161, 71, 0},
        {0, 115, 84},
        {139, 82, 114},
        {149, 103, 0},
        {55, 116, 150},
        {146, 37, 91},
        {46, 114, 103},
        {103, 103, 34},
        {66, 44, 175},
    }},
    {148, 111, 0},
    {150, 0, 0},
    {255, 70, 50},
};

}  // namespace

const PicturePalette& PaletteOf(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::Dusk:
            return Dusk;
        case PaletteKind::Night:
            return Night;
        case PaletteKind::Day:
            break;
    }
    return Day;
}

std::string_view PaletteName(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::Dusk:
            return "Dusk";
        case PaletteKind::Night:
            return "Night";
        case PaletteKind::Day:
            break;
    }
    return "Day";
}

std::optional<PaletteKind> PaletteFromName(std::string_view name) {
    for (PaletteKind kind : AllPalettes) {
        if (PaletteName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace orvik
