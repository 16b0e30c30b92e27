#include "ui/radar_picture.h"

#include "display/overlay.h"
#include "display/picture_palette.h"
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
    const Color background = PaletteOf(state.Palette).Background;
    const QColor blank(background.R, background.G, background.B);
    result.Picture.fill(blank);
    {
        // The canvas writes out what it still holds when it ends, so it ends before the
        // picture leaves here.
        QtCanvas canvas(result.Picture, blank);
        try {
            Redraw(state, canvas, locale, side, ringsShown);
        } catch (const FloatError& error) {
            result.Fault = error.what();
        }
    }
    return result;
}

QImage WithDangerLetters(const QImage& picture, const PlotState& state, const std::vector<char>& letters) {
    QImage marked = picture.copy();
    {
        QtCanvas canvas(marked);
        DrawDangerLetters(state, canvas, letters);
    }
    return marked;
}

}  // namespace orvik
