// The side panel of the main window: the own-ship and target buttons, the range and ring
// choices, the six result boxes, the target table with its buttons, and the vector controls.
// It shows the plot document after every change; what its controls ask for, the main window
// does.
#pragma once

#include <QGroupBox>
#include <array>
#include <utility>

#include "model/plot_state.h"
#include "solution/solution_record.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orvik {

class PlotHost;
struct PlotSnapshot;
class TargetColumnMenu;
class TargetTableModel;
class TVectorControls;
class TMainF;

inline constexpr int SidePanelWidth = 138;
inline constexpr int SidePanelGap = 10;

class TSidePanel : public QGroupBox {
    Q_OBJECT

public:
    TSidePanel(PlotHost& host, TargetTableModel* targetModel, QWidget* parent);

    // The result boxes, the choices and the table as the plot now stands.
    void ShowResults(const PlotState& state, const PlotSnapshot& snapshot);
    void ShowChoices(const PlotState& state, const PlotSnapshot& snapshot);
    // Lays the table, the target buttons and the vector controls out in the panel's height.
    void LayOut();
    // Whether the table is being filled by the panel itself rather than chosen by the user.
    bool ShowingTargets() const { return showingTargets_; }

    // The panel's controls, named as the main window names them; the window connects them.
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
    // The menu of the table's header (right click), whose choices View > Columns repeats.
    TargetColumnMenu* ColumnMenu() const { return columnMenu_; }

private:
    // Each result box and the text of the state it shows.
    std::array<std::pair<ResultBox, QLineEdit*>, 6> resultBoxes_{};
    TargetColumnMenu* columnMenu_;
    TargetTableModel* targetModel_;
    bool showingTargets_ = false;
};

}  // namespace orvik
