/*
 * Builds a menu whose entries act through the host, mostly on its document, and moves the check
 * marks to match a given plot state. The grouped choices listen to triggered, which setChecked
 * does not send, so ShowState can move their checks without setting the document again. The two
 * separate on/off entries listen to toggled, which setChecked does send. Relative bearings are set
 * on the host itself, and ShowState leaves that entry alone.
 */
#include "ui/view_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QSignalBlocker>

#include "model/ebl_vrm.h"
#include "app/plot_host.h"

namespace orvik {

namespace {

// Makes one entry of a set of alternatives. A QActionGroup is exclusive unless told otherwise, so
// checking one entry clears the one checked before it. The menu owns the action; the group only
// links it to the others.
QAction* AddChoice(QMenu* menu, QActionGroup* group, const QString& text, const char* name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

}  // namespace

TViewMenu::TViewMenu(PlotHost& host, QWidget* parent) : QMenu(QStringLiteral("View"), parent), host_(host) {
    setObjectName(QStringLiteral("View1"));
    // Connected straight to the menu's own signal: the entry changes no state here, and whoever
    // listens to the signal brings up the report.
    PlotReport1 = addAction(QStringLiteral("&Plot Report"), this, &TViewMenu::PlotReportRequested);
    PlotReport1->setObjectName(QStringLiteral("PlotReport1"));
    addSeparator();

    Vectors1 = addMenu(QStringLiteral("&Vectors"));
    Vectors1->setObjectName(QStringLiteral("Vectors1"));
    auto* modes = new QActionGroup(this);
    VectorTrue1 = AddChoice(Vectors1, modes, QStringLiteral("&True"), "VectorTrue1");
    VectorRelative1 = AddChoice(Vectors1, modes, QStringLiteral("&Relative"), "VectorRelative1");
    VectorBoth1 = AddChoice(Vectors1, modes, QStringLiteral("True + Relative (&both)"), "VectorBoth1");
    // With toggled in place of triggered, the entry losing its check would run its handler too,
    // and so would each check that ShowState moves.
    connect(VectorTrue1, &QAction::triggered, this, [this] { SetVectorMode(VectorMode::True); });
    connect(VectorRelative1, &QAction::triggered, this, [this] { SetVectorMode(VectorMode::Relative); });
    connect(VectorBoth1, &QAction::triggered, this, [this] { SetVectorMode(VectorMode::Both); });

    VectorTime1 = addMenu(QStringLiteral("Vector &Time"));
    VectorTime1->setObjectName(QStringLiteral("VectorTime1"));
    auto* times = new QActionGroup(this);
    // Entry i stands for VectorTimeChoices[i], and ShowState relies on the same index. For i = 2
    // the time is 6, the text "6 min" and the object name "VectorMin6".
    for (std::size_t i = 0; i < VectorTimeChoices.size(); ++i) {
        const int minutes = VectorTimeChoices[i];
        const QByteArray name = QStringLiteral("VectorMin%1").arg(minutes).toLatin1();
        VectorMinutes1[i] =
            AddChoice(VectorTime1, times, QStringLiteral("%1 min").arg(minutes), name.constData());
        // minutes is captured by value, since the loop's variable is gone by the time the entry is
        // clicked.
        connect(VectorMinutes1[i], &QAction::triggered, this, [this, minutes] { SetVectorMin(minutes); });
    }

    SolveFrom1 = addMenu(QStringLiteral("&Solve From"));
    SolveFrom1->setObjectName(QStringLiteral("SolveFrom1"));
    auto* solves = new QActionGroup(this);
    SolveMarks1 = AddChoice(SolveFrom1, solves, QStringLiteral("&Plotted marks"), "SolveMarks1");
    SolveExact1 = AddChoice(SolveFrom1, solves, QStringLiteral("&Observations (exact)"), "SolveExact1");
    connect(SolveMarks1, &QAction::triggered, this, [this] { SetSolveMode(SolveMode::PlottedMarks); });
    connect(SolveExact1, &QAction::triggered, this, [this] { SetSolveMode(SolveMode::Observations); });

    MarkTimes1 = addAction(QStringLiteral("&Mark Times"));
    MarkTimes1->setObjectName(QStringLiteral("MarkTimes1"));
    MarkTimes1->setCheckable(true);
    // toggled hands over the new check, so one handler serves both on and off. It also fires when
    // code changes the check, which is why ShowState blocks this entry's signals.
    connect(MarkTimes1, &QAction::toggled, this,
            [this](bool shown) { host_.Document().SetPlotTimesShown(shown); });

    Orientation1 = addMenu(QStringLiteral("&Orientation"));
    Orientation1->setObjectName(QStringLiteral("Orientation1"));
    auto* turns = new QActionGroup(this);
    NorthUp1 = AddChoice(Orientation1, turns, QStringLiteral("&North up"), "NorthUp1");
    CourseUp1 = AddChoice(Orientation1, turns, QStringLiteral("&Course up"), "CourseUp1");
    HeadUp1 = AddChoice(Orientation1, turns, QStringLiteral("&Head up"), "HeadUp1");
    connect(NorthUp1, &QAction::triggered, this,
            [this] { host_.Document().SetOrientation(Orientation::NorthUp); });
    connect(CourseUp1, &QAction::triggered, this,
            [this] { host_.Document().SetOrientation(Orientation::CourseUp); });
    connect(HeadUp1, &QAction::triggered, this,
            [this] { host_.Document().SetOrientation(Orientation::HeadUp); });

    EblVrm1 = addMenu(QStringLiteral("&EBL / VRM"));
    EblVrm1->setObjectName(QStringLiteral("EblVrm1"));
    // Adds a plain command, with no check and no group, because these entries change the line and
    // the marker by an amount or clear them, and there is no choice to show. A QAction repeats
    // with a held key by default, so holding the shortcut goes on stepping.
    const auto step = [this](const QString& text, const char* name, QKeySequence keys, auto act) {
        QAction* action = EblVrm1->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, act);
    };
    step(QStringLiteral("EBL &Clockwise"), "EblClockwise1", QKeySequence(Qt::ALT | Qt::Key_Right),
         [this] { host_.Document().TurnEbl(EblStepDeg); });
    // Opposite entries share one step constant and differ only in its sign, so a change to the
    // constant alters both ways alike.
    step(QStringLiteral("EBL &Anticlockwise"), "EblAnticlockwise1", QKeySequence(Qt::ALT | Qt::Key_Left),
         [this] { host_.Document().TurnEbl(-EblStepDeg); });
    step(QStringLiteral("VRM &Out"), "VrmOut1", QKeySequence(Qt::ALT | Qt::Key_Up),
         [this] { host_.Document().WidenVrm(VrmStepNm); });
    step(QStringLiteral("VRM &In"), "VrmIn1", QKeySequence(Qt::ALT | Qt::Key_Down),
         [this] { host_.Document().WidenVrm(-VrmStepNm); });
    // An empty key sequence gives the entry no shortcut.
    step(QStringLiteral("EBL and VRM O&ff"), "EblVrmOff1", QKeySequence(),
         [this] { host_.Document().ClearEblVrm(); });

