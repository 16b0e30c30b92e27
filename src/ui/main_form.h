// The main window: the radar picture, the side panel with the range and ring controls and the
// six result boxes, and the menu. It lays its parts out; the plot document owns the plot, and
// every part follows the document's changes on its own.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercise.h"
#include "model/plot_state.h"
#include "platform/float_error.h"
#include "platform/locale_facts.h"
#include "app/plot_document.h"
#include "app/plot_host.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QModelIndex;
class QStatusBar;
class QUndoStack;

namespace orvik {

class ExerciseFiles;
class Messages;
class NetworkLinks;
class PracticeFiles;
class RadarView;
class TAboutBox;
class TAlarmLine;
class TFLimits;
class TFNetwork;
class TFOwn;
class TFPlotReport;
class TFTarget;
class TFTrial;
class TPaletteMenu;
class TSidePanel;
class TViewMenu;
class TargetTableModel;
class TWorkArea;

inline constexpr QSize MainDesignOuterSize{600, 480};

class TMainF : public QMainWindow {
    Q_OBJECT

public:
    // Creates the window and draws the first picture, then the own-ship and target dialogs.
    // The About box, made before, is shown by "About".
    // The window of the plot document, which the application owns and which outlives it.
    // host and links are the application's, as the document is, and outlive the window.
    TMainF(Messages& messages, PlotHost& host, NetworkLinks& links, TAboutBox* about);
    ~TMainF() override;

    PlotDocument& Document() { return *document_; }
    const PlotState& State() const { return document_->State(); }
    const LocaleFacts& Locale() const { return document_->Locale(); }

    TFOwn* OwnDialog() const { return own_; }
    TFTarget* TargetDialog() const { return target_; }
    TFTrial* TrialDialog() const { return trial_; }
    TFNetwork* NetworkDialog() const { return network_; }
    ExerciseFiles* Files() const { return files_; }
    PracticeFiles* Practice() const { return practice_; }
    PlotHost& Host() { return host_; }
    NetworkLinks& Links() const { return *links_; }

    // Draws the picture and every window in the palette, and ticks it under View > Palette.
    void SetPalette(PaletteKind kind);

    void PlaceSidePanel();
    // Keeps the arrangement of the work area's panels for the next run.
    void SaveLayout() const;
    TWorkArea* WorkArea() const { return workArea_; }
    // How many redraws the window has made: each one rebuilt the picture, the boxes and the table.
    int RedrawCount() const { return redrawCount_; }
    // The outer height that the picture follows: the design height until the window is shown.
    int OuterHeight() const;
    int OuterWidth() const;

    // The exercise the window holds, title and note with it.
    Exercise CurrentExercise() const;
    // Puts an exercise into the plot whole and shows it; false, and nothing changed, when it
    // breaks a limit.
    bool TakeExercise(const Exercise& exercise);
    // The side of the picture the window shows, in its own pixels.
    int PictureSideShown() const;

    // How "Exit" ends the program: through the event loop, with the given code, so that
    // settings and files are written out first. Tests replace it.
    std::function<void(int)> ExitProgram;
    // The time of day (a fraction of a day) that the table and the report age the
    // observations to: the local clock. Tests replace it.
    std::function<double()> ClockTime;

    // Handlers, named after their control and event.
    void FormResize();
    void CRangeSelect();
    void CRingsSelect();
    void BCRingsClick();
    void Exit1Click();
    void About1Click();
    void BOwnClick();
    void OwnVessel1Click();
    void BTargetClick();
    void arget1Click();
    void NewTarget1Click();
    void TrialManoeuvre1Click();
    void BNewTargetClick();
    void BDelTargetClick();
    void LTargetsSelect(const QModelIndex& current);
    void Limits1Click();
    void PlotReport1Click();
    void Network1Click();
    void PaletteClick(PaletteKind kind);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildMenu();
    void FollowDocument();
    void BuildWorkArea();
    void FloatTargetsWhenHidden();
    // Whether the window is wide enough for a band of panels beside its whole picture.
    bool BandHasRoom() const;
    // The picture of the plot as the document now holds it, drawn when the cause needs it.
    void Redraw(ChangeCause cause);
    void ReportFaults();
    // Shows the picture of the last redraw, with the letters of the dangers marked in the lit
    // phase of their flashing.
    void ShowPicture();
    // Sets a setting from the choice of a list, or tells the user that the text matches none.
    void SelectFromList(QComboBox* list, std::optional<int> (*lookup)(std::string_view),
                        void (PlotDocument::*set)(int));

    Messages& messages_;
    PlotDocument* document_;
    PlotHost& host_;
    TAboutBox* about_ = nullptr;
    RadarView* Image1 = nullptr;
    TAlarmLine* AlarmLine = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* LCursor = nullptr;
    TSidePanel* GEdit = nullptr;
    TargetTableModel* targetModel_ = nullptr;
    QMenu* File1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* NewTarget1 = nullptr;
    TViewMenu* View1 = nullptr;
    TPaletteMenu* Palette1 = nullptr;
    ExerciseFiles* files_ = nullptr;
    PracticeFiles* practice_ = nullptr;
    NetworkLinks* links_ = nullptr;
    TFOwn* own_ = nullptr;
    TFTarget* target_ = nullptr;
    TFTrial* trial_ = nullptr;
    TFNetwork* network_ = nullptr;
    TFLimits* FLimits = nullptr;
    TFPlotReport* FPlotReport = nullptr;
    TWorkArea* workArea_ = nullptr;
    int targetsShown_ = 1;  // the targets the plot held at the last change
    int drawnOuterHeight_ = -1;
    int redrawCount_ = 0;
    struct ReportedFault {
        std::vector<TPlot> Plots;
        FloatFault Kind;
        friend bool operator==(const ReportedFault&, const ReportedFault&) = default;
    };
    // The faults reported, by target letter, for the observations they were reported for.
    std::map<char, ReportedFault> reportedFaults_;
};

}  // namespace orvik
