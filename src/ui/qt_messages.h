// The program's message box and the standard error box, as Qt message boxes: modal, caption
// "Orvik", one "OK", centred on the screen and above every window of the program, the
// always-on-top dialogs included. After OK the window that was in use has the keyboard again.
#pragma once

#include "platform/messages.h"

namespace orvik {

class QtMessages : public Messages {
public:
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool Confirm(const std::string& text) override;
    SaveChoice AskToSave(const std::string& text) override;
};

}  // namespace orvik
