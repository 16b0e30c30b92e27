/*
 * Shows the open practice problem as a task with one answer field for each figure asked, grades
 * what is typed, and leads through the worked solution step by step. The document is the source of
 * truth: its Changed signal runs FollowDocument, which rebuilds the fields when the problem
 * differs from shown_ and refreshes the step text in every case. A check reads all the fields
 * first and marks them afterwards, then reveals the solution and reports through Checked.
 * LQuestions, EAnswers and LMarks run parallel to shown_->Asked, so one index serves all four.
 */
#include "ui/answers_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/messages.h"
#include "platform/number_text.h"
#include "training/answer_entry.h"
#include "training/grade_text.h"
#include "training/task_text.h"
#include "app/plot_host.h"
#include "ui/tolerances_dialog.h"

namespace orvik {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The marks stand in the colours of a checked sheet: right in green, wrong in red.
const QString RightStyle = QStringLiteral("color: #006400;");
const QString WrongStyle = QStringLiteral("color: #b00000;");

}  // namespace

TAnswersPanel::TAnswersPanel(PlotHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("AnswersPanel"));
    setAccessibleName(QStringLiteral("Answers"));
    auto* layout = new QVBoxLayout(this);

    auto* setRow = new QHBoxLayout();
    BPrevProblem = new QPushButton(QStringLiteral("Previous"), this);
    BPrevProblem->setObjectName(QStringLiteral("BPrevProblem"));
    LSetPlace = new QLabel(this);
    LSetPlace->setObjectName(QStringLiteral("LSetPlace"));
    BNextProblem = new QPushButton(QStringLiteral("Next"), this);
    BNextProblem->setObjectName(QStringLiteral("BNextProblem"));
    setRow->addWidget(BPrevProblem);
    setRow->addWidget(LSetPlace, 1, Qt::AlignCenter);
    setRow->addWidget(BNextProblem);
    layout->addLayout(setRow);

    LTask = new QLabel(this);
    LTask->setObjectName(QStringLiteral("LTask"));
    LTask->setWordWrap(true);
    LTask->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(LTask);

    questions_ = new QGridLayout();
    layout->addLayout(questions_);

    auto* checkRow = new QHBoxLayout();
    CTolerances = new QComboBox(this);
    CTolerances->setObjectName(QStringLiteral("CTolerances"));
    CTolerances->setToolTip(
        QStringLiteral("How far an answer may stand from the exact one and still be right"));
    BTolerances = new QPushButton(QStringLiteral("Set..."), this);
    BTolerances->setObjectName(QStringLiteral("BTolerances"));
    BTolerances->setToolTip(QStringLiteral("Tolerances of your own, kept in a problem set saved"));
    BCheck = new QPushButton(QStringLiteral("&Check"), this);
    BCheck->setObjectName(QStringLiteral("BCheck"));
    checkRow->addWidget(new QLabel(QStringLiteral("Tolerances:"), this));
    checkRow->addWidget(CTolerances, 1);
    checkRow->addWidget(BTolerances);
    checkRow->addWidget(BCheck);
    layout->addLayout(checkRow);
    LScore = new QLabel(this);
    LScore->setObjectName(QStringLiteral("LScore"));
    layout->addWidget(LScore);

    auto* stepRow = new QHBoxLayout();
    BSolution = new QPushButton(QStringLiteral("Show &Solution"), this);
    BSolution->setObjectName(QStringLiteral("BSolution"));
    BPrevStep = new QPushButton(QStringLiteral("&Previous step"), this);
    BPrevStep->setObjectName(QStringLiteral("BPrevStep"));
    BNextStep = new QPushButton(QStringLiteral("&Next step"), this);
    BNextStep->setObjectName(QStringLiteral("BNextStep"));
    stepRow->addWidget(BSolution);
    stepRow->addWidget(BPrevStep);
    stepRow->addWidget(BNextStep);
    layout->addLayout(stepRow);
    LStep = new QLabel(this);
    LStep->setObjectName(QStringLiteral("LStep"));
    LStep->setWordWrap(true);
    layout->addWidget(LStep);
    layout->addStretch();

    connect(BCheck, &QPushButton::clicked, this, &TAnswersPanel::BCheckClick);
    tolerances_ = new TFTolerances(host_, this);
    tolerances_->setWindowFlag(Qt::Dialog);
    connect(BTolerances, &QPushButton::clicked, this, &TAnswersPanel::BTolerancesClick);
    // The new tolerances are in the list and chosen before the signal goes out, so a listener that
    // calls ChosenTolerances gets them.
    connect(tolerances_, &QDialog::accepted, this, [this] {
        OfferTolerances(tolerances_->Accepted());
        emit TolerancesSet(tolerances_->Accepted());
    });
    connect(BSolution, &QPushButton::clicked, this, &TAnswersPanel::BSolutionClick);
    connect(BNextStep, &QPushButton::clicked, this, &TAnswersPanel::BNextStepClick);
    connect(BPrevStep, &QPushButton::clicked, this, &TAnswersPanel::BPrevStepClick);
    connect(BNextProblem, &QPushButton::clicked, this, &TAnswersPanel::NextProblem);
    connect(BPrevProblem, &QPushButton::clicked, this, &TAnswersPanel::PreviousProblem);
    connect(&host_.Document(), &PlotDocument::Changed, this, &TAnswersPanel::FollowDocument);
    OfferTolerances(std::nullopt);
    ShowSetPlace(0, 0);
    FollowDocument(ChangeCause::PlotChanged);
}

