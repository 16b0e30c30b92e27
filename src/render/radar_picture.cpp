#include "render/radar_picture.h"

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "display/overlay.h"
#include "display/picture_palette.h"
#include "display/radar_face.h"
#include "platform/float_error.h"
#include "render/qt_canvas.h"

namespace orvik {

namespace {

// The message of the fault of the first target drawn whose run failed, as a redraw that solves
// while it draws meets it; none when every run went through.
std::optional<std::string> FirstRunFault(const PlotState& state, const Solutions& records) {
    for (int index : DrawingOrder(state)) {
        if (const std::optional<SolveFault>& fault =
                RecordAt(records, static_cast<std::size_t>(index)).Fault) {
            return FloatError(fault->Kind).what();
        }
    }
    return std::nullopt;
}

}  // namespace

RadarPicture DrawSolvedPicture(const PlotState& state, const Solutions& records, const LocaleFacts& locale,
                               int side, qreal pixelRatio, bool ringsShown,
                               const std::optional<TrialResult>& trial) {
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
            DrawPicture(state, records, canvas, locale, side, ringsShown, trial);
        } catch (const FloatError& error) {
            result.Fault = error.what();
        }
    }
    if (!result.Fault) {
        result.Fault = FirstRunFault(state, records);
    }
    return result;
}

namespace {

// The drawing of a plot already solved for a picture of this side.
RadarDrawing RecordDrawing(const PlotState& state, const Solutions& records, const LocaleFacts& locale,
                           int side, bool ringsShown, const std::optional<TrialResult>& trial) {
    RadarDrawing result;
    result.Side = side;
    result.Background = PaletteOf(state.Palette).Background;
    try {
        DrawPicture(state, records, result.Calls, locale, side, ringsShown, trial);
    } catch (const FloatError& error) {
        result.Fault = error.what();
    }
    if (!result.Fault) {
        result.Fault = FirstRunFault(state, records);
    }
    result.State = std::make_shared<const PlotState>(state);
    return result;
}

}  // namespace

RadarDrawing RecordSolvedDrawing(const PlotState& state, const Solutions& records, const LocaleFacts& locale,
                                 int side, bool ringsShown, const std::optional<TrialResult>& trial) {
    return RecordDrawing(state, records, locale, side, ringsShown, trial);
}

