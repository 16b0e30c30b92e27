// The program's message box and the standard error box, as Qt message boxes: modal, centred
// on the screen, caption "Orvik", one "OK".
#pragma once

#include "platform/messages.h"

namespace orvik {

class QtMessages : public Messages {
public:
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool Confirm(const std::string& text) override;
};

}  // namespace orvik
