// Keeps a window's outer size (frame, caption and menu bar included) as fixed or as its
// minimum. Qt sizes the client area, and knows the frame only once the window manager has
// framed the window, so the client size is worked out again whenever the frame changes.
// A window kept at a minimum outer size also has that outer size in its normal state, shown
// or restored from maximised, until the user sizes it otherwise.
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace orvik {

class OuterSizeKeeper : public QObject {
public:
    enum class Mode { Fixed, Minimum };
    OuterSizeKeeper(QWidget* window, QSize outer, Mode mode);
    // Keeps another outer size from now on.
    void SetOuter(QSize outer);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QWidget* window_;
    QSize outer_;
    Mode mode_;
    QSize margins_{-1, -1};
    // The client size last given to the window in its normal state: the outer size until the
    // frame is known.
    QSize normalClient_;
};

}  // namespace orvik