namespace {

// Draws the part `only` (device pixels) of the recorded drawing on `picture`, an image of the
// whole picture, whose background `memory` holds: the background row by row, each row written
// whole while it is in the processor's cache, then the rest, a few pixels here and there, over
// it at once, so that a long line is followed once. Every call comes after the ones before it,
// on every pixel, as when drawn whole.
void DrawPart(QImage& picture, const RadarDrawing& drawing, qreal pixelRatio, const QRect& only,
              RadarPaintMemory& memory, bool backgroundThere = false) {
    if (!backgroundThere) {
        memory.Background.Write(picture, only);
    }
    const std::size_t background = memory.Background.Calls();
    QtCanvas canvas(picture, std::nullopt, only, &memory.Canvas);
    // The settings of the background first, drawing nothing.
    drawing.Calls.Replay(canvas, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0,
                         background);
    drawing.Calls.Replay(canvas, static_cast<int>(std::floor(only.top() / pixelRatio)) - 1,
                         static_cast<int>(std::ceil((only.bottom() + 1) / pixelRatio)) + 1, background,
                         drawing.Calls.Size());
}

// The calls of a background, the first `Count` of a drawing, and where its lines and texts
// begin (`Lead`) and end (`Tail`), found once for every strip.
struct BackgroundCalls {
    BackgroundCalls(const DrawingList& calls, std::size_t count)
        : Calls(calls),
          Count(count),
          Lead(calls.FirstLineOrText(0, count)),
          Tail(calls.AfterLastLineOrText(0, count)) {}
    const DrawingList& Calls;
    std::size_t Count;
    std::size_t Lead;
    std::size_t Tail;
};

// Draws a background on the device rows `rows` of `whole`, rows that hold nothing yet, as if
// each call were drawn in turn on a blank picture.
//
// A face is ellipses (the bezel), then lines and texts (the cross, the ticks and the labels),
// then ellipses again (the rings). Written in that order, the rings would cross every row of
// the strip a second time, long after its blank was written. So the ellipses of both ends are
// written first, with the blank, row by row while each row is in the processor's cache; then
// the lines and texts; then the later ellipses once more over just what those lines and texts
// may have covered. The later ellipses are the last calls, so writing them again anywhere
// gives the pixels they leave in the end; where no line or text lies, the lines and texts change
// nothing that they wrote. Every pixel is as when drawn in order.
void DrawStrip(const BackgroundCalls& background, QImage& whole, const QRect& rows, qreal pixelRatio,
               QRgb blank, CanvasMemory& memory) {
    const DrawingList& calls = background.Calls;
    const std::size_t count = background.Count;
    const std::size_t lead = background.Lead;
    const std::size_t tail = background.Tail;
    const int firstRow = static_cast<int>(std::floor(rows.top() / pixelRatio)) - 1;
    const int lastRow = static_cast<int>(std::ceil((rows.bottom() + 1) / pixelRatio)) + 1;
    // Settings alone, drawing nothing.
    constexpr int NoRow = std::numeric_limits<int>::max();
    constexpr int BeforeAnyRow = std::numeric_limits<int>::min();
    // Ellipses alone, or nothing but the blank.
    if (lead == count) {
        QtCanvas canvas(whole, QColor::fromRgb(blank), rows, &memory, true);
        calls.Replay(canvas, firstRow, lastRow, 0, count);
        return;
    }
    {
        QtCanvas ends(whole, QColor::fromRgb(blank), rows, &memory, true);
        calls.Replay(ends, firstRow, lastRow, 0, lead);
        calls.Replay(ends, NoRow, BeforeAnyRow, lead, tail);
        calls.Replay(ends, firstRow, lastRow, tail, count);
    }
    QtCanvas middle(whole, std::nullopt, rows, &memory);
    calls.Replay(middle, NoRow, BeforeAnyRow, 0, lead);
    middle.NoteDrawn(true);
    calls.Replay(middle, firstRow, lastRow, lead, tail);
    middle.NoteDrawn(false);
    calls.Replay(middle, firstRow, lastRow, tail, count);
    middle.WriteEllipsesOver(middle.Drawn());
}

}  // namespace

bool KeptBackground::Holds(const RadarDrawing& drawing, qreal pixelRatio) const {
    return kept_ && LastDrawn(drawing, pixelRatio);
}

bool KeptBackground::LastDrawn(const RadarDrawing& drawing, qreal pixelRatio) const {
    return qRound(drawing.Side * pixelRatio) == side_ && pixelRatio == ratio_ &&
           ToQColor(drawing.Background).rgb() == blank_ &&
           drawing.Calls.AfterLastEllipseTallerThan(StripRows) == calls_.Size() &&
           drawing.Calls.StartsWith(calls_);
}

void KeptBackground::Make(const RadarDrawing& drawing, qreal pixelRatio, CanvasMemory& memory,
                          QImage& picture) {
    Draw(drawing, pixelRatio, memory, picture, true);
}

void KeptBackground::DrawOnly(const RadarDrawing& drawing, qreal pixelRatio, CanvasMemory& memory,
                              QImage& picture) {
    Draw(drawing, pixelRatio, memory, picture, false);
}

