#include "render/qt_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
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

// Sets the pixels from..to of `line` (none when from > to) to `colour`; from lies at or after
// the first pixel that may be written, right is the last. Most runs are a ring's one to four
// pixels where it crosses a row, and how many is no pattern a processor could guess: such a run
// is written as the four pixels from `from` on, those beyond the run written back as they were,
// without a branch.
inline void WriteRun(QRgb* line, int from, int to, int right, QRgb colour) {
    using Four = QRgb __attribute__((vector_size(16)));
    using Lanes = int __attribute__((vector_size(16)));
    const int count = to - from + 1;
    if (count <= 4 && from + 3 <= right) {
        constexpr Lanes lane = {0, 1, 2, 3};
        const auto inRun = reinterpret_cast<Four>(lane < count);
        const Four colours = {colour, colour, colour, colour};
        Four pixels;
        std::memcpy(&pixels, line + from, sizeof pixels);
        pixels = (colours & inRun) | (pixels & ~inRun);
        std::memcpy(line + from, &pixels, sizeof pixels);
    } else if (count > 8) {
        FillPixels(line + from, count, colour);
    } else {
        for (int x = from; x <= to; ++x) {
            line[x] = colour;
        }
    }
}

}  // namespace

QtCanvas::QtCanvas(QImage& image, QColor blank) : QtCanvas(image, blank, image.rect()) {}

QtCanvas::QtCanvas(QImage& image) : QtCanvas(image, std::nullopt, image.rect()) {}

QtCanvas::QtCanvas(QImage& image, std::optional<QColor> blank, const QRect& only, CanvasMemory* kept,
                   bool unfilled)
    : image_(&image),
      ownPainter_(std::in_place),
      painter_(*ownPainter_),
      only_(only & image.rect()),
      kept_(kept) {
    if (blank) {
        blank_ = blank->rgb();
        unfilled_ = unfilled && !only_.isEmpty();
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
    EnsureFilled();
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
        Note(QRectF(QPointF(std::min(current_.x(), x), std::min(current_.y(), y)),
                    QPointF(std::max(current_.x(), x) + 1, std::max(current_.y(), y) + 1)));
    } else {
        painter_.drawLine(current_, to);
    }
    current_ = to;
}

