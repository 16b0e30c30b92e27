// The drawing surface on a QImage. Antialiasing is off and the pen is one pixel wide, so every
// line, ellipse and fill lands on the pixels the display computes:
//  - a line covers both of its end points;
//  - Ellipse(x1, y1, x2, y2) covers the pixels x1 .. x2 - 1 and y1 .. y2 - 1, outline included,
//    as the classic box convention with exclusive right and bottom edges. Ellipses are
//    rasterised here, row by row straight into the image: the 47 rings of a tall picture cost
//    a fraction of what the general path of the paint engine takes;
//  - text is black, in the picture font, on a box of the brush colour when the brush is solid.
#pragma once

#include <QFont>
#include <QPainter>

#include "platform/canvas.h"

class QImage;

namespace orvik {

class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QImage& image);

    void SetPenColor(Color color) override;
    void SetBrushColor(Color color) override;
    void SetBrushStyle(BrushStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;

    // The font of the bearing labels and plot times.
    static QFont PictureFont();

private:
    void ApplyBrush();
    // Rasterises an ellipse in device pixels: the fill (when the brush is solid), then an
    // 8-connected one-pixel outline in the pen colour.
    void RasterEllipse(int x1, int y1, int x2, int y2);

    QImage& image_;
    QPainter painter_;
    QColor brushColor_{Qt::white};
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QPoint current_;
};

}  // namespace orvik