// offered_ and the entries of CTolerances are filled in the same order, which lets
// ChosenTolerances use the combo box index directly. Tolerances equal to one of the two standard
// sets are not listed twice: own values equal to the second set select index 1 of two, while
// values unlike both become index 2 of three.
void TAnswersPanel::OfferTolerances(const std::optional<Tolerances>& own) {
    offered_ = {UscgTolerances(), ArpaTolerances()};
    if (own && *own != UscgTolerances() && *own != ArpaTolerances()) {
        offered_.push_back(*own);
    }
    CTolerances->clear();
    for (const Tolerances& t : offered_) {
        const LocaleFacts& locale = host_.Locale();
        CTolerances->addItem(Q(t.Name + ": " + FloatToText(t.CourseDeg, locale) + "\u00B0, " +
                               FloatToText(t.SpeedKn, locale) + " kn, " + FloatToText(t.DistanceNm, locale) +
                               " M, " + FloatToText(t.TimeMin, locale) + " min"));
    }
    // A set's own tolerances are the teacher's: they stand chosen.
    const auto chosen = own ? std::find(offered_.begin(), offered_.end(), *own) : offered_.begin();
    // A search that found nothing would give a distance equal to the size, and the remainder turns
    // that into 0, the first entry.
    CTolerances->setCurrentIndex(static_cast<int>(std::distance(offered_.begin(), chosen)) %
                                 static_cast<int>(offered_.size()));
}

Tolerances TAnswersPanel::ChosenTolerances() const {
    // A combo box with no selection reports -1, which the clamp turns into the first entry. This
    // needs offered_ to hold at least one entry, as it does once OfferTolerances has run.
    const int index = std::clamp(CTolerances->currentIndex(), 0, static_cast<int>(offered_.size()) - 1);
    return offered_[static_cast<std::size_t>(index)];
}

void TAnswersPanel::BTolerancesClick() {
    tolerances_->Fill(ChosenTolerances());
    // open() returns at once and leaves the dialog window-modal, so the result comes later through
    // the accepted connection made in the constructor.
    tolerances_->open();
}

// index counts from 0 and the text from 1: index 0 of 5 reads "Problem 1 of 5", with Previous
// disabled and Next enabled. A count of 0 means that no set is open and hides the whole row.
void TAnswersPanel::ShowSetPlace(int index, int count) {
    const bool inSet = count > 0;
    LSetPlace->setVisible(inSet);
    BPrevProblem->setVisible(inSet);
    BNextProblem->setVisible(inSet);
    if (inSet) {
        LSetPlace->setText(QStringLiteral("Problem %1 of %2").arg(index + 1).arg(count));
        BPrevProblem->setEnabled(index > 0);
        BNextProblem->setEnabled(index + 1 < count);
    }
}

