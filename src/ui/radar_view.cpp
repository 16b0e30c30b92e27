#include "ui/radar_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "display/overlay.h"

namespace orvik {

RadarView::RadarView(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, in the picture's background where nothing is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The cursor's bearing and distance are read out wherever it goes over the picture.
    setMouseTracking(true);
}

std::optional<BearingDistance> RadarView::At(QPoint pixel) const {
    if (drawing_.State == nullptr || drawing_.State->RadiusPx <= 0) {
        return std::nullopt;
    }
    const PlotState& state = *drawing_.State;
    return BearingDistanceAtPixel(state, state.Rotation, ScreenPoint{pixel.x(), pixel.y()});
}

void RadarView::mouseMoveEvent(QMouseEvent* event) {
    emit CursorMoved(At(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void RadarView::leaveEvent(QEvent* event) {
    emit CursorMoved(std::nullopt);
    QWidget::leaveEvent(event);
}

void RadarView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        if (const std::optional<BearingDistance> at = At(event->position().toPoint())) {
            if (event->modifiers() & Qt::ControlModifier) {
                emit PlotRequested(*at);
            } else {
                emit EblVrmRequested(*at);
            }
            return;
        }
    }
    QWidget::mousePressEvent(event);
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
