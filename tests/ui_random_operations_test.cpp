// A long seeded run of random user actions through the real windows: typing good and bad
// entries under two locales, adding and removing plots, the dialogs' buttons and close boxes,
// the range and ring controls and resizing. After every action the state must be whole:
// the table and the list agree, nothing is NaN or infinite, every message is one of the
// program's own, and after every redraw the result boxes show what a fresh solution of the
// same state gives.
//
// ORVIK_RANDOM_SEED replays one seed; ORVIK_RANDOM_STEPS sets the length (default 2500).
#include <QCheckBox>
#include <QComboBox>

#include <cmath>
#include <iostream>
#include <cstdlib>
#include <random>
#include <set>

#include "display/radar_face.h"
#include "model/entries.h"
#include "platform/float_error.h"
#include "window_fixture.h"

namespace orvik {
namespace {

unsigned long EnvOr(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtoul(value, nullptr, 10) : fallback;
}

class RandomOperationsTest : public test::WindowTest, public testing::WithParamInterface<const char*> {
protected:
    RandomOperationsTest() : WindowTest(QLocale(QString::fromLatin1(GetParam()))) {}

    std::mt19937 rng;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(int percent) { return Pick(100) < percent; }

    QString Number(double lo, double hi) {
        const double v = std::uniform_real_distribution<double>(lo, hi)(rng);
        QString text = QString::number(v, 'f', Pick(4));
        if (Chance(50)) {
            text.replace('.', ',');
        }
        return text;
    }

    QString Junk() {
        static const char* const junk[] = {"nan",    "NaN", "inf",   "-inf",    "1e999",   "-1e999",
                                           "",       "  ",  "0x1p3", "1,000.5", "1.000,5", "12a",
                                           "--3",    "+",   ".",     "1e",      "   7   ", "4.9e-324",
                                           "1e-400", "360", "-0.01", "48.01",   "50.01"};
        return QString::fromLatin1(junk[Pick(static_cast<int>(std::size(junk)))]);
    }

    QString Time() {
        switch (Pick(6)) {
            case 0:
                return Junk();
            case 1:
                return QString("%1:%2 %3")
                    .arg(1 + Pick(12))
                    .arg(Pick(60), 2, 10, QChar('0'))
                    .arg(Chance(50) ? "am" : "PM");
            case 2:
                return QString::number(Pick(26));
            default:
                return QString("%1:%2:%3")
                    .arg(Pick(25))
                    .arg(Pick(61), 2, 10, QChar('0'))
                    .arg(Pick(60), 2, 10, QChar('0'));
        }
    }

    QString Azimuth() { return Chance(20) ? Junk() : Number(-5, 365); }
    QString Distance() { return Chance(20) ? Junk() : Number(-1, 50); }
    QString Course() { return Chance(20) ? Junk() : Number(-5, 365); }
    QString Speed() { return Chance(20) ? Junk() : Number(-2, 55); }

    void ChooseFrom(QComboBox* list) {
        list->setFocus();
        QTest::keyClick(list, Chance(50) ? Qt::Key_Down : Qt::Key_Up);
    }

    void Act(int action) {
        switch (action) {
            case 0:
                Type(Target().ETime, Time());
                break;
            case 1:
                Type(Target().EAZ, Azimuth());
                break;
            case 2:
                Type(Target().EDs, Distance());
                break;
            case 3:
            case 4:
                AddObservation(Time(), Azimuth(), Distance());
                break;
            case 5:
                QTest::mouseClick(Target().BAdd, Qt::LeftButton);
                break;
            case 6:
                if (Target().LData->count() > 0 && Chance(70)) {
                    Target().LData->setCurrentRow(Pick(Target().LData->count()));
                }
                QTest::mouseClick(Target().BDel, Qt::LeftButton);
                break;
            case 7:
                if (Target().isVisible()) {
                    QTest::mouseClick(Target().BOK, Qt::LeftButton);
                } else {
                    Main().BTargetClick();
                }
                break;
            case 8:
                Target().close();
                break;
            case 9:
                ChooseFrom(Main().CRange);
                break;
            case 10:
                ChooseFrom(Main().CRings);
                break;
            case 11:
                QTest::mouseClick(Main().BCRings, Qt::LeftButton);
                break;
            case 12:
                ShowMainAt(600 + Pick(800), 480 + Pick(520));
                break;
            case 13:
                if (Chance(50)) {
                    QTest::mouseClick(Main().BOwn, Qt::LeftButton);
                } else {
                    Main().OwnVessel1->trigger();
                }
                Type(Own().Ecog, Course());
                Type(Own().Esog, Speed());
                if (Chance(85)) {
                    QTest::mouseClick(Own().BOK, Qt::LeftButton);
                } else {
                    Own().close();
                }
                break;
            default:
                QTest::keyClick(Target().EDs, Qt::Key_Return);
                break;
        }
        QApplication::processEvents();
    }