    RelativeBearings1 = addAction(QStringLiteral("Relative &Bearings"));
    RelativeBearings1->setObjectName(QStringLiteral("RelativeBearings1"));
    RelativeBearings1->setCheckable(true);
    RelativeBearings1->setToolTip(
        QStringLiteral("Bearings are typed from the bow and made true with the own course"));
    // The host is set before the signal goes out, so that a listener asking the host finds the new
    // setting.
    connect(RelativeBearings1, &QAction::toggled, this, [this](bool relative) {
        host_.SetRelativeBearings(relative);
        emit RelativeBearingsSwitched();
    });
}

// Sets each check by comparison, false as well as true. An exclusive group lets code clear its
// checked entry, though a click cannot, so a time of 10 minutes from the side panel leaves no time
// entry checked.
void TViewMenu::ShowState(const PlotState& state) {
    VectorTrue1->setChecked(state.Vectors == VectorMode::True);
    VectorRelative1->setChecked(state.Vectors == VectorMode::Relative);
    VectorBoth1->setChecked(state.Vectors == VectorMode::Both);
    for (std::size_t i = 0; i < VectorTimeChoices.size(); ++i) {
        VectorMinutes1[i]->setChecked(state.VectorMin == VectorTimeChoices[i]);
    }
    SolveMarks1->setChecked(state.Solve == SolveMode::PlottedMarks);
    SolveExact1->setChecked(state.Solve == SolveMode::Observations);
    NorthUp1->setChecked(state.PictureOrientation == Orientation::NorthUp);
    CourseUp1->setChecked(state.PictureOrientation == Orientation::CourseUp);
    HeadUp1->setChecked(state.PictureOrientation == Orientation::HeadUp);
    // Without the blocker, a changed check would send toggled and call SetPlotTimesShown while the
    // state is only being shown.
    const QSignalBlocker quiet(MarkTimes1);
    MarkTimes1->setChecked(state.ShowPlotTimes);
}

void TViewMenu::SetVectorMode(VectorMode mode) {
    host_.Document().SetVectors(mode);
}

// The minutes come from VectorTimeChoices, which runs from 1 to 60. Those are also the limits of
// the side panel's box, so it can show every time chosen here; a longer time added to the list
// would need the box's range widened.
void TViewMenu::SetVectorMin(int minutes) {
    host_.Document().SetVectorMin(minutes);
}

void TViewMenu::SetSolveMode(SolveMode mode) {
    host_.Document().SetSolve(mode);
}

}  // namespace orvik
