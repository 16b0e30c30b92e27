#include "ui/work_area.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "ui/target_table.h"

namespace orvik {

namespace {

// The table shows its heading and at least three rows, however small its panel.
constexpr int LeastTableRows = 3;

}  // namespace

TPanelDock::TPanelDock(const QString& title, const char* name, QWidget* parent) : QDockWidget(title, parent) {
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(title);
    toggleViewAction()->setObjectName(QStringLiteral("Panel") + objectName());
}

void TPanelDock::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    if (widget() != nullptr && !widget()->isHidden()) {
        // The window within ends as it ends on its own: the trial is taken off the picture.
        widget()->close();
    }
    emit Closed();
}

TWorkArea::TWorkArea(TargetTableModel* targetModel, QWidget* report, QWidget* trial, QWidget* parent)
    : QMainWindow(parent, Qt::Widget),
      reportWindow_(report),
      trialWindow_(trial),
      reportFlags_(report->windowFlags()),
      trialFlags_(trial->windowFlags()) {
    // A main window is made a window of its own whatever its flags ask; this one lies inside
    // the main window's client area.
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("WorkArea"));
    setDockNestingEnabled(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                   QMainWindow::AllowTabbedDocks);
    // No central widget: the panels share the whole band.
    targets_ = new TPanelDock(QStringLiteral("Targets"), "TargetsPanel", this);
    report_ = new TPanelDock(QStringLiteral("Plot Report"), "ReportPanel", this);
    trial_ = new TPanelDock(QStringLiteral("Trial Manoeuvre"), "TrialPanel", this);

    table_ = new QTableView(targets_);
    table_->setObjectName(QStringLiteral("TargetsTable"));
    table_->setAccessibleName(QStringLiteral("Targets"));
    table_->setAccessibleDescription(QStringLiteral(
        "One row per target with every figure of its plot. The selected row is the current target."));
    SetUpTargetTable(table_, targetModel);
    table_->setColumnHidden(TargetTableModel::TrialColumn, true);
    table_->setColumnHidden(TargetTableModel::SituationColumn, true);
    SizeAllTargetColumns(table_);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!followingTable_ && current.isValid()) {
                    emit TargetChosen(current.row());
                }
            });
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             LeastTableRows * TargetRowHeight + 2 * table_->frameWidth());
    targets_->setWidget(table_);

    addDockWidget(Qt::TopDockWidgetArea, targets_);
    addDockWidget(Qt::BottomDockWidgetArea, report_);
    tabifyDockWidget(report_, trial_);
    for (TPanelDock* panel : {targets_, report_, trial_}) {
        panel->hide();
    }
    report->installEventFilter(this);
    trial->installEventFilter(this);
    FollowPanels();
    hide();
}

QList<TPanelDock*> TWorkArea::Panels() const {
    QList<TPanelDock*> panels{targets_, report_, trial_};
    if (answers_ != nullptr) {
        panels.append(answers_);
    }
    return panels;
}

void TWorkArea::AddAnswersPanel(QWidget* answers) {
    answers_ = new TPanelDock(QStringLiteral("Answers"), "AnswersPanel", this);
    // The answers stand while a problem is open: moved or floated, never closed.
    answers_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    answers_->setWidget(answers);
    addDockWidget(Qt::BottomDockWidgetArea, answers_);
    answers_->hide();
    FollowPanel(answers_);
}

void TWorkArea::CloseAnswers() {
    if (answers_ != nullptr && !answers_->isHidden()) {
        floatedForRoom_.removeAll(answers_);
        answers_->hide();
        ShowBand();
    }
}

void TWorkArea::OpenAnswers() {
    if (answers_ == nullptr) {
        return;
    }
    if (!hasRoom_ && !answers_->isFloating()) {
        answers_->setFloating(true);
        floatedForRoom_.append(answers_);
    }
    answers_->show();
    answers_->raise();
    ShowBand();
}

void TWorkArea::FollowPanels() {
    for (TPanelDock* panel : {targets_, report_, trial_}) {
        FollowPanel(panel);
    }
}

void TWorkArea::FollowPanel(TPanelDock* panel) {
    // A panel shown, hidden, floated or docked may change whether the band shows.
    connect(panel, &QDockWidget::visibilityChanged, this, &TWorkArea::ShowBand);
    connect(panel, &QDockWidget::topLevelChanged, this, &TWorkArea::ShowBand);
    // A panel that comes up floating may stand where the window manager put it: over the menu
    // bar, or over the side panel's buttons. It is moved clear once it stands.
    connect(panel, &QDockWidget::visibilityChanged, this, &TWorkArea::KeepFloatingClearSoon);
    connect(panel, &QDockWidget::topLevelChanged, this, &TWorkArea::KeepFloatingClearSoon);
    connect(panel, &QDockWidget::dockLocationChanged, this, &TWorkArea::ShowBand);
    connect(panel, &TPanelDock::Closed, this, [this, panel] {
        floatedForRoom_.removeAll(panel);
        ShowBand();
    });
}

