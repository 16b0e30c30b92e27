// The radar picture as the main window shows it. A redraw records the whole display as a list
// of drawing calls; the window paints that list whenever the window system asks, over the
// face and rings it keeps from one redraw to the next, so the only full-size picture is the
// window's own. A picture drawn whole into one image, the same pixel for pixel, serves where
// an image is wanted.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/drawing_list.h"
#include "model/plot_state.h"
#include "solution/solution_record.h"
#include "platform/locale_facts.h"
#include "solution/trial_manoeuvre.h"
#include "render/qt_canvas.h"

class QPainter;
class QRect;

namespace orvik {

struct RadarPicture {
    QImage Picture;
    // The message of the first floating-point fault of a target's run; every target is drawn
    // as far as its run came, and each target's record names its own fault.
    std::optional<std::string> Fault;
};

// A new image of the picture's side (at the screen's pixel ratio) in the palette's background,
// the plot drawn on it from its targets' records, solved for a picture of that side, with the trial given:
// nothing is solved here.
RadarPicture DrawSolvedPicture(const PlotState& state, const Solutions& records, const LocaleFacts& locale,
                               int side, qreal pixelRatio, bool ringsShown,
                               const std::optional<TrialResult>& trial);

// One redraw kept for painting: what it drew, on a picture of what side and background, the
// plot as it drew it (for what is marked over the picture later), and its fault.
struct RadarDrawing {
    DrawingList Calls;
    int Side = 0;  // logical pixels
    Color Background{255, 255, 255};
    std::shared_ptr<const PlotState> State;
    std::optional<std::string> Fault;
};

// The drawing of a plot already solved for a picture of this side, recorded rather than
// drawn, with the trial already worked out (the snapshot's; none draws no trial).
RadarDrawing RecordSolvedDrawing(const PlotState& state, const Solutions& records, const LocaleFacts& locale,
                                 int side, bool ringsShown, const std::optional<TrialResult>& trial);

// How many device pixel rows each strip of a painting holds: enough that the calls are
// played again few times, few enough that the strip stays in the processor's cache.
inline constexpr int StripRows = 96;

// The background of a drawing (the face, its cross, ticks and labels, and the range rings) as
// it lies on the blank picture: every four pixels of a row, from a multiple of four on, that
// are not all blank. It stays the same from one redraw to the next while the size, range,
// rings and palette do, so a paint writes it from here rather than drawing it again: a blank
// row, then each four with one store. About two megabytes for the largest picture with 47
// rings, where a picture of it would take 17. (A face of another colour than the ground round
// it would keep the whole face so; every palette has the face in the ground's colour.)
class KeptBackground {
public:
    // Whether these are the pixels of the drawing's background at the pixel ratio.
    bool Holds(const RadarDrawing& drawing, qreal pixelRatio) const;
    // Whether the background last drawn, kept or not, is the drawing's at the pixel ratio.
    bool LastDrawn(const RadarDrawing& drawing, qreal pixelRatio) const;
    // Draws the drawing's background again and keeps its pixels: on `picture`, an image of the
    // whole picture, which then holds it.
    void Make(const RadarDrawing& drawing, qreal pixelRatio, CanvasMemory& memory, QImage& picture);
    // Draws the drawing's background on `picture`, an image of the whole picture, and keeps
    // nothing but what it was: a background that may be drawn just once, as at every step of
    // a resize, costs no more than its drawing.
    void DrawOnly(const RadarDrawing& drawing, qreal pixelRatio, CanvasMemory& memory, QImage& picture);
    // The number of the drawing's calls that lay down the background.
    std::size_t Calls() const { return calls_.Size(); }
    // Writes the background, blank and the rest, on the device pixels `area` of `picture`, an
    // image of the whole picture; no pixel outside the area is touched.
    void Write(QImage& picture, const QRect& area) const;

private:
    // Four pixels of a row.
    using Block = std::array<QRgb, 4>;

    DrawingList calls_;  // the background's calls that the pixels were drawn by
    int side_ = -1;      // device pixels
    qreal ratio_ = 0;
    QRgb blank_ = 0;
    bool kept_ = false;  // whether strips_ hold the pixels of calls_
    // The fours of one strip of rows, each kept in memory of just its size, so that making them
    // never holds more than the fours themselves and one strip: row r of the strip has
    // Blocks[Starts[r] .. Starts[r + 1]), each from the pixel 4 * Quarters[i] on.
    struct Strip {
        std::vector<std::uint32_t> Starts;
        std::vector<std::uint16_t> Quarters;
        std::vector<Block> Blocks;
    };
    std::vector<Strip> strips_;  // StripRows rows each, from the top

    // Draws the background strip by strip, keeping each strip's pixels when `keep`.
    void Draw(const RadarDrawing& drawing, qreal pixelRatio, CanvasMemory& memory, QImage& picture,
              bool keep);
    // Adds a row of `width` pixels to the strip, with working room for its fours.
    void KeepRow(const QRgb* line, std::size_t width, Strip& strip, std::vector<std::uint16_t>& quarters,
                 std::vector<Block>& kept) const;
};

// What painting keeps from one time to the next: the raster the picture is drawn in, the rows
// of the ellipses, which stay the same from one redraw to the next while the size does, the
// texts laid out, and the background.
struct RadarPaintMemory {
    // An image of the picture's side over the raster's memory: the picture is drawn there
    // where exposed, then copied to the painter, whatever it paints on. The memory is kept and
    // grows only for a larger picture, so the steps of a resize do not each take it anew.
    QImage RasterOf(int side, qreal pixelRatio);
    std::unique_ptr<QRgb[]> Raster;
    std::size_t RasterPixels = 0;
    CanvasMemory Canvas;
    KeptBackground Background;
};

// Paints the part of a recorded drawing that the logical rectangle exposed touches, on its
// background, the same pixels as DrawRadarPicture puts there.
void PaintRadarDrawing(QPainter& painter, const RadarDrawing& drawing, qreal pixelRatio, const QRect& exposed,
                       RadarPaintMemory& memory);

}  // namespace orvik
