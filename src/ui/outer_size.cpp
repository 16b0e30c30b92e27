#include "ui/outer_size.h"

#include <QEvent>
#include <QWidget>

namespace orvik {

OuterSizeKeeper::OuterSizeKeeper(QWidget* window, QSize outer, Mode mode)
    : QObject(window), window_(window), outer_(outer), mode_(mode) {
    window->installEventFilter(this);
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
    if (margins == margins_) {
        return;
    }
    margins_ = margins;
    const QSize client = outer_ - margins;
    if (mode_ == Mode::Fixed) {
        window_->setFixedSize(client);
    } else {
        window_->setMinimumSize(client);
    }
}

}  // namespace orvik
