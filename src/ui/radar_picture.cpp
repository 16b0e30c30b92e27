#include "ui/radar_picture.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/radar_face.h"
#include "platform/float_error.h"
#include "ui/qt_canvas.h"

namespace orvik {

RadarPicture DrawRadarPicture(PlotState& state, const LocaleFacts& locale, int side, qreal pixelRatio,
                              bool ringsShown) {
    RadarPicture result;
    // On a dense screen the picture has that many more pixels, drawn at logical coordinates.
    result.Picture = QImage(qRound(side * pixelRatio), qRound(side * pixelRatio), QImage::Format_RGB32);
    result.Picture.setDevicePixelRatio(pixelRatio);
    result.Picture.fill(Qt::white);
    {
        // The canvas writes out what it still holds when it ends, so it ends before the
        // picture leaves here.
        QtCanvas canvas(result.Picture, Qt::white);
        try {
            Redraw(state, canvas, locale, side, ringsShown);
        } catch (const FloatError& error) {
            result.Fault = error.what();
        }
    }
    return result;
}

RadarDrawing RecordRadarDrawing(PlotState& state, const LocaleFacts& locale, int side, bool ringsShown) {
    RadarDrawing result;
    result.Side = side;
    try {
        Redraw(state, result.Calls, locale, side, ringsShown);
    } catch (const FloatError& error) {
        result.Fault = error.what();
    }
    return result;
}

void PaintRadarDrawing(QPainter& painter, const RadarDrawing& drawing, qreal pixelRatio, const QRect& exposed,
                       std::vector<QRgb>& strip) {
    const int width = qRound(drawing.Side * pixelRatio);
    const int height = width;
    if (width <= 0) {
        painter.fillRect(exposed, Qt::white);
        return;
    }
    const qsizetype bytesPerLine = static_cast<qsizetype>(width) * static_cast<qsizetype>(sizeof(QRgb));
    strip.resize(static_cast<std::size_t>(width) * StripRows);
    const int firstRow = std::clamp(static_cast<int>(std::floor(exposed.top() * pixelRatio)), 0, height);
    const int endRow =
        std::clamp(static_cast<int>(std::ceil((exposed.bottom() + 1) * pixelRatio)), 0, height);
    for (int top = firstRow; top < endRow; top += StripRows) {
        const int end = std::min(top + StripRows, endRow);
        std::fill(strip.begin(), strip.begin() + static_cast<std::ptrdiff_t>(end - top) * width, 0xFFFFFFFFu);
        {
            // The whole picture as the canvas sees it, whose rows top .. end - 1 are the strip:
            // a line is then clipped against the whole picture, as when it is drawn whole, and
            // lands on the same pixels. No other row is touched, so no other row needs memory.
            auto* origin = reinterpret_cast<uchar*>(reinterpret_cast<std::uintptr_t>(strip.data()) -
                                                    static_cast<std::uintptr_t>(top) *
                                                        static_cast<std::uintptr_t>(bytesPerLine));
            QImage whole(origin, width, height, bytesPerLine, QImage::Format_RGB32);
            whole.setDevicePixelRatio(pixelRatio);
            QtCanvas canvas(whole, Qt::white, top, end);
            drawing.Calls.Replay(canvas, static_cast<int>(std::floor(top / pixelRatio)) - 1,
                                 static_cast<int>(std::ceil(end / pixelRatio)) + 1);
        }
        QImage rows(reinterpret_cast<const uchar*>(strip.data()), width, end - top, bytesPerLine,
                    QImage::Format_RGB32);
        rows.setDevicePixelRatio(pixelRatio);
        painter.drawImage(QPointF(0, top / pixelRatio), rows);
    }
    // Beyond the picture, if the widget is ever larger than it.
    const QRect picture(0, 0, drawing.Side, drawing.Side);
    if (!picture.contains(exposed)) {
        const QRegion rest = QRegion(exposed) - QRegion(picture);
        for (const QRect& r : rest) {
            painter.fillRect(r, Qt::white);
        }
    }
}

}  // namespace orvik
