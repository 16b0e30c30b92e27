// The main window paints the recorded redraw a strip of rows at a time; every pixel must be
// the one that drawing the whole picture into one image puts there, on a plain and on a
// dense screen, whole or only a part exposed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "display/drawing_list.h"
#include "display/radar_face.h"
#include "model/plot_state.h"
#include "render/qt_canvas.h"
#include "render/radar_picture.h"
#include "whole_redraw.h"

namespace orvik {
namespace {

// A busy plot: `targets` targets of ten plots each, spread round the face and closing.
PlotState Busy(int targets, int rangeNm, bool plotTimes) {
    PlotState state;
    SetStartValues(state);
    state.RangeNM = rangeNm;
    state.RingsNM = 1;
    state.OwnCOG = 35;
    state.OwnSOG = 14;
    state.ShowPlotTimes = plotTimes;
    for (int t = 0; t < targets; ++t) {
        if (t > 0) {
            AddTarget(state);
        }
        for (int i = 0; i < MaxPlots; ++i) {
            const double bearing = 36.0 * t + 11.0 + i * 0.9;
            const double distance = rangeNm * (0.9 - 0.06 * i) - 0.05 * t;
            AddPlot(state, TPlot{(600.0 + i * 3) / 1440.0, bearing, distance});
        }
    }
    return state;
}

struct Case {
    std::string name;
    PlotState state;
    int side;
    qreal ratio;
    bool rings;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::vector<Case> Cases() {
    PlotState fault = Busy(3, 12, false);
    // Two observations of B at the same time: its run ends in a fault, the others are solved.
    fault.Targets[1].Plots[1].Time = fault.Targets[1].Plots[0].Time;
    PlotState fast = Busy(2, 1, true);  // one mile: vectors run far beyond the picture
    PlotState empty;
    SetStartValues(empty);
    return {
        {"empty_design_size", empty, 405, 1.0, true},
        {"one_target_2085", Busy(1, 48, false), 2085, 1.0, true},
        {"ten_targets_2085", Busy(10, 48, false), 2085, 1.0, true},
        {"ten_targets_no_rings_1005", Busy(10, 12, true), 1005, 1.0, false},
        {"fault_in_b_700", fault, 700, 1.0, true},
        {"vectors_beyond_the_picture_600", fast, 600, 1.0, true},
        {"dense_ten_targets_405", Busy(10, 24, true), 405, 2.0, true},
        {"dense_fast_331", fast, 331, 2.0, true},
    };
}

QImage PaintedInStrips(const RadarDrawing& drawing, qreal ratio, const QRect& exposed, QRgb background) {
    const int pixels = qRound(drawing.Side * ratio);
    QImage target(pixels, pixels, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(background);
    RadarPaintMemory memory;
    QPainter painter(&target);
    painter.setClipRect(exposed);
    PaintRadarDrawing(painter, drawing, ratio, exposed, memory);
    return target;
}

// How many pixels of two pictures of one size differ.
int DifferingPixels(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return differing;
}

class RadarDrawingTest : public testing::TestWithParam<Case> {};

// Inside the logical rectangle exposed, the painted picture has the whole picture's pixels;
// outside it, every pixel is still `untouched`.
void ExpectThePartAlone(const QImage& painted, const QImage& whole, const QRect& exposed, qreal ratio,
                        QRgb untouched) {
    const QRect device(qRound(exposed.x() * ratio), qRound(exposed.y() * ratio),
                       qRound(exposed.width() * ratio), qRound(exposed.height() * ratio));
    int differing = 0, outside = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (device.contains(x, y)) {
                differing += painted.pixel(x, y) != whole.pixel(x, y);
            } else {
                outside += painted.pixel(x, y) != untouched;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(outside, 0);
}

TEST_P(RadarDrawingTest, StripsGiveThePixelsOfTheWholePicture) {
    const Case& c = GetParam();
    PlotState forWhole = c.state;
    PlotState forStrips = c.state;
    const RadarPicture whole = DrawRadarPicture(forWhole, LocaleFacts{}, c.side, c.ratio, c.rings);
    const RadarDrawing drawing = RecordRadarDrawing(forStrips, LocaleFacts{}, c.side, c.rings);
    EXPECT_EQ(drawing.Fault, whole.Fault);
    const QImage painted = PaintedInStrips(drawing, c.ratio, QRect(0, 0, c.side, c.side), qRgb(1, 2, 3));
    ASSERT_EQ(painted.size(), whole.Picture.size());
    const int differing = DifferingPixels(painted, whole.Picture);
    EXPECT_EQ(differing, 0);
}

TEST_P(RadarDrawingTest, AnExposedPartGetsItsOwnPixelsAndNothingElse) {
    const Case& c = GetParam();
    PlotState forWhole = c.state;
    PlotState forStrips = c.state;
    const RadarPicture whole = DrawRadarPicture(forWhole, LocaleFacts{}, c.side, c.ratio, c.rings);
    const RadarDrawing drawing = RecordRadarDrawing(forStrips, LocaleFacts{}, c.side, c.rings);
    // A band across the middle, starting on no strip's edge.
    const QRect exposed(c.side / 5, c.side / 3 + 1, c.side / 2, c.side / 4);
    const QRgb untouched = qRgb(1, 2, 3);
    const QImage painted = PaintedInStrips(drawing, c.ratio, exposed, untouched);
    ExpectThePartAlone(painted, whole.Picture, exposed, c.ratio, untouched);
}

// Where the painter paints through another engine (here one that records for later), the
// picture goes through a strip of working memory, with the same pixels.
TEST_P(RadarDrawingTest, ThroughAnotherEngineGivesTheSamePixels) {
    const Case& c = GetParam();
    if (c.ratio != 1.0) {
        GTEST_SKIP() << "a recorded picture has no pixel ratio";
    }
    PlotState forWhole = c.state;
    PlotState forStrips = c.state;
    const RadarPicture whole = DrawRadarPicture(forWhole, LocaleFacts{}, c.side, c.ratio, c.rings);
    const RadarDrawing drawing = RecordRadarDrawing(forStrips, LocaleFacts{}, c.side, c.rings);
    QPicture recorded;
    {
        QPainter painter(&recorded);
        RadarPaintMemory memory;
        PaintRadarDrawing(painter, drawing, 1.0, QRect(0, 0, c.side, c.side), memory);
    }
    QImage painted(c.side, c.side, QImage::Format_RGB32);
    painted.fill(qRgb(1, 2, 3));
    {
        QPainter painter(&painted);
        recorded.play(&painter);
    }
    const int differing = DifferingPixels(painted, whole.Picture);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RadarDrawingTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A window keeps the face and rings it painted last and paints them again from what it kept;
// whatever changes between two paintings (the plot alone, the range, the rings, the palette,
// the size, the screen's pixel ratio) the painting is the picture drawn
// whole, never the face of an earlier one.
TEST(RadarDrawingCallsTest, OneWindowPaintsEveryChangeAsTheWholePicture) {
    struct Step {
        std::string name;
        std::function<void(PlotState&)> change;
        int side;
        qreal ratio;
        bool rings;
    };
    const std::vector<Step> steps{
        {"first", [](PlotState&) {}, 600, 1.0, true},
        {"plot_moved", [](PlotState& s) { s.Targets[0].Plots[9].Distance -= 2; }, 600, 1.0, true},
        {"range", [](PlotState& s) { s.RangeNM = 24; }, 600, 1.0, true},
        {"rings_every_two", [](PlotState& s) { s.RingsNM = 2; }, 600, 1.0, true},
        {"rings_hidden", [](PlotState&) {}, 600, 1.0, false},
        {"night", [](PlotState& s) { s.Palette = PaletteKind::Night; }, 600, 1.0, false},
        {"day_again", [](PlotState& s) { s.Palette = PaletteKind::Day; }, 600, 1.0, true},
        {"one_pixel_more", [](PlotState&) {}, 601, 1.0, true},
        {"dense", [](PlotState&) {}, 300, 2.0, true},
        {"plot_times", [](PlotState& s) { s.ShowPlotTimes = true; }, 300, 2.0, true},
        {"plain_again", [](PlotState&) {}, 601, 1.0, true},
    };
    PlotState state = Busy(3, 48, false);
    RadarPaintMemory memory;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(state);
        PlotState forWhole = state;
        PlotState forPaint = state;
        const RadarPicture whole =
            DrawRadarPicture(forWhole, LocaleFacts{}, step.side, step.ratio, step.rings);
        const RadarDrawing drawing = RecordRadarDrawing(forPaint, LocaleFacts{}, step.side, step.rings);
        QImage painted(whole.Picture.size(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(step.ratio);
        painted.fill(qRgb(1, 2, 3));
        {
            QPainter painter(&painted);
            PaintRadarDrawing(painter, drawing, step.ratio, QRect(0, 0, step.side, step.side), memory);
        }
        const int differing = DifferingPixels(painted, whole.Picture);
        EXPECT_EQ(differing, 0);
    }
}

// While the window is resized, every face is new and is only drawn; a face painted a second
// time is kept, and a part exposed later is written from what was kept. Whichever way a
// painting goes, a part gets the pixels of the whole picture and nothing outside it changes.
TEST(RadarDrawingCallsTest, AFaceDrawnOnlyOnceIsKeptWhenPaintedAgain) {
    struct Paint {
        std::string name;
        int side;
        qreal ratio;
        bool whole;  // the whole picture, or a band across it
    };
    const std::vector<Paint> paints{
        {"resize_step", 604, 1.0, true},           {"next_step_part", 604, 1.0, false},
        {"another_step", 601, 1.0, true},          {"same_face_again", 601, 1.0, true},
        {"part_from_kept", 601, 1.0, false},       {"dense_step", 300, 2.0, true},
        {"dense_part", 300, 2.0, false},           {"dense_again", 300, 2.0, true},
        {"dense_part_from_kept", 300, 2.0, false},
    };
    PlotState state = Busy(3, 48, true);
    RadarPaintMemory memory;
    const QRgb untouched = qRgb(1, 2, 3);
    for (const Paint& paint : paints) {
        SCOPED_TRACE(paint.name);
        PlotState forWhole = state;
        PlotState forPaint = state;
        const RadarPicture whole = DrawRadarPicture(forWhole, LocaleFacts{}, paint.side, paint.ratio, true);
        const RadarDrawing drawing = RecordRadarDrawing(forPaint, LocaleFacts{}, paint.side, true);
        const QRect exposed = paint.whole
                                  ? QRect(0, 0, paint.side, paint.side)
                                  : QRect(paint.side / 7, paint.side / 3 + 1, paint.side / 2, paint.side / 5);
        QImage painted(whole.Picture.size(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(paint.ratio);
        painted.fill(untouched);
        {
            QPainter painter(&painted);
            painter.setClipRect(exposed);
            PaintRadarDrawing(painter, drawing, paint.ratio, exposed, memory);
        }
        ExpectThePartAlone(painted, whole.Picture, exposed, paint.ratio, untouched);
    }
}

// A canvas held to some rows of an image writes those rows as a whole drawing would, and no
// other row at all.
TEST(RadarDrawingCallsTest, ACanvasHeldToSomeRowsTouchesNoOther) {
    PlotState forWhole = Busy(10, 12, true);
    PlotState forRows = forWhole;
    const QRgb grey = qRgb(128, 128, 128);
    const RadarPicture whole = DrawRadarPicture(forWhole, LocaleFacts{}, 700, 1.0, true);
    const RadarDrawing drawing = RecordRadarDrawing(forRows, LocaleFacts{}, 700, true);
    QImage rows(700, 700, QImage::Format_RGB32);
    rows.fill(grey);
    constexpr int First = 333, End = 401;
    for (int y = First; y < End; ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(rows.scanLine(y)), rows.width(), qRgb(255, 255, 255));
    }
    {
        QtCanvas canvas(rows, Qt::white, QRect(0, First, 700, End - First));
        drawing.Calls.Replay(canvas);
    }
    int differing = 0, touched = 0;
    for (int y = 0; y < 700; ++y) {
        for (int x = 0; x < 700; ++x) {
            if (y >= First && y < End) {
                differing += rows.pixel(x, y) != whole.Picture.pixel(x, y);
            } else {
                touched += rows.pixel(x, y) != grey;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(touched, 0);
}

// Lines in every direction, most of them leaving the picture, solid and dashed, ellipses and
// texts of several sizes: whatever a later mark may draw lands on the same pixels in strips.
TEST(RadarDrawingCallsTest, AnyCallsGiveTheSamePixelsInStrips) {
    std::mt19937 rng(20261216);
    for (const qreal ratio : {1.0, 2.0}) {
        const int side = 517;
        auto any = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
        DrawingList calls;
        for (int i = 0; i < 400; ++i) {
            const Color colour{static_cast<std::uint8_t>(any(0, 255)), static_cast<std::uint8_t>(any(0, 255)),
                               static_cast<std::uint8_t>(any(0, 255))};
            switch (any(0, 5)) {
                case 0:
                    calls.SetPenColor(colour);
                    calls.SetPenStyle(any(0, 1) == 0 ? PenStyle::Solid : PenStyle::Dash);
                    break;
                case 1:
                    calls.SetBrushColor(colour);
                    calls.SetBrushStyle(any(0, 1) == 0 ? BrushStyle::Solid : BrushStyle::Clear);
                    break;
                case 2: {
                    const int x = any(-3 * side, 4 * side), y = any(-3 * side, 4 * side);
                    calls.Ellipse(x, y, x + any(1, side), y + any(1, side));
                    break;
                }
                case 3:
                    calls.SetTextColor(colour);
                    calls.SetTextPixelSize(any(0, 3) == 0 ? 0 : any(6, 40));
                    calls.TextOut(any(-20, side), any(-30, side), "CPA 1.5 M 12:06 Ä");
                    break;
                default:
                    calls.MoveTo(any(-2 * side, 3 * side), any(-2 * side, 3 * side));
                    calls.LineTo(any(-2 * side, 3 * side), any(-2 * side, 3 * side));
                    calls.LineTo(any(0, side), any(0, side));
                    break;
            }
        }
        const int pixels = qRound(side * ratio);
        QImage whole(pixels, pixels, QImage::Format_RGB32);
        whole.setDevicePixelRatio(ratio);
        whole.fill(Qt::white);
        {
            QtCanvas canvas(whole, Qt::white);
            calls.Replay(canvas);
        }
        RadarDrawing drawing;
        drawing.Side = side;
        drawing.Calls = calls;
        const QImage painted = PaintedInStrips(drawing, ratio, QRect(0, 0, side, side), qRgb(1, 2, 3));
        EXPECT_EQ(DifferingPixels(painted, whole), 0) << "ratio " << ratio;
    }
}

// A face drawn at once, as at each step of a resize, writes its ellipses first and its lines and
// texts after them: whatever ellipses, lines and texts come in whatever colours, and however
// the later ellipses cross the lines and texts before them, every pixel is as when each call is
// drawn in turn.
TEST(RadarDrawingCallsTest, AFaceDrawnAtOnceIsAsWhenDrawnInOrder) {
    std::mt19937 rng(20261218);
    auto any = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    const int side = 389;
    const QRgb ground = qRgb(250, 250, 240);
    for (int drawingNumber = 0; drawingNumber < 24; ++drawingNumber) {
        const qreal ratio = drawingNumber % 3 == 2 ? 2.0 : 1.0;
        SCOPED_TRACE(drawingNumber);
        auto colour = [&] {
            return Color{static_cast<std::uint8_t>(any(0, 255)), static_cast<std::uint8_t>(any(0, 255)),
                         static_cast<std::uint8_t>(any(0, 255))};
        };
        auto settings = [&](DrawingList& calls) {
            calls.SetPenColor(colour());
            calls.SetBrushColor(any(0, 2) == 0 ? Color{250, 250, 240} : colour());
            calls.SetBrushStyle(any(0, 1) == 0 ? BrushStyle::Solid : BrushStyle::Clear);
        };
        auto ellipse = [&](DrawingList& calls) {
            const int x = any(-side / 2, side), y = any(-side / 2, side);
            calls.Ellipse(x, y, x + any(1, side), y + any(1, side));
        };
        DrawingList calls;
        // The bezel: on the ground, filled in the ground's colour, at first.
        calls.SetBrushColor(Color{250, 250, 240});
        calls.SetPenColor(colour());
        calls.Ellipse(5, 5, side - 5, side - 5);
        for (int i = any(0, 3); i > 0; --i) {
            settings(calls);
            ellipse(calls);
        }
        for (int i = any(1, 60); i > 0; --i) {
            switch (any(0, 3)) {
                case 0:
                    calls.SetPenStyle(any(0, 1) == 0 ? PenStyle::Solid : PenStyle::Dash);
                    calls.MoveTo(any(-side, 2 * side), any(-side, 2 * side));
                    calls.LineTo(any(0, side), any(0, side));
                    break;
                case 1:
                    settings(calls);
                    calls.SetTextColor(colour());
                    calls.SetTextPixelSize(any(0, 3) == 0 ? 0 : any(6, 30));
                    calls.TextOut(any(-20, side), any(-30, side), "270\u00B0 Äg");
                    break;
                case 2:
                    settings(calls);
                    ellipse(calls);
                    break;
                default:
                    calls.MoveTo(side / 2 - any(0, 30), side / 2);
                    calls.LineTo(side / 2 + any(0, 30), side / 2);
                    break;
            }
        }
        // The rings, close together, through the ticks and labels; the last one tall.
        const int rings = any(1, 60);
        for (int k = 1; k <= rings; ++k) {
            if (any(0, 4) == 0) {
                settings(calls);
            }
            const int r = k * (side / 2 - 5) / rings;
            calls.Ellipse(side / 2 - r, side / 2 - r + any(-2, 2), side / 2 + r + any(0, 1), side / 2 + r);
        }
        calls.Ellipse(20, 20, side - 20, side - 19);
        ASSERT_EQ(calls.AfterLastEllipseTallerThan(StripRows), calls.Size());

        const int pixels = qRound(side * ratio);
        QImage inOrder(pixels, pixels, QImage::Format_RGB32);
        inOrder.setDevicePixelRatio(ratio);
        inOrder.fill(ground);
        {
            QtCanvas canvas(inOrder, QColor::fromRgb(ground));
            calls.Replay(canvas);
        }
        RadarDrawing drawing;
        drawing.Side = side;
        drawing.Background = Color{250, 250, 240};
        drawing.Calls = calls;
        QImage atOnce(pixels, pixels, QImage::Format_RGB32);
        atOnce.setDevicePixelRatio(ratio);
        atOnce.fill(qRgb(1, 2, 3));
        RadarPaintMemory memory;
        memory.Background.DrawOnly(drawing, ratio, memory.Canvas, atOnce);
        EXPECT_EQ(DifferingPixels(atOnce, inOrder), 0) << "drawn at once, ratio " << ratio;
        // Kept, strip by strip, and written back.
        QImage kept(pixels, pixels, QImage::Format_RGB32);
        kept.setDevicePixelRatio(ratio);
        kept.fill(qRgb(1, 2, 3));
        QImage scratch(pixels, pixels, QImage::Format_RGB32);
        scratch.setDevicePixelRatio(ratio);
        memory.Background.Make(drawing, ratio, memory.Canvas, scratch);
        memory.Background.Write(kept, kept.rect());
        EXPECT_EQ(DifferingPixels(kept, inOrder), 0) << "kept, ratio " << ratio;
    }
}

}  // namespace
}  // namespace orvik
