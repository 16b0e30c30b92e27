// The vector control of the side panel: the vector time in whole minutes (1 to 60) and the
// vector mode, each set with the keyboard or the mouse; the plot is redrawn at once.
#pragma once

#include <QWidget>

#include "model/plot_state.h"

class QComboBox;
class QSpinBox;

namespace orvik {

class PlotHost;

inline constexpr int MinVectorMin = 1;
inline constexpr int MaxVectorMin = 60;

class TVectorControls : public QWidget {
    Q_OBJECT

public:
    TVectorControls(PlotHost& host, QWidget* parent);

    // Shows the vector time and mode that the state holds, without redrawing.
    void ShowState(const PlotState& state);

    void EVectorMinChange(int minutes);
    void CVectorsSelect(int index);

    QSpinBox* EVectorMin;
    QComboBox* CVectors;

private:
    PlotHost& host_;
};

}  // namespace orvik