void TAnswersPanel::FollowDocument(ChangeCause) {
    const std::optional<PracticeProblem>& problem = host_.Document().Problem();
    // The problems are compared by value, so a change that leaves the problem alone keeps the
    // typed answers and their marks. Rebuilding at every signal would wipe them, even during a
    // check.
    if (problem != shown_) {
        shown_ = problem;
        graded_.clear();
        BuildQuestions();
    }
    ShowStep();
}

void TAnswersPanel::BuildQuestions() {
    // Deleting a widget also takes it out of the grid and out of this panel's children. The three
    // lists still hold the dead pointers until they are cleared below, so nothing may read them in
    // between.
    for (QWidget* widget : std::vector<QWidget*>(LQuestions.begin(), LQuestions.end())) {
        delete widget;
    }
    for (QWidget* widget : std::vector<QWidget*>(EAnswers.begin(), EAnswers.end())) {
        delete widget;
    }
    for (QWidget* widget : std::vector<QWidget*>(LMarks.begin(), LMarks.end())) {
        delete widget;
    }
    LQuestions.clear();
    EAnswers.clear();
    LMarks.clear();
    LScore->clear();
    const bool open = shown_.has_value();
    BCheck->setEnabled(open);
    CTolerances->setEnabled(open);
    BSolution->setEnabled(open);
    // With no problem open, the lists stay empty and the controls disabled, and shown_ must not be
    // dereferenced past this point.
    if (!open) {
        LTask->setText(QStringLiteral("No practice problem is open: File > New Practice Problem sets one."));
        return;
    }
    const TaskText task = TaskTextOf(*shown_, host_.Locale());
    QString text = Q(task.Heading) + QStringLiteral("\n") + Q(task.OwnShip);
    for (const std::string& line : task.Given) {
        text += QStringLiteral("\n") + Q(line);
    }
    LTask->setText(text);
    for (std::size_t i = 0; i < shown_->Asked.size(); ++i) {
        // Each figure takes two grid rows, the question and its field above and the mark below
        // across both columns: the third one, i = 2, uses rows 4 and 5.
        const int row = static_cast<int>(i) * 2;
        // A figure without a question text still gets its label and field, because the lists must
        // stay as long as Asked.
        auto* question = new QLabel(i < task.Questions.size() ? Q(task.Questions[i]) : QString(), this);
        question->setObjectName(QStringLiteral("LQuestion%1").arg(i));
        auto* answer = new QLineEdit(this);
        answer->setObjectName(QStringLiteral("EAnswer%1").arg(i));
        answer->setAccessibleName(question->text());
        question->setBuddy(answer);
        auto* mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("LMark%1").arg(i));
        mark->setWordWrap(true);
        questions_->addWidget(question, row, 0);
        questions_->addWidget(answer, row, 1);
        questions_->addWidget(mark, row + 1, 0, 1, 2);
        // Enter in any answer checks them all, as the Check button does.
        connect(answer, &QLineEdit::returnPressed, this, &TAnswersPanel::BCheckClick);
        LQuestions.push_back(question);
        EAnswers.push_back(answer);
        LMarks.push_back(mark);
    }
}

void TAnswersPanel::FocusFirstAnswer() {
    // The list is empty when no problem is open, and front() would then be undefined.
    if (!EAnswers.empty()) {
        EAnswers.front()->setFocus();
    }
}

