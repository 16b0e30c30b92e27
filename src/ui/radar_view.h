// The radar display in the main window. It keeps what the last redraw drew, as a list of
// drawing calls, and paints it whenever the window system asks: a paint between two redraws
// shows the last redraw, whatever changed since. It keeps no picture of its own beside the
// window's, only the pixels of the face and rings, which stay while the size, range, rings
// and palette do.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "model/orientation.h"
#include "render/radar_picture.h"

namespace orvik {

class RadarView : public QWidget {
    Q_OBJECT

public:
    explicit RadarView(QWidget* parent);

    // What the display shows from now on; painted soon after.
    void Show(RadarDrawing drawing);
    const RadarDrawing& Drawing() const { return drawing_; }
    // The letters of the targets marked over the picture, white on red (the lit phase of the
    // danger flashing), at their plots as the drawing shows them; none shows the picture as
    // drawn.
    void ShowLetters(std::vector<char> letters);
    // The true bearing and distance from the own ship of a pixel of the widget, as the picture
    // shown draws them; none before the first redraw.
    std::optional<BearingDistance> At(QPoint pixel) const;

signals:
    // The mouse moved over the picture to this point; none when it left the picture.
    void CursorMoved(std::optional<BearingDistance> at);
    // Ctrl+click: an observation of the current target at this point.
    void PlotRequested(BearingDistance at);
    // Shift+click: the EBL and VRM through this point.
    void EblVrmRequested(BearingDistance at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    RadarDrawing drawing_;
    RadarPaintMemory memory_;
    std::vector<char> letters_;
};

}  // namespace orvik