void KeptBackground::Draw(const RadarDrawing& drawing, qreal pixelRatio, CanvasMemory& memory,
                          QImage& picture, bool keep) {
    const std::size_t count = drawing.Calls.AfterLastEllipseTallerThan(StripRows);
    const int side = qRound(drawing.Side * pixelRatio);
    const QRgb blank = ToQColor(drawing.Background).rgb();
    calls_ = drawing.Calls.Head(count);
    side_ = side;
    ratio_ = pixelRatio;
    blank_ = blank;
    kept_ = keep;
    strips_.clear();
    if (!keep) {
        // Nothing to read back: the rows are written one at a time in any case, so the picture
        // is drawn as one strip, and each call is played once.
        DrawStrip(BackgroundCalls(drawing.Calls, count), picture, QRect(0, 0, side, side), pixelRatio, blank,
                  memory);
        return;
    }
    // Drawn a strip at a time, with every row of the strip read off while it is still in the
    // processor's cache.
    const BackgroundCalls background(drawing.Calls, count);
    const auto width = static_cast<std::size_t>(side);
    const qsizetype bytesPerLine = picture.bytesPerLine();
    // Working room for one row's fours.
    std::vector<std::uint16_t> quarters((width + 3) / 4);
    std::vector<Block> kept((width + 3) / 4);
    strips_.reserve(static_cast<std::size_t>((side + StripRows - 1) / StripRows));
    uchar* const bits = picture.bits();
    for (int top = 0; top < side; top += StripRows) {
        const QRect rows(0, top, side, std::min(StripRows, side - top));
        DrawStrip(background, picture, rows, pixelRatio, blank, memory);
        Strip& made = strips_.emplace_back();
        made.Starts.reserve(static_cast<std::size_t>(rows.height()) + 1);
        made.Starts.push_back(0);
        for (int y = rows.top(); y <= rows.bottom(); ++y) {
            KeepRow(reinterpret_cast<const QRgb*>(bits + y * bytesPerLine), width, made, quarters, kept);
        }
        made.Quarters.shrink_to_fit();
        made.Blocks.shrink_to_fit();
    }
}

void KeptBackground::KeepRow(const QRgb* line, std::size_t width, Strip& strip,
                             std::vector<std::uint16_t>& quarters, std::vector<Block>& kept) const {
    // First a mark for every four pixels that are not all blank, worked out without a branch:
    // where a ring crosses a row is no pattern the processor could guess. Then the marked
    // fours alone are kept, one mark at a time.
    const std::uint64_t blankPair = (std::uint64_t{blank_} << 32) | blank_;
    const std::size_t wholeQuarters = width / 4;
    std::size_t n = 0;
    auto keepMarked = [&](std::size_t from, std::uint64_t marks) {
        for (; marks != 0; marks &= marks - 1) {
            const std::size_t q = from + static_cast<std::size_t>(std::countr_zero(marks));
            if (q < wholeQuarters) {
                std::memcpy(kept[n].data(), line + 4 * q, sizeof(Block));
            } else {
                // The last four reach beyond the row: what lies there counts as blank.
                kept[n] = Block{blank_, blank_, blank_, blank_};
                std::copy(line + 4 * q, line + width, kept[n].begin());
            }
            quarters[n] = static_cast<std::uint16_t>(q);
            ++n;
        }
    };
    for (std::size_t from = 0; from < wholeQuarters; from += 64) {
        const std::size_t to = std::min(from + 64, wholeQuarters);
        std::uint64_t marks = 0;
        for (std::size_t q = from; q < to; ++q) {
            std::array<std::uint64_t, 2> pairs;
            std::memcpy(pairs.data(), line + 4 * q, sizeof pairs);
            marks |= std::uint64_t{((pairs[0] ^ blankPair) | (pairs[1] ^ blankPair)) != 0} << (q - from);
        }
        keepMarked(from, marks);
    }
    if (width % 4 != 0) {
        bool ink = false;
        for (std::size_t x = 4 * wholeQuarters; x < width; ++x) {
            ink = ink || line[x] != blank_;
        }
        keepMarked(wholeQuarters, ink ? 1 : 0);
    }
    strip.Quarters.insert(strip.Quarters.end(), quarters.begin(),
                          quarters.begin() + static_cast<std::ptrdiff_t>(n));
    strip.Blocks.insert(strip.Blocks.end(), kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(n));
    strip.Starts.push_back(static_cast<std::uint32_t>(strip.Blocks.size()));
}

