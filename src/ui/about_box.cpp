/*
 * Builds a fixed-size, frameless window from a picture and a version label, centres it on the
 * primary screen and hides it when the user dismisses it. Mouse presses, closing keys and the loss
 * of focus arrive by separate routes and all end in hide(), so the object lives on and can be
 * shown again. The focus route depends on hadFocus_, which ShowCentred and FocusWindowChanged set
 * and hiding clears.
 */
#include "ui/about_box.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace orvik {

TAboutBox::TAboutBox() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("AboutBox"));
    setFixedSize(AboutClientSize);
    setAutoFillBackground(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 401, 249);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(QStringLiteral(":/splash.jpg")));
    Image1->setAccessibleName(QStringLiteral("Orvik"));
    Image1->setAccessibleDescription(QStringLiteral("Orvik, manual radar plotting. Click to close."));
    Image1->installEventFilter(this);
    LVersion = new QLabel(QStringLiteral("Version " ORVIK_VERSION), this);
    LVersion->setObjectName(QStringLiteral("LVersion"));
    // The label takes its final size before the move, since its place is reckoned back from the
    // corner by its own width and height.
    LVersion->adjustSize();
    LVersion->move(AboutClientSize.width() - LVersion->width() - 8,
                   AboutClientSize.height() - LVersion->height() - 6);
    LVersion->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TAboutBox::FocusWindowChanged);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.center() - QPoint(width() / 2, height() / 2));
    }
}

void TAboutBox::ShowCentred() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    // Activation may come later than this call, and FocusWindowChanged then sets the flag. The
    // null test keeps a missing focus window from matching a missing window handle.
    hadFocus_ = QGuiApplication::focusWindow() != nullptr && QGuiApplication::focusWindow() == windowHandle();
}

void TAboutBox::FormClick() {
    hide();
}

void TAboutBox::Image1Click() {
    hide();
}

void TAboutBox::FormDeactivate() {
    hide();
}

void TAboutBox::FormKeyDown(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            hide();
            break;
        default:
            event->ignore();
            break;
    }
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event);
}

void TAboutBox::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    FormClick();
}

// A press on the picture is consumed here, so it does not travel on to mousePressEvent. A press on
// LVersion is passed to the label, which ignores it, and so reaches the box's own handler.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        Image1Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A null window, as when the whole program loses focus, leaves both the box and the flag as they
// are.
void TAboutBox::FocusWindowChanged(QWindow* focused) {
    if (focused != nullptr && focused == windowHandle()) {
        hadFocus_ = true;
    } else if (focused != nullptr && hadFocus_ && isVisible()) {
        // Another window of the program became the active one.
        hadFocus_ = false;
        FormDeactivate();
    }
}

void TAboutBox::hideEvent(QHideEvent* event) {
    hadFocus_ = false;
    QWidget::hideEvent(event);
}

}  // namespace orvik
