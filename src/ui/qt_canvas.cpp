#include "ui/qt_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvik {

namespace {

QColor ToQColor(Color c) {
    return QColor(c.R, c.G, c.B);
}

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

QtCanvas::~QtCanvas() {
    FlushEllipses();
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

void QtCanvas::MoveTo(int x, int y) {
    current_ = QPoint(x, y);
}

void QtCanvas::LineTo(int x, int y) {
    FlushEllipses();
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
    PendingEllipse e{qRound(x1 * ratio),
                     qRound(y1 * ratio),
                     qRound(x2 * ratio),
                     qRound(y2 * ratio),
                     painter_.pen().color().rgb(),
                     brushStyle_ == BrushStyle::Solid,
                     brushColor_.rgb(),
                     {},
                     {}};
    // The ellipse inscribed in the box, in continuous coordinates where pixel (x, y) spans
    // x .. x + 1.
    const double cx = (e.X1 + e.X2) / 2.0;
    const double cy = (e.Y1 + e.Y2) / 2.0;
    const double a = (e.X2 - e.X1) / 2.0;
    const double b = (e.Y2 - e.Y1) / 2.0;
    const int rows = e.Y2 - e.Y1;
    e.Left.resize(rows);
    e.Right.resize(rows);
    for (int i = 0; i < rows; ++i) {
        const double dy = e.Y1 + i + 0.5 - cy;
        const double half = a * std::sqrt(std::max(1.0 - (dy * dy) / (b * b), 0.0));
        e.Left[i] = std::clamp(static_cast<int>(std::ceil(cx - half - 0.5)), e.X1, e.X2 - 1);
        e.Right[i] = std::clamp(static_cast<int>(std::floor(cx + half - 0.5)), e.Left[i], e.X2 - 1);
    }
    pending_.push_back(std::move(e));
}

void QtCanvas::FlushEllipses() {
    if (pending_.empty()) {
        return;
    }
    const int width = image_.width();
    const int height = image_.height();
    uchar* const bits = image_.bits();
    const qsizetype bytesPerLine = image_.bytesPerLine();
    auto run = [width](QRgb* line, int from, int to, QRgb colour) {
        from = std::max(from, 0);
        to = std::min(to, width - 1);
        if (from > to) {
            return;
        }
        // White, the face's fill, is one byte repeated: memset fills it far faster.
        if (colour == 0xFFFFFFFFu) {
            std::memset(line + from, 0xFF, sizeof(QRgb) * static_cast<std::size_t>(to - from + 1));
        } else {
            std::fill(line + from, line + to + 1, colour);
        }
    };
    int top = height, bottom = -1;
    for (const PendingEllipse& e : pending_) {
        top = std::min(top, e.Y1);
        bottom = std::max(bottom, e.Y2 - 1);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, height - 1);
    // Row by row; within a row the ellipses in the order they were drawn, so a later one
    // covers an earlier one as if each had been drawn whole in turn.
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        for (const PendingEllipse& e : pending_) {
            if (y < e.Y1 || y >= e.Y2) {
                continue;
            }
            const int i = y - e.Y1;
            const int rows = e.Y2 - e.Y1;
            const int left = e.Left[i];
            const int right = e.Right[i];
            if (e.Filled) {
                run(line, left, right, e.Fill);
            }
            // The outline reaches toward the nearer ends of the rows above and below, so that
            // it stays closed where the edge runs nearly level; the top and bottom rows are all
            // edge.
            const bool edgeRow = i == 0 || i == rows - 1;
            const int innerLeft = edgeRow ? right : std::max(e.Left[i - 1], e.Left[i + 1]) - 1;
            const int innerRight = edgeRow ? left : std::min(e.Right[i - 1], e.Right[i + 1]) + 1;
            run(line, left, std::max(left, std::min(innerLeft, right)), e.Pen);
            run(line, std::min(right, std::max(innerRight, left)), right, e.Pen);
        }
    }
    pending_.clear();
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    FlushEllipses();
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
