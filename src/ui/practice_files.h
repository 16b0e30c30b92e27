// The File menu's practice: a new practice problem, one opened by its code, problem sets saved
// and opened, and the results of the answers checked exported for the teacher. It holds the
// problem set open, where in it the navigator stands, and the answers graded so far; the
// plot document holds the problem itself, its hidden solution and the worked steps shown.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "training/grading.h"
#include "training/practice_problem.h"
#include "training/problem_set.h"

class QAction;
class QMenu;

namespace orvik {

class Messages;
class TAnswersPanel;
class TFPractice;
class TMainF;

class PracticeFiles : public QObject {
    Q_OBJECT

public:
    // Adds its entries to the window's File menu, before `before`, and makes the Answers panel.
    PracticeFiles(TMainF& window, Messages& messages, QMenu* fileMenu, QAction* before);

    // What a file dialog is asked for.
    enum class FileKind { OpenSet, SaveSet, ExportResults, ExportAnswerKey, ExportProblemSheets };
    // Asks the user for a file, starting from `suggested`; empty when cancelled. Tests replace it.
    std::function<QString(FileKind kind, const QString& suggested)> ChooseFile;
    // Asks for a problem code to open; empty when cancelled. Tests replace it.
    std::function<QString()> AskCode;
    // Asks for the codes of a problem set, one a line, starting from `suggested`; empty when
    // cancelled. Tests replace it.
    std::function<QString(const QString& suggested)> AskCodes;
    // Asks for the student's name once, for the results; empty when cancelled. Tests replace it.
    std::function<QString()> AskStudentName;
    // The seed a new problem is drawn with: the system's random source. Tests replace it.
    std::function<std::uint64_t()> Seed;

    TAnswersPanel* Panel() const { return panel_; }
    TFPractice* Dialog() const { return dialog_; }

    // The handlers of the menu entries. Each that replaces the plot offers to save unsaved
    // changes first; false when the user cancels or nothing was opened.
    void NewProblem();
    // Makes the problem that the dialog's choices draw and shows it.
    bool MakeProblem();
    bool OpenProblem();
    bool OpenProblemCode(const QString& code);
    bool SaveSet();
    bool SaveSetTo(const QString& path, const ProblemSet& set);
    bool OpenSet();
    bool OpenSetFile(const QString& path);
    bool ExportResults();
    bool ExportResultsTo(const QString& path);
    // The answer key of the set open, or of the problem open, as a PDF.
    bool ExportAnswerKey();
    // The problem sheets of the set or the problem open, every problem with its task and its
    // plot, no answer: for the students.
    bool ExportProblems(bool answers);
    // The time the answer key is stamped with: now. Tests replace it.
    std::function<QDateTime()> Now;
    // Moves to another problem of the set open; false without one there.
    bool ShowSetProblem(int index);

    const std::optional<ProblemSet>& Set() const { return set_; }
    int SetIndex() const { return setIndex_; }

    QAction* NewProblem1;
    QAction* OpenProblem1;
    QAction* OpenSet1;
    QAction* SaveSet1;
    QAction* ExportResults1;
    QAction* ExportAnswerKey1;  // in File > Export, beside the problem sheet
    QAction* ExportProblemSheets1;

private:
    // Puts the problem in the window with the Answers panel open, as a problem of the set open
    // or on its own; false when the user keeps unsaved changes.
    bool Show(const PracticeProblem& problem, bool solutionHidden, bool ofSet);
    void TakeGraded(const ProblemId& id, const std::vector<GradedAnswer>& graded);
    void FollowProblem();
    QString DefaultChooseFile(FileKind kind, const QString& suggested);

    TMainF& window_;
    Messages& messages_;
    TFPractice* dialog_;
    TAnswersPanel* panel_;
    std::optional<ProblemSet> set_;
    int setIndex_ = 0;
    // The answers checked of each problem, the first check of a problem standing for it.
    std::vector<std::pair<ProblemId, std::vector<GradedAnswer>>> results_;
    QString student_;
};

}  // namespace orvik
