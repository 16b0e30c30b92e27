#include "ui/qt_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace orvik {

namespace {

QColor ToQColor(Color c) { return QColor(c.R, c.G, c.B); }

}  // namespace

QtCanvas::QtCanvas(QImage& image) : image_(image), painter_(&image) {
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
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32) {
        // An aliased outline of a w x h rectangle covers w + 1 by h + 1 pixels; one less on
        // each side gives the pixels x1 .. x2 - 1 of the box.
        painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        return;
    }
    const double ratio = image_.devicePixelRatio();
    RasterEllipse(qRound(x1 * ratio), qRound(y1 * ratio), qRound(x2 * ratio), qRound(y2 * ratio));
}

void QtCanvas::RasterEllipse(int x1, int y1, int x2, int y2) {
    // The ellipse inscribed in the box, in continuous coordinates where pixel (x, y) spans
    // x .. x + 1: a pixel belongs to the ellipse when its centre lies inside.
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double a = (x2 - x1) / 2.0;
    const double b = (y2 - y1) / 2.0;
    const int rows = y2 - y1;
    // The span of each row, [left, right], inside the box.
    std::vector<int> left(rows), right(rows);
    for (int i = 0; i < rows; ++i) {
        const double dy = y1 + i + 0.5 - cy;
        const double half = a * std::sqrt(std::max(1.0 - (dy * dy) / (b * b), 0.0));
        left[i] = std::clamp(static_cast<int>(std::ceil(cx - half - 0.5)), x1, x2 - 1);
        right[i] = std::clamp(static_cast<int>(std::floor(cx + half - 0.5)), left[i], x2 - 1);
    }
    const QRgb pen = painter_.pen().color().rgb();
    const bool filled = brushStyle_ == BrushStyle::Solid;
    const QRgb fill = brushColor_.rgb();
    const int width = image_.width();
    const int height = image_.height();
    auto run = [&](QRgb* line, int from, int to, QRgb colour) {
        from = std::max(from, 0);
        to = std::min(to, width - 1);
        if (from <= to) {
            std::fill(line + from, line + to + 1, colour);
        }
    };
    for (int i = 0; i < rows; ++i) {
        const int y = y1 + i;
        if (y < 0 || y >= height) {
            continue;
        }
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        if (filled) {
            run(line, left[i], right[i], fill);
        }
        // The outline reaches toward the nearer ends of the rows above and below, so that it
        // stays closed where the edge runs nearly level; the top and bottom rows are all edge.
        const bool edgeRow = i == 0 || i == rows - 1;
        const int innerLeft = edgeRow ? right[i] : std::max(left[i - 1], left[i + 1]) - 1;
        const int innerRight = edgeRow ? left[i] : std::min(right[i - 1], right[i + 1]) + 1;
        run(line, left[i], std::max(left[i], std::min(innerLeft, right[i])), pen);
        run(line, std::min(right[i], std::max(innerRight, left[i])), right[i], pen);
    }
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
