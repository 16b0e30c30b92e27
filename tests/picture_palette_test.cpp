// The picture's palettes: Day is the colours of before, call for call; Dusk and Night are
// dark, with dim rings, and keep the targets apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/picture_palette.h"
#include "display/radar_face.h"
#include "display/target_colors.h"
#include "recording_canvas.h"
#include "test_support.h"

namespace orvik {
namespace {

using namespace test;

double Luminance(Color c) {
    return 0.2126 * c.R + 0.7152 * c.G + 0.0722 * c.B;
}

std::string Rgb(Color c) {
    return "rgb(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ")";
}

// Distance in RGB, 0 to 441.
double Apart(Color a, Color b) {
    return std::sqrt(std::pow(a.R - b.R, 2) + std::pow(a.G - b.G, 2) + std::pow(a.B - b.B, 2));
}

std::vector<Color> AllColors(const PicturePalette& p) {
    std::vector<Color> colors{p.Background, p.Face,    p.Lines,      p.Text,      p.Rings,
                              p.Plot,       p.RelLine, p.TrueVector, p.RelVector, p.OwnVector};
    colors.insert(colors.end(), p.Hues.begin(), p.Hues.end());
    return colors;
}

TEST(PicturePaletteTest, DayIsTheColoursOfBefore) {
    const PicturePalette& day = PaletteOf(PaletteKind::Day);
    EXPECT_EQ(day.Background, White);
    EXPECT_EQ(day.Face, White);
    EXPECT_EQ(day.Lines, Black);
    EXPECT_EQ(day.Text, Black);
    EXPECT_EQ(day.Rings, Silver);
    // The hues of the other targets, as they were written before there were palettes.
    const Color before[] = {{0, 114, 178},  {213, 94, 0},  {0, 158, 115},  {204, 121, 167}, {230, 159, 0},
                            {86, 180, 233}, {136, 34, 85}, {68, 170, 153}, {153, 153, 51},  {51, 34, 136}};
    for (int k = 0; k < MaxTargets; ++k) {
        EXPECT_EQ(TargetHue(static_cast<char>('A' + k)), before[k]);
        EXPECT_EQ(TargetHue(static_cast<char>('A' + k), PaletteKind::Day), before[k]);
    }
}

TEST(PicturePaletteTest, NamesReadBack) {
    for (PaletteKind kind : AllPalettes) {
        EXPECT_EQ(PaletteFromName(PaletteName(kind)), kind);
    }
    EXPECT_EQ(PaletteName(PaletteKind::Night), "Night");
    EXPECT_EQ(PaletteFromName("night"), std::nullopt);
    EXPECT_EQ(PaletteFromName(""), std::nullopt);
}

struct DarkCase {
    const char* name;
    PaletteKind kind;
    double brightest;  // no colour's luminance above this
};

class DarkPaletteTest : public testing::TestWithParam<DarkCase> {};

TEST_P(DarkPaletteTest, DarkGroundDimRingsAndMarksThatStandApart) {
    const PicturePalette& p = PaletteOf(GetParam().kind);
    for (Color c : AllColors(p)) {
        EXPECT_LE(Luminance(c), GetParam().brightest) << Rgb(c);
    }
    EXPECT_LT(Luminance(p.Background), 50.0);
    EXPECT_LT(Luminance(p.Face), 60.0);
    // The rings are seen, yet dimmer than any line or mark.
    EXPECT_GT(Luminance(p.Rings), Luminance(p.Face) + 20.0);
    for (Color c : {p.Lines, p.Text, p.Plot, p.RelLine, p.TrueVector, p.OwnVector}) {
        EXPECT_GT(Luminance(c), Luminance(p.Rings)) << Rgb(c);
    }
    // Every mark stands off the face, and no two targets share a colour.
    for (Color c : p.Hues) {
        EXPECT_GT(Luminance(c) - Luminance(p.Face), 20.0) << Rgb(c);
    }
    for (std::size_t i = 0; i < p.Hues.size(); ++i) {
        for (std::size_t j = i + 1; j < p.Hues.size(); ++j) {
            EXPECT_GT(Apart(p.Hues[i], p.Hues[j]), 25.0) << char('A' + i) << " and " << char('A' + j);
        }
    }
    // The lightness order of the day hues stays.
    const PicturePalette& day = PaletteOf(PaletteKind::Day);
    for (std::size_t i = 0; i < p.Hues.size(); ++i) {
        for (std::size_t j = 0; j < p.Hues.size(); ++j) {
            if (Luminance(day.Hues[i]) < Luminance(day.Hues[j]) - 1.0) {
                EXPECT_LT(Luminance(p.Hues[i]), Luminance(p.Hues[j]) + 1.0) << char('A' + i) << char('A' + j);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, DarkPaletteTest,
                         testing::Values(DarkCase{"Dusk", PaletteKind::Dusk, 220.0},
                                         DarkCase{"Night", PaletteKind::Night, 112.0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(PicturePaletteTest, TheNightPictureIsDrawnInTheNightColours) {
    PlotState state;
    SetStartValues(state);
    state.Palette = PaletteKind::Night;
    Solutions records;
    RecordingCanvas canvas;
    Redraw(state, records, canvas, LocaleFacts{}, 405, true);
    const PicturePalette& night = PaletteOf(PaletteKind::Night);
    ASSERT_GE(canvas.Calls.size(), 4u);
    EXPECT_EQ(canvas.Calls[0], Call(TextColor{night.Text}));
    EXPECT_EQ(canvas.Calls[1], Call(BrushColor{night.Face}));
    EXPECT_EQ(canvas.Calls[3], Call(PenColor{night.Lines}));
    EXPECT_NE(std::find(canvas.Calls.begin(), canvas.Calls.end(), Call(PenColor{night.Rings})),
              canvas.Calls.end());
    // The own ship's vector, last, in the night's own colour, not the day's navy.
    EXPECT_NE(std::find(canvas.Calls.begin(), canvas.Calls.end(), Call(PenColor{night.OwnVector})),
              canvas.Calls.end());
    for (const Call& call : canvas.Calls) {
        if (const auto* pen = std::get_if<PenColor>(&call)) {
            EXPECT_NE(pen->C, Navy);
            EXPECT_NE(pen->C, Black);
            EXPECT_NE(pen->C, Silver);
        }
    }
    // The state's own colours, start values of the plot, stay the day's.
    EXPECT_EQ(state.OwnVectorColor, Navy);
}

TEST(PicturePaletteTest, ThePaletteIsNotAStartValue) {
    PlotState state;
    state.Palette = PaletteKind::Dusk;
    SetStartValues(state);
    EXPECT_EQ(state.Palette, PaletteKind::Dusk);
}

// sRGB relative luminance, 0 to 1: each channel linearised, then weighted 0.2126, 0.7152, 0.0722.
double RelativeLuminance(Color c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.R) + 0.7152 * linear(c.G) + 0.0722 * linear(c.B);
}

// The hue in degrees of a colour whose red is its largest channel and blue its smallest.
double HueRedToGreen(Color c) {
    return 60.0 * (c.G - c.B) / static_cast<double>(c.R - c.B);
}

struct AmberCase {
    const char* name;
    PaletteKind kind;
    double lowestLuminance, highestLuminance;
};

class ClosingAmberTest : public testing::TestWithParam<AmberCase> {};

// Amber lies between orange (30 degrees) and yellow (60), near 45; a dim amber is still that hue.
TEST_P(ClosingAmberTest, ReadsAsAmberAtTheBrightnessOfItsPalette) {
    const Color amber = PaletteOf(GetParam().kind).Closing;
    ASSERT_GT(amber.R, amber.G) << Rgb(amber);
    ASSERT_GT(amber.G, amber.B) << Rgb(amber);
    EXPECT_NEAR(HueRedToGreen(amber), 45.0, 3.0) << Rgb(amber);
    EXPECT_GE(RelativeLuminance(amber), GetParam().lowestLuminance) << Rgb(amber);
    EXPECT_LE(RelativeLuminance(amber), GetParam().highestLuminance) << Rgb(amber);
    // Set apart from the alarm's red of the same palette.
    EXPECT_GT(Apart(amber, PaletteOf(GetParam().kind).Plot), 80.0) << Rgb(amber);
}

// Day amber (255, 191, 0): 0.2126 + 0.7152 * ((191/255 + 0.055) / 1.055)^2.4 = 0.2126 + 0.7152 *
// 0.521 = 0.585. Night holds it to 0.45 at most; its own colours stay under a Rec. 709 luma of
// 112, which for an amber of hue 45 is about 0.18.
INSTANTIATE_TEST_SUITE_P(Palettes, ClosingAmberTest,
                         testing::Values(AmberCase{"Day", PaletteKind::Day, 0.55, 0.62},
                                         AmberCase{"Dusk", PaletteKind::Dusk, 0.3, 0.5},
                                         AmberCase{"Night", PaletteKind::Night, 0.1, 0.45}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(PicturePaletteTest, TheNightAmberIsNoBrighterThanTheNight) {
    EXPECT_LE(Luminance(PaletteOf(PaletteKind::Night).Closing), 112.0);
    EXPECT_EQ(PaletteOf(PaletteKind::Day).Closing, (Color{255, 191, 0}));
}

}  // namespace
}  // namespace orvik
