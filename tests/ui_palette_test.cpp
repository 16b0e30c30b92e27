// View > Palette: Day is the picture and the windows exactly as they always were, Night keeps
// every pixel of the picture below a luminance limit, the palette reaches every window and
// dialog, and the choice is kept for the next run without touching the plot's start values.
#include <QActionGroup>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <algorithm>

#include "display/picture_palette.h"
#include "display/target_colors.h"
#include "ui/alarm_line.h"
#include "ui/app_palette.h"
#include "ui/network_dialog.h"
#include "ui/palette_menu.h"
#include "ui/trial_dialog.h"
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
    // A raised alarm lights the dangerous letter every half second; acknowledged, it stands
    // still, so two grabs of the same state are the same pixels however slow the machine.
    InMain().AlarmLine->Acknowledge1->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(InMain().AlarmLine->LitLetters().empty());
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

// Under Night nothing on the screen is brighter than the night picture's brightest: not the
// alarm line raised or acknowledged, not a dangerous row plain or selected, not the report or
// the trial. The brightest is measured over every window the program shows.
TEST_F(PaletteTest, NoPixelOfAnyNightWindowIsBrighterThanTheLimit) {
    InMain().Palette1->PaletteNight1->trigger();
    // Target A closes from dead ahead, 4 M off at 12:06: CPA 0 in 24 minutes, a danger.
    Main().BTargetClick();
    AddObservation("12:00", "0", "5");
    AddObservation("12:06", "0", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    TAlarmLine& alarm = *InMain().AlarmLine;
    ASSERT_TRUE(alarm.isVisible());
    InMain().View1->PlotReport1->trigger();
    InMain().TrialManoeuvre1->trigger();
    // Qt draws the text cursor of a box inverting what lies under it, light on the dark ground:
    // that one-pixel bar is left out of the measure.
    const auto brightest = [&] {
        double most = 0.0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                QImage shot = w->grab().toImage();
                if (auto* box = qobject_cast<QLineEdit*>(w->focusWidget())) {
                    const QRect bar =
                        box->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-2, -2, 2, 2);
                    QPainter(&shot).fillRect(bar.translated(box->mapTo(w, QPoint(0, 0))), Qt::black);
                }
                most = std::max(most, BrightestPixel(shot));
            }
        }
        return most;
    };
    // The lit phase of the flashing and the dark one, the row chosen and not.
    for (int phase = 0; phase < 2; ++phase) {
        alarm.FlashStep();
        EXPECT_LE(brightest(), NightLuminanceLimit) << "phase " << phase;
    }
    InMain().LTargets->selectRow(0);
    EXPECT_LE(brightest(), NightLuminanceLimit) << "row chosen";
    QTest::mouseClick(alarm.BAcknowledge, Qt::LeftButton);
    EXPECT_LE(brightest(), NightLuminanceLimit) << "acknowledged";
    // Still red and unmistakable: the line's ground is red, not grey.
    const QColor ground = alarm.grab().toImage().pixelColor(2, 2);
    EXPECT_GT(ground.red(), 2 * ground.green());
}

// A letter lit in the flashing goes out with its danger: a redraw that clears the danger in the
// lit phase leaves no letter on red.
TEST_F(PaletteTest, ALitLetterGoesOutWithItsDanger) {
    Main().BTargetClick();
    AddObservation("12:00", "0", "5");
    AddObservation("12:06", "0", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    const QImage dark = Picture();
    TAlarmLine& alarm = *InMain().AlarmLine;
    alarm.FlashStep();
    ASSERT_EQ(alarm.LitLetters(), std::vector<char>{'A'});
    ASSERT_NE(Picture(), dark);
    // The second observation moved off the line: the target passes 4 M off, no danger.
    Main().BTargetClick();
    InTarget().LData->setCurrentRow(1);
    QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
    AddObservation("12:06", "30", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_FALSE(alarm.isVisible());
    const QImage after = Picture();
    int litRed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            litRed += after.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        }
    }
    // Only the red plot marks, five by five at most each, none of a letter's box.
    EXPECT_LE(litRed, 2 * 25);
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
