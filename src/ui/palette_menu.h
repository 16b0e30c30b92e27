// View > Palette: Day, Dusk and Night, the one in use ticked. Choosing one only says so; the
// main window draws in it and keeps the choice.
#pragma once

#include <QMenu>

#include "model/plot_state.h"

class QAction;

namespace orvik {

class TPaletteMenu : public QMenu {
    Q_OBJECT

public:
    explicit TPaletteMenu(QWidget* parent);

    // Ticks the palette in use.
    void ShowPalette(PaletteKind kind);

    QAction* PaletteDay1;
    QAction* PaletteDusk1;
    QAction* PaletteNight1;

signals:
    void PaletteChosen(PaletteKind kind);
};

}  // namespace orvik