void TAnswersPanel::BCheckClick() {
    if (!shown_) {
        return;
    }
    const Tolerances tolerances = ChosenTolerances();
    // Grades gather in a local list, and an entry that can't be read returns before graded_ or any
    // mark is touched. The results of the last check therefore stay whole until every field can be
    // graded.
    std::vector<GradedAnswer> graded;
    for (std::size_t i = 0; i < shown_->Asked.size(); ++i) {
        const AskedFigure& figure = shown_->Asked[i];
        // Spaces alone count as no answer, here and again where the marks are written.
        const std::string text = EAnswers[i]->text().trimmed().toStdString();
        if (text.empty()) {
            // A figure left open is wrong, with no error to give.
            graded.push_back(MeasureOf(figure.Kind) == FigureMeasure::Letter
                                 ? GradeLetter(figure, 0)
                                 : GradeAnswer(figure, std::nan(""), tolerances));
            continue;
        }
        const AnswerEntry entry = ReadAnswer(figure.Kind, text, host_.Locale());
        // An entry that gives neither a number nor a letter stops the check at the first such
        // field, with its text selected so that typing replaces it.
        if (!entry.Value && !entry.Letter) {
            host_.Msg().ShowMessage(LQuestions[i]->text().toStdString() + ": " + entry.Message);
            EAnswers[i]->setFocus();
            EAnswers[i]->selectAll();
            return;
        }
        // A letter is graded without the tolerances, which apply to numbers alone.
        graded.push_back(entry.Letter ? GradeLetter(figure, *entry.Letter)
                                      : GradeAnswer(figure, *entry.Value, tolerances));
    }
    graded_ = graded;
    int right = 0;
    // Every pass of the loop above adds one grade or leaves the method, so graded_ is as long as
    // EAnswers and LMarks.
    for (std::size_t i = 0; i < graded_.size(); ++i) {
        const GradedAnswer& g = graded_[i];
        right += g.Right ? 1 : 0;
        // Blank fields get their own wording here, since their grade was made from NaN or a zero
        // letter and holds no error worth showing.
        const QString mark =
            EAnswers[i]->text().trimmed().isEmpty()
                ? QStringLiteral("Wrong: no answer; exact ") + Q(ExactAnswerText(g.Figure, host_.Locale()))
                : Q(GradeText(g, host_.Locale()));
        LMarks[i]->setText(mark);
        LMarks[i]->setAccessibleName(mark);
        LMarks[i]->setStyleSheet(g.Right ? RightStyle : WrongStyle);
    }
    LScore->setText(QStringLiteral("%1 of %2 right (%3 tolerances)")
                        .arg(right)
                        .arg(graded_.size())
                        .arg(Q(tolerances.Name)));
    // The solution is revealed once the marks and the score are in place, and Checked comes last,
    // so its listeners find the check complete.
    host_.Document().SetSolutionHidden(false);
    emit Checked(shown_->Id, graded_);
}

void TAnswersPanel::BSolutionClick() {
    if (!shown_ || host_.Document().Steps().empty()) {
        return;
    }
    // The signal tells of a solution opened while it was still hidden, so the state is read before
    // the steps are started. Once a check has revealed it, opening the steps emits nothing.
    if (host_.State().SolutionHidden) {
        emit SolutionShown();
    }
    // Pressing the button again in the middle of the steps goes back to the first one.
    host_.Document().SetStepsShown(1);
}

void TAnswersPanel::BNextStepClick() {
    // The upper end is kept by ShowStep, which disables the button at the last step.
    host_.Document().SetStepsShown(host_.Document().StepsShown() + 1);
}

void TAnswersPanel::BPrevStepClick() {
    // The first step stays: the worked solution is put away by a new problem.
    host_.Document().SetStepsShown(std::max(host_.Document().StepsShown() - 1, 1));
}

void TAnswersPanel::ShowStep() {
    const PlotDocument& document = host_.Document();
    const int shown = document.StepsShown();
    const int count = static_cast<int>(document.Steps().size());
    BPrevStep->setEnabled(shown > 1);
    // Next needs a step already on show, so the steps are entered through the solution button.
    // With 7 steps it is enabled from step 1 to step 6.
    BNextStep->setEnabled(shown > 0 && shown < count);
    // This return also guards the index below: shown counts from 1, so step 3 is element 2, and 0
    // would wrap round to a huge index.
    if (shown == 0) {
        LStep->clear();
        return;
    }
    const WorkedStep& step = document.Steps()[static_cast<std::size_t>(shown) - 1];
    // Title and explanation go in through one arg call, which fills both places in a single pass.
    // In separate calls, a "%4" inside the title would be taken for the place of the explanation.
    LStep->setText(QStringLiteral("Step %1 of %2: %3. %4")
                       .arg(shown)
                       .arg(count)
                       .arg(Q(step.Title), Q(step.Explanation)));
    LStep->setAccessibleName(LStep->text());
}

}  // namespace orvik
