#include "ui/qt_messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWindow>

namespace orvik {

namespace {

// The window a box belongs to: the active one, or the main window when no shown window is
// active, as when "Done" has just hidden its dialog before the redraw that fails.
QWidget* OwnerWindow() {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible() && !active->isMinimized()) {
        return active;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The frame that the window manager puts around a window, on each side.
QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
            outer.bottom() - client.bottom()};
}

class ProgramBox : public QMessageBox {
public:
    ProgramBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* owner)
        : QMessageBox(icon, QStringLiteral("Orvik"), text, buttons, owner), owner_(owner) {
        // Owned by the window in use, the window manager keeps the box with it; on top as
        // well, since the dialogs stay on top and would cover a box of the main window.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // The box has its size only now. Qt would centre it on its owner; it goes to the middle
        // of the screen instead. The frame is the window manager's and known only after the
        // box is shown: until then another window's frame stands for it.
        QMessageBox::showEvent(event);
        Centre(GuessedFrame());
    }

    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // Once the window manager has framed the box, and told so, centre it again if its
        // frame is not the one guessed. Before the box is on the screen Qt's frame is a guess
        // of its own, not to go by.
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::ActivationChange:
            case QEvent::Expose:
                if (const QMargins frame = FrameOf(*this); Framed(frame) && frame != frame_) {
                    Centre(frame);
                }
                break;
            default:
                break;
        }
        return handled;
    }

private:
    // A framed window of the program that is neither maximised nor full screen, its owner
    // first, has the frame a box will get.
    QMargins GuessedFrame() const {
        QList<QWidget*> windows = QApplication::topLevelWidgets();
        windows.prepend(owner_);
        for (QWidget* window : windows) {
            if (window != nullptr && window != this && !window->isMaximized() && !window->isFullScreen() &&
                !FrameOf(*window).isNull()) {
                return FrameOf(*window);
            }
        }
        return {};
    }

    bool Framed(QMargins frame) const {
        return isVisible() && windowHandle() != nullptr && windowHandle()->isExposed() && frame.top() > 0 &&
               frame.left() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    }

    void Centre(QMargins frame) {
        frame_ = frame;
        QScreen* screen = owner_ != nullptr ? owner_->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        const QSize outer = size().grownBy(frame);
        const QPoint corner =
            screen->geometry().center() - QPoint((outer.width() - 1) / 2, (outer.height() - 1) / 2);
        // The client area's place, which means the same before and after the frame is there.
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
    }

    QMargins frame_;
    QPointer<QWidget> owner_;
};

// Shows a box and waits for the answer; a question's default is "No", the offer to save's "Save".
int ShowBox(QMessageBox::Icon icon, const std::string& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QPointer<QWidget> owner = OwnerWindow();
    QPointer<QWidget> focused = owner != nullptr ? owner->focusWidget() : nullptr;
    int answer = QMessageBox::NoButton;
    {
        ProgramBox box(icon, QString::fromStdString(text), buttons, owner);
        if (buttons.testFlag(QMessageBox::No)) {
            box.setDefaultButton(QMessageBox::No);
        } else if (buttons.testFlag(QMessageBox::Save)) {
            box.setDefaultButton(QMessageBox::Save);
        }
        answer = box.exec();
    }
    // The keyboard goes back where it was, also where the window manager would choose another
    // window.
    if (owner != nullptr && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
        if (focused != nullptr) {
            focused->setFocus(Qt::OtherFocusReason);
        }
    }
    return answer;
}

}  // namespace

void QtMessages::ShowMessage(const std::string& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void QtMessages::ShowError(const std::string& text) {
    ShowBox(QMessageBox::Critical, text);
}

bool QtMessages::Confirm(const std::string& text) {
    return ShowBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice QtMessages::AskToSave(const std::string& text) {
    switch (
        ShowBox(QMessageBox::Warning, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
    }
}

}  // namespace orvik
