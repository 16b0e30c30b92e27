// "Answers": the panel of a practice problem. It gives the task in words, asks each figure
// with a box for the answer, and on "Check" marks each one right or wrong with the exact
// answer and the error, under the tolerances chosen. "Show Solution" then steps through the
// worked solution on the picture, a line of explanation with each step. With a problem set
// open it shows which problem of how many, with buttons to the next and the one before.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "training/grading.h"
#include "training/practice_problem.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

class PlotHost;
class TFTolerances;
enum class ChangeCause;

class TAnswersPanel : public QWidget {
    Q_OBJECT

public:
    TAnswersPanel(PlotHost& host, QWidget* parent);

    // The tolerances offered: USCG (the first, chosen at the start) and ARPA, and a set's own
    // when it brings other ones, which are then chosen.
    void OfferTolerances(const std::optional<Tolerances>& own);
    Tolerances ChosenTolerances() const;
    // Where the problem stands in a problem set: "Problem 2 of 5" with the buttons to move; a
    // count of 0 hides them.
    void ShowSetPlace(int index, int count);
    // Puts the keyboard on the first answer box, where the student starts.
    void FocusFirstAnswer();
    // The answers of the last check; empty before one.
    const std::vector<GradedAnswer>& Graded() const { return graded_; }

    // Reads and grades every answer; an answer that cannot be read is told and nothing is
    // graded. Shows the marks, and the plot's solution.
    void BCheckClick();
    // Opens the tolerances dialog with the tolerances chosen, for the teacher's own.
    void BTolerancesClick();
    void BSolutionClick();
    void BNextStepClick();
    void BPrevStepClick();

signals:
    // The answers were checked: the problem's answers may be shown from now on.
    void Checked(const ProblemId& problem, const std::vector<GradedAnswer>& graded);
    // The worked solution was opened before a check: the answers are out.
    void SolutionShown();
    // The teacher set tolerances of their own; they stand chosen.
    void TolerancesSet(const Tolerances& tolerances);
    void NextProblem();
    void PreviousProblem();

private:
    // The questions of the problem the document holds, afresh when it is another one.
    void FollowDocument(ChangeCause cause);
    void BuildQuestions();
    void ShowStep();

    PlotHost& host_;
    QLabel* LTask;
    QGridLayout* questions_;
    std::vector<QLabel*> LQuestions;
    std::vector<QLineEdit*> EAnswers;  // EAnswer0, EAnswer1, ...
    std::vector<QLabel*> LMarks;       // LMark0, LMark1, ...
    QComboBox* CTolerances;
    QPushButton* BTolerances;  // "Set...": the teacher's own
    QPushButton* BCheck;
    QLabel* LScore;
    QPushButton* BSolution;
    QPushButton* BPrevStep;
    QPushButton* BNextStep;
    QLabel* LStep;
    QLabel* LSetPlace;
    QPushButton* BPrevProblem;
    QPushButton* BNextProblem;
    std::optional<PracticeProblem> shown_;  // the problem whose questions stand in the panel
    std::vector<GradedAnswer> graded_;
    std::vector<Tolerances> offered_;
    TFTolerances* tolerances_;
};

}  // namespace orvik