    // What a fresh redraw of the same state writes into the result boxes.
    ResultTexts FreshBoxes(const ResultTexts& before) {
        PlotState copy = State();
        copy.Current().Result.Boxes = before;
        NullCanvas canvas;
        try {
            Redraw(copy, canvas, Main().Locale(), Main().Image1->height(), Main().BCRings->isChecked());
        } catch (const FloatError&) {
        }
        return copy.Current().Result.Boxes;
    }

    ResultTexts Shown() {
        return {Main().ERCourse->text().toStdString(),  Main().ERSpeed->text().toStdString(),
                Main().ETTCourse->text().toStdString(), Main().ETTSpeed->text().toStdString(),
                Main().ECPA->text().toStdString(),      Main().ETCPA->text().toStdString()};
    }

    void CheckWhole(const ResultTexts& before, bool redrawn) {
        const PlotState& s = State();
        ASSERT_GE(s.Current().PlotCount, 0);
        ASSERT_LE(s.Current().PlotCount, MaxPlots);
        ASSERT_EQ(Target().LData->count(), s.Current().PlotCount);
        for (int k = 0; k < s.Current().PlotCount; ++k) {
            const TPlot& p = s.Current().Plots[k];
            ASSERT_TRUE(std::isfinite(p.Time) && std::isfinite(p.Azimuth) && std::isfinite(p.Distance));
            ASSERT_TRUE(p.Time >= 0 && p.Time < 1 && p.Azimuth >= 0 && p.Azimuth < 360 && p.Distance >= 0 &&
                        p.Distance <= 48);
            ASSERT_EQ(Target().LData->item(k)->text().toStdString(), ObservationLine(p, Main().Locale()))
                << k;
        }
        ASSERT_TRUE(std::isfinite(s.OwnCOG) && s.OwnCOG >= 0 && s.OwnCOG < 360);
        ASSERT_TRUE(std::isfinite(s.OwnSOG) && s.OwnSOG >= 0 && s.OwnSOG <= 50);
        ASSERT_TRUE(std::isfinite(s.Current().Result.RelCourse) &&
                    std::isfinite(s.Current().Result.RelSpeed) && std::isfinite(s.Current().Result.CpaX) &&
                    std::isfinite(s.Current().Result.CpaY));
        const ResultTexts shown = Shown();
        ASSERT_EQ(shown, s.Current().Result.Boxes);
        // A redraw writes what a fresh redraw of the same state writes (nothing with fewer than
        // two plots); any other action leaves the boxes alone.
        if (redrawn) {
            ASSERT_EQ(shown, FreshBoxes(before));
        } else {
            ASSERT_EQ(shown, before);
        }
        static const std::set<std::string> ownMessages{RangeNoMatch,  OwnNotANumber,    OwnRollingBack,
                                                       TargetNoMatch, TargetOutOfRange, TargetTableFull};
        static const std::set<std::string> errors{"Floating point division by zero.",
                                                  "Invalid floating point operation.",
                                                  "Floating point overflow."};
        for (const std::string& m : messages.Shown) {
            ASSERT_TRUE(ownMessages.count(m)) << m;
        }
        for (const std::string& e : messages.Errors) {
            ASSERT_TRUE(errors.count(e)) << e;
        }
        messages.Shown.clear();
        messages.Errors.clear();
    }
};

TEST_P(RandomOperationsTest, TheStateStaysWholeThroughThousandsOfActions) {
    const unsigned long seed = EnvOr("ORVIK_RANDOM_SEED", 20261215);
    const unsigned long steps = EnvOr("ORVIK_RANDOM_STEPS", 2500);
    rng.seed(static_cast<std::mt19937::result_type>(seed));
    ShowMainAt(1000, 700);
    Main().BTargetClick();
    int solved = 0;
    int maxPlots = 0;
    for (unsigned long step = 0; step < steps; ++step) {
        const int action = Pick(16);
        SCOPED_TRACE("replay with ORVIK_RANDOM_SEED=" + std::to_string(seed) + " ORVIK_RANDOM_STEPS=" +
                     std::to_string(step + 1) + " (action " + std::to_string(action) + ")");
        const ResultTexts before = State().Current().Result.Boxes;
        const qint64 picture = Main().Image1->pixmap().cacheKey();
        Act(action);
        const bool redrawn = Main().Image1->pixmap().cacheKey() != picture;
        solved += redrawn && State().Current().PlotCount >= 2;
        maxPlots = std::max(maxPlots, State().Current().PlotCount);
        CheckWhole(before, redrawn);
        if (HasFatalFailure()) {
            return;
        }
    }
    // The run did reach the solution often enough, and filled the table, to mean something.
    std::cout << "solution redraws: " << solved << ", most plots held: " << maxPlots << "\n";
    EXPECT_GT(solved, static_cast<int>(steps / 50));
    EXPECT_EQ(maxPlots, MaxPlots);
}

INSTANTIATE_TEST_SUITE_P(Locales, RandomOperationsTest, testing::Values("en_US", "de_DE"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace orvik
