// The main window: the radar picture, the side panel with the range and ring controls and the
// six result boxes, and the menu. It owns the plot state; every change the display must show
// ends in one call of Redraw.
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>
#include <string_view>

#include "model/plot_state.h"
#include "platform/locale_facts.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;

namespace orvik {

class Messages;
class TFOwn;
class TFTarget;
class TAboutBox;

inline constexpr QSize MainDesignOuterSize{600, 480};
inline constexpr int SidePanelWidth = 138;
inline constexpr int SidePanelGap = 10;

class TMainF : public QMainWindow {
    Q_OBJECT

public:
    TMainF(Messages& messages, const LocaleFacts& locale);

    // The windows the handlers open, created after this one.
    void AttachWindows(TFOwn* own, TFTarget* target, TAboutBox* about);

    PlotState& State() { return state_; }
    const LocaleFacts& Locale() const { return locale_; }
    Messages& Msg() { return messages_; }

    // Rebuilds the whole display picture from the plot state and shows the result texts; a
    // floating-point fault of the solution is reported in the error box.
    void Redraw();
    void PlaceSidePanel();
    // The outer height that the picture follows: the design height until the window is shown.
    int OuterHeight() const;
    int OuterWidth() const;

    // How "Exit" ends the program: at once, with the given code. Tests replace it.
    std::function<void(int)> ExitProgram;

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

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Exit1;
    QMenu* Edit1;
    QAction* OwnVessel1;
    QAction* arget1;
    QMenu* Help1;
    QAction* About1;
    QLabel* Image1;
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void BuildMenu();
    void BuildSidePanel();
    void ShowResults();
    // Sets a setting from the choice of a list, or tells the user that the text matches none;
    // redraws either way.
    void SelectFromList(QComboBox* list, std::optional<int> (*lookup)(std::string_view), int& setting);

    Messages& messages_;
    LocaleFacts locale_;
    PlotState state_;
    TFOwn* own_ = nullptr;
    TFTarget* target_ = nullptr;
    TAboutBox* about_ = nullptr;
    int drawnOuterHeight_ = -1;
};

}  // namespace orvik
