// How the program speaks to the user: its own message box (one text, one "OK"), the standard
// error box for floating-point faults, a yes-or-no question before anything is thrown away,
// and the offer to save unsaved changes. Each waits until the user answers.
#pragma once

#include <string>

namespace orvik {

// The answers to the offer to save unsaved changes.
enum class SaveChoice { Save, Discard, Cancel };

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
    // Unsaved changes are about to be lost: "Save", "Discard" or "Cancel", caption "Orvik";
    // "Save" is the default answer. A surface that cannot ask keeps the plot: Cancel.
    virtual SaveChoice AskToSave(const std::string& text) {
        static_cast<void>(text);
        return SaveChoice::Cancel;
    }
};

}  // namespace orvik
