// The palette of every window and dialog (Qt's QPalette on the application) for the picture's
// palette the user chose, and that choice kept between runs. The picture's own colours are the
// core's (display/picture_palette.h).
#pragma once

#include <QPalette>

#include "model/plot_state.h"

namespace orvik {

// Today's window colours by Day, the style's own; dark ones at Dusk and at Night.
QPalette WindowPalette(PaletteKind kind);

// The colours of a danger in the windows: the alarm line raised and acknowledged, and the
// target table's row of a dangerous target, plain and selected. By day the red and white
// that catch the eye; at night a deep red, no brighter than the night picture's brightest.
struct AlarmColours {
    QColor RaisedGround, RaisedText;
    QColor QuietGround, QuietText;  // acknowledged, steady while the danger lasts
    QColor RowGround;
    QColor RowHighlight, RowHighlightText;
};
AlarmColours AlarmColoursOf(PaletteKind kind);

// Gives the application the window palette of kind; every window and dialog follows.
void ApplyWindowPalette(PaletteKind kind);

// The palette chosen in an earlier run (Day when none was, or the setting is not a palette
// name), and the choice kept for the next. The settings live under the organisation and
// program name "Orvik", in the user's configuration folder (QStandardPaths' test mode moves it).
PaletteKind RememberedPalette();
void RememberPalette(PaletteKind kind);

}  // namespace orvik
