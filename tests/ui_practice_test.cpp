// The trainer through the real main window: a new practice problem shows nothing of its
// solution (picture, boxes, table, report, alarm) until its answers are checked; the answers
// are typed in the locale's numbers and marked against the exact ones; every step of the worked
// solution is drawn with its explanation; the results go out as CSV; a problem set saved under
// one language opens under another with its answers hidden until each problem is checked.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "display/radar_face.h"
#include "display/target_colors.h"
#include "recording_canvas.h"
#include "test_support.h"
#include "training/problem_code.h"
#include "training/problem_generator.h"
#include "files/problem_set_file.h"
#include "files/results_csv.h"
#include "ui/answers_panel.h"
#include "ui/exercise_files.h"
#include "ui/practice_dialog.h"
#include "ui/practice_files.h"
#include "ui/target_table.h"
#include "ui/trial_dialog.h"
#include "ui/work_area.h"
#include "training/task_text.h"
#include "training/worked_steps.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::RecordingMessages;

// Pixels of one exact colour in an image.
int PixelsOf(const QImage& image, Color color) {
    const QRgb wanted = qRgb(color.R, color.G, color.B);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            count += (line[x] & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

int LinesIn(const test::RecordingCanvas& canvas) {
    int lines = 0;
    for (const test::Call& call : canvas.Calls) {
        lines += std::holds_alternative<test::LineTo>(call) ? 1 : 0;
    }
    return lines;
}

// An answer as a navigator types it under the locale: the exact figure, moved by `off`, to
// two decimals with the locale's decimal sign; a time of day on the 24-hour clock.
QString Typed(const AskedFigure& figure, double off, const QLocale& locale) {
    if (MeasureOf(figure.Kind) == FigureMeasure::Letter) {
        return QString(QChar::fromLatin1(figure.ExactLetter));
    }
    if (MeasureOf(figure.Kind) == FigureMeasure::TimeOfDay) {
        const int seconds = static_cast<int>(std::lround(figure.Exact * 86400.0 + off * 60.0));
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600, 2, 10, QChar('0'))
            .arg(seconds / 60 % 60, 2, 10, QChar('0'))
            .arg(seconds % 60, 2, 10, QChar('0'));
    }
    double value = figure.Exact + off;
    if (MeasureOf(figure.Kind) == FigureMeasure::Angle) {
        value = std::fmod(value + 360.0, 360.0);
    }
    return locale.toString(value, 'f', 2);
}

class PracticeTest : public test::WindowTest {
protected:
    explicit PracticeTest(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : WindowTest(locale), locale_(locale) {
        Main().ClockTime = [] { return test::At(12, 0); };
        Practice().ChooseFile = [this](PracticeFiles::FileKind, const QString&) { return nextFile; };
        Practice().AskStudentName = [this] {
            ++namesAsked;
            return QStringLiteral("Ada, \"the\" cadet");
        };
    }

    PracticeFiles& Practice() { return *Main().Practice(); }
    TAnswersPanel& Panel() { return *Practice().Panel(); }
    template <typename T>
    T* InPanel(const char* name) {
        T* found = Panel().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* Answer(std::size_t i) { return InPanel<QLineEdit>(("EAnswer" + std::to_string(i)).c_str()); }
    QLabel* Mark(std::size_t i) { return InPanel<QLabel>(("LMark" + std::to_string(i)).c_str()); }
    const PracticeProblem& Problem() { return *Main().Document().Problem(); }

    // The figures of the table's CPA and TCPA columns and every optional one but the age.
    QStringList TableFigures() {
        QStringList texts;
        const QAbstractItemModel* model = InMain().LTargets->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = TargetTableModel::CpaColumn; column < model->columnCount(); ++column) {
                if (column != TargetTableModel::SinceLastColumn) {
                    texts << model->index(row, column).data().toString();
                }
            }
        }
        return texts;
    }
    QString ReportText() {
        Main().PlotReport1Click();
        return Main().findChild<QPlainTextEdit*>(QStringLiteral("EReport"))->toPlainText();
    }

    // Asserts that nothing of the plot's solution shows anywhere in the window.
    void ExpectSolutionHidden() {
        EXPECT_TRUE(State().SolutionHidden);
        for (const QString& text : BoxTexts()) {
            EXPECT_EQ(text, QString());
        }
        for (const QString& text : TableFigures()) {
            EXPECT_EQ(text, QString());
        }
        const QString report = ReportText();
        EXPECT_TRUE(report.contains(QStringLiteral("hidden until the answers are checked")))
            << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("TCPA  "))) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("True "))) << report.toStdString();
        EXPECT_FALSE(InMain().AlarmLine->isVisible());
        // No line is drawn beyond the face's own: the same plot with no observation at all
        // draws as many.
        PlotState bare = State();
        for (orvik::Target& target : bare.Targets) {
            target.PlotCount = 0;
        }
        test::RecordingCanvas face;
        DrawPicture(bare, Solutions(bare.Targets.size()), face, Main().Locale(), Main().PictureSideShown(),
                    bare.RingsShown);
        test::RecordingCanvas drawn;
        InMain().Image1->Drawing().Calls.Replay(drawn);
        EXPECT_EQ(LinesIn(drawn), LinesIn(face));
        // And not a pixel of the relative-motion line's green or the own vector's navy.
        const QImage picture = Picture();
        EXPECT_EQ(PixelsOf(picture, CurrentColors(State()).RelLine), 0);
        EXPECT_EQ(PixelsOf(picture, CurrentColors(State()).OwnVector), 0);
        EXPECT_FALSE(Main().findChild<QAction*>(QStringLiteral("TrialManoeuvre1"))->isEnabled());
        // Nor does the trial open from its panel's entry.
        Main().TrialManoeuvre1Click();
        EXPECT_FALSE(Main().TrialDialog()->isVisible());
    }

    // Types every answer, the first `wrong` of them off by three times their tolerance.
    void TypeAnswers(std::size_t wrong) {
        const Tolerances tolerances = Panel().ChosenTolerances();
        for (std::size_t i = 0; i < Problem().Asked.size(); ++i) {
            const AskedFigure& figure = Problem().Asked[i];
            const double off = i < wrong ? 3.0 * ToleranceFor(tolerances, MeasureOf(figure.Kind)) : 0.004;
            Type(Answer(i), Typed(figure, off, locale_));
        }
    }

    QLocale locale_;
    QString nextFile;
    int namesAsked = 0;
    QTemporaryDir folder;
};

