#include "ui/fixed_dialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include "ui/outer_size.h"

namespace orvik {

FixedDialog::FixedDialog(QWidget* parent, const QString& caption, QPoint position, QSize outerSize)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setWindowTitle(caption);
    setModal(false);
    setSizeGripEnabled(false);
    move(position);
    sizeKeeper_ = new OuterSizeKeeper(this, outerSize, OuterSizeKeeper::Mode::Fixed);
}

void FixedDialog::SetOuterSize(QSize outerSize) {
    sizeKeeper_->SetOuter(outerSize);
}

void FixedDialog::ShowDialog() {
    if (!shown_) {
        shown_ = true;
        FirstShow();
    }
    // The window manager may draw a minimise button all the same; a minimised dialog comes
    // back only when the program takes the state away, whatever raising and activating ask.
    if (windowState() & Qt::WindowMinimized) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

void FixedDialog::setVisible(bool visible) {
    if (visible && isWindow()) {
        // A dialog stands over the main window by its stay-on-top hint, not as the main window's
        // transient: window managers minimise a window with all its transients, and minimising
        // a dialog then took the whole program off the screen.
        if (windowHandle() == nullptr) {
            create();
        }
        if (windowHandle() != nullptr) {
            windowHandle()->setTransientParent(nullptr);
        }
    }
    QDialog::setVisible(visible);
}

void FixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialogs are worked from the keyboard: the control that has the focus shows it from
    // the start, not only after the first Tab. Showing a window clears this, so it is set here.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) {
        QDialog::keyPressEvent(event);
    }
}

bool FixedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FixedDialog::RouteEnter(QWidget* control) {
    control->installEventFilter(this);
}

bool FixedDialog::HandleKey(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            event->accept();
            if (EscapeCloses()) {
                close();
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            QPushButton* button = focused != nullptr ? focused : EnterButton();
            event->accept();
            button->click();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace orvik
