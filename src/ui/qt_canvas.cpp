#include "ui/qt_canvas.h"

#include <QFontMetrics>
#include <QImage>

namespace orvik {

namespace {

QColor ToQColor(Color c) { return QColor(c.R, c.G, c.B); }

}  // namespace

QtCanvas::QtCanvas(QImage& image) : painter_(&image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setFont(PictureFont());
    // A cosmetic pen: one device pixel wide whatever the scale.
    QPen pen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(pen);
    ApplyBrush();
}

QFont QtCanvas::PictureFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void QtCanvas::SetPenColor(Color color) {
    QPen pen = painter_.pen();
    pen.setColor(ToQColor(color));
    painter_.setPen(pen);
}

void QtCanvas::SetBrushColor(Color color) {
    brushColor_ = ToQColor(color);
    ApplyBrush();
}

void QtCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    ApplyBrush();
}

void QtCanvas::ApplyBrush() {
    painter_.setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(brushColor_) : QBrush(Qt::NoBrush));
}

void QtCanvas::MoveTo(int x, int y) { current_ = QPoint(x, y); }

void QtCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    painter_.drawLine(current_, to);
    current_ = to;
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    // An aliased outline of a w x h rectangle covers w + 1 by h + 1 pixels; one less on each
    // side gives the pixels x1 .. x2 - 1 of the box.
    painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics(painter_.font());
    if (brushStyle_ == BrushStyle::Solid) {
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), brushColor_);
    }
    const QPen pen = painter_.pen();
    painter_.setPen(Qt::black);
    painter_.drawText(QPoint(x, y + metrics.ascent()), s);
    painter_.setPen(pen);
}

}  // namespace orvik
