#include "ui/outer_size.h"

#include <QEvent>
#include <QWidget>

namespace orvik {

OuterSizeKeeper::OuterSizeKeeper(QWidget* window, QSize outer, Mode mode)
    : QObject(window), window_(window), outer_(outer), mode_(mode), normalClient_(outer) {
    window->installEventFilter(this);
    Apply();
}

void OuterSizeKeeper::SetOuter(QSize outer) {
    outer_ = outer;
    margins_ = QSize(-1, -1);
    Apply();
}

bool OuterSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                Apply();
                break;
            default:
                break;
        }
    }
    return false;
}

void OuterSizeKeeper::Apply() {
    const QSize margins = window_->frameGeometry().size() - window_->size();
    if (margins != margins_) {
        margins_ = margins;
        const QSize client = outer_ - margins;
        if (mode_ == Mode::Fixed) {
            window_->setFixedSize(client);
        } else {
            window_->setMinimumSize(client);
        }
    }
    // A maximised window's frame differs from its normal one, and the window manager may
    // report the normal frame only after the restored size: the client size follows each
    // frame it learns, as long as it is still the size given here.
    const bool normal =
        !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    const QSize client = outer_ - margins;
    if (mode_ == Mode::Minimum && normal && window_->isVisible() && !margins.isNull() &&
        window_->size() == normalClient_ && client != normalClient_) {
        normalClient_ = client;
        window_->resize(client);
    }
}

}  // namespace orvik