TEST_F(PracticeTest, AWholePracticeRound) {
    ShowMainAt(1600, 1000);
    Practice().Seed = [] { return std::uint64_t{20261217}; };
    QAction* newProblem = Main().findChild<QAction*>(QStringLiteral("NewProblem1"));
    ASSERT_NE(newProblem, nullptr);
    EXPECT_EQ(newProblem->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    newProblem->trigger();
    TFPractice* dialog = Practice().Dialog();
    ASSERT_TRUE(dialog->isVisible());
    auto* make = dialog->findChild<QPushButton*>(QStringLiteral("BMake"));
    EXPECT_TRUE(make->isDefault());
    dialog->findChild<QCheckBox*>(QStringLiteral("CKind3"))->setChecked(true);
    auto* level = dialog->findChild<QComboBox*>(QStringLiteral("CLevel"));
    level->setCurrentIndex(1);
    QTest::keyClick(level, Qt::Key_Return);  // Enter presses the default button
    EXPECT_FALSE(dialog->isVisible());

    ASSERT_TRUE(Main().Document().Problem().has_value());
    const ProblemId id = Problem().Id;
    EXPECT_TRUE(id.Kind == ProblemKind::Cpa || id.Kind == ProblemKind::BowCrossing);
    EXPECT_EQ(id.Level, 2);
    // The problem is the one its code draws, and the code stands in the title.
    EXPECT_EQ(Problem(), *GenerateProblem(id));
    EXPECT_TRUE(Main().windowTitle().startsWith(QString::fromStdString(ProblemCode(id))))
        << Main().windowTitle().toStdString();
    // The observations are there as typed in: the marks on the picture, the list of the dialog.
    EXPECT_EQ(State().Targets[0].PlotCount, Problem().Targets[0].PlotCount);
    Main().BTargetClick();
    EXPECT_EQ(ListLines().size(), Problem().Targets[0].PlotCount);
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    // A window wide enough has the answers in the band beside the picture.
    ASSERT_TRUE(Main().WorkArea()->AnswersPanel()->isVisible());
    EXPECT_FALSE(Main().WorkArea()->AnswersPanel()->isFloating());
    ExpectSolutionHidden();

    // The questions, one a figure; the first answer wrong, the rest right.
    ASSERT_EQ(Panel().findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^EAnswer\\d+$"))).size(),
              static_cast<qsizetype>(Problem().Asked.size()));
    TypeAnswers(1);
    QTest::mouseClick(InPanel<QPushButton>("BCheck"), Qt::LeftButton);
    ASSERT_EQ(Panel().Graded().size(), Problem().Asked.size());
    for (std::size_t i = 0; i < Problem().Asked.size(); ++i) {
        EXPECT_EQ(Panel().Graded()[i].Right, i != 0) << i;
        EXPECT_TRUE(Mark(i)->text().startsWith(i == 0 ? QStringLiteral("Wrong: exact ")
                                                      : QStringLiteral("Right: exact ")))
            << Mark(i)->text().toStdString();
    }
    EXPECT_TRUE(InPanel<QLabel>("LScore")->text().startsWith(
        QStringLiteral("%1 of %2 right").arg(Problem().Asked.size() - 1).arg(Problem().Asked.size())));
    // Checked, the solution shows everywhere.
    EXPECT_FALSE(State().SolutionHidden);
    EXPECT_NE(InMain().ECPA->text(), QString());
    EXPECT_GT(PixelsOf(Picture(), CurrentColors(State()).RelLine), 0);
    EXPECT_TRUE(Main().findChild<QAction*>(QStringLiteral("TrialManoeuvre1"))->isEnabled());

    // Every step of the worked solution, drawn on the picture with its explanation.
    const std::vector<WorkedStep>& steps = Main().Document().Steps();
    ASSERT_GE(steps.size(), 3U);
    QTest::mouseClick(InPanel<QPushButton>("BSolution"), Qt::LeftButton);
    auto* next = InPanel<QPushButton>("BNextStep");
    auto* previous = InPanel<QPushButton>("BPrevStep");
    std::size_t lastCalls = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(Main().Document().StepsShown(), static_cast<int>(i) + 1);
        const QString step = InPanel<QLabel>("LStep")->text();
        EXPECT_TRUE(step.startsWith(QStringLiteral("Step %1 of %2: ").arg(i + 1).arg(steps.size())))
            << step.toStdString();
        EXPECT_TRUE(step.contains(QString::fromStdString(steps[i].Explanation))) << step.toStdString();
        // The picture draws one step more each time, its explanation along the foot.
        test::RecordingCanvas drawn;
        InMain().Image1->Drawing().Calls.Replay(drawn);
        EXPECT_GT(InMain().Image1->Drawing().Calls.Size(), lastCalls);
        lastCalls = InMain().Image1->Drawing().Calls.Size();
        bool explained = false;
        for (const test::Call& call : drawn.Calls) {
            if (const auto* text = std::get_if<test::Text>(&call)) {
                explained = explained || text->S.find(steps[i].Explanation) != std::string::npos;
            }
        }
        EXPECT_TRUE(explained) << i;
        EXPECT_EQ(next->isEnabled(), i + 1 < steps.size());
        EXPECT_EQ(previous->isEnabled(), i > 0);
        if (next->isEnabled()) {
            QTest::mouseClick(next, Qt::LeftButton);
        }
    }
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(Main().Document().StepsShown(), static_cast<int>(steps.size()) - 1);

    // The results as CSV, the name asked once.
    nextFile = folder.filePath(QStringLiteral("results.csv"));
    Main().findChild<QAction*>(QStringLiteral("ExportResults1"))->trigger();
    QFile file(nextFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    const ResultsReading reading = ReadResultsCsv(std::string_view(csv.constData(), csv.size()));
    ASSERT_TRUE(reading.Rows.has_value()) << reading.Message;
    ASSERT_EQ(reading.Rows->size(), Problem().Asked.size());
    for (std::size_t i = 0; i < reading.Rows->size(); ++i) {
        const ResultRow& row = (*reading.Rows)[i];
        EXPECT_EQ(row.Student, "Ada, \"the\" cadet");
        EXPECT_EQ(row.Code, ProblemCode(id));
        EXPECT_EQ(row.Figure, FigureQuestion(Problem().Asked[i]));
        EXPECT_EQ(row.Right, i != 0);
    }
    // Checked again with the answers in view, the marks follow but the results keep the first
    // check; the name is not asked again.
    TypeAnswers(0);
    QTest::mouseClick(InPanel<QPushButton>("BCheck"), Qt::LeftButton);
    EXPECT_TRUE(Panel().Graded()[0].Right);
    Main().findChild<QAction*>(QStringLiteral("ExportResults1"))->trigger();
    EXPECT_EQ(namesAsked, 1);
    QFile again(nextFile);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    const QByteArray second = again.readAll();
    const ResultsReading reread = ReadResultsCsv(std::string_view(second.constData(), second.size()));
    ASSERT_TRUE(reread.Rows.has_value()) << reread.Message;
    ASSERT_EQ(reread.Rows->size(), Problem().Asked.size());
    EXPECT_FALSE(reread.Rows->front().Right);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(PracticeTest, AProblemOpensByItsCodeAndABadCodeIsToldWhy) {
    Practice().AskCode = [] { return QStringLiteral("P-9-1-5"); };
    Main().findChild<QAction*>(QStringLiteral("OpenProblem1"))->trigger();
    ASSERT_EQ(messages.Shown.size(), 1U);
    EXPECT_NE(messages.Shown[0].find("not a problem code"), std::string::npos) << messages.Shown[0];
    EXPECT_NE(messages.Shown[0].find("1 to 7"), std::string::npos) << messages.Shown[0];
    EXPECT_FALSE(Main().Document().Problem().has_value());
    EXPECT_EQ(Main().windowTitle(), QStringLiteral("Orvik"));

    Practice().AskCode = [] { return QStringLiteral(" p-4-2-7731 "); };
    Main().findChild<QAction*>(QStringLiteral("OpenProblem1"))->trigger();
    ASSERT_TRUE(Main().Document().Problem().has_value());
    EXPECT_EQ(Problem(), *GenerateProblem({ProblemKind::AvoidingAction, 2, 7731}));
    EXPECT_TRUE(Main().windowTitle().startsWith(QStringLiteral("P-4-2-7731")))
        << Main().windowTitle().toStdString();
    ExpectSolutionHidden();
    EXPECT_FALSE(Main().WorkArea()->AnswersPanel()->isHidden());
    EXPECT_FALSE(Main().WorkArea()->AnswersPanel()->features() & QDockWidget::DockWidgetClosable);

    // A new plot ends the problem: the program as it always was.
    Main().Files()->NewExercise();
    EXPECT_TRUE(Main().WorkArea()->AnswersPanel()->isHidden());
    EXPECT_FALSE(Main().Document().Problem().has_value());
    EXPECT_FALSE(State().SolutionHidden);
    EXPECT_EQ(Main().windowTitle(), QStringLiteral("Orvik"));
    EXPECT_TRUE(Main().findChild<QAction*>(QStringLiteral("TrialManoeuvre1"))->isEnabled());
}

TEST_F(PracticeTest, AnAnswerThatCannotBeReadIsToldAndNothingGraded) {
    Practice().AskCode = [] { return QStringLiteral("P-1-1-42"); };
    Practice().OpenProblem();
    Type(Answer(0), QStringLiteral("about two"));
    QTest::mouseClick(InPanel<QPushButton>("BCheck"), Qt::LeftButton);
    ASSERT_EQ(messages.Shown.size(), 1U);
    EXPECT_EQ(messages.Shown[0].rfind(InPanel<QLabel>("LQuestion0")->text().toStdString() + ": ", 0), 0U)
        << messages.Shown[0];
    EXPECT_TRUE(Panel().Graded().empty());
    EXPECT_TRUE(State().SolutionHidden);
}

TEST_F(PracticeTest, TheArpaTolerancesMarkWhatTheUscgOnesPass) {
    Practice().AskCode = [] { return QStringLiteral("P-1-1-42"); };
    Practice().OpenProblem();
    // One and a half times the ARPA tolerance off, within the USCG one.
    auto* tolerances = InPanel<QComboBox>("CTolerances");
    ASSERT_EQ(tolerances->count(), 2);
    EXPECT_TRUE(tolerances->currentText().startsWith(QStringLiteral("USCG")));
    tolerances->setCurrentIndex(1);
    const Tolerances arpa = ArpaTolerances();
    for (std::size_t i = 0; i < Problem().Asked.size(); ++i) {
        const AskedFigure& figure = Problem().Asked[i];
        Type(Answer(i), Typed(figure, 1.5 * ToleranceFor(arpa, MeasureOf(figure.Kind)), locale_));
    }
    QTest::mouseClick(InPanel<QPushButton>("BCheck"), Qt::LeftButton);
    for (const GradedAnswer& graded : Panel().Graded()) {
        EXPECT_FALSE(graded.Right);
    }
    tolerances->setCurrentIndex(0);
    QTest::mouseClick(InPanel<QPushButton>("BCheck"), Qt::LeftButton);
    for (const GradedAnswer& graded : Panel().Graded()) {
        EXPECT_TRUE(graded.Right);
    }
}

TEST_F(PracticeTest, TheTeachersOwnTolerancesAreChosenAndSavedWithTheSet) {
    Practice().AskCode = [] { return QStringLiteral("P-1-1-42"); };
    Practice().OpenProblem();
    QTest::mouseClick(InPanel<QPushButton>("BTolerances"), Qt::LeftButton);
    auto* dialog = Panel().findChild<QDialog*>(QStringLiteral("FTolerances"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    // Filled with the tolerances chosen.
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("ETolName"))->text(), QStringLiteral("USCG"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("ETolDistance"))->text(), QStringLiteral("0.5"));
    const std::vector<std::pair<const char*, const char*>> typed{{"ETolName", "Strict"},
                                                                 {"ETolCourse", "1"},
                                                                 {"ETolSpeed", "0"},
                                                                 {"ETolDistance", "0.1"},
                                                                 {"ETolTime", "0.5"}};
    for (const auto& [name, text] : typed) {
        Type(dialog->findChild<QLineEdit*>(QString::fromLatin1(name)), QString::fromLatin1(text));
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BOK")), Qt::LeftButton);
    ASSERT_EQ(messages.Shown.size(), 1U);
    EXPECT_EQ(messages.Shown[0], "The speed tolerance must be more than 0 and at most 25 kn, not 0");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QLineEdit*>(QStringLiteral("ETolSpeed")));
    Type(dialog->findChild<QLineEdit*>(QStringLiteral("ETolSpeed")), QStringLiteral("0.5"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BOK")), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    const Tolerances strict{"Strict", 1.0, 0.5, 0.1, 0.5};
    EXPECT_EQ(Panel().ChosenTolerances(), strict);
    EXPECT_EQ(InPanel<QComboBox>("CTolerances")->count(), 3);

    Practice().AskCodes = [](const QString& suggested) { return suggested; };
    nextFile = folder.filePath(QStringLiteral("strict.orvikset"));
    ASSERT_TRUE(Practice().SaveSet());
    QFile file(nextFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const ProblemSetReading reading = ReadProblemSet(std::string_view(text.constData(), text.size()));
    ASSERT_TRUE(reading.Value.has_value()) << reading.Message;
    EXPECT_EQ(reading.Value->Grading, strict);
    ASSERT_EQ(reading.Value->Problems.size(), 1U);
    EXPECT_EQ(ProblemCode(reading.Value->Problems[0].Problem.Id), "P-1-1-42");
}

TEST_F(PracticeTest, TheAnswersComeBackWithAProblemAndOnlyThen) {
    ShowMainAt(1920, 1080);
    Practice().AskCode = [] { return QStringLiteral("P-1-1-42"); };
    ASSERT_TRUE(Practice().OpenProblem());
    ASSERT_TRUE(Main().WorkArea()->AnswersPanel()->isVisible());
    Main().SaveLayout();

    // The next run keeps the arrangement, but no answers stand without a problem.
    const auto nextRun = [this] {
        windows.MainF.reset();
        windows.CreateMain(messages, FactsFromLocale(locale_));
        Main().ExitProgram = [this](int code) { exitCode = code; };
        Practice().AskCode = [] { return QStringLiteral("P-1-1-42"); };
    };
    nextRun();
    ShowMainAt(1920, 1080);
    QApplication::processEvents();
    EXPECT_TRUE(Main().WorkArea()->AnswersPanel()->isHidden());

    // A problem opened before the window is wide (as from the command line) keeps its answers
    // once the arrangement of the last run comes back.
    nextRun();
    ASSERT_TRUE(Practice().OpenProblem());
    EXPECT_TRUE(Main().WorkArea()->AnswersPanel()->isFloating());
    ShowMainAt(1920, 1080);
    QApplication::processEvents();
    EXPECT_TRUE(Main().WorkArea()->AnswersPanel()->isVisible());
}

class GermanPracticeTest : public PracticeTest {
protected:
    GermanPracticeTest() : PracticeTest(QLocale(QLocale::German, QLocale::Germany)) {}
};

// Answers opened before the window is wide, as from the command line, float until the window
// has room, then dock in the band: the keyboard stays in the first answer box all along.
TEST_F(PracticeTest, TheKeyboardStaysInTheAnswersWhenTheyDock) {
    Practice().AskCode = [] { return QStringLiteral("P-1-1-42"); };
    ASSERT_TRUE(Practice().OpenProblem());
    TPanelDock* answers = Main().WorkArea()->AnswersPanel();
    ASSERT_TRUE(answers->isFloating());
    EXPECT_EQ(answers->focusWidget(), Answer(0));
    ShowMainAt(1920, 1080);
    QApplication::processEvents();
    ASSERT_FALSE(answers->isFloating());
    EXPECT_EQ(Main().focusWidget(), Answer(0));
    EXPECT_EQ(QApplication::focusWidget(), Answer(0));
}

TEST_F(PracticeTest, AProblemSetIsSaved) {
    Practice().AskCodes = [](const QString&) { return QStringLiteral("P-1-1-5\nP-2-2-77, P-3-1-9"); };
    nextFile = folder.filePath(QStringLiteral("class.orvikset"));
    Main().findChild<QAction*>(QStringLiteral("SaveSet1"))->trigger();
    QFile file(nextFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const ProblemSetReading reading = ReadProblemSet(std::string_view(text.constData(), text.size()));
    ASSERT_TRUE(reading.Value.has_value()) << reading.Message;
    ASSERT_EQ(reading.Value->Problems.size(), 3U);
    EXPECT_EQ(ProblemCode(reading.Value->Problems[1].Problem.Id), "P-2-2-77");
    for (const ProblemSetEntry& entry : reading.Value->Problems) {
        EXPECT_TRUE(entry.AnswersHidden);
    }
}

TEST_F(GermanPracticeTest, AProblemSetOpensUnderAnotherLanguageWithItsAnswersHiddenUntilChecked) {
    // The set as an English session saves it: numbers with a point, whatever the language.
    const std::optional<ProblemSet> made =
        ProblemSetFromCodes({"P-1-1-5", "P-2-2-77", "P-3-1-9"}, "Watch one", UscgTolerances()).Value;
    ASSERT_TRUE(made.has_value());
    nextFile = folder.filePath(QStringLiteral("class.orvikset"));
    {
        QFile file(nextFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string text = ProblemSetText(*made);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    Main().findChild<QAction*>(QStringLiteral("OpenSet1"))->trigger();
    ASSERT_TRUE(Main().Document().Problem().has_value());
    EXPECT_EQ(Problem(), made->Problems[0].Problem);
    EXPECT_EQ(InPanel<QLabel>("LSetPlace")->text(), QStringLiteral("Problem 1 of 3"));
    EXPECT_FALSE(InPanel<QPushButton>("BPrevProblem")->isEnabled());
    // The window at its start size has no band: the answers float.
    EXPECT_TRUE(Main().WorkArea()->AnswersPanel()->isFloating());
    ExpectSolutionHidden();

    // Answers with a decimal comma, all right.
    TypeAnswers(0);
    EXPECT_TRUE(Answer(0)->text().contains(QChar(','))) << Answer(0)->text().toStdString();
    QTest::mouseClick(InPanel<QPushButton>("BCheck"), Qt::LeftButton);
    ASSERT_EQ(Panel().Graded().size(), Problem().Asked.size());
    for (const GradedAnswer& graded : Panel().Graded()) {
        EXPECT_TRUE(graded.Right) << FigureQuestion(graded.Figure);
    }
    EXPECT_TRUE(Mark(0)->text().contains(QChar(','))) << Mark(0)->text().toStdString();

    // The next problem is still hidden; the checked one comes back shown.
    QTest::mouseClick(InPanel<QPushButton>("BNextProblem"), Qt::LeftButton);
    EXPECT_EQ(InPanel<QLabel>("LSetPlace")->text(), QStringLiteral("Problem 2 of 3"));
    EXPECT_EQ(Problem(), made->Problems[1].Problem);
    ExpectSolutionHidden();
    QTest::mouseClick(InPanel<QPushButton>("BPrevProblem"), Qt::LeftButton);
    EXPECT_EQ(Problem(), made->Problems[0].Problem);
    EXPECT_FALSE(State().SolutionHidden);
    EXPECT_NE(InMain().ECPA->text(), QString());

    // Saved again, the set keeps which answers are out.
    nextFile = folder.filePath(QStringLiteral("again.orvikset"));
    Main().findChild<QAction*>(QStringLiteral("SaveSet1"))->trigger();
    QFile again(nextFile);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    const QByteArray text = again.readAll();
    const ProblemSetReading reading = ReadProblemSet(std::string_view(text.constData(), text.size()));
    ASSERT_TRUE(reading.Value.has_value()) << reading.Message;
    EXPECT_FALSE(reading.Value->Problems[0].AnswersHidden);
    EXPECT_TRUE(reading.Value->Problems[1].AnswersHidden);
    EXPECT_TRUE(reading.Value->Problems[2].AnswersHidden);
    EXPECT_TRUE(messages.Shown.empty());
}

// The text of a PDF file as pdftotext reads it; empty when the tool fails.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(GermanPracticeTest, TheAnswerKeyHoldsEveryExactAnswerAndTheProblemSheetNone) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const std::optional<ProblemSet> made =
        ProblemSetFromCodes({"P-1-2-11", "P-3-1-9"}, "Watch one", ArpaTolerances()).Value;
    ASSERT_TRUE(made.has_value());
    nextFile = folder.filePath(QStringLiteral("class.orvikset"));
    {
        QFile file(nextFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string text = ProblemSetText(*made);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    ASSERT_TRUE(Practice().OpenSet());
    nextFile = folder.filePath(QStringLiteral("key.pdf"));
    Main().findChild<QAction*>(QStringLiteral("ExportAnswerKey1"))->trigger();
    const QString key = PdfText(nextFile);
    EXPECT_TRUE(key.contains(QStringLiteral("Answer key: Watch one"))) << key.toStdString();
    EXPECT_TRUE(key.contains(QStringLiteral("Tolerances ARPA"))) << key.toStdString();
    EXPECT_TRUE(key.contains(QStringLiteral("1. P-1-2-11"))) << key.toStdString();
    EXPECT_TRUE(key.contains(QStringLiteral("2. P-3-1-9"))) << key.toStdString();
    for (const ProblemSetEntry& entry : made->Problems) {
        for (const AskedFigure& figure : entry.Problem.Asked) {
            // The figure as the German number format writes it, worked out here: to a tenth,
            // miles to a hundredth.
            const int decimals = MeasureOf(figure.Kind) == FigureMeasure::Distance ? 2 : 1;
            const QString exact =
                QLocale(QLocale::German, QLocale::Germany).toString(figure.Exact, 'f', decimals);
            EXPECT_TRUE(key.contains(exact)) << exact.toStdString() << "\n" << key.toStdString();
        }
        // The worked solution is drawn under the answers, ending on its last step's explanation.
        const std::vector<WorkedStep> steps = WorkedSteps(entry.Problem, Main().Document().Locale());
        ASSERT_FALSE(steps.empty());
        const QString last = QString::fromStdString(steps.back().Explanation).simplified();
        EXPECT_TRUE(key.simplified().contains(last)) << last.toStdString() << "\n" << key.toStdString();
    }

    // The problem sheets of the set: every problem's task and questions, no worked solution.
    nextFile = folder.filePath(QStringLiteral("problems.pdf"));
    Main().findChild<QAction*>(QStringLiteral("ExportProblemSheets1"))->trigger();
    const QString problems = PdfText(nextFile).simplified();
    EXPECT_TRUE(problems.contains(QStringLiteral("Problem sheet: Watch one"))) << problems.toStdString();
    for (const ProblemSetEntry& entry : made->Problems) {
        const TaskText task = TaskTextOf(entry.Problem, Main().Document().Locale());
        for (const std::string& question : task.Questions) {
            EXPECT_TRUE(problems.contains(QString::fromStdString(question).simplified())) << question;
        }
        const std::vector<WorkedStep> steps = WorkedSteps(entry.Problem, Main().Document().Locale());
        EXPECT_FALSE(problems.contains(QString::fromStdString(steps.back().Explanation).simplified()));
    }

    // The plotting sheet of the problem still hidden is a problem sheet: no CPA in it.
    Main().Files()->ChooseFile = [this](ExerciseFiles::FileKind, const QString&) { return nextFile; };
    nextFile = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(Main().Files()->Export(ExerciseFiles::FileKind::ExportPdf));
    const QString sheet = PdfText(nextFile);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Problem sheet: observations only"))) << sheet.toStdString();
    // The table of figures, with its headings, is left out.
    EXPECT_FALSE(sheet.contains(QStringLiteral("Rel. course"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("CPA brg"))) << sheet.toStdString();
    EXPECT_TRUE(messages.Shown.empty());
}

}  // namespace
}  // namespace orvik
