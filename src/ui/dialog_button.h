// The push buttons of the dialogs ("OK", "Add", "Remove", "Done"): each is drawn as a default
// button, the mark of a button that acts at once. Which button Enter presses is the dialog's
// business (FixedDialog), not the drawing's: Qt allows one default button per dialog. The
// style marks a focused button with the same outline as a default one, so the focus is drawn
// as a frame inside the outline.
#pragma once

#include <QPushButton>

namespace orvik {

class DialogButton : public QPushButton {
public:
    DialogButton(const QIcon& icon, const QString& text, QWidget* parent);

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void paintEvent(QPaintEvent* event) override;
};

// A dialog button with a name and a fixed place.
QPushButton* MakeDialogButton(QWidget* parent, const char* name, const QIcon& icon, const QString& text,
                              QRect geometry);

}  // namespace orvik
