// How the program speaks to the user: its own message box (one text, one "OK"), the standard
// error box for floating-point faults, and a yes-or-no question before anything is thrown
// away. Each waits until the user answers.
#pragma once

#include <string>

namespace orvik {

class Messages {
public:
    virtual ~Messages() = default;
    // The program's message box: caption "Orvik", the text, one "OK".
    virtual void ShowMessage(const std::string& text) = 0;
    // The standard error box: caption "Orvik", error icon, one "OK"; the text as given
    // (callers pass it through ErrorBoxText).
    virtual void ShowError(const std::string& text) = 0;
    // A question with "Yes" and "No", caption "Orvik"; true for "Yes". "No" is the default
    // answer, so a stray Enter loses nothing.
    virtual bool Confirm(const std::string& text) = 0;
};

}  // namespace orvik
