// The drawing surface on a QImage, or through a painter on any paint device (a PDF page, an
// SVG drawing, a printer). On an image, antialiasing is off and the pen is one pixel wide, so
// every line, ellipse and fill lands on the pixels the display computes:
//  - a line covers both of its end points;
//  - Ellipse(x1, y1, x2, y2) covers the pixels x1 .. x2 - 1 and y1 .. y2 - 1, outline included,
//    as the classic box convention with exclusive right and bottom edges: a pixel belongs to
//    the ellipse when its centre lies inside the ellipse inscribed in that box;
//  - text is black unless told otherwise, in the picture font, on a box of the brush colour
//    when the brush is solid;
//  - a dashed pen draws four pixels on, three off, still one pixel wide.
//
// Ellipses are rasterised here rather than by the paint engine: consecutive ellipses are
// gathered and written row by row straight into the image, so the 47 rings of a tall picture
// cost one pass over the rows instead of 47 trips through memory. Any other drawing call, and
// the end of the canvas, writes out the ellipses gathered so far first. Lines drawn one after
// another with one pen are gathered likewise and given to the engine at once.
//
// Through a painter every call is one painter call, so a vector device gets lines, ellipses
// and text, not pixels, in the painter's coordinates as the caller has set them.
#pragma once

#include <QLine>
#include <QPainter>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "platform/canvas.h"

class QImage;

namespace orvik {

// The pixels of the rows of ellipses, worked out once for each size and kept from one painting
// to the next: the face and the range rings are the same ellipses at every redraw of the same
// size, and many rings keep their size from one step of a resize to the next.
class EllipseSpans {
public:
    // The pixels of one row of an ellipse, left to right; empty when Left > Right.
    struct Span {
        int Left = 1;
        int Right = 0;
        bool Empty() const { return Left > Right; }
    };
    // The rows of the top half of the ellipse in a box of this size (device pixels), from the
    // box's left edge: entry i is row i of the box and, mirrored, row height - 1 - i.
    const std::vector<Span>& TopHalf(int width, int height);
    // One row of it.
    static Span Row(int width, int height, int i);

private:
    std::map<std::array<int, 2>, std::vector<Span>> halves_;
};

// The Qt colour of a colour of the picture.
QColor ToQColor(Color c);

// `count` pixels from `line` on set to `colour`, four at a time: as fast as the library's own
// fill, and done while the row is still in the processor's cache.
void FillPixels(QRgb* line, int count, QRgb colour);

class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QImage& image);
    // For a picture that the caller has just filled with one colour: filling an ellipse with
    // that colour before anything else is drawn changes nothing, and is skipped.
    QtCanvas(QImage& image, QColor blank);
    // Draws only inside the rectangle `only` of the image, in device pixels, and touches no
    // pixel outside it: the same pixels land there as when the whole image is drawn (lines are
    // clipped against the whole image, not the rectangle). What lies outside the rectangle may
    // be no memory of the image at all. The rectangle must not be empty.
    // Ellipse rows come from and go to `spans` when given. With no blank colour, the picture
    // holds a drawing already.
    QtCanvas(QImage& image, std::optional<QColor> blank, const QRect& only, EllipseSpans* spans = nullptr);
    // Draws with a painter the caller has made and placed; its state is as before when the
    // canvas ends. Lines are penWidth wide in the painter's coordinates; 0 is the thinnest
    // line the device draws.
    explicit QtCanvas(QPainter& painter, qreal penWidth = 0);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void SetPenColor(Color color) override;
    void SetBrushColor(Color color) override;
    void SetBrushStyle(BrushStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    void SetPenStyle(PenStyle style) override;
    void SetTextColor(Color color) override;
    void SetTextPixelSize(int pixels) override;

private:
    // An ellipse waiting to be written: its box in device pixels and its colours.
    struct PendingEllipse {
        int X1, Y1, X2, Y2;
        QRgb Pen;
        bool Filled;
        QRgb Fill;
    };

    void ApplyBrush();
    void FlushEllipses();
    void FlushLines();

    QImage* image_ = nullptr;  // the image whose pixels the ellipses are written into, if any
    std::optional<QPainter> ownPainter_;
    QPainter& painter_;
    QColor brushColor_{Qt::white};
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QPoint current_;
    QColor textColor_{Qt::black};
    std::vector<PendingEllipse> pending_;
    std::vector<QLine> lines_;   // lines waiting to be drawn, with the present pen
    std::optional<QRgb> blank_;  // the colour of every pixel, while nothing is drawn yet
    QRect only_;                 // the device pixels drawn on
    EllipseSpans* spans_ = nullptr;
};

}  // namespace orvik
