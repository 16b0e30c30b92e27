// The work area: the band of a wide main window between the picture and the side panel. It holds
// three panels (and a practice problem's "Answers", a fourth) that the user may move, tab, float, close and
// bring back from View > Panels: "Targets" (the target table with all its columns), "Plot Report" and "Trial
// Manoeuvre". The report and the trial are the same windows that float over the picture when the band is too
// narrow; with room they stand in the band instead. The band shows only while a panel stands in
// it, so a window without panels looks as it always did.
#pragma once

#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QMenu;
class QTableView;

namespace orvik {

class TargetTableModel;

// A panel of the work area. Closing it closes its window within, as closing that window on its
// own would; a window within that hides itself (Close, Cancel) closes the panel.
class TPanelDock : public QDockWidget {
    Q_OBJECT

public:
    TPanelDock(const QString& title, const char* name, QWidget* parent);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

class TWorkArea : public QMainWindow {
    Q_OBJECT

public:
    // The narrowest band, beside the whole picture, that takes panels, in pixels.
    static constexpr int LeastBandWidth = 300;

    // report and trial are the floating windows of the plot report and the trial.
    TWorkArea(TargetTableModel* targetModel, QWidget* report, QWidget* trial, QWidget* parent);

    TPanelDock* TargetsPanel() const { return targets_; }
    TPanelDock* ReportPanel() const { return report_; }
    TPanelDock* TrialPanel() const { return trial_; }
    QTableView* TargetsTable() const { return table_; }
    // The situation under the Rules is advice, not a figure of the plot: the panel shows it
    // only while the user has chosen it, as the side panel's table does.
    void ShowSituation(bool shown);
    // The practice problem's "Answers" panel, holding the widget given; none until added.
    TPanelDock* AnswersPanel() const { return answers_; }
    void AddAnswersPanel(QWidget* answers);
    // Opens the answers in the band, or floating beside it when the band has no room.
    void OpenAnswers();
    // Puts the answers away: the practice problem has ended.
    void CloseAnswers();

    // Puts the band where the main window has it, beside the picture; without room for a band
    // the panels standing in it float.
    void Place(QRect band, bool room);
    // The width the panels standing in the band need, or 0 with none there.
    int WidthNeeded() const;
    bool HasRoom() const { return hasRoom_; }

    // Makes ready the place where the report or the trial is to show: its panel in the band
    // when there is room, or the floating window of before. The caller then shows the window.
    void PlaceReport();
    void PlaceTrial();
    void OpenTargets();
    // Opens the targets on their own beside the main window, when the window is too narrow
    // to show them all.
    void FloatTargetsBeside(QRect mainFrame);

    // The entries of View > Panels, named as the panels; the report's and the trial's open
    // their windows as the View and Edit menus do.
    void AddPanelEntriesTo(QMenu* menu, std::function<void()> showReport, std::function<void()> showTrial);

    // The table as the plot now stands: the trial's column while a trial is shown, the current
    // target chosen.
    void FollowTable(int currentIndex, bool trialShown);

    // The arrangement of the panels, for the next run, and that of the last run, taken up
    // when the band first has room.
    QByteArray SaveLayout() const;
    void RestoreLayout(const QByteArray& layout);

signals:
    // The user chose a target in the panel's table.
    void TargetChosen(int row);
    // The panels standing in the band came or went, or need another width.
    void NeedChanged();
    // The report's panel came back with the arrangement of the last run: its text is wanted.
    void ReportRestored();

private:
    // Whether the panel holds its window, and takes it in or gives it back as a floating window.
    bool Holds(const TPanelDock* panel) const;
    // Whether the panel, or its window floating on its own, is open.
    bool IsOpen(const TPanelDock* panel) const;
    void TakeIn(TPanelDock* panel, QWidget* window);
    void GiveBack(TPanelDock* panel, QWidget* window);
    void PlacePanel(TPanelDock* panel, QWidget* window);
    QWidget* WindowOf(const TPanelDock* panel) const;
    void FollowPanels();
    void FollowPanel(TPanelDock* panel);
    void ShowBand();
    void ApplyLayout(const QByteArray& layout);
    void FitTableWidth();
    // Moves every floating panel, and the report or the trial floating on its own, off the
    // main window's menu bar and side panel; at once and again after the window manager's
    // placing.
    void KeepFloatingClear();
    void KeepFloatingClearSoon();
    static constexpr int WindowManagerPlacesMs = 250;
    // Every panel there is: the three, and the answers once added.
    QList<TPanelDock*> Panels() const;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TPanelDock* targets_;
    TPanelDock* report_;
    TPanelDock* trial_;
    TPanelDock* answers_ = nullptr;
    QTableView* table_;
    QPointer<QWidget> reportWindow_;
    QPointer<QWidget> trialWindow_;
    // The window flags of the report and the trial as floating windows.
    Qt::WindowFlags reportFlags_;
    Qt::WindowFlags trialFlags_;
    bool hasRoom_ = false;
    bool followingTable_ = false;
    bool moving_ = false;
    int widthNeeded_ = 0;  // as last told  // a window is being taken into a panel or given back
    QByteArray pendingLayout_;
    // Panels that floated because the band grew too narrow, to stand in it again with room.
    QList<TPanelDock*> floatedForRoom_;
};

}  // namespace orvik
