// What a dialog needs of the window that holds the plot: the plot state, the user's locale,
// the program's messages, and a redraw once it has changed what the display shows. The
// dialogs see nothing else of the main window.
#pragma once

#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

class Messages;

class PlotHost {
public:
    virtual ~PlotHost() = default;
    virtual PlotState& State() = 0;
    virtual const LocaleFacts& Locale() const = 0;
    virtual Messages& Msg() = 0;
    // Rebuilds the display, the result boxes and the target table from the plot state.
    virtual void RedrawPlot() = 0;
    // The plot's inputs changed and are not drawn yet (an observation typed in before "Done"):
    // whatever follows the inputs alone, such as the unsaved mark, is brought up to date.
    virtual void PlotEdited() {}
    // The same after the own ship's figures came from the network: a fault of a target's
    // solution already reported is not reported again with every sentence of the receiver.
    virtual void RedrawOwnShipFeed() = 0;
};

}  // namespace orvik