void KeptBackground::Write(QImage& picture, const QRect& area) const {
    const int left = area.left();
    const int right = area.right();
    uchar* const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        FillPixels(line + left, area.width(), blank_);
        const Strip& strip = strips_[static_cast<std::size_t>(y / StripRows)];
        const auto r = static_cast<std::size_t>(y % StripRows);
        // Held here, so that writing pixels is not taken to change them.
        const std::uint16_t* const quarters = strip.Quarters.data();
        const Block* const blocks = strip.Blocks.data();
        for (std::size_t i = strip.Starts[r], end = strip.Starts[r + 1]; i < end; ++i) {
            const int b = 4 * quarters[i];
            if (b >= left && b + 3 <= right) {
                std::memcpy(line + b, blocks[i].data(), sizeof(Block));
            } else {
                for (int x = std::max(b, left); x <= std::min(b + 3, right); ++x) {
                    line[x] = blocks[i][static_cast<std::size_t>(x - b)];
                }
            }
        }
    }
}

QImage RadarPaintMemory::RasterOf(int side, qreal pixelRatio) {
    const auto pixels = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
    if (RasterPixels < pixels) {
        // The first picture takes what it needs; a larger one after it a little more, as a
        // window grows step by step. Left unwritten until drawn on: the pages are taken as
        // the picture's rows are.
        RasterPixels = RasterPixels == 0 ? pixels : pixels + pixels / 4;
        Raster.reset(new QRgb[RasterPixels]);
    }
    QImage raster(reinterpret_cast<uchar*>(Raster.get()), side, side, static_cast<qsizetype>(side) * 4,
                  QImage::Format_RGB32);
    raster.setDevicePixelRatio(pixelRatio);
    return raster;
}

void PaintRadarDrawing(QPainter& painter, const RadarDrawing& drawing, qreal pixelRatio, const QRect& exposed,
                       RadarPaintMemory& memory) {
    const int side = qRound(drawing.Side * pixelRatio);
    const QRect picture(0, 0, drawing.Side, drawing.Side);
    // Beyond the picture, if the widget is ever larger than it.
    if (!picture.contains(exposed)) {
        for (const QRect& r : QRegion(exposed) - QRegion(picture)) {
            painter.fillRect(r, ToQColor(drawing.Background));
        }
    }
    if (side <= 0) {
        return;
    }
    // The device pixels of the picture to paint.
    const QRect device = QRect(QPoint(static_cast<int>(std::floor(exposed.left() * pixelRatio)),
                                      static_cast<int>(std::floor(exposed.top() * pixelRatio))),
                               QPoint(static_cast<int>(std::ceil((exposed.right() + 1) * pixelRatio)) - 1,
                                      static_cast<int>(std::ceil((exposed.bottom() + 1) * pixelRatio)) - 1)) &
                         QRect(0, 0, side, side);

    // The picture is drawn in the raster that painting keeps, an image of the picture's own,
    // and the part exposed is then copied to the painter.
    QImage raster = memory.RasterOf(side, pixelRatio);
    // Whether the background kept from the last paint is this drawing's.
    const bool held = memory.Background.Holds(drawing, pixelRatio);
    if (!held && device == QRect(0, 0, side, side)) {
        // A background over the whole picture that was not kept: drawn there, and kept at once
        // when it was drawn last time as well. A face that differs at every paint, as while the
        // window is resized, is only drawn; one that stays is kept the second time, and written
        // from memory from then on.
        if (memory.Background.LastDrawn(drawing, pixelRatio)) {
            memory.Background.Make(drawing, pixelRatio, memory.Canvas, raster);
        } else {
            memory.Background.DrawOnly(drawing, pixelRatio, memory.Canvas, raster);
        }
        DrawPart(raster, drawing, pixelRatio, device, memory, true);
    } else {
        if (!held) {
            memory.Background.Make(drawing, pixelRatio, memory.Canvas, raster);
        }
        DrawPart(raster, drawing, pixelRatio, device, memory);
    }
    painter.drawImage(QRectF(device.left() / pixelRatio, device.top() / pixelRatio,
                             device.width() / pixelRatio, device.height() / pixelRatio),
                      raster, QRectF(device));
}

}  // namespace orvik
