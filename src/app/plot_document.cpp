/*
 * Holds the plot and routes changes to it down two paths. User edits go through Push, which tries
 * them on a copy, and the undo stack then runs a Command that puts the difference into the live
 * state; feed figures, target selection and screen settings are written straight to the state.
 * Both paths end in Notify, which solves the plot when the cause redraws the picture and then
 * emits Changed, so views read a finished snapshot. Taking in a whole exercise or problem clears
 * the history and snapshot before the new state goes in.
 */
#include "app/plot_document.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <tuple>
#include <utility>

#include "app/qt_locale.h"
#include "display/radar_face.h"
#include "files/exercise_state.h"
#include "model/change_names.h"
#include "model/ebl_vrm.h"
#include "model/own_track.h"
#include "solution/relative_motion.h"

namespace orvik {

namespace {

// Puts into `into` each field of the model that differs between `from` and `to`, as `to` has
// it: the exact inverse of a step (from after to before) or the step again. Every field goes
// through ModelFields, which names them all. A step that changed the own ship leaves the
// targets alone, so undoing it never takes back what came in between from elsewhere (a course
// from the network, another target chosen).
template <std::size_t... I>
void TakeChangedFields(PlotModel& into, const PlotModel& from, const PlotModel& to,
                       std::index_sequence<I...>) {
    // The tuple made from `into` must hold references, since assigning to its elements is what
    // writes the model.
    auto intoFields = ModelFields(into);
    const auto fromFields = ModelFields(from);
    const auto toFields = ModelFields(to);
    ((std::get<I>(fromFields) != std::get<I>(toFields) ? void(std::get<I>(intoFields) = std::get<I>(toFields))
                                                       : void()),
     ...);
}

void TakeChangedFields(PlotModel& into, const PlotModel& from, const PlotModel& to) {
    // The field count comes from the tuple's type alone, so a field added to ModelFields is
    // compared and copied with no edit here.
    constexpr std::size_t Count = std::tuple_size_v<decltype(ModelFields(into))>;
    TakeChangedFields(into, from, to, std::make_index_sequence<Count>{});
    // The targets and which one is current go together: an index means nothing without its list.
    if (from.Targets != to.Targets) {
        into.CurrentIndex = to.CurrentIndex;
    }
    // Keeps the index on an existing target. The list must hold at least one, because std::clamp
    // needs an upper bound that is not below 0.
    into.CurrentIndex = std::clamp(into.CurrentIndex, 0, static_cast<int>(into.Targets.size()) - 1);
}

// What the views do again when a step is undone or done again: the plot typed in and not yet
// drawn is drawn then, since the user asked to see the step's effect.
ChangeCause AgainCause(ChangeCause cause) {
    return cause == ChangeCause::PlotEdited ? ChangeCause::PlotChanged : cause;
}

}  // namespace

// One undo step, kept as the whole model before and after it. Only the fields that differ between
// the two are ever written back, so a step that took the range from 6 to 12 puts back 6 when
// undone and leaves a course the feed has set since.
class PlotDocument::Command : public QUndoCommand {
public:
    Command(PlotDocument& document, const std::string& name, ChangeCause cause, PlotModel before,
            PlotModel after, std::pair<std::string, std::string> textsBefore,
            std::pair<std::string, std::string> textsAfter)
        : QUndoCommand(QString::fromStdString(name)),
          document_(document),
          cause_(cause),
          before_(std::move(before)),
          after_(std::move(after)),
          textsBefore_(std::move(textsBefore)),
          textsAfter_(std::move(textsAfter)) {}

    void redo() override {
        // QUndoStack calls redo() from within push(), so the first run is the edit itself and
        // keeps its own cause; an observation just typed in is therefore not solved yet. Later
        // runs go through AgainCause and do draw.
        Apply(before_, after_, textsAfter_, first_ ? cause_ : AgainCause(cause_));
        first_ = false;
    }
    void undo() override { Apply(after_, before_, textsBefore_, AgainCause(cause_)); }

private:
    void Apply(const PlotModel& from, const PlotModel& to, const std::pair<std::string, std::string>& texts,
               ChangeCause cause) {
        // Starts from the document's present state, not a stored one, so the palette, picture size
        // and whatever else lies outside the model's fields survive undo and redo. The two texts,
        // by contrast, are put back whole.
        PlotState state = document_.state_;
        TakeChangedFields(state, from, to);
        document_.Put(state, texts.first, texts.second, cause);
    }

