// What a dialog needs of the program: the plot document, to read the plot and to change it
// through its commands, the user's locale, and the program's messages. The dialogs see
// nothing of the main window.
#pragma once

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "app/plot_document.h"

namespace orvik {

class Messages;

class PlotHost {
public:
    PlotHost(PlotDocument& document, Messages& messages) : document_(document), messages_(messages) {}

    PlotDocument& Document() const { return document_; }
    const PlotState& State() const { return document_.State(); }
    const LocaleFacts& Locale() const { return document_.Locale(); }
    Messages& Msg() const { return messages_; }
    // Whether the target dialog takes every bearing as relative to the bow (View > Relative
    // Bearings); one typed with an R after it is relative either way.
    bool RelativeBearings() const { return relativeBearings_; }
    void SetRelativeBearings(bool relative) { relativeBearings_ = relative; }

private:
    PlotDocument& document_;
    Messages& messages_;
    bool relativeBearings_ = false;
};

}  // namespace orvik
