// View > Palette: Day is the picture and the windows exactly as they always were, Night keeps
// every pixel of the picture below a luminance limit, the palette reaches every window and
// dialog, and the choice is kept for the next run without touching the plot's start values.
#include <QActionGroup>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <algorithm>

#include "display/picture_palette.h"
#include "display/target_colors.h"
#include "ui/app_palette.h"
#include "ui/network_dialog.h"
#include "ui/palette_menu.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::WindowTest;

// Relative luminance (Rec. 709 weights) of a pixel, 0 to 255.
double Luminance(QRgb p) {
    return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
}

double BrightestPixel(const QImage& image) {
    double brightest = 0.0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            brightest = std::max(brightest, Luminance(row[x]));
        }
    }
    return brightest;
}

// Measured: the brightest thing of the night picture is the grey of the current target's true
// vector, 111.6 of 255, about 44 per cent of white; text blends towards the background.
constexpr double NightLuminanceLimit = 112.0;

class PaletteTest : public WindowTest {
protected:
    PaletteTest() {
        // The choice goes to a test folder, never to the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
    }
    void SetUp() override { ShowMainAt(1000, 700); }
    void TearDown() override {
        Main().SetPalette(PaletteKind::Day);
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvik"),
                  QStringLiteral("Orvik"))
            .clear();
    }

    // A closing from ahead at 5 M and 4 M, B crossing from the port bow, current.
    void EnterTwoTargets() {
        WindowTest::EnterTwoTargets("5", "4");
        QApplication::processEvents();
    }
};

TEST_F(PaletteTest, DayIsPixelForPixelThePictureAndTheWindowsOfBefore) {
    EnterTwoTargets();
    EXPECT_TRUE(InMain().Palette1->PaletteDay1->isChecked());
    const QImage picture = Picture();
    const QImage window = Main().grab().toImage();
    const QImage own = Own().grab().toImage();
    const QImage target = Target().grab().toImage();

    InMain().Palette1->PaletteNight1->trigger();
    ASSERT_NE(Picture(), picture);
    InMain().Palette1->PaletteDusk1->trigger();
    InMain().Palette1->PaletteDay1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(Main().grab().toImage(), window);
    EXPECT_EQ(Own().grab().toImage(), own);
    EXPECT_EQ(Target().grab().toImage(), target);
    // By day the picture is the white of before, round the face and inside it.
    EXPECT_EQ(picture.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(picture.width() / 2 + 20, picture.height() / 2 + 60), qRgb(255, 255, 255));
}

TEST_F(PaletteTest, NoPixelOfTheNightPictureIsBrighterThanTheLimit) {
    EnterTwoTargets();
    // The limit means something: by day the picture is white.
    EXPECT_GT(BrightestPixel(Picture()), 254.9);
    InMain().Palette1->PaletteNight1->trigger();
    EXPECT_EQ(State().Palette, PaletteKind::Night);
    const QImage night = Picture();
    EXPECT_LE(BrightestPixel(night), NightLuminanceLimit);
    // A dark picture, not an empty one: dark round the face and inside it, and the marks there.
    const Color ground = PaletteOf(PaletteKind::Night).Background;
    EXPECT_EQ(night.pixel(2, 2), qRgb(ground.R, ground.G, ground.B));
    const Color face = PaletteOf(PaletteKind::Night).Face;
    EXPECT_EQ(night.pixel(night.width() / 2 + 20, night.height() / 2 + 60), qRgb(face.R, face.G, face.B));
    const Color rings = PaletteOf(PaletteKind::Night).Rings;
    const Color otherTarget = TargetHue('A', PaletteKind::Night);
    int ringPixels = 0;
    int targetAPixels = 0;
    for (int y = 0; y < night.height(); ++y) {
        for (int x = 0; x < night.width(); ++x) {
            const QRgb p = night.pixel(x, y);
            ringPixels += p == qRgb(rings.R, rings.G, rings.B);
            targetAPixels += p == qRgb(otherTarget.R, otherTarget.G, otherTarget.B);
        }
    }
    EXPECT_GT(ringPixels, 1000);
    EXPECT_GT(targetAPixels, 20);
}

TEST_F(PaletteTest, DuskAndNightReachEveryWindowAndDialogAndTheTable) {
    EnterTwoTargets();
    for (PaletteKind kind : {PaletteKind::Dusk, PaletteKind::Night}) {
        Main().SetPalette(kind);
        const QColor window = WindowPalette(kind).color(QPalette::Window);
        SCOPED_TRACE(std::string(PaletteName(kind)));
        EXPECT_LT(window.lightness(), 64);
        for (QWidget* w : std::initializer_list<QWidget*>{&Main(), &Own(), &Target(), Main().NetworkDialog(),
                                                          InMain().LTargets, windows.AboutBox.get()}) {
            EXPECT_EQ(w->palette().color(QPalette::Window), window) << w->objectName().toStdString();
        }
        EXPECT_EQ(InOwn().Ecog->palette().color(QPalette::Base), WindowPalette(kind).color(QPalette::Base));
        // The table's letters in the palette's hues.
        const QColor letterColour =
            InMain().LTargets->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color();
        const Color hue = TargetHue('A', kind);
        EXPECT_EQ(letterColour, QColor(hue.R, hue.G, hue.B));
    }
}

TEST_F(PaletteTest, TheChoiceIsKeptForTheNextRunWhichStartsFromTheStartValues) {
    const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvik"),
                                   QStringLiteral("Orvik"))
                             .fileName();
    ASSERT_TRUE(file.contains(QStringLiteral("qttest"))) << file.toStdString();
    EXPECT_EQ(RememberedPalette(), PaletteKind::Day);
    EnterTwoTargets();
    InMain().Palette1->PaletteNight1->trigger();
    EXPECT_EQ(RememberedPalette(), PaletteKind::Night);

    // The next run, as start-up makes it.
    AppWindows next;
    next.CreateMain(messages, FactsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    next.MainF->SetPalette(RememberedPalette());
    EXPECT_TRUE(test::ControlsOf(*next.MainF).Palette1->PaletteNight1->isChecked());
    PlotState start;
    SetStartValues(start);
    const PlotState& state = next.MainF->State();
    EXPECT_EQ(state.Palette, PaletteKind::Night);
    EXPECT_EQ(state.RangeNM, start.RangeNM);
    EXPECT_EQ(state.RingsNM, start.RingsNM);
    EXPECT_EQ(state.OwnCOG, start.OwnCOG);
    EXPECT_EQ(state.OwnSOG, start.OwnSOG);
    EXPECT_EQ(state.PlotColor, start.PlotColor);
    EXPECT_EQ(state.TrueVectorColor, start.TrueVectorColor);
    ASSERT_EQ(state.Targets.size(), 1u);
    EXPECT_EQ(state.Targets[0].PlotCount, 0);

    InMain().Palette1->PaletteDusk1->trigger();
    EXPECT_EQ(RememberedPalette(), PaletteKind::Dusk);
}

}  // namespace
}  // namespace orvik
