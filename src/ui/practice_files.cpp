/*
 * Runs practice problems from the File menu: making one, opening one by its code, stepping through
 * a set, and saving or exporting sets, results and sheets. Whatever its source, a problem reaches
 * the plot through Show, which asks about unsaved changes before the document takes it. The open
 * set and the place in it are shared state: the answers panel updates them through signals, and
 * FollowProblem drops the set once the document holds no problem. Methods that ask the user for a
 * path or a code hand over to a second method that does the work without that question.
 */
#include "ui/practice_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <string>

#include "platform/messages.h"
#include "training/problem_choice.h"
#include "training/problem_code.h"
#include "training/problem_generator.h"
#include "files/problem_set_file.h"
#include "files/results_csv.h"
#include "paper/answer_key_sheet.h"
#include "ui/answers_panel.h"
#include "ui/exercise_files.h"
#include "ui/main_form.h"
#include "paper/plot_sheet.h"
#include "ui/practice_dialog.h"
#include "ui/trial_dialog.h"
#include "ui/work_area.h"

namespace orvik {

// The window's document, host and file commands, with the Export1 submenu, must exist before this
// runs, as all of them are used here.
PracticeFiles::PracticeFiles(TMainF& window, Messages& messages, QMenu* fileMenu, QAction* before)
    : QObject(&window), window_(window), messages_(messages) {
    // The questions to the user, the seed and the clock are callables, and the methods below go
    // through them instead of opening a box or reading the clock directly.
    ChooseFile = [this](FileKind kind, const QString& suggested) {
        return DefaultChooseFile(kind, suggested);
    };
    AskCode = [this] {
        return QInputDialog::getText(&window_, QStringLiteral("Open Practice Problem"),
                                     QStringLiteral("Problem code (as P-1-2-345):"));
    };
    AskCodes = [this](const QString& suggested) {
        return QInputDialog::getMultiLineText(&window_, QStringLiteral("Save Problem Set"),
                                              QStringLiteral("The codes of the problems, one a line:"),
                                              suggested);
    };
    AskStudentName = [this] {
        return QInputDialog::getText(&window_, QStringLiteral("Export Results"),
                                     QStringLiteral("Student's name:"));
    };
    Seed = [] { return QRandomGenerator::system()->generate64(); };
    Now = [] { return QDateTime::currentDateTime(); };

    dialog_ = new TFPractice(&window);
    connect(dialog_, &QDialog::accepted, this, &PracticeFiles::MakeProblem);
    panel_ = new TAnswersPanel(window.Host(), nullptr);
    connect(panel_, &TAnswersPanel::Checked, this, &PracticeFiles::TakeGraded);
    // Records in the set that this problem's solution is out, so that stepping back to it, or
    // saving the set, does not hide the answers again.
    connect(panel_, &TAnswersPanel::SolutionShown, this, [this] {
        if (set_ && setIndex_ < static_cast<int>(set_->Problems.size())) {
            set_->Problems[static_cast<std::size_t>(setIndex_)].AnswersHidden = false;
        }
    });
    // A set open keeps the teacher's tolerances, to be saved with it.
    connect(panel_, &TAnswersPanel::TolerancesSet, this, [this](const Tolerances& tolerances) {
        if (set_) {
            set_->Grading = tolerances;
        }
    });
    // Both steps may ask for a place outside the set; ShowSetProblem refuses it and nothing moves.
    connect(panel_, &TAnswersPanel::NextProblem, this, [this] { ShowSetProblem(setIndex_ + 1); });
    connect(panel_, &TAnswersPanel::PreviousProblem, this, [this] { ShowSetProblem(setIndex_ - 1); });
    connect(&window.Document(), &PlotDocument::Changed, this, &PracticeFiles::FollowProblem);

    // Each action goes in directly ahead of the same entry, so the menu shows them in the order of
    // the calls below. The menu owns them, and a key left out means no shortcut.
    auto add = [&](const QString& text, const char* name, auto slot, QKeySequence key = {}) {
        auto* action = new QAction(text, fileMenu);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        fileMenu->insertAction(before, action);
        return action;
    };
    NewProblem1 = add(
        QStringLiteral("New Practice Pro&blem..."), "NewProblem1", [this] { NewProblem(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    OpenProblem1 = add(QStringLiteral("Open Practice Problem..."), "OpenProblem1", [this] { OpenProblem(); });
    OpenSet1 = add(QStringLiteral("Open Problem Set..."), "OpenSet1", [this] { OpenSet(); });
    SaveSet1 = add(QStringLiteral("Save Problem Set..."), "SaveSet1", [this] { SaveSet(); });
    ExportResults1 = add(QStringLiteral("Export Results..."), "ExportResults1", [this] { ExportResults(); });
    fileMenu->insertSeparator(before);
    ExportAnswerKey1 = window.Files()->Export1->addAction(QStringLiteral("&Answer Key as PDF..."), this,
                                                          [this] { ExportAnswerKey(); });
    ExportAnswerKey1->setObjectName(QStringLiteral("ExportAnswerKey1"));
    ExportProblemSheets1 = window.Files()->Export1->addAction(QStringLiteral("&Problem Sheets as PDF..."),
                                                              this, [this] { ExportProblems(false); });
    ExportProblemSheets1->setObjectName(QStringLiteral("ExportProblemSheets1"));
}

// Runs at each Changed signal of the document, so it must bear being called repeatedly with
// nothing new to do.
void PracticeFiles::FollowProblem() {
    // A problem still to be worked keeps the trial and the avoiding action to itself: they
    // would give its answers away.
    const bool hidden = window_.State().SolutionHidden;
    // Looked up by object name each time; if no such action is found, the step is skipped.
    if (QAction* trial = window_.findChild<QAction*>(QStringLiteral("TrialManoeuvre1"))) {
        trial->setEnabled(!hidden);
    }
    if (hidden && window_.TrialDialog() != nullptr && window_.TrialDialog()->isVisible()) {
        window_.TrialDialog()->close();
    }
    // Without a problem in the document the set has lost its place, so it goes too, and the panel
    // is told 0 of 0. The work area may still be null here.
    if (!window_.Document().Problem()) {
        set_.reset();
        panel_->ShowSetPlace(0, 0);
        if (window_.WorkArea() != nullptr) {
            window_.WorkArea()->CloseAnswers();
        }
    }
}

void PracticeFiles::NewProblem() {
    // open returns at once; the work goes on in MakeProblem when the dialog is accepted.
    dialog_->open();
}

// Draws an id from the ticked kinds, the level and a fresh seed, then builds the problem from that
// id alone, as OpenProblemCode does with the id it reads from a code. Show comes last, so the user
// is asked about unsaved changes only once there is a problem to put in their place.
bool PracticeFiles::MakeProblem() {
    const std::optional<ProblemId> id = ChooseProblem(dialog_->Kinds(), dialog_->Level(), Seed());
    if (!id) {
        messages_.ShowMessage("Choose at least one kind of problem.");
        return false;
    }
    const std::optional<PracticeProblem> problem = GenerateProblem(*id);
    if (!problem) {
        messages_.ShowMessage("No fair problem could be drawn for " + ProblemCode(*id) + "; try again.");
        return false;
    }
    return Show(*problem, true, false);
}

bool PracticeFiles::OpenProblem() {
    const QString code = AskCode();
    // A cancelled box gives an empty string, so cancelling and entering nothing both end here
    // without a message.
    return !code.isEmpty() && OpenProblemCode(code);
}

bool PracticeFiles::OpenProblemCode(const QString& code) {
    const CodeReading reading = ReadProblemCode(code.toStdString());
    // Two different failures: here the text cannot be read as a code, while below it reads well
    // but no problem comes of its id.
    if (!reading.Id) {
        messages_.ShowMessage("That is not a problem code:\n" + reading.Message);
        return false;
    }
    const std::optional<PracticeProblem> problem = GenerateProblem(*reading.Id);
    if (!problem) {
        messages_.ShowMessage("No problem goes by the code " + ProblemCode(*reading.Id) + ".");
        return false;
    }
    return Show(*problem, true, false);
}

// Puts a problem on the plot and opens the answers panel for it. False means it was not taken,
// either because the user kept the present plot or because the document refused it. With ofSet
// true, set_ and setIndex_ must already point at the problem, since the panel's place is read from
// them.
bool PracticeFiles::Show(const PracticeProblem& problem, bool solutionHidden, bool ofSet) {
    if (!window_.Files()->MayDiscardChanges()) {
        return false;
    }
    if (!window_.Document().TakeProblem(problem, solutionHidden)) {
        messages_.ShowMessage("The problem " + ProblemCode(problem.Id) +
                              " cannot be shown: it breaks a limit.");
        return false;
    }
    // Done only after the document has taken the problem, so a refusal above leaves the open set
    // in place.
    if (!ofSet) {
        set_.reset();  // a problem on its own leaves the set behind
    }
    // The place counts from 0: the third problem of a set of five is passed as 2 and 5, a problem
    // on its own as 0 and 0.
    panel_->ShowSetPlace(set_ ? setIndex_ : 0, set_ ? static_cast<int>(set_->Problems.size()) : 0);
    window_.WorkArea()->OpenAnswers();
    panel_->FocusFirstAnswer();
    return true;
}

// Moves to a problem of the open set by its index from 0. In a set of three, "next" from index 2
// asks for 3, which is not below the size, so it returns false and the place stays.
bool PracticeFiles::ShowSetProblem(int index) {
    if (!set_ || index < 0 || index >= static_cast<int>(set_->Problems.size())) {
        return false;
    }
    const int before = setIndex_;
    // The index moves before Show, which reads it for the panel, and is put back if the problem is
    // not taken.
    setIndex_ = index;
    const ProblemSetEntry& entry = set_->Problems[static_cast<std::size_t>(index)];
    if (!Show(entry.Problem, entry.AnswersHidden, true)) {
        setIndex_ = before;
        return false;
    }
    return true;
}

// Keeps graded answers by problem id, in the order in which the problems were first checked, which
// is also the order of the exported rows.
void PracticeFiles::TakeGraded(const ProblemId& id, const std::vector<GradedAnswer>& graded) {
    // The first check of a problem is its result: checked again once the answers are out, it
    // still marks the answers, but the results keep what the student first gave.
    const auto same =
        std::find_if(results_.begin(), results_.end(), [&](const auto& r) { return r.first == id; });
    if (same == results_.end()) {
        results_.emplace_back(id, graded);
    }
    // The id is compared as well as the index, so grading a problem that is not the set's current
    // one leaves that entry's answers hidden.
    if (set_ && setIndex_ < static_cast<int>(set_->Problems.size()) &&
        set_->Problems[static_cast<std::size_t>(setIndex_)].Problem.Id == id) {
        set_->Problems[static_cast<std::size_t>(setIndex_)].AnswersHidden = false;
    }
}

bool PracticeFiles::SaveSet() {
    // The set open is saved as it stands, its answers hidden as far as they are; otherwise the
    // teacher lists the codes, the problem open first.
    ProblemSet set;
    if (set_) {
        // A copy, so the open set is untouched whatever becomes of the save.
        set = *set_;
    } else {
        const std::optional<PracticeProblem>& problem = window_.Document().Problem();
        const QString codes =
            AskCodes(problem ? QString::fromStdString(ProblemCode(problem->Id)) : QString());
        // Blanks, line ends, commas and semicolons all part the codes, and empty pieces are
        // dropped: "P-1-2-345, P-1-2-346;" gives two. Hyphens do not split, being part of a code.
        const QStringList list =
            codes.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
        if (list.isEmpty()) {
            return false;
        }
        std::vector<std::string> texts;
        for (const QString& code : list) {
            texts.push_back(code.toStdString());
        }
        // A set made from codes takes the tolerances now chosen in the panel; if no set comes of
        // the list, nothing is written.
        const ProblemSetMaking making = ProblemSetFromCodes(texts, std::string(), panel_->ChosenTolerances());
        if (!making.Value) {
            messages_.ShowMessage(making.Message);
            return false;
        }
        set = *making.Value;
    }
    const QString path =
        ChooseFile(FileKind::SaveSet, QDir::home().filePath(QStringLiteral("problems.orvikset")));
    return !path.isEmpty() && SaveSetTo(path, set);
}

bool PracticeFiles::SaveSetTo(const QString& path, const ProblemSet& set) {
    QString reason;
    // The message below tells the user that an existing file is unchanged, so WriteWhole must not
    // leave a partly written one behind when it fails.
    if (!WriteWhole(path, ProblemSetText(set), reason)) {
        messages_.ShowMessage("Cannot save " + ShownPath(path) + ":\n" + reason.toStdString() +
                              "\nThe problem set is not saved; any file of that name is as it was.");
        return false;
    }
    return true;
}

bool PracticeFiles::OpenSet() {
    const QString path = ChooseFile(FileKind::OpenSet, QDir::homePath());
    return !path.isEmpty() && OpenSetFile(path);
}

// Reads, checks and then shows a set, leaving the open one alone until the new one has been read
// and found to hold a problem.
bool PracticeFiles::OpenSetFile(const QString& path) {
    QString error;
    // The size limit goes to the reader, so a huge file picked by mistake is not asked for whole.
    const std::optional<QByteArray> bytes =
        ReadFileHead(path, static_cast<qint64>(MaxProblemSetTextBytes), error);
    if (!bytes) {
        messages_.ShowMessage("Cannot open " + ShownPath(path) + ":\n" + error.toStdString());
        return false;
    }
    const ProblemSetReading reading = ReadProblemSet(std::string_view(bytes->constData(), bytes->size()));
    if (!reading.Value) {
        messages_.ShowMessage(ShownPath(path) + " is not a problem set that Orvik can open:\n" +
                              reading.Message);
        return false;
    }
    // An empty set must stop here, because front() below needs at least one entry.
    if (reading.Value->Problems.empty()) {
        messages_.ShowMessage(ShownPath(path) + " holds no problem.");
        return false;
    }
    // Show reads set_ and setIndex_, so the new set has to be in place before it is known whether
    // its first problem will be taken. The old set and index are kept aside and put back if it is
    // not.
    const std::optional<ProblemSet> before = std::move(set_);
    const int beforeIndex = setIndex_;
    set_ = *reading.Value;
    setIndex_ = 0;
    panel_->OfferTolerances(set_->Grading);
    const ProblemSetEntry& first = set_->Problems.front();
    // The entry's own flag is passed on, so answers already out when the set was saved stay out.
    if (!Show(first.Problem, first.AnswersHidden, true)) {
        set_ = before;
        setIndex_ = beforeIndex;
        return false;
    }
    return true;
}

bool PracticeFiles::ExportResults() {
    if (results_.empty()) {
        messages_.ShowMessage("No answers have been checked yet: there are no results to export.");
        return false;
    }
    // The name is asked for once and kept for later exports. A cancelled box or one holding only
    // blanks leaves it empty, so the next export asks again.
    if (student_.isEmpty()) {
        student_ = AskStudentName().trimmed();
        if (student_.isEmpty()) {
            return false;
        }
    }
    const QString path =
        ChooseFile(FileKind::ExportResults, QDir::home().filePath(QStringLiteral("results.csv")));
    return !path.isEmpty() && ExportResultsTo(path);
}

// Writes one row for each graded answer, not for each problem: two problems with three and two
// answers give five rows. The name is used as it stands, without asking.
bool PracticeFiles::ExportResultsTo(const QString& path) {
    std::vector<ResultRow> rows;
    for (const auto& [id, graded] : results_) {
        for (const GradedAnswer& answer : graded) {
            rows.push_back(ResultRowOf(student_.toStdString(), id, answer));
        }
    }
    QString reason;
    if (!WriteWhole(path, ResultsCsvText(rows), reason)) {
        messages_.ShowMessage("Cannot export to " + ShownPath(path) + ":\n" + reason.toStdString());
        return false;
    }
    return true;
}

bool PracticeFiles::ExportAnswerKey() {
    return ExportProblems(true);
}

// Exports either the answer key or the problem sheets from the same content; the flag picks only
// the messages, the file chooser and the writer. An open set comes before the single problem in
// the document.
bool PracticeFiles::ExportProblems(bool answers) {
    AnswerKeyContent content;
    if (set_) {
        for (const ProblemSetEntry& entry : set_->Problems) {
            // Entries go in whether or not their answers are still hidden, so a key can be printed
            // before the set is worked.
            content.Problems.push_back(entry.Problem);
        }
        content.Grading = set_->Grading;
        content.Title = QString::fromStdString(set_->Title);
    } else if (const std::optional<PracticeProblem>& problem = window_.Document().Problem()) {
        content.Problems.push_back(*problem);
        // A problem on its own carries no tolerances of a set, so the panel's choice stands in.
        content.Grading = panel_->ChosenTolerances();
    } else {
        messages_.ShowMessage(answers ? "No practice problem is open: there is no answer key to export."
                                      : "No practice problem is open: there is no problem sheet to export.");
        return false;
    }
    content.Locale = window_.Locale();
    content.ExportTime = Now();
    const QString path = answers ? ChooseFile(FileKind::ExportAnswerKey,
                                              QDir::home().filePath(QStringLiteral("answer-key.pdf")))
                                 : ChooseFile(FileKind::ExportProblemSheets,
                                              QDir::home().filePath(QStringLiteral("problems.pdf")));
    if (path.isEmpty()) {
        return false;
    }
    QString reason;
    if (!(answers ? WriteAnswerKeyPdf(content, path, reason)
                  : WriteProblemSheetsPdf(content, path, reason))) {
        messages_.ShowMessage("Cannot export to " + ShownPath(path) + ":\n" + reason.toStdString());
        return false;
    }
    return true;
}

// Asks for a path with the title and filter that suit the kind. Cancelling gives an empty string,
// which the callers take as a quiet end. For opening, the suggestion is a folder; for saving, a
// full path with a file name.
QString PracticeFiles::DefaultChooseFile(FileKind kind, const QString& suggested) {
    switch (kind) {
        case FileKind::OpenSet:
            return QFileDialog::getOpenFileName(
                &window_, QStringLiteral("Open Problem Set"), suggested,
                QStringLiteral("Orvik problem sets (*.orvikset);;All files (*)"));
        case FileKind::SaveSet:
            return QFileDialog::getSaveFileName(&window_, QStringLiteral("Save Problem Set"), suggested,
                                                QStringLiteral("Orvik problem sets (*.orvikset)"));
        case FileKind::ExportResults:
            return QFileDialog::getSaveFileName(&window_, QStringLiteral("Export Results"), suggested,
                                                QStringLiteral("CSV tables (*.csv)"));
        case FileKind::ExportAnswerKey:
            return QFileDialog::getSaveFileName(&window_, QStringLiteral("Export Answer Key as PDF"),
                                                suggested, QStringLiteral("PDF documents (*.pdf)"));
        case FileKind::ExportProblemSheets:
            return QFileDialog::getSaveFileName(&window_, QStringLiteral("Export Problem Sheets as PDF"),
                                                suggested, QStringLiteral("PDF documents (*.pdf)"));
    }
    // Reached only by a kind without a case above, and then read by the callers as a cancelled
    // choice.
    return {};
}

}  // namespace orvik
