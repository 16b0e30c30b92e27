// The main window: the radar picture, the side panel with the range and ring controls and the
// six result boxes, and the menu. It owns the plot state; every change the display must show
// ends in one call of Redraw.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercise/exercise.h"
#include "model/plot_inputs.h"
#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "ui/plot_host.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QModelIndex;
class QStatusBar;
class QTableView;

namespace orvik {

class ExerciseFiles;
class Messages;
class TAlarmLine;
class TFLimits;
class TFOwn;
class TFPlotReport;
class TViewMenu;
class TVectorControls;
class TPaletteMenu;
class TFNetwork;
class TFTarget;
class TFTrial;
class TAboutBox;
class TargetTableModel;
class RadarView;

inline constexpr QSize MainDesignOuterSize{600, 480};
inline constexpr int SidePanelWidth = 138;
inline constexpr int SidePanelGap = 10;
inline constexpr int TargetRowHeight = 17;

class TMainF : public QMainWindow, public PlotHost {
    Q_OBJECT

public:
    // Creates the window and draws the first picture, then the own-ship and target dialogs.
    // The About box, made before, is shown by "About".
    TMainF(Messages& messages, const LocaleFacts& locale, TAboutBox* about);

    PlotState& State() override { return state_; }
    const LocaleFacts& Locale() const override { return locale_; }
    Messages& Msg() override { return messages_; }
    void RedrawPlot() override { Redraw(RedrawCause::PlotChanged); }
    void PlotEdited() override;

    TFOwn* OwnDialog() const { return own_; }
    TFTarget* TargetDialog() const { return target_; }
    TFTrial* TrialDialog() const { return trial_; }
    void RedrawOwnShipFeed() override { Redraw(RedrawCause::OwnShipFeed); }
    TFNetwork* NetworkDialog() const { return network_; }

    // Draws the picture and every window in the palette, and ticks it under View > Palette.
    void SetPalette(PaletteKind kind);

    // Why the picture is drawn again: a change of what the user told the plot, only of the
    // window's size, or of which target is current (or which targets there are), or of the own
    // ship's figures from the network.
    enum class RedrawCause { PlotChanged, WindowGeometry, CurrentTarget, OwnShipFeed };

    // Records the whole display afresh from the plot state for the picture to paint, and shows
    // the result texts; a
    // floating-point fault of a target's solution is reported in the error box, except when
    // the plot itself did not change and the same fault was reported for the same inputs.
    void Redraw(RedrawCause cause = RedrawCause::PlotChanged);
    void PlaceSidePanel();
    // How many redraws the window has made: each one rebuilt the picture, the boxes and the table.
    int RedrawCount() const { return redrawCount_; }
    // The outer height that the picture follows: the design height until the window is shown.
    int OuterHeight() const;
    int OuterWidth() const;

    // The exercise the window holds (without title and note, which the File menu keeps).
    Exercise CurrentExercise() const;
    // Puts an exercise into the plot whole and shows it; false, and nothing changed, when it
    // breaks a limit.
    bool TakeExercise(const Exercise& exercise);
    bool RingsShown() const;
    // The side of the picture the window shows, in its own pixels.
    int PictureSideShown() const;

    // How "Exit" ends the program: at once, with the given code. Tests replace it.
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

    QMenuBar* MainMenu1;
    QMenu* File1;
    ExerciseFiles* Files = nullptr;  // New, Open, Save, Export, Print and the rest of the File menu
    QAction* Exit1;
    QMenu* Edit1;
    QAction* OwnVessel1;
    QAction* arget1;
    QAction* NewTarget1;
    QAction* Limits1;
    TViewMenu* View1;
    QAction* TrialManoeuvre1;
    TPaletteMenu* Palette1;
    QMenu* Settings1;
    QAction* Network1;
    QMenu* Help1;
    QAction* About1;
    RadarView* Image1;
    QStatusBar* StatusBar1;
    QGroupBox* GEdit;
    QPushButton* BOwn;
    QPushButton* BTarget;
    QLabel* LRange;
    QComboBox* CRange;
    QLabel* LRings;
    QCheckBox* BCRings;
    QComboBox* CRings;
    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* ERCourse;
    QLabel* Label3;
    QLineEdit* ERSpeed;
    QFrame* Bevel3;
    QLabel* Label7;
    QLabel* Label9;
    QLineEdit* ETTCourse;
    QLabel* Label8;
    QLineEdit* ETTSpeed;
    QFrame* Bevel2;
    QLabel* Label6;
    QLabel* Label4;
    QLineEdit* ECPA;
    QLabel* Label5;
    QLineEdit* ETCPA;
    QTableView* LTargets;
    QPushButton* BNewTarget;
    QPushButton* BDelTarget;
    TVectorControls* VectorControls;
    TAlarmLine* AlarmLine;
    TFLimits* FLimits = nullptr;
    TFPlotReport* FPlotReport = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildMenu();
    void BuildSidePanel();
    void BuildTargetTable();
    void ShowResults();
    // Shows the targets in the table, the current one selected, and in the target dialog.
    void ShowTargets();
    void ReportFaults(RedrawCause cause);
    // Shows the picture of the last redraw, with the letters of the dangers marked in the lit
    // phase of their flashing.
    void ShowPicture();
    // Sets a setting from the choice of a list, or tells the user that the text matches none;
    // redraws either way.
    void SelectFromList(QComboBox* list, std::optional<int> (*lookup)(std::string_view), int& setting);

    Messages& messages_;
    LocaleFacts locale_;
    PlotState state_;
    TFOwn* own_ = nullptr;
    TFTarget* target_ = nullptr;
    TFTrial* trial_ = nullptr;
    TFNetwork* network_ = nullptr;
    TAboutBox* about_ = nullptr;
    int drawnOuterHeight_ = -1;
    int redrawCount_ = 0;
    TargetTableModel* targetModel_ = nullptr;
    bool showingTargets_ = false;
    // Each result box and the text of the state it shows.
    std::array<std::pair<ResultBox, QLineEdit*>, 6> resultBoxes_{};
    struct ReportedFault {
        PlotInputs Inputs;
        FloatFault Kind;
        friend bool operator==(const ReportedFault&, const ReportedFault&) = default;
    };
    // The faults reported at the last redraw, by target letter.
    std::map<char, ReportedFault> reportedFaults_;
};

}  // namespace orvik
