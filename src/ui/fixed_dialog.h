// What the two dialogs share: a fixed frame with only a close box, always on top, never modal.
// Enter on a focused button presses that button; Enter anywhere else presses the dialog's
// Enter button; Escape does nothing, or closes a dialog that says so. Closing only hides the
// dialog, which keeps its texts.
#pragma once

#include <QDialog>

class QPushButton;

namespace orvik {

class OuterSizeKeeper;

class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(QWidget* parent, const QString& caption, QPoint position, QSize outerSize);

    // Shows the dialog, or brings it to the front when it is open or minimised, and makes it
    // the active window.
    void ShowDialog();
    // The dialog's outer size from now on, frame and caption included.
    void SetOuterSize(QSize outerSize);

protected:
    // The button that Enter presses when no button has the focus.
    virtual QPushButton* EnterButton() const = 0;
    // Called before the dialog is shown for the first time.
    virtual void FirstShow() {}
    // Whether Escape closes the dialog, as in a settings window; the plotting dialogs keep
    // their texts open on the screen and ignore it.
    virtual bool EscapeCloses() const { return false; }

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Makes Enter in this control act as in the rest of the dialog.
    void RouteEnter(QWidget* control);

private:
    bool HandleKey(QKeyEvent* event);
    bool shown_ = false;
    OuterSizeKeeper* sizeKeeper_ = nullptr;
};

}  // namespace orvik
