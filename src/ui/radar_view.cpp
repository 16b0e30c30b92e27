#include "ui/radar_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace orvik {

RadarView::RadarView(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, white where nothing is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RadarView::Show(RadarDrawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void RadarView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintRadarDrawing(painter, drawing_, devicePixelRatioF(), event->rect(), memory_);
}

}  // namespace orvik