int TWorkArea::WidthNeeded() const {
    for (const TPanelDock* panel : Panels()) {
        if (!panel->isHidden() && !panel->isFloating()) {
            return minimumSizeHint().width();
        }
    }
    return 0;
}

void TWorkArea::ShowBand() {
    setVisible(hasRoom_ && WidthNeeded() > 0);
    if (const int need = WidthNeeded(); need != widthNeeded_) {
        widthNeeded_ = need;
        emit NeedChanged();
    }
}

QWidget* TWorkArea::WindowOf(const TPanelDock* panel) const {
    return panel == report_ ? reportWindow_.data() : panel == trial_ ? trialWindow_.data() : nullptr;
}

bool TWorkArea::Holds(const TPanelDock* panel) const {
    return panel->widget() != nullptr;
}

void TWorkArea::TakeIn(TPanelDock* panel, QWidget* window) {
    if (Holds(panel)) {
        return;
    }
    const bool shown = window->isVisible();
    const QScopedValueRollback moving(moving_, true);
    panel->setWidget(window);
    window->setVisible(shown);
}

void TWorkArea::GiveBack(TPanelDock* panel, QWidget* window) {
    if (!Holds(panel)) {
        return;
    }
    const bool shown = !window->isHidden() && !panel->isHidden();
    const QPoint place = window->mapToGlobal(QPoint(0, 0));
    // The window hides on its way out of the panel: that closes neither.
    const QScopedValueRollback moving(moving_, true);
    panel->setWidget(nullptr);
    window->setParent(parentWidget() != nullptr ? parentWidget()->window() : nullptr,
                      window == reportWindow_ ? reportFlags_ : trialFlags_);
    window->move(place);
    panel->hide();
    if (shown) {
        window->show();
        window->raise();
    }
}

void TWorkArea::PlacePanel(TPanelDock* panel, QWidget* window) {
    if (hasRoom_ || (Holds(panel) && panel->isFloating())) {
        TakeIn(panel, window);
        panel->show();
        panel->raise();
    } else {
        GiveBack(panel, window);
    }
    ShowBand();
}

void TWorkArea::PlaceReport() {
    PlacePanel(report_, reportWindow_);
}

void TWorkArea::PlaceTrial() {
    PlacePanel(trial_, trialWindow_);
}

void TWorkArea::OpenTargets() {
    FitTableWidth();
    if (!hasRoom_ && !targets_->isFloating()) {
        targets_->setFloating(true);
    }
    targets_->show();
    targets_->raise();
    ShowBand();
}

void TWorkArea::FloatTargetsBeside(QRect mainFrame) {
    if (!targets_->isHidden()) {
        return;
    }
    FitTableWidth();
    targets_->setFloating(true);
    const QSize size(AllTargetColumnsWidth(table_) + 8, table_->minimumHeight() + 3 * TargetRowHeight + 30);
    // Right of the main window when the screen has room there, else over its lower right.
    const QRect room = screen() != nullptr ? screen()->availableGeometry() : QRect();
    QPoint at(mainFrame.right() + 1, mainFrame.top());
    if (room.isValid() && at.x() + size.width() > room.right()) {
        at = QPoint(std::max(room.left(), mainFrame.right() - size.width()),
                    std::max(room.top(), mainFrame.bottom() - size.height()));
    }
    targets_->setGeometry(QRect(at, size));
    targets_->show();
    // Given room, it stands in the band.
    floatedForRoom_.append(targets_);
    ShowBand();
}

