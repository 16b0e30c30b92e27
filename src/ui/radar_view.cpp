#include "ui/radar_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "display/overlay.h"

namespace orvik {

RadarView::RadarView(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, in the picture's background where nothing is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RadarView::Show(RadarDrawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void RadarView::ShowLetters(std::vector<char> letters) {
    if (letters != letters_) {
        letters_ = std::move(letters);
        update();
    }
}

void RadarView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintRadarDrawing(painter, drawing_, devicePixelRatioF(), event->rect(), memory_);
    if (!letters_.empty() && drawing_.State != nullptr) {
        // Over the drawing, from the plot as it was drawn, so the letters stand at the plots
        // the picture shows.
        painter.setRenderHint(QPainter::Antialiasing, false);
        QtCanvas canvas(painter);
        DrawDangerLetters(*drawing_.State, canvas, letters_);
    }
}

}  // namespace orvik