    PlotDocument& document_;
    ChangeCause cause_;
    PlotModel before_;
    PlotModel after_;
    std::pair<std::string, std::string> textsBefore_;
    std::pair<std::string, std::string> textsAfter_;
    bool first_ = true;
};

// Nothing is solved here: the snapshot stays empty and the solve count 0 until the first change
// that redraws.
PlotDocument::PlotDocument(const LocaleFacts& locale, QObject* parent)
    : QObject(parent), locale_(locale), clock_(LocalTimeOfDay), stack_(new QUndoStack(this)) {
    SetStartValues(state_);
    state_.Palette = PaletteKind::Day;
}

PlotDocument::~PlotDocument() = default;

// Takes effect at the next solve; an empty function makes Notify use time 0.0.
void PlotDocument::SetClock(std::function<double()> clock) {
    clock_ = std::move(clock);
}

// The change gets copies of the state, title and note, and returns false to refuse, which discards
// the copies and leaves the document untouched. It runs before Push returns and is not kept, so
// callers may capture their arguments by reference.
template <typename Change>
bool PlotDocument::Push(const std::string& name, ChangeCause cause, Change change) {
    PlotState after = state_;
    std::string title = title_;
    std::string note = note_;
    if (!change(after, title, note)) {
        return false;
    }
    // Compares by way of the same field copy the command uses, so a change that touches only what
    // lies outside the model's fields makes no step and is dropped with the copy.
    PlotState probe = state_;
    TakeChangedFields(probe, state_, after);
    if (probe == state_ && title == title_ && note == note_) {
        // Nothing the user told the plot changed: no step to undo, but the views look again,
        // as after any choice the user made.
        Notify(cause);
        return true;
    }
    // The casts keep just the model part of each state in the history. push() runs redo() at once,
    // so state_ already holds the change when this line is done.
    stack_->push(new Command(*this, name, cause, static_cast<const PlotModel&>(state_),
                             static_cast<const PlotModel&>(after), {title_, note_}, {title, note}));
    return true;
}

void PlotDocument::Put(const PlotState& state, const std::string& title, const std::string& note,
                       ChangeCause cause) {
    state_ = state;
    title_ = title;
    note_ = note;
    Notify(cause);
}

// The order matters: the geometry is set from the picture's side before the solve reads the state,
// and Changed goes out last so that its receivers find the new snapshot. The previous snapshot is
// handed to the solver as well. PlotEdited and Settings skip the solve and leave the old figures
// standing.
void PlotDocument::Notify(ChangeCause cause) {
    if (RedrawsPicture(cause)) {
        SetPictureGeometry(state_, pictureSide_);
        snapshot_ = SolvePlot(state_, clock_ ? clock_() : 0.0, locale_, &snapshot_);
        ++solveCount_;
    }
    emit Changed(cause);
}

bool PlotDocument::AddObservation(const TPlot& plot) {
    if (HoldsPlotAt(state_.Current(), plot.Time)) {
        return false;  // two plots at one time give no motion
    }
    return Push(AddObservationName(plot, state_.Current().Letter), ChangeCause::PlotEdited,
                [&](PlotState& s, std::string&, std::string&) { return PlacePlot(s, plot); });
}

// The valid range is PlotCount, not the size of the Plots table. The step's name is made from the
// observation before it is removed.
bool PlotDocument::RemoveObservation(int index) {
    const Target& target = state_.Current();
    if (index < 0 || index >= target.PlotCount) {
        return false;
    }
    return Push(RemoveObservationName(target.Plots[static_cast<std::size_t>(index)], target.Letter),
                ChangeCause::PlotEdited,
                [&](PlotState& s, std::string&, std::string&) { return orvik::RemovePlot(s, index); });
}

// Adds to a throwaway copy first, both to learn whether there is room and to get the new target's
// letter for the step's name.
bool PlotDocument::AddTarget() {
    PlotState probe = state_;
    if (!orvik::AddTarget(probe)) {
        return false;
    }
    return Push(NewTargetName(probe.Current().Letter), ChangeCause::CurrentTarget,
                [](PlotState& s, std::string&, std::string&) { return orvik::AddTarget(s); });
}

// The second argument tells the name whether this is the last target left. Push ignores the result
// of the deletion and judges by comparing the models.
void PlotDocument::DeleteCurrentTarget() {
    Push(DeleteTargetName(state_.Current().Letter, state_.Targets.size() <= 1), ChangeCause::CurrentTarget,
         [](PlotState& s, std::string&, std::string&) {
             orvik::DeleteCurrentTarget(s);
             return true;
         });
}

void PlotDocument::SetOwnShip(double courseDeg, double speedKn) {
    Push(OwnShipName(courseDeg, speedKn), ChangeCause::PlotChanged,
         [&](PlotState& s, std::string&, std::string&) {
             s.OwnCOG = courseDeg;
             s.OwnSOG = speedKn;
             return true;
         });
}

void PlotDocument::PlaceEblVrm(double bearingDeg, double distanceNm) {
    Push("Place EBL and VRM", ChangeCause::PlotChanged, [&](PlotState& s, std::string&, std::string&) {
        orvik::PlaceEblVrm(s, bearingDeg, distanceNm);
        return true;
    });
}

void PlotDocument::TurnEbl(double deltaDeg) {
    Push("Turn EBL", ChangeCause::PlotChanged, [&](PlotState& s, std::string&, std::string&) {
        orvik::TurnEbl(s, deltaDeg);
        return true;
    });
}

void PlotDocument::WidenVrm(double deltaNm) {
    Push("Move VRM", ChangeCause::PlotChanged, [&](PlotState& s, std::string&, std::string&) {
        orvik::WidenVrm(s, deltaNm);
        return true;
    });
}

void PlotDocument::ClearEblVrm() {
    Push("EBL and VRM off", ChangeCause::PlotChanged, [&](PlotState& s, std::string&, std::string&) {
        orvik::ClearEblVrm(s);
        return true;
    });
}

bool PlotDocument::SetFitFrom(int index) {
    const Target& target = state_.Current();
    if (index < 0 || index >= target.PlotCount || index == FirstFittedPlot(target)) {
        return false;
    }
    // Indexes count from 0 but the name counts from 1: index 2 on target B gives "Fit B from
    // observation 3", while index 0 gives "Fit B from every observation".
    const std::string name =
        std::string("Fit ") + target.Letter + " from " +
        (index == 0 ? std::string("every observation") : "observation " + std::to_string(index + 1));
    return Push(name, ChangeCause::PlotChanged,
                [&](PlotState& s, std::string&, std::string&) { return orvik::SetFitFrom(s, index); });
}

bool PlotDocument::ChangeOwnShip(double courseDeg, double speedKn, std::optional<double> fromTime,
                                 double gyroErrorDeg) {
    return Push(OwnShipName(courseDeg, speedKn), ChangeCause::PlotChanged,
                [&](PlotState& s, std::string&, std::string&) {
                    // Set before the comparison, so a new gyro error alone is still taken;
                    // `fromTime` is then ignored and no leg starts. If StartOwnLeg refuses, Push
                    // drops the copy and this value goes with it.
                    s.GyroErrorDeg = gyroErrorDeg;
                    if (s.OwnCOG == courseDeg && s.OwnSOG == speedKn) {
                        return true;
                    }
                    if (fromTime) {
                        return StartOwnLeg(s, *fromTime, courseDeg, speedKn);
                    }
                    s.OwnCOG = courseDeg;
                    s.OwnSOG = speedKn;
                    return true;
                });
}

// Like the setters after it, stores the value as given, with no range check. Setting the value
// already in force makes no step but still notifies the views.
void PlotDocument::SetRange(int rangeNm) {
    Push(RangeName(rangeNm), ChangeCause::FaceChanged, [&](PlotState& s, std::string&, std::string&) {
        s.RangeNM = rangeNm;
        return true;
    });
}

void PlotDocument::SetRings(int ringsNm) {
    Push(RingsName(ringsNm), ChangeCause::FaceChanged, [&](PlotState& s, std::string&, std::string&) {
        s.RingsNM = ringsNm;
        return true;
    });
}

void PlotDocument::SetRingsShown(bool shown) {
    Push(RingSwitchName(shown), ChangeCause::FaceChanged, [&](PlotState& s, std::string&, std::string&) {
        s.RingsShown = shown;
        return true;
    });
}

void PlotDocument::SetVectorMin(int minutes) {
    Push(VectorTimeName(minutes), ChangeCause::PlotChanged, [&](PlotState& s, std::string&, std::string&) {
        s.VectorMin = minutes;
        return true;
    });
}

void PlotDocument::SetVectors(VectorMode mode) {
    Push(VectorModeName(mode), ChangeCause::PlotChanged, [&](PlotState& s, std::string&, std::string&) {
        s.Vectors = mode;
        return true;
    });
}

void PlotDocument::SetSolve(SolveMode mode) {
    Push(SolveModeName(mode), ChangeCause::PlotChanged, [&](PlotState& s, std::string&, std::string&) {
        s.Solve = mode;
        return true;
    });
}

void PlotDocument::SetLimits(double cpaNm, double tcpaMin) {
    Push(LimitsName(cpaNm, tcpaMin), ChangeCause::PlotChanged, [&](PlotState& s, std::string&, std::string&) {
        s.CpaLimitNm = cpaNm;
        s.TcpaLimitMin = tcpaMin;
        return true;
    });
}

// Leaves the state alone and changes only the texts, which Push compares separately. The Settings
// cause means no solve follows.
void PlotDocument::SetTitleAndNote(const std::string& title, const std::string& note) {
    Push(TitleAndNoteName(), ChangeCause::Settings, [&](PlotState&, std::string& t, std::string& n) {
        t = title;
        n = note;
        return true;
    });
}

// Writes past the undo stack, so the history and the modified mark do not move. With `showNow`
// false the state is already new while the snapshot is still old, until ShowOwnShipFeed or another
// redrawing change solves it.
void PlotDocument::SetOwnShipFromFeed(double courseDeg, double speedKn, bool showNow) {
    state_.OwnCOG = courseDeg;
    state_.OwnSOG = speedKn;
    if (showNow) {
        ShowOwnShipFeed();
    }
}

void PlotDocument::ShowOwnShipFeed() {
    Notify(ChangeCause::OwnShipFeed);
}

bool PlotDocument::SelectTarget(int index) {
    if (!orvik::SelectTarget(state_, index)) {
        return false;
    }
    Notify(ChangeCause::CurrentTarget);
    return true;
}

void PlotDocument::SetTrial(const std::optional<TrialRequest>& trial) {
    state_.Trial = trial;
    Notify(ChangeCause::PlotChanged);
}

void PlotDocument::SetPalette(PaletteKind palette) {
    state_.Palette = palette;
    Notify(ChangeCause::FaceChanged);
}

void PlotDocument::SetOrientation(Orientation orientation) {
    state_.PictureOrientation = orientation;
    Notify(ChangeCause::FaceChanged);
}

void PlotDocument::SetPlotTimesShown(bool shown) {
    state_.ShowPlotTimes = shown;
    Notify(ChangeCause::PlotChanged);
}

// A side of 0 or less becomes 1. The new size reaches the state in Notify, which applies it before
// each solve.
void PlotDocument::SetPictureSide(int side) {
    pictureSide_ = std::max(side, 1);
    Notify(ChangeCause::FaceChanged);
}

void PlotDocument::ShowPlot() {
    // "Done" judges the current target's plots afresh: a failed fit of plots since taken away
    // does not stand in the record its next run starts from.
    const auto current = static_cast<std::size_t>(state_.CurrentIndex);
    // Before the first solve there are no records, so the index has to be checked.
    if (current < snapshot_.Records.size()) {
        snapshot_.Records[current].FitFailed = false;
    }
    Notify(ChangeCause::PlotChanged);
}

// Works on a copy of the present state until ApplyExercise accepts it, so a refusal changes
// nothing and the settings it does not touch carry over.
bool PlotDocument::TakeExercise(const Exercise& exercise) {
    PlotState state = state_;
    if (!ApplyExercise(exercise, state)) {
        return false;
    }
    // A plot taken in is the navigator's own: any practice problem ends with it.
    state.SolutionHidden = false;
    problem_.reset();
    steps_.clear();
    stepsShown_ = 0;
    stack_->clear();
    // Receivers of Replaced run while state_ and the title are still the old plot's, though the
    // history and the practice problem are already gone; the new plot is there from Changed on.
    emit Replaced();
    // A new plot is solved afresh: no figure of the old one stands in for a step its run misses.
    snapshot_ = PlotSnapshot{};
    Put(state, exercise.Title, exercise.Note, ChangeCause::FaceChanged);
    stack_->setClean();
    return true;
}

bool PlotDocument::TakeProblem(const PracticeProblem& problem, bool solutionHidden) {
    PlotState state = state_;
    if (!ApplyExercise(ExerciseOfProblem(problem), state)) {
        return false;
    }
    // Hidden before anything is drawn, so no view ever shows the answers of a new problem.
    state.SolutionHidden = solutionHidden;
    // The problem and its steps are in place before Put notifies, so views that answer Changed
    // find them matching the new plot.
    problem_ = problem;
    steps_ = WorkedSteps(problem, locale_);
    stepsShown_ = 0;
    stack_->clear();
    emit Replaced();
    snapshot_ = PlotSnapshot{};  // solved afresh, as a new plot
    Put(state, ExerciseOfProblem(problem).Title, std::string(), ChangeCause::FaceChanged);
    stack_->setClean();
    return true;
}

// Does nothing without a practice problem, so a plot of the navigator's own cannot have its
// solution hidden this way.
void PlotDocument::SetSolutionHidden(bool hidden) {
    if (!problem_ || state_.SolutionHidden == hidden) {
        return;
    }
    state_.SolutionHidden = hidden;
    Notify(ChangeCause::PlotChanged);
}

void PlotDocument::SetStepsShown(int count) {
    // With 5 steps, a count of 9 shows 5 and a count of -1 shows 0; with no steps the result is 0.
    const int shown = std::clamp(count, 0, static_cast<int>(steps_.size()));
    if (shown == stepsShown_) {
        return;
    }
    stepsShown_ = shown;
    Notify(ChangeCause::PlotChanged);
}

void PlotDocument::MarkSaved() {
    stack_->setClean();
}

// Follows the undo stack alone: undoing back to the saved point makes the plot unmodified again,
// and changes that are no steps never count.
bool PlotDocument::IsModified() const {
    return !stack_->isClean();
}

}  // namespace orvik