void TWorkArea::Place(QRect band, bool room) {
    setGeometry(band);
    const bool roomCame = room && !hasRoom_;
    // A panel that docks or floats for room takes the keyboard along when it had it, as the
    // answers opened before the window was wide (from the command line) do.
    QWidget* keyboard = nullptr;
    if (roomCame || (!room && hasRoom_)) {
        for (TPanelDock* panel : Panels()) {
            QWidget* focus = panel->window()->focusWidget();
            if (focus != nullptr && panel->isAncestorOf(focus)) {
                keyboard = focus;
                break;
            }
        }
    }
    hasRoom_ = room;
    if (roomCame && !pendingLayout_.isEmpty()) {
        ApplyLayout(std::exchange(pendingLayout_, {}));
    }
    if (!room) {
        // The report and the trial float as their own windows again; the table and the
        // answers as panels.
        for (TPanelDock* panel : Panels()) {
            if (panel->isHidden() || panel->isFloating()) {
                continue;
            }
            floatedForRoom_.append(panel);
            if (panel == targets_ || panel == answers_) {
                panel->setFloating(true);
            } else {
                GiveBack(panel, WindowOf(panel));
            }
        }
    } else if (roomCame) {
        const QList<TPanelDock*> floated = std::exchange(floatedForRoom_, {});
        for (TPanelDock* panel : floated) {
            if (panel == targets_ || panel == answers_) {
                panel->setFloating(false);
            } else if (WindowOf(panel)->isVisible()) {
                PlacePanel(panel, WindowOf(panel));
            }
        }
    }
    ShowBand();
    if (keyboard != nullptr && keyboard->isVisibleTo(keyboard->window())) {
        keyboard->setFocus();
    }
    // The main window moved or changed its size: what floats may now stand over its controls.
    KeepFloatingClearSoon();
}

void TWorkArea::KeepFloatingClearSoon() {
    // Now, and once more when the window manager has placed what was just shown.
    QTimer::singleShot(0, this, &TWorkArea::KeepFloatingClear);
    QTimer::singleShot(WindowManagerPlacesMs, this, &TWorkArea::KeepFloatingClear);
}

void TWorkArea::KeepFloatingClear() {
    QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (main == nullptr || !main->isVisible() || main->isMinimized()) {
        return;
    }
    // What no floating panel may cover: the menu bar, and the side panel with its buttons.
    QList<QRect> keepClear;
    const auto globalRect = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    if (const auto* window = qobject_cast<const QMainWindow*>(main)) {
        if (const QWidget* menu = window->menuWidget(); menu != nullptr && menu->isVisible()) {
            keepClear << globalRect(menu);
        }
    }
    if (const QWidget* side = main->findChild<QWidget*>(QStringLiteral("GEdit"));
        side != nullptr && side->isVisible()) {
        keepClear << globalRect(side);
    }
    const auto clear = [&](const QRect& r) {
        return std::none_of(keepClear.begin(), keepClear.end(),
                            [&](const QRect& k) { return r.intersects(k); });
    };
    const QRect room = main->screen() != nullptr ? main->screen()->availableGeometry() : QRect();
    const QRect mainFrame = main->frameGeometry();
    QList<QWidget*> floating;
    for (TPanelDock* panel : Panels()) {
        if (panel->isVisible() && panel->isFloating()) {
            floating << panel;
        }
    }
    for (QWidget* window : {reportWindow_.data(), trialWindow_.data()}) {
        if (window != nullptr && window->isWindow() && window->isVisible()) {
            floating << window;
        }
    }
    for (QWidget* w : floating) {
        const QRect frame = w->frameGeometry();
        if (clear(frame)) {
            continue;
        }
        QSize size = frame.size();
        const int belowMenu = keepClear.isEmpty() ? mainFrame.top() : keepClear.front().bottom() + 1;
        // Beside the main window where the screen has room, else below or left of it, else
        // over the picture's foot, else at the screen's left edge.
        const auto places = [&](QSize s) {
            return std::array{
                QPoint(mainFrame.right() + 1, mainFrame.top()),
                QPoint(mainFrame.left(), mainFrame.bottom() + 1),
                QPoint(mainFrame.left() - s.width(), mainFrame.top()),
                QPoint(mainFrame.left(), std::max(belowMenu, mainFrame.bottom() - s.height() + 1)),
                QPoint(room.left(), std::max(belowMenu, room.bottom() - s.height() + 1)),
                QPoint(room.left(), belowMenu),
            };
        };
        const auto firstClear = [&](QSize s) -> std::optional<QPoint> {
            for (const QPoint& at : places(s)) {
                const QRect there(at, s);
                if ((!room.isValid() || room.contains(there)) && clear(there)) {
                    return at;
                }
            }
            return std::nullopt;
        };
        std::optional<QPoint> chosen = firstClear(size);
        if (!chosen && keepClear.size() > 1) {
            // Nowhere whole: as wide as the picture allows, over its foot, the table scrolling.
            size.setWidth(std::max(keepClear[1].left() - mainFrame.left(), w->minimumWidth()));
            chosen = firstClear(size);
            if (chosen) {
                w->resize(w->size() - frame.size() + size);
            }
        }
        w->move(chosen.value_or(QPoint(mainFrame.left(), belowMenu)));
    }
}

