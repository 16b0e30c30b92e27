/*
 * Two inputs, a spin box for the minutes and a drop-down for the mode, are tied both ways to the
 * plot state. A user's change runs through a slot into the host's document, and ShowState carries
 * a state back into the inputs without setting off those slots. Both ways read the mode through
 * ListedModes.
 */
#include "ui/vector_controls.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/plot_host.h"

namespace orvik {

namespace {

// The choices of the mode list, in its order.
constexpr VectorMode ListedModes[] = {VectorMode::True, VectorMode::Relative, VectorMode::Both};

}  // namespace

TVectorControls::TVectorControls(PlotHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("VectorControls"));
    EVectorMin = new QSpinBox(this);
    EVectorMin->setObjectName(QStringLiteral("EVectorMin"));
    EVectorMin->setRange(MinVectorMin, MaxVectorMin);
    EVectorMin->setSuffix(QStringLiteral(" min"));
    EVectorMin->setAccessibleName(QStringLiteral("Vector time, minutes"));
    EVectorMin->setToolTip(QStringLiteral("Vector time: each vector shows the run of this many minutes"));
    EVectorMin->setGeometry(0, 0, 52, 21);
    CVectors = new QComboBox(this);
    CVectors->setObjectName(QStringLiteral("CVectors"));
    // The rows must keep the order of ListedModes, because a row's number is the index there: row
    // 1, Relative, is ListedModes[1].
    CVectors->addItems({QStringLiteral("True"), QStringLiteral("Relative"), QStringLiteral("Both")});
    CVectors->setAccessibleName(QStringLiteral("Vector mode"));
    CVectors->setToolTip(QStringLiteral("Vectors: true, relative, or both"));
    CVectors->setGeometry(55, 0, 61, 21);
    setTabOrder(EVectorMin, CVectors);
    resize(116, 21);

    // Filled before the signals are connected, so that building the control writes nothing to the
    // document.
    PlotState start;
    SetStartValues(start);
    ShowState(start);
    connect(EVectorMin, &QSpinBox::valueChanged, this, &TVectorControls::EVectorMinChange);
    // activated comes from a user's choice and not from setCurrentIndex, so ShowState needs no
    // blocker for this box.
    connect(CVectors, &QComboBox::activated, this, &TVectorControls::CVectorsSelect);
}

void TVectorControls::ShowState(const PlotState& state) {
    // setValue sends valueChanged when the number changes; unblocked, showing a state would write
    // it back to the document.
    const QSignalBlocker quiet(EVectorMin);
    EVectorMin->setValue(state.VectorMin);
    for (int i = 0; i < static_cast<int>(std::size(ListedModes)); ++i) {
        if (ListedModes[i] == state.Vectors) {
            CVectors->setCurrentIndex(i);
        }
    }
}

void TVectorControls::EVectorMinChange(int minutes) {
    host_.Document().SetVectorMin(minutes);
}

void TVectorControls::CVectorsSelect(int index) {
    // A combo box uses -1 for no row; an index outside the list leaves the mode as it was.
    if (index < 0 || index >= static_cast<int>(std::size(ListedModes))) {
        return;
    }
    host_.Document().SetVectors(ListedModes[index]);
}

}  // namespace orvik
