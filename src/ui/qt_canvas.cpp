#include "ui/qt_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvik {

QColor ToQColor(Color c) {
    return QColor(c.R, c.G, c.B);
}

void FillPixels(QRgb* line, int count, QRgb colour) {
    using Four = QRgb __attribute__((vector_size(16)));
    const Four four = {colour, colour, colour, colour};
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        std::memcpy(line + x, &four, sizeof four);
    }
    for (; x < count; ++x) {
        line[x] = colour;
    }
}

namespace {

constexpr int PictureFontPixels = 10;

// The font of the bearing labels and plot times.
QFont PictureFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(PictureFontPixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

QtCanvas::QtCanvas(QImage& image, QColor blank) : QtCanvas(image, blank, image.rect()) {}

QtCanvas::QtCanvas(QImage& image) : QtCanvas(image, std::nullopt, image.rect()) {}

QtCanvas::QtCanvas(QImage& image, std::optional<QColor> blank, const QRect& only, EllipseSpans* spans)
    : image_(&image),
      ownPainter_(std::in_place),
      painter_(*ownPainter_),
      only_(only & image.rect()),
      spans_(spans) {
    if (blank) {
        blank_ = blank->rgb();
    }
    // The system clip is in device pixels and bounds every fill, line and glyph; the cosmetic
    // stroker still clips a line's ends against the whole image, so a line lands on the same
    // pixels as on the whole image. It stays with the image's engine until taken off.
    image.paintEngine()->setSystemClip(QRegion(only_));
    painter_.begin(&image);
    // A clip rectangle that holds the whole image changes no pixel, but lets the engine write
    // the pixels of a line straight into the image; without one, each pixel of a line goes
    // through the engine's general blending on its own, several times slower.
    const qreal ratio = image.devicePixelRatio();
    painter_.setClipRect(QRect(0, 0, static_cast<int>(std::ceil(image.width() / ratio)) + 1,
                               static_cast<int>(std::ceil(image.height() / ratio)) + 1));
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setFont(PictureFont());
    // A cosmetic pen: one device pixel wide whatever the scale.
    QPen pen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(pen);
    ApplyBrush();
}

QtCanvas::QtCanvas(QPainter& painter, qreal penWidth) : painter_(painter) {
    painter_.save();
    painter_.setFont(PictureFont());
    QPen pen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(penWidth == 0);
    painter_.setPen(pen);
    ApplyBrush();
}

QtCanvas::~QtCanvas() {
    FlushEllipses();
    FlushLines();
    if (ownPainter_) {
        painter_.end();
        image_->paintEngine()->setSystemClip(QRegion());
    } else {
        painter_.restore();
    }
}

void QtCanvas::SetPenColor(Color color) {
    if (painter_.pen().color() == ToQColor(color)) {
        return;
    }
    FlushLines();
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
    blank_.reset();
    const QPoint to(x, y);
    if (image_ != nullptr) {
        // On an image the lines of one pen go to the engine together, each as if drawn alone.
        lines_.emplace_back(current_, to);
    } else {
        painter_.drawLine(current_, to);
    }
    current_ = to;
}

void QtCanvas::FlushLines() {
    if (!lines_.empty()) {
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    FlushLines();
    if (image_ == nullptr ||
        (image_->format() != QImage::Format_RGB32 && image_->format() != QImage::Format_ARGB32)) {
        // An aliased outline of a w x h rectangle covers w + 1 by h + 1 pixels; one less on
        // each side gives the pixels x1 .. x2 - 1 of the box.
        painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        blank_.reset();
        return;
    }
    const double ratio = image_->devicePixelRatio();
    pending_.push_back({qRound(x1 * ratio), qRound(y1 * ratio), qRound(x2 * ratio), qRound(y2 * ratio),
                        painter_.pen().color().rgb(), brushStyle_ == BrushStyle::Solid, brushColor_.rgb()});
}

using Span = EllipseSpans::Span;

// The ellipse inscribed in the box, in continuous coordinates where pixel (x, y) spans x .. x + 1:
// a pixel belongs to it when its centre lies inside. Worked out from the box's corner, so that
// an ellipse of one size has the same pixels wherever it stands.
EllipseSpans::Span EllipseSpans::Row(int width, int height, int i) {
    const double cx = width / 2.0;
    const double a = width / 2.0;
    const double b = height / 2.0;
    const double dy = i + 0.5 - b;
    const double halfWidth = a * std::sqrt(std::max(1.0 - dy * dy * (1.0 / (b * b)), 0.0));
    Span span;
    span.Left = std::clamp(static_cast<int>(std::ceil(cx - halfWidth - 0.5)), 0, width - 1);
    span.Right = std::clamp(static_cast<int>(std::floor(cx + halfWidth - 0.5)), span.Left, width - 1);
    return span;
}

const std::vector<Span>& EllipseSpans::TopHalf(int width, int height) {
    const std::array<int, 2> size{width, height};
    auto found = halves_.find(size);
    if (found != halves_.end()) {
        return found->second;
    }
    // Kept small: a picture has a face, some rings and the plot marks, and a resize brings
    // new sizes at every step.
    if (halves_.size() >= 1024) {
        halves_.clear();
    }
    std::vector<Span> half(static_cast<std::size_t>((height + 1) / 2));
    for (int i = 0; i < static_cast<int>(half.size()); ++i) {
        half[static_cast<std::size_t>(i)] = Row(width, height, i);
    }
    return halves_.emplace(size, std::move(half)).first->second;
}

void QtCanvas::FlushEllipses() {
    if (pending_.empty()) {
        return;
    }
    const int left = only_.left();
    const int right = only_.right();
    int top = only_.bottom() + 1, bottom = -1;
    for (const PendingEllipse& e : pending_) {
        top = std::min(top, e.Y1);
        bottom = std::max(bottom, e.Y2 - 1);
    }
    top = std::max(top, only_.top());
    bottom = std::min(bottom, only_.bottom());
    if (top > bottom || only_.isEmpty()) {
        pending_.clear();
        return;
    }

    // Each ellipse's rows come from the top half of an ellipse of its size, mirrored below its
    // middle row, worked out once (and kept, when the canvas keeps them) and read in place.
    const int count = static_cast<int>(pending_.size());
    EllipseSpans local;
    EllipseSpans& halves = spans_ != nullptr ? *spans_ : local;
    std::vector<const Span*> halfOf(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const PendingEllipse& e = pending_[k];
        halfOf[static_cast<std::size_t>(k)] = halves.TopHalf(e.X2 - e.X1, e.Y2 - e.Y1).data();
    }
    // The pixels of ellipse k on image row y; empty off its rows.
    const auto spanAt = [&](int k, int y) {
        const PendingEllipse& e = pending_[k];
        const int rows = e.Y2 - e.Y1;
        const int i = y - e.Y1;
        if (i < 0 || i >= rows) {
            return Span{};
        }
        Span span = halfOf[static_cast<std::size_t>(k)][std::min(i, rows - 1 - i)];
        span.Left += e.X1;
        span.Right += e.X1;
        return span;
    };
    // The spans of all ellipses on the rows drawn, with one row more above and below for the
    // neighbours that the outline looks at: table row r is image row top - 1 + r.
    const int tableRows = bottom - top + 3;
    std::vector<Span> table(static_cast<std::size_t>(tableRows) * count);
    for (int r = 0; r < tableRows; ++r) {
        Span* const row = &table[static_cast<std::size_t>(r) * count];
        for (int k = 0; k < count; ++k) {
            row[k] = spanAt(k, top - 1 + r);
        }
    }

    uchar* const bits = image_->bits();
    const qsizetype bytesPerLine = image_->bytesPerLine();
    auto run = [left, right](QRgb* line, int from, int to, QRgb colour) {
        from = std::max(from, left);
        to = std::min(to, right);
        // Most runs are a ring's few pixels where it crosses the row.
        if (to - from < 8) {
            for (int x = from; x <= to; ++x) {
                line[x] = colour;
            }
        } else {
            FillPixels(line + from, to - from + 1, colour);
        }
    };
    // Many ellipses touch a few pixels each of every row, far apart: more streams through
    // memory than the processor follows by itself, so the rows a little ahead are asked for.
    // A strip of a few rows, just filled, is in the processor's cache already.
    constexpr int PrefetchRows = 6;
    const bool prefetch = bottom - top > 2 * 96;
    // Row by row; within a row the ellipses in the order they were drawn, so a later one covers
    // an earlier one as if each had been drawn whole in turn.
    for (int y = top; y <= bottom; ++y) {
        const Span* row = &table[static_cast<std::size_t>(y - top + 1) * count];
        if (prefetch && y + PrefetchRows <= bottom) {
            const uchar* ahead = bits + (y + PrefetchRows) * bytesPerLine;
            const Span* aheadRow = row + static_cast<std::size_t>(PrefetchRows) * count;
            for (int k = 0; k < count; ++k) {
                if (!aheadRow[k].Empty()) {
                    __builtin_prefetch(ahead + sizeof(QRgb) * std::clamp(aheadRow[k].Left, left, right), 1);
                    __builtin_prefetch(ahead + sizeof(QRgb) * std::clamp(aheadRow[k].Right, left, right), 1);
                }
            }
        }
        auto* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        for (int k = 0; k < count; ++k) {
            const Span span = row[k];
            if (span.Empty()) {
                continue;
            }
            const PendingEllipse& e = pending_[k];
            // The first fill on a blank picture of its own colour leaves every pixel as it was.
            const bool fillsBlank = k == 0 && blank_ == e.Fill;
            if (e.Filled && !fillsBlank) {
                run(line, span.Left, span.Right, e.Fill);
            }
            // The outline reaches toward the nearer ends of the rows above and below, so that
            // it stays closed where the edge runs nearly level; the top and bottom rows are all
            // edge.
            const Span up = row[k - count];
            const Span down = row[k + count];
            const bool edgeRow = up.Empty() || down.Empty();
            const int innerLeft = edgeRow ? span.Right : std::max(up.Left, down.Left) - 1;
            const int innerRight = edgeRow ? span.Left : std::min(up.Right, down.Right) + 1;
            run(line, span.Left, std::max(span.Left, std::min(innerLeft, span.Right)), e.Pen);
            run(line, std::min(span.Right, std::max(innerRight, span.Left)), span.Right, e.Pen);
        }
    }
    pending_.clear();
    blank_.reset();
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    FlushEllipses();
    FlushLines();
    blank_.reset();
    const QString s = QString::fromStdString(text);
    // On another device the font is measured as that device draws it.
    const QFontMetrics metrics = image_ != nullptr ? QFontMetrics(painter_.font()) : painter_.fontMetrics();
    if (brushStyle_ == BrushStyle::Solid) {
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), brushColor_);
    }
    const QPen pen = painter_.pen();
    painter_.setPen(textColor_);
    painter_.drawText(QPoint(x, y + metrics.ascent()), s);
    painter_.setPen(pen);
}

void QtCanvas::SetPenStyle(PenStyle style) {
    FlushLines();
    QPen pen = painter_.pen();
    if (style == PenStyle::Dash) {
        pen.setDashPattern({4, 3});
    } else {
        pen.setStyle(Qt::SolidLine);
    }
    painter_.setPen(pen);
}

void QtCanvas::SetTextColor(Color color) {
    textColor_ = ToQColor(color);
}

void QtCanvas::SetTextPixelSize(int pixels) {
    FlushEllipses();
    QFont font = painter_.font();
    font.setPixelSize(pixels > 0 ? pixels : PictureFontPixels);
    painter_.setFont(font);
}

}  // namespace orvik