bool TWorkArea::IsOpen(const TPanelDock* panel) const {
    const QWidget* window = WindowOf(panel);
    if (Holds(panel) || window == nullptr) {
        return !panel->isHidden() && (window == nullptr || !window->isHidden());
    }
    return window->isVisible();
}

void TWorkArea::AddPanelEntriesTo(QMenu* menu, std::function<void()> showReport,
                                  std::function<void()> showTrial) {
    const auto addEntry = [this, menu](TPanelDock* panel, std::function<void()> show) {
        QAction* entry = menu->addAction(panel->windowTitle());
        entry->setObjectName(QStringLiteral("Panels") + panel->objectName());
        entry->setCheckable(true);
        // The entry opens a closed panel and closes an open one, wherever it stands, and its
        // check says which when the menu opens.
        connect(entry, &QAction::triggered, this, [this, entry, panel, show = std::move(show)] {
            if (IsOpen(panel)) {
                panel->close();
                if (QWidget* window = WindowOf(panel); window != nullptr && window->isVisible()) {
                    window->close();
                }
            } else {
                show();
            }
            entry->setChecked(IsOpen(panel));
        });
        connect(menu, &QMenu::aboutToShow, entry, [this, entry, panel] { entry->setChecked(IsOpen(panel)); });
    };
    addEntry(targets_, [this] { OpenTargets(); });
    addEntry(report_, std::move(showReport));
    addEntry(trial_, std::move(showTrial));
}

bool TWorkArea::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Panels moved, split or tabbed: the band may need another width.
    if (event->type() == QEvent::LayoutRequest) {
        ShowBand();
    }
    return handled;
}

bool TWorkArea::eventFilter(QObject* watched, QEvent* event) {
    // The report's Close and the trial's Cancel hide their window: in a panel, the panel goes.
    if (event->type() == QEvent::Hide && !moving_) {
        auto* window = static_cast<QWidget*>(watched);
        TPanelDock* panel = window == reportWindow_ ? report_ : window == trialWindow_ ? trial_ : nullptr;
        if (panel != nullptr && Holds(panel) && window->isHidden() && !panel->isHidden()) {
            panel->close();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TWorkArea::FollowTable(int currentIndex, bool trialShown) {
    table_->setColumnHidden(TargetTableModel::TrialColumn, !trialShown);
    // As wide as every text of every column, with room for the scroll bar of a long list;
    // measured only while the table is open, not at every step of a resize.
    if (!targets_->isHidden()) {
        FitTableWidth();
    }
    followingTable_ = true;
    table_->setCurrentIndex(table_->model()->index(currentIndex, TargetTableModel::LetterColumn));
    table_->selectRow(currentIndex);
    followingTable_ = false;
    ShowBand();
}

void TWorkArea::ShowSituation(bool shown) {
    table_->setColumnHidden(TargetTableModel::SituationColumn, !shown);
    if (!targets_->isHidden()) {
        FitTableWidth();
    }
}

void TWorkArea::FitTableWidth() {
    table_->setMinimumWidth(AllTargetColumnsWidth(table_) + table_->verticalScrollBar()->sizeHint().width());
}

QByteArray TWorkArea::SaveLayout() const {
    return saveState();
}

void TWorkArea::RestoreLayout(const QByteArray& layout) {
    // The panels of the last run stand in the band: they come back when it first has room.
    if (hasRoom_) {
        ApplyLayout(layout);
    } else {
        pendingLayout_ = layout;
    }
}

void TWorkArea::ApplyLayout(const QByteArray& layout) {
    // The answers stand while a problem is open and only then, whatever the last run left:
    // a problem opened before the band had room keeps them.
    const bool answersOpen = answers_ != nullptr && !answers_->isHidden();
    if (layout.isEmpty() || !restoreState(layout)) {
        return;
    }
    // The arrangement comes back; a trial never starts by itself, and the report shows afresh.
    if (!trial_->isHidden()) {
        trial_->hide();
    }
    if (answers_ != nullptr && answers_->isHidden() == answersOpen) {
        answers_->setVisible(answersOpen);
        if (answersOpen && !hasRoom_) {
            answers_->setFloating(true);
        }
    }
    if (!targets_->isHidden()) {
        FitTableWidth();
    }
    if (!report_->isHidden()) {
        TakeIn(report_, reportWindow_);
        emit ReportRestored();
    }
    ShowBand();
}

}  // namespace orvik