void QtCanvas::FlushLines() {
    if (!lines_.empty()) {
        EnsureFilled();
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    FlushLines();
    const double ratio = image_ != nullptr ? image_->devicePixelRatio() : 1.0;
    if (image_ == nullptr ||
        (image_->format() != QImage::Format_RGB32 && image_->format() != QImage::Format_ARGB32) ||
        (x2 - x1) * ratio > CanvasMemory::MaxSide || (y2 - y1) * ratio > CanvasMemory::MaxSide) {
        // An aliased outline of a w x h rectangle covers w + 1 by h + 1 pixels; one less on
        // each side gives the pixels x1 .. x2 - 1 of the box. (Of an ellipse far larger than
        // any picture, only a nearly straight stretch of edge can be seen.)
        FlushEllipses();
        EnsureFilled();
        painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        blank_.reset();
        return;
    }
    if (noting_) {
        Note(QRectF(x1, y1, x2 - x1, y2 - y1));
    }
    pending_.push_back({qRound(x1 * ratio), qRound(y1 * ratio), qRound(x2 * ratio), qRound(y2 * ratio),
                        painter_.pen().color().rgb(), brushStyle_ == BrushStyle::Solid, brushColor_.rgb()});
}

using Span = CanvasMemory::Span;

// The ellipse inscribed in the box, in continuous coordinates where pixel (x, y) spans x .. x + 1:
// a pixel belongs to it when its centre lies inside. Worked out from the box's corner, so that
// an ellipse of one size has the same pixels wherever it stands.
CanvasMemory::Span CanvasMemory::Row(int width, int height, int i) {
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

// A picture has a face, some rings and the plot marks, and a resize brings new sizes at every
// step: the rows of this many sizes are kept at most.
constexpr std::size_t KeptEllipseSizes = 1024;

void CanvasMemory::MakeRoom(std::size_t sizes) {
    if (halves_.size() + sizes > KeptEllipseSizes) {
        halves_.clear();
    }
}

const std::vector<CanvasMemory::HalfRow>& CanvasMemory::TopHalf(int width, int height) {
    const std::array<int, 2> size{width, height};
    auto found = halves_.find(size);
    if (found != halves_.end()) {
        return found->second;
    }
    const int rows = (height + 1) / 2;
    std::vector<Span> spans(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        spans[static_cast<std::size_t>(i)] = Row(width, height, i);
    }
    // Row i of the half, or of the lower half mirrored; every row of the box holds a pixel.
    const auto spanOf = [&](int i) { return spans[static_cast<std::size_t>(std::min(i, height - 1 - i))]; };
    std::vector<HalfRow> half(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const Span span = spanOf(i);
        RowPixels row{};
        row.Left = span.Left;
        row.Right = span.Right;
        // The outline reaches toward the nearer ends of the rows above and below, so that it
        // stays closed where the edge runs nearly level; the top and bottom rows are all edge.
        // A row and its mirror have the same neighbours, so the same outline.
        if (i == 0 || i == height - 1) {
            row.LeftEnd = span.Right;
            row.RightStart = span.Left;
        } else {
            const Span up = spanOf(i - 1);
            const Span down = spanOf(i + 1);
            row.LeftEnd = std::max(span.Left, std::min(std::max(up.Left, down.Left) - 1, span.Right));
            row.RightStart = std::min(span.Right, std::max(std::min(up.Right, down.Right) + 1, span.Left));
        }
        // Every pixel of the row lies in the box, 0 .. width - 1.
        half[static_cast<std::size_t>(i)] = {
            static_cast<std::uint16_t>(row.Left), static_cast<std::uint16_t>(row.LeftEnd),
            static_cast<std::uint16_t>(row.RightStart), static_cast<std::uint16_t>(row.Right)};
    }
    return halves_.emplace(size, std::move(half)).first->second;
}

void QtCanvas::FlushEllipses() {
    if (pending_.empty()) {
        return;
    }
    WriteEllipses({only_});
    pending_.clear();
    unfilled_ = false;
    blank_.reset();
}

void QtCanvas::WriteEllipsesOver(const std::vector<QRect>& areas) {
    FlushLines();
    EnsureFilled();
    std::vector<QRect> within;
    for (const QRect& area : areas) {
        if (const QRect part = area & only_; !part.isEmpty()) {
            within.push_back(part);
        }
    }
    if (!pending_.empty()) {
        WriteEllipses(within);
    }
    pending_.clear();
    blank_.reset();
}

void QtCanvas::EnsureFilled() {
    if (!unfilled_) {
        return;
    }
    uchar* const bits = image_->bits();
    const qsizetype bytesPerLine = image_->bytesPerLine();
    for (int y = only_.top(); y <= only_.bottom(); ++y) {
        FillPixels(reinterpret_cast<QRgb*>(bits + y * bytesPerLine) + only_.left(), only_.width(), *blank_);
    }
    unfilled_ = false;
}

namespace {

// An ellipse to write, placed: its box on the picture, its colours, and the rows of the top
// half of an ellipse of its size.
struct PlacedEllipse {
    const CanvasMemory::HalfRow* Half;
    int Top;
    int Rows;
    int X;
    int Width;
    bool Fills;
    QRgb Pen;
    QRgb Fill;
};

// The ellipses that may have a pixel in the rows first..last between left and right: those
// whose box meets them, less the outlines round them. An outline keeps within a pixel or two of
// its ellipse's edge, so none reaches into the square inscribed in the ellipse, four pixels in
// from its corners.
void EllipsesMeeting(const std::vector<PlacedEllipse>& placed, int first, int last, int left, int right,
                     std::vector<const PlacedEllipse*>& on) {
    on.clear();
    for (const PlacedEllipse& e : placed) {
        if (e.X > right || e.X + e.Width - 1 < left || e.Top > last || e.Top + e.Rows - 1 < first) {
            continue;
        }
        const double innerX = e.Width / (2 * std::numbers::sqrt2) - 4;
        const double innerY = e.Rows / (2 * std::numbers::sqrt2) - 4;
        const double cx = e.X + e.Width / 2.0;
        const double cy = e.Top + e.Rows / 2.0;
        if (!e.Fills && innerX > 0 && innerY > 0 && left >= cx - innerX && right + 1 <= cx + innerX &&
            first >= cy - innerY && last + 1 <= cy + innerY) {
            continue;
        }
        on.push_back(&e);
    }
}

// The rows of a picture to write on: its pixels, the length of a row in bytes, and the blank
// that unfilled rows get first.
struct RowsToWrite {
    uchar* Bits;
    qsizetype BytesPerLine;
    std::optional<QRgb> Blank;  // none: the rows are filled already
    QRgb* Line(int y) const { return reinterpret_cast<QRgb*>(Bits + y * BytesPerLine); }
};

// Writer for outlines alone, each with room for four pixels from any of its own between left
// and right, as a face and its rings: the rows one at a time, each outline's two runs written
// straight from its kept row.
void WriteOutlineRows(const RowsToWrite& rows, const std::vector<const PlacedEllipse*>& on, int first,
                      int last, int left, int right) {
    for (int y = first; y <= last; ++y) {
        QRgb* const line = rows.Line(y);
        if (rows.Blank) {
            FillPixels(line + left, right - left + 1, *rows.Blank);
        }
        for (const PlacedEllipse* e : on) {
            const int i = y - e->Top;
            if (static_cast<unsigned>(i) >= static_cast<unsigned>(e->Rows)) {
                continue;
            }
            const int half = std::min(i, e->Rows - 1 - i);
            // The rows a little further on, asked for now: every ellipse reads its own stretch
            // of memory, more streams than the processor follows by itself.
            if ((i & 7) == 0) {
                const int ahead = std::min(i + 32, e->Rows - 1);
                __builtin_prefetch(e->Half + std::min(ahead, e->Rows - 1 - ahead));
            }
            const CanvasMemory::HalfRow row = e->Half[half];
            QRgb* const at = line + e->X;
            WriteRun(at, row.Left, row.LeftEnd, right - e->X, e->Pen);
            WriteRun(at, row.RightStart, row.Right, right - e->X, e->Pen);
        }
    }
}

// The spans of every ellipse on the rows from..to, placed and clipped to left..right: chunk
// holds row by row one span per ellipse, empty where the ellipse is not on the row.
void EllipseSpans(const std::vector<const PlacedEllipse*>& on, int from, int to, int left, int right,
                  std::vector<CanvasMemory::RowPixels>& chunk) {
    const auto count = static_cast<int>(on.size());
    for (int k = 0; k < count; ++k) {
        const PlacedEllipse& e = *on[static_cast<std::size_t>(k)];
        // The rows of the next few, asked for now: every ellipse reads its own stretch of
        // memory, more streams than the processor follows by itself.
        const int chunkRows = to - from + 1;
        for (const int ahead : {from + chunkRows - e.Top, to + chunkRows - e.Top}) {
            if (ahead >= 0 && ahead < e.Rows) {
                __builtin_prefetch(e.Half + std::min(ahead, e.Rows - 1 - ahead));
            }
        }
        for (int y = from; y <= to; ++y) {
            const int i = y - e.Top;
            CanvasMemory::RowPixels& out = chunk[static_cast<std::size_t>((y - from) * count + k)];
            if (static_cast<unsigned>(i) >= static_cast<unsigned>(e.Rows)) {
                out = {left, left - 1, left, left - 1};
                continue;
            }
            const CanvasMemory::HalfRow row = e.Half[std::min(i, e.Rows - 1 - i)];
            out.Left = std::max(e.X + row.Left, left);
            out.LeftEnd = std::min(e.X + row.LeftEnd, right);
            out.RightStart = std::max(e.X + row.RightStart, left);
            out.Right = std::min(e.X + row.Right, right);
        }
    }
}

// Writer of the spans of the rows from..to, each row written while it is in the processor's
// cache, the ellipses in the order they were drawn, so a later one covers an earlier one as
// if each had been drawn whole in turn.
void WriteSpanRows(const RowsToWrite& rows, const std::vector<const PlacedEllipse*>& on,
                   const std::vector<CanvasMemory::RowPixels>& chunk, int from, int to, int left, int right) {
    const auto count = static_cast<int>(on.size());
    for (int y = from; y <= to; ++y) {
        QRgb* const line = rows.Line(y);
        if (rows.Blank) {
            FillPixels(line + left, right - left + 1, *rows.Blank);
        }
        const CanvasMemory::RowPixels* spans = &chunk[static_cast<std::size_t>((y - from) * count)];
        for (int k = 0; k < count; ++k) {
            const CanvasMemory::RowPixels row = spans[k];
            if (row.Left > row.Right) {
                continue;  // not on this row, or not between left and right
            }
            const PlacedEllipse& e = *on[static_cast<std::size_t>(k)];
            if (e.Fills) {
                WriteRun(line, row.Left, row.Right, right, e.Fill);
            }
            WriteRun(line, row.Left, row.LeftEnd, right, e.Pen);
            WriteRun(line, row.RightStart, row.Right, right, e.Pen);
        }
    }
}

}  // namespace

void QtCanvas::WriteEllipses(const std::vector<QRect>& areas) {
    // Each ellipse's rows come from the top half of an ellipse of its size, mirrored below its
    // middle row, worked out once (and kept, when the canvas keeps them).
    CanvasMemory local;
    CanvasMemory& halves = kept_ != nullptr ? *kept_ : local;
    halves.MakeRoom(pending_.size());
    std::vector<PlacedEllipse> placed;
    placed.reserve(pending_.size());
    int top = only_.bottom() + 1, bottom = -1;
    for (std::size_t k = 0; k < pending_.size(); ++k) {
        const PendingEllipse& e = pending_[k];
        top = std::min(top, e.Y1);
        bottom = std::max(bottom, e.Y2 - 1);
        // The first fill on a blank picture of its own colour leaves every pixel as it was.
        const bool fillsBlank = k == 0 && blank_ == e.Fill;
        placed.push_back({halves.TopHalf(e.X2 - e.X1, e.Y2 - e.Y1).data(), e.Y1, e.Y2 - e.Y1, e.X1,
                          e.X2 - e.X1, e.Filled && !fillsBlank, e.Pen, e.Fill});
    }
    if (unfilled_) {
        // Every row is filled, ellipse or none.
        top = only_.top();
        bottom = only_.bottom();
    }
    const RowsToWrite rows{image_->bits(), image_->bytesPerLine(),
                           unfilled_ ? blank_ : std::optional<QRgb>()};
    // A few rows at a time: first the spans of every ellipse on each of them, read at once from
    // the kept halves, placed and clipped; then the rows themselves.
    constexpr int ChunkRows = 16;
    std::vector<CanvasMemory::RowPixels> chunk;
    std::vector<const PlacedEllipse*> on;
    on.reserve(placed.size());
    for (const QRect& area : areas) {
        const int left = area.left();
        const int right = area.right();
        const int first = std::max(top, area.top());
        const int last = std::min(bottom, area.bottom());
        EllipsesMeeting(placed, first, last, left, right, on);
        const auto count = static_cast<int>(on.size());
        if (count == 0 && !unfilled_) {
            continue;
        }
        const bool outlinesWithRoom = std::all_of(on.begin(), on.end(), [&](const PlacedEllipse* e) {
            return !e->Fills && e->X >= left && e->X + e->Width - 1 + 3 <= right;
        });
        if (outlinesWithRoom) {
            WriteOutlineRows(rows, on, first, last, left, right);
            continue;
        }
        chunk.resize(static_cast<std::size_t>(std::min(ChunkRows, std::max(last - first + 1, 0)) * count));
        for (int from = first; from <= last; from += ChunkRows) {
            const int to = std::min(from + ChunkRows - 1, last);
            EllipseSpans(on, from, to, left, right, chunk);
            WriteSpanRows(rows, on, chunk, from, to, left, right);
        }
    }
}

void QtCanvas::NoteDrawn(bool on) {
    noting_ = on;
}

void QtCanvas::Note(const QRectF& logical) {
    if (!noting_) {
        return;
    }
    // Two device pixels of margin all round: a one-pixel pen's rounding, a glyph's hinting and
    // its antialiased edge stay inside.
    const double ratio = image_->devicePixelRatio();
    const QRect device(QPoint(static_cast<int>(std::floor(logical.left() * ratio)) - 2,
                              static_cast<int>(std::floor(logical.top() * ratio)) - 2),
                       QPoint(static_cast<int>(std::ceil(logical.right() * ratio)) + 2,
                              static_cast<int>(std::ceil(logical.bottom() * ratio)) + 2));
    const QRect within = device & only_;
    if (!within.isEmpty()) {
        drawn_.push_back(within);
    }
}

CanvasMemory::LaidOutText CanvasMemory::LayOut(const QFont& font, const std::string& text) {
    const QString s = QString::fromStdString(text);
    QStaticText laidOut(s);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::ModerateCaching);
    laidOut.prepare(QTransform(), font);
    return LaidOutText{laidOut, QFontMetrics(font).horizontalAdvance(s)};
}

const CanvasMemory::LaidOutText& CanvasMemory::LaidOut(const QFont& font, const std::string& text) {
    std::pair<int, std::string> key(font.pixelSize(), text);
    if (auto found = texts_.find(key); found != texts_.end()) {
        return found->second;
    }
    // Kept small: a picture writes a few hundred texts at most.
    if (texts_.size() >= 4096) {
        texts_.clear();
    }
    return texts_.emplace(std::move(key), LayOut(font, text)).first->second;
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    FlushEllipses();
    FlushLines();
    EnsureFilled();
    blank_.reset();
    const QPen pen = painter_.pen();
    // On an image at one pixel to the point, a text kept laid out lands on the very pixels of
    // one laid out afresh; on a denser image its baseline may round otherwise, so it is laid
    // out afresh there.
    if (image_ != nullptr && painter_.deviceTransform().isIdentity()) {
        const QFontMetrics metrics(painter_.font());
        const CanvasMemory::LaidOutText laidOut = kept_ != nullptr
                                                      ? kept_->LaidOut(painter_.font(), text)
                                                      : CanvasMemory::LayOut(painter_.font(), text);
        if (brushStyle_ == BrushStyle::Solid) {
            painter_.fillRect(QRect(x, y, laidOut.Advance, metrics.height()), brushColor_);
        }
        // A glyph may reach a little beyond its advance, and an accent above the line.
        Note(QRectF(x - metrics.height(), y - metrics.height(), laidOut.Advance + 2 * metrics.height(),
                    3 * metrics.height()));
        painter_.setPen(textColor_);
        painter_.drawStaticText(QPointF(x, y), laidOut.Text);
        painter_.setPen(pen);
        return;
    }
    // On another device the font is measured as that device draws it.
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics = image_ != nullptr ? QFontMetrics(painter_.font()) : painter_.fontMetrics();
    if (brushStyle_ == BrushStyle::Solid) {
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), brushColor_);
    }
    if (image_ != nullptr) {
        Note(QRectF(x - metrics.height(), y - metrics.height(),
                    metrics.horizontalAdvance(s) + 2 * metrics.height(), 3 * metrics.height()));
    }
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
