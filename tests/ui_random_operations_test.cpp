// A long seeded run of random user actions through the real windows: typing good and bad
// entries under two locales, adding and removing plots, the dialogs' buttons and close boxes,
// the range and ring controls, resizing, and adding, choosing and deleting targets. After
// every action the state must be whole for every target: its table and the list agree,
// nothing is NaN or infinite, every message is one of the program's own, the target table
// shows each target's figures, and after every redraw every target's result texts are what a
// fresh solution of the same state gives. Undo and Redo come between the other actions: after
// each step the plot is the one that the steps still done made, as it stood when the last of
// them was made.
//
// ORVIK_RANDOM_SEED replays one seed; ORVIK_RANDOM_STEPS sets the length (default 2500).
#include <QCheckBox>
#include <QComboBox>
#include <QTableView>

#include <cmath>
#include <iostream>
#include <cstdlib>
#include <random>
#include <set>

#include <QUndoStack>

#include "display/radar_face.h"
#include "files/exercise_state.h"
#include "model/entries.h"
#include "exercise_printing.h"
#include "platform/float_error.h"
#include "solution/plot_report.h"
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
            case 1: {
                // On the 12-hour clock, within the watch.
                const int hour = 8 + Pick(9);
                return QString("%1:%2 %3")
                    .arg(hour > 12 ? hour - 12 : hour)
                    .arg(Pick(60), 2, 10, QChar('0'))
                    .arg(hour < 12 ? (Chance(50) ? "am" : "AM") : "PM");
            }
            case 2:
                return QString::number(Pick(26));
            case 3:
                // Any hour, and some that are none: a run of more than 12 hours is refused.
                return QString("%1:%2:%3")
                    .arg(Pick(25))
                    .arg(Pick(61), 2, 10, QChar('0'))
                    .arg(Pick(60), 2, 10, QChar('0'));
            default:
                // Within one watch, so that a target's table fills.
                return QString("%1:%2:%3")
                    .arg(8 + Pick(9))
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
                Type(InTarget().ETime, Time());
                break;
            case 1:
                Type(InTarget().EAZ, Azimuth());
                break;
            case 2:
                Type(InTarget().EDs, Distance());
                break;
            case 3:
            case 4:
                AddObservation(Time(), Azimuth(), Distance());
                break;
            case 5:
                QTest::mouseClick(InTarget().BAdd, Qt::LeftButton);
                break;
            case 6:
                if (InTarget().LData->count() > 0 && Chance(70)) {
                    InTarget().LData->setCurrentRow(Pick(InTarget().LData->count()));
                }
                QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
                break;
            case 7:
                if (Target().isVisible()) {
                    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
                } else {
                    Main().BTargetClick();
                }
                break;
            case 8:
                Target().close();
                break;
            case 9:
                ChooseFrom(InMain().CRange);
                break;
            case 10:
                ChooseFrom(InMain().CRings);
                break;
            case 11:
                QTest::mouseClick(InMain().BCRings, Qt::LeftButton);
                break;
            case 12:
                ShowMainAt(600 + Pick(800), 480 + Pick(520));
                break;
            case 13:
                if (Chance(50)) {
                    QTest::mouseClick(InMain().BOwn, Qt::LeftButton);
                } else {
                    InMain().OwnVessel1->trigger();
                }
                Type(InOwn().Ecog, Course());
                Type(InOwn().Esog, Speed());
                if (Chance(85)) {
                    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
                } else {
                    Own().close();
                }
                break;
            case 15:
                if (Chance(50)) {
                    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
                } else {
                    InMain().NewTarget1->trigger();
                }
                break;
            case 16:
            case 17: {
                // Another target becomes current, by the mouse or by the keys; the next actions
                // then edit it while the others stay as they were.
                QTableView* table = InMain().LTargets;
                const int rows = table->model()->rowCount();
                if (Chance(50)) {
                    const QRect cell = table->visualRect(table->model()->index(Pick(rows), 1));
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                } else {
                    table->setFocus();
                    QTest::keyClick(table, Chance(50) ? Qt::Key_Down : Qt::Key_Up);
                }
                break;
            }
            case 18:
                messages.Answer = Chance(70);
                QTest::mouseClick(InMain().BDelTarget, Qt::LeftButton);
                break;
            case 20:
                if (Chance(50)) {
                    InMain().Undo1->trigger();
                } else {
                    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);
                }
                break;
            case 21:
                InMain().Redo1->trigger();
                break;
            default:
                QTest::keyClick(InTarget().EDs, Qt::Key_Return);
                break;
        }
        QApplication::processEvents();
    }

    // What the user has told the plot: everything a file keeps but which target is current, which
    // is a choice of the moment and no step of the history.
    static Exercise Told(const PlotState& state) {
        Exercise told = ExerciseFromState(state);
        told.Current = 'A';
        return told;
    }

    // The plot after each step of the history, the start first: done[k] is the plot that the
    // first k steps made.
    std::vector<Exercise> done;

    // After an action that is no Undo or Redo the history either gained one step, which made
    // the plot as it now stands, or the plot the user told is as the steps left it: nothing
    // changes it behind the history's back. Undo and Redo give back the plot kept for the
    // place they go to.
    void CheckHistory(bool movedInHistory) {
        const QUndoStack& stack = Main().Document().UndoStack();
        const int index = stack.index();
        if (!movedInHistory && index != lastIndex) {
            ASSERT_EQ(index, lastIndex + 1) << "one step for one action";
            ASSERT_EQ(stack.count(), index) << "a new step forgets the steps undone before it";
            done.resize(static_cast<std::size_t>(index) + 1);
            done.back() = Told(State());
        }
        lastIndex = index;
        ASSERT_LT(static_cast<std::size_t>(index), done.size());
        ASSERT_EQ(Told(State()), done[static_cast<std::size_t>(index)])
            << "at step " << index << " of " << stack.count();
    }
    int lastIndex = 0;

    // What a fresh redraw of the same state writes into every target's result texts, each run
    // starting from the record the document holds, as the document's own solve does.
    std::vector<ResultTexts> FreshBoxes() {
        PlotState copy = State();
        Solutions records = Records();
        NullCanvas canvas;
        try {
            Redraw(copy, records, canvas, Main().Locale(), InMain().Image1->height(),
                   InMain().BCRings->isChecked());
        } catch (const FloatError&) {
        }
        return AllBoxes(records);
    }

    static constexpr double ReportTime = 0.5;  // noon

    std::string FreshReport() {
        PlotState copy = State();
        SetPictureGeometry(copy, InMain().Image1->height());
        return PlotReport(copy, ReportTime, Main().Locale());
    }

    static std::vector<ResultTexts> AllBoxes(const Solutions& records) {
        std::vector<ResultTexts> boxes;
        for (const Solution& record : records) {
            boxes.push_back(record.Boxes);
        }
        return boxes;
    }

    ResultTexts Shown() {
        return {InMain().ERCourse->text().toStdString(),  InMain().ERSpeed->text().toStdString(),
                InMain().ETTCourse->text().toStdString(), InMain().ETTSpeed->text().toStdString(),
                InMain().ECPA->text().toStdString(),      InMain().ETCPA->text().toStdString()};
    }

    void CheckTarget(const PlotState& s, const orvik::Target& target) {
        ASSERT_GE(target.PlotCount, 0);
        ASSERT_LE(target.PlotCount, MaxPlots);
        for (int k = 0; k < target.PlotCount; ++k) {
            const TPlot& p = target.Plots[k];
            ASSERT_TRUE(std::isfinite(p.Time) && std::isfinite(p.Azimuth) && std::isfinite(p.Distance));
            ASSERT_TRUE(p.Time >= 0 && p.Time < 1 && p.Azimuth >= 0 && p.Azimuth < 360 && p.Distance >= 0 &&
                        p.Distance <= 48);
        }
        // The table's row of the target shows its letter and its own CPA and TCPA.
        const int row = static_cast<int>(&target - s.Targets.data());
        const Solution& r = Record(static_cast<std::size_t>(row));
        ASSERT_TRUE(std::isfinite(r.RelCourse) && std::isfinite(r.RelSpeed) && std::isfinite(r.CpaX) &&
                    std::isfinite(r.CpaY));
        const QAbstractItemModel* table = InMain().LTargets->model();
        ASSERT_EQ(table->index(row, 0).data().toString(), QString(QChar::fromLatin1(target.Letter)));
        ASSERT_EQ(table->index(row, 1).data().toString().toStdString(), r.Boxes.ECPA);
        ASSERT_EQ(table->index(row, 2).data().toString().toStdString(), r.Boxes.ETCPA);
    }

    void CheckWhole(const std::vector<ResultTexts>& before, bool redrawn) {
        const PlotState& s = State();
        ASSERT_GE(s.Targets.size(), 1u);
        ASSERT_LE(s.Targets.size(), static_cast<std::size_t>(MaxTargets));
        ASSERT_GE(s.CurrentIndex, 0);
        ASSERT_LT(s.CurrentIndex, static_cast<int>(s.Targets.size()));
        ASSERT_EQ(InMain().LTargets->model()->rowCount(), static_cast<int>(s.Targets.size()));
        for (std::size_t k = 1; k < s.Targets.size(); ++k) {
            ASSERT_LT(s.Targets[k - 1].Letter, s.Targets[k].Letter);  // each letter once, in order
        }
        for (const orvik::Target& target : s.Targets) {
            CheckTarget(s, target);
            if (HasFatalFailure()) {
                return;
            }
        }
        // The dialog lists the current target's observations.
        const orvik::Target& current = s.Current();
        ASSERT_EQ(InTarget().LData->count(), current.PlotCount);
        for (int k = 0; k < current.PlotCount; ++k) {
            ASSERT_EQ(InTarget().LData->item(k)->text().toStdString(),
                      ObservationLine(current.Plots[k], Main().Locale()))
                << k;
        }
        ASSERT_TRUE(std::isfinite(s.OwnCOG) && s.OwnCOG >= 0 && s.OwnCOG < 360);
        ASSERT_TRUE(std::isfinite(s.OwnSOG) && s.OwnSOG >= 0 && s.OwnSOG <= 50);
        const ResultTexts shown = Shown();
        ASSERT_EQ(shown, CurrentRecord().Boxes);
        // A redraw writes what a fresh redraw of the same state writes (nothing with fewer than
        // two plots); any other action leaves every target's texts alone.
        if (redrawn) {
            ASSERT_EQ(AllBoxes(Records()), FreshBoxes());
            // Every view reads the document's snapshot: its figures, dangers, verdicts and trial
            // are those of a fresh solve of the same plot, as the report tells them all.
            ASSERT_EQ(PlotReport(s, Main().Document().Snapshot(), ReportTime, Main().Locale()),
                      FreshReport());
        } else {
            ASSERT_EQ(AllBoxes(Records()), before);
        }
        static const std::set<std::string> ownMessages{RangeNoMatch,  OwnNotANumber,    OwnRollingBack,
                                                       TargetNoMatch, TargetOutOfRange, TargetTableFull,
                                                       TargetsFull};
        static const std::set<std::string> errors{"Floating point division by zero.",
                                                  "Invalid floating point operation.",
                                                  "Floating point overflow."};
        const orvik::Target& now = s.Current();
        for (const std::string& m : messages.Shown) {
            // A second observation at a time held: the current target's letter and that time.
            const std::string atMidnight = SameTimeRefusal(now.Letter, 0);  // ends "00:00:00"
            const bool sameTime = now.PlotCount > 0 && m.size() == atMidnight.size() &&
                                  m.compare(0, m.size() - 8, atMidnight, 0, m.size() - 8) == 0;
            // An observation that would spread the target's run over more than 12 hours.
            const bool longRun = m.rfind("The observation at ", 0) == 0 &&
                                 m.find(std::string(" lies more than 12 hours from target ") + now.Letter +
                                        "'s first") != std::string::npos;
            ASSERT_TRUE(ownMessages.count(m) || sameTime || longRun) << m;
        }
        for (const std::string& e : messages.Errors) {
            // With several targets the text names the target: "Target B: ...".
            const bool named = e.size() > 10 && e.compare(0, 7, "Target ") == 0 && e[7] >= 'A' &&
                               e[7] < 'A' + MaxTargets && e.compare(8, 2, ": ") == 0;
            ASSERT_TRUE(errors.count(named ? e.substr(10) : e)) << e;
        }
        messages.Shown.clear();
        messages.Errors.clear();
        messages.Questions.clear();
    }
};

