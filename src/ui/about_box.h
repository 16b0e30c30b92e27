// The splash picture shown at start-up, which is also the About box: frameless, centred on the
// desktop, hidden again by a click, by Escape or Return, or when another window of the program
// becomes active.
#pragma once

#include <QWidget>
#include <QWindow>

class QLabel;

namespace orvik {

inline constexpr QSize AboutClientSize{399, 249};

class TAboutBox : public QWidget {
    Q_OBJECT

public:
    TAboutBox();

    // Shows the window in the centre of the desktop and makes it the active one.
    void ShowCentred();

    void FormClick();
    void Image1Click();
    void FormDeactivate();
    // Escape and Return close it, as a click does.
    void FormKeyDown(QKeyEvent* event);

    QLabel* Image1;
    QLabel* LVersion;  // "Version 0.1.0", in the splash's lower right corner

private:
    // It hides when focus moves on after it has had it; a menu closing as the box opens does
    // not count.
    void FocusWindowChanged(QWindow* focused);
    bool hadFocus_ = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvik
