// The plot document: the one owner of everything an exercise holds (own ship, targets and
// their observations, range and rings, vectors, limits, what to solve from, the trial, title
// and note). Every change the user makes is a named command on the undo stack; the own ship's
// figures from the network, the choice of the current target, the trial shown and the
// picture's size change it through paths of their own that are not undone. After each change
// the document solves what the change touched and tells its views once, with the cause.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/plot_snapshot.h"
#include "training/practice_problem.h"
#include "training/worked_steps.h"

class QUndoStack;

namespace orvik {

struct Exercise;

// Why the views look again.
enum class ChangeCause {
    PlotChanged,    // what the user told the plot: solved and shown again everywhere
    PlotEdited,     // an observation typed in and not drawn until "Done": only the title follows
    CurrentTarget,  // which target is current, or which targets there are
    FaceChanged,    // range, rings, the palette or the picture's size: the face is drawn anew
    OwnShipFeed,    // the own ship's figures from the network
    Settings,       // title and note: nothing to draw
};

// Whether the views must draw the picture for this cause.
constexpr bool RedrawsPicture(ChangeCause cause) {
    return cause != ChangeCause::PlotEdited && cause != ChangeCause::Settings;
}

class PlotDocument : public QObject {
    Q_OBJECT

public:
    PlotDocument(const LocaleFacts& locale, QObject* parent);
    ~PlotDocument() override;

    const PlotState& State() const { return state_; }
    // What the last solve gave beside the targets' records: figures, dangers, manoeuvre
    // verdicts, the trial. Views read it; none of them solves.
    const PlotSnapshot& Snapshot() const { return snapshot_; }
    // How many times the plot has been solved: once for each change that draws.
    int SolveCount() const { return solveCount_; }
    // The clock the snapshot's ages are taken at, a time of day as a fraction of a day; the
    // computer's clock until the window gives its own.
    void SetClock(std::function<double()> clock);
    const LocaleFacts& Locale() const { return locale_; }
    const std::string& Title() const { return title_; }
    const std::string& Note() const { return note_; }
    QUndoStack& UndoStack() const { return *stack_; }

    // The commands. Each is one undo step named for the user; a refused change (nothing would
    // change, or the table is full) makes no step and returns false.
    bool AddObservation(const TPlot& plot);
    bool RemoveObservation(int index);
    bool AddTarget();
    void DeleteCurrentTarget();
    void SetOwnShip(double courseDeg, double speedKn);
    // The current target is solved from its observation `index` on (0: from every one); false
    // for an index outside its table or the one in use.
    bool SetFitFrom(int index);
    // The electronic bearing line and variable range marker (model/ebl_vrm.h).
    void PlaceEblVrm(double bearingDeg, double distanceNm);
    void TurnEbl(double deltaDeg);
    void WidenVrm(double deltaNm);
    void ClearEblVrm();
    // The own-ship dialog's OK: a course and speed that differ from those in force become a
    // change from `fromTime` (a new leg of her track) when given, and correct the course and
    // speed held throughout when not; the gyro error is set for bearings typed from now on.
    // False, and nothing changed, for a change the track cannot take (own_track.h).
    bool ChangeOwnShip(double courseDeg, double speedKn, std::optional<double> fromTime, double gyroErrorDeg);
    void SetRange(int rangeNm);
    void SetRings(int ringsNm);
    void SetRingsShown(bool shown);
    void SetVectorMin(int minutes);
    void SetVectors(VectorMode mode);
    void SetSolve(SolveMode mode);
    void SetLimits(double cpaNm, double tcpaMin);
    void SetTitleAndNote(const std::string& title, const std::string& note);

    // Changes that are no undo steps.
    // The own ship's course and speed from the navigation receiver, taken at once; the views
    // are told now, or later by ShowOwnShipFeed, as the receiver's pace allows.
    void SetOwnShipFromFeed(double courseDeg, double speedKn, bool showNow);
    void ShowOwnShipFeed();
    bool SelectTarget(int index);
    // The trial shown over the picture while its dialog is open; none to take it away.
    void SetTrial(const std::optional<TrialRequest>& trial);
    void SetPalette(PaletteKind palette);
    void SetOrientation(Orientation orientation);
    void SetPlotTimesShown(bool shown);
    // The side of the picture the plot is solved and drawn on, in pixels.
    void SetPictureSide(int side);
    int PictureSide() const { return pictureSide_; }
    // Draws what has been typed in ("Done" in the target dialog): solves and shows it again.
    void ShowPlot();
    // Puts an exercise into the plot whole, with an empty history, as the saved state; false,
    // and nothing changed, for an exercise that breaks a limit.
    bool TakeExercise(const Exercise& exercise);
    // Puts a practice problem into the plot whole, as TakeExercise does, with an empty history;
    // its solution hidden, or shown for a problem whose answers were checked before. The
    // worked solution's steps are made for it, none of them shown.
    bool TakeProblem(const PracticeProblem& problem, bool solutionHidden);
    // The practice problem the plot holds; none for a plot of the navigator's own, or once
    // another plot is taken in.
    const std::optional<PracticeProblem>& Problem() const { return problem_; }
    // Shows the practice problem's solution (the answers checked), or hides it again.
    void SetSolutionHidden(bool hidden);
    // The steps of the practice problem's worked solution, and how many of them the picture
    // shows, from the first: 0 to all of them.
    const std::vector<WorkedStep>& Steps() const { return steps_; }
    int StepsShown() const { return stepsShown_; }
    void SetStepsShown(int count);
    // The history's point that the file on disk holds.
    void MarkSaved();
    bool IsModified() const;

signals:
    // Sent once after every change, the plot already solved for it.
    void Changed(ChangeCause cause);
    // A new plot comes in whole (New or Open), before its Changed.
    void Replaced();

private:
    class Command;
    // Makes a change on a copy; pushes it as a named step when it changed anything the user
    // told the plot.
    template <typename Change>
    bool Push(const std::string& name, ChangeCause cause, Change change);
    // Puts a state in as the user's plot, keeping what is the screen's rather than the plot's.
    void Put(const PlotState& state, const std::string& title, const std::string& note, ChangeCause cause);
    void Notify(ChangeCause cause);

    LocaleFacts locale_;
    PlotState state_;
    PlotSnapshot snapshot_;
    int solveCount_ = 0;
    std::function<double()> clock_;
    std::string title_;
    std::string note_;
    int pictureSide_ = 1;
    QUndoStack* stack_;
    std::optional<PracticeProblem> problem_;
    std::vector<WorkedStep> steps_;
    int stepsShown_ = 0;
};

}  // namespace orvik