TEST_P(RandomOperationsTest, TheStateStaysWholeThroughThousandsOfActions) {
    const unsigned long seed = EnvOr("ORVIK_RANDOM_SEED", 20261215);
    const unsigned long steps = EnvOr("ORVIK_RANDOM_STEPS", 2500);
    rng.seed(static_cast<std::mt19937::result_type>(seed));
    ShowMainAt(1000, 700);
    Main().BTargetClick();
    done.assign(1, Told(State()));
    int solved = 0;
    int maxPlots = 0;
    std::size_t maxTargets = 0;
    for (unsigned long step = 0; step < steps; ++step) {
        // The first half works on target A alone, so that its table fills; the second half also
        // adds, chooses and deletes targets and edits whichever is current.
        int action = step < steps / 2 ? std::min(Pick(16), 14) : Pick(22);
        // Adding and removing come about as often, and a second observation at a time held is
        // refused: in the first half half the removals add instead, so that the table fills.
        if (step < steps / 2 && action == 6 && Chance(50)) {
            action = 3;
        }
        SCOPED_TRACE("replay with ORVIK_RANDOM_SEED=" + std::to_string(seed) + " ORVIK_RANDOM_STEPS=" +
                     std::to_string(step + 1) + " (action " + std::to_string(action) + ")");
        const std::vector<ResultTexts> before = AllBoxes(Records());
        const int redraws = Main().RedrawCount();
        Act(action);
        const bool redrawn = Main().RedrawCount() != redraws;
        solved += redrawn && State().Current().PlotCount >= 2;
        maxPlots = std::max(maxPlots, State().Current().PlotCount);
        maxTargets = std::max(maxTargets, State().Targets.size());
        CheckWhole(before, redrawn);
        if (HasFatalFailure()) {
            return;
        }
        CheckHistory(action == 20 || action == 21);
        if (HasFatalFailure()) {
            return;
        }
    }
    // The run did reach the solution often enough, and filled the table, to mean something.
    std::cout << "solution redraws: " << solved << ", most plots held: " << maxPlots
              << ", most targets: " << maxTargets << "\n";
    EXPECT_GT(solved, static_cast<int>(steps / 50));
    EXPECT_EQ(maxPlots, MaxPlots);
    EXPECT_GE(maxTargets, 4u);
}

INSTANTIATE_TEST_SUITE_P(Locales, RandomOperationsTest, testing::Values("en_US", "de_DE"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace orvik
