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
#include <QStaticText>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

class QImage;

namespace orvik {

// What canvases on an image keep from one painting to the next.
//  - The pixels of the rows of ellipses, worked out once for each size: the face and the range
//    rings are the same ellipses at every redraw of the same size, and many rings keep their
//    size from one step of a resize to the next.
//  - The texts as the picture font lays them out: the same labels and times are written at
//    every redraw, and laying a text out costs more than drawing it.
class CanvasMemory {
public:
    // The pixels of one row of an ellipse, left to right; empty when Left > Right.
    struct Span {
        int Left = 1;
        int Right = 0;
        bool Empty() const { return Left > Right; }
    };
    // One row of an ellipse as it is written: filled from Left to Right, its outline the pixels
    // Left .. LeftEnd and RightStart .. Right.
    struct RowPixels {
        int Left;
        int LeftEnd;
        int RightStart;
        int Right;
    };
    // The same, kept small: many rings are read at every row.
    struct HalfRow {
        std::uint16_t Left;
        std::uint16_t LeftEnd;
        std::uint16_t RightStart;
        std::uint16_t Right;
    };
    // The widest and tallest box whose rows are kept.
    static constexpr int MaxSide = 65535;
    // The rows of the top half of the ellipse in a box of this size (device pixels, at most
    // MaxSide each way), from the box's left edge: entry i is row i of the box and, mirrored,
    // row height - 1 - i. The rows stay where they are until the next MakeRoom.
    const std::vector<HalfRow>& TopHalf(int width, int height);
    // Lets `sizes` more sizes be asked for without dropping any of them.
    void MakeRoom(std::size_t sizes);
    // One row of the ellipse, all of it.
    static Span Row(int width, int height, int i);

    // A text laid out in the font at one pixel to the point, and its advance.
    struct LaidOutText {
        QStaticText Text;
        int Advance;
    };
    static LaidOutText LayOut(const QFont& font, const std::string& text);
    // The same, kept.
    const LaidOutText& LaidOut(const QFont& font, const std::string& text);

private:
    std::map<std::array<int, 2>, std::vector<HalfRow>> halves_;
    std::map<std::pair<int, std::string>, LaidOutText> texts_;  // by the font's pixel size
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
    // Ellipse rows and texts laid out come from and go to `kept` when given. With no blank colour, the
    // picture holds a drawing already. With a blank colour and `unfilled`, the rows of the rectangle hold
    // nothing yet: each is filled with the blank colour as it is first drawn on, the first ellipses written
    // on it at once while it is in the processor's cache, and every one of them is filled by the time the
    // canvas ends.
    QtCanvas(QImage& image, std::optional<QColor> blank, const QRect& only, CanvasMemory* kept = nullptr,
             bool unfilled = false);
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

    // On an image: from `on` on, notes the device pixels (within the rectangle drawn on) that
    // each line, ellipse and text may touch, with a margin; until told to stop.
    void NoteDrawn(bool on);
    const std::vector<QRect>& Drawn() const { return drawn_; }
    // On an image: writes the ellipses gathered so far on the device pixels of `areas` alone,
    // each as far as it lies in the rectangle drawn on, and lets them go.
    void WriteEllipsesOver(const std::vector<QRect>& areas);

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
    // Writes the ellipses gathered so far on the device pixels of each of `areas`, parts of the
    // rectangle drawn on, filling the rows of that rectangle first while they are unfilled
    // (areas then being that rectangle alone); keeps them.
    void WriteEllipses(const std::vector<QRect>& areas);
    // Fills the rows while they are unfilled, keeping the ellipses gathered.
    void EnsureFilled();
    void Note(const QRectF& logical);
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
    CanvasMemory* kept_ = nullptr;
    bool unfilled_ = false;  // whether the rows drawn on still wait for their blank fill
    bool noting_ = false;
    std::vector<QRect> drawn_;
};

}  // namespace orvik
