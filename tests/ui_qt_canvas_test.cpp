// The Qt drawing surface puts the recorded calls on the pixels they name.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "display/radar_face.h"
#include "render/qt_canvas.h"

namespace orvik {
namespace {

const QRgb WhiteRgb = qRgb(255, 255, 255);
const QRgb BlackRgb = qRgb(0, 0, 0);
const QRgb SilverRgb = qRgb(192, 192, 192);
const QRgb GreyRgb = qRgb(128, 128, 128);

QImage Face(int side, bool rings) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(GreyRgb);  // the face must paint its own white disc
    PlotState state;
    SetStartValues(state);
    state.OwnSOG = 0;
    {
        QtCanvas canvas(image);
        Solutions records;
        Redraw(state, records, canvas, LocaleFacts{}, side, rings);
    }
    return image;
}

int FirstOnRow(const QImage& image, int y, QRgb colour) {
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == colour) {
            return x;
        }
    }
    return -1;
}

TEST(QtCanvasTest, BezelCoversItsBoxWithExclusiveRightAndBottomEdges) {
    // Box (35, 35)-(370, 370): pixels 35 .. 369.
    const QImage image = Face(405, false);
    EXPECT_EQ(image.pixel(34, 195), GreyRgb);  // row 195 is clear of the 270 tick
    EXPECT_EQ(image.pixel(35, 195), BlackRgb);
    EXPECT_EQ(image.pixel(369, 195), BlackRgb);  // the right edge, clear of the ticks
    EXPECT_EQ(image.pixel(370, 195), GreyRgb);
    EXPECT_EQ(image.pixel(195, 34), GreyRgb);
    EXPECT_EQ(image.pixel(195, 35), BlackRgb);
    EXPECT_EQ(image.pixel(195, 369), BlackRgb);
    EXPECT_EQ(image.pixel(195, 370), GreyRgb);
    EXPECT_EQ(image.pixel(202, 100), WhiteRgb);  // filled white inside
    EXPECT_NE(image.pixel(20, 20), WhiteRgb);    // and nothing painted outside it
}

TEST(QtCanvasTest, LinesCoverBothEnds) {
    const QImage image = Face(405, false);
    // The long tick at 090 from (364, 202) to (374, 202).
    for (int x = 364; x <= 374; ++x) {
        EXPECT_EQ(image.pixel(x, 202), BlackRgb) << x;
    }
    // The centre cross, 5 pixels each way.
    EXPECT_EQ(image.pixel(197, 202), BlackRgb);
    EXPECT_EQ(image.pixel(207, 202), BlackRgb);
    EXPECT_EQ(image.pixel(202, 197), BlackRgb);
}

// The canvas lets the engine write line pixels straight into the image; they must be the
// pixels of an ordinary painter's line, on a plain and a dense picture, whole and held to a
// band of rows, lines leaving the picture included, solid and dashed.
TEST(QtCanvasTest, LinesLandOnAPlainPaintersPixels) {
    std::mt19937 rng(161226);
    auto any = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const bool dashed : {false, true}) {
            constexpr int Side = 301;
            const int pixels = qRound(Side * ratio);
            QImage ours(pixels, pixels, QImage::Format_RGB32);
            ours.setDevicePixelRatio(ratio);
            ours.fill(WhiteRgb);
            QImage plain = ours.copy();
            QImage band = ours.copy();
            const QRect rows(0, pixels / 3 + 1, pixels, pixels / 4);
            std::vector<std::array<int, 4>> lines;
            for (int i = 0; i < 300; ++i) {
                lines.push_back(
                    {any(-Side, 2 * Side), any(-Side, 2 * Side), any(-Side, 2 * Side), any(-Side, 2 * Side)});
            }
            for (int i = 0; i < 100; ++i) {
                lines.push_back({any(0, Side), any(0, Side), any(0, Side), any(0, Side)});
            }
            {
                QPainter painter(&plain);
                QPen pen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
                if (dashed) {
                    pen.setDashPattern({4, 3});
                }
                painter.setPen(pen);
                for (const auto& l : lines) {
                    painter.drawLine(l[0], l[1], l[2], l[3]);
                }
            }
            for (QImage* image : {&ours, &band}) {
                QtCanvas canvas(*image, std::nullopt, image == &band ? rows : image->rect());
                canvas.SetPenStyle(dashed ? PenStyle::Dash : PenStyle::Solid);
                for (const auto& l : lines) {
                    canvas.MoveTo(l[0], l[1]);
                    canvas.LineTo(l[2], l[3]);
                }
            }
            int differing = 0, differingInBand = 0, outsideBand = 0, black = 0;
            for (int y = 0; y < pixels; ++y) {
                for (int x = 0; x < pixels; ++x) {
                    black += plain.pixel(x, y) == BlackRgb;
                    differing += ours.pixel(x, y) != plain.pixel(x, y);
                    if (rows.contains(x, y)) {
                        differingInBand += band.pixel(x, y) != plain.pixel(x, y);
                    } else {
                        outsideBand += band.pixel(x, y) != WhiteRgb;
                    }
                }
            }
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << (dashed ? " dashed" : " solid"));
            EXPECT_GT(black, pixels * pixels / 20);
            EXPECT_EQ(differing, 0);
            EXPECT_EQ(differingInBand, 0);
            EXPECT_EQ(outsideBand, 0);
        }
    }
}

TEST(QtCanvasTest, RingsAreSilverOutlinesInTheirBoxes) {
    const QImage image = Face(405, true);
    // The first ring's box (174, 174)-(230, 230): pixels 174 .. 229.
    EXPECT_EQ(image.pixel(174, 201), SilverRgb);
    EXPECT_EQ(image.pixel(229, 201), SilverRgb);
    EXPECT_EQ(image.pixel(201, 174), SilverRgb);
    EXPECT_EQ(image.pixel(180, 201), WhiteRgb);  // not filled
}

TEST(QtCanvasTest, LabelsAreWrittenInARealFont) {
    // The label of 090 has its corner at (379, 197); a font that renders shows dark pixels.
    const QImage image = Face(405, false);
    int dark = 0;
    for (int y = 197; y < 197 + 14; ++y) {
        for (int x = 379; x < 379 + 30 && x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 100;
        }
    }
    EXPECT_GT(dark, 15);
}

TEST(QtCanvasTest, TextOnASolidBrushStandsOnABoxOfThatColour) {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(GreyRgb);
    {
        QtCanvas canvas(image);
        canvas.SetBrushColor(White);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.TextOut(2, 2, "000\u00B0");
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(2, 16, "1");
    }
    EXPECT_EQ(image.pixel(2, 2), WhiteRgb);
    EXPECT_EQ(image.pixel(2, 17), GreyRgb);  // transparent behind clear-brush text
}

// The canvas keeps each text laid out from one painting to the next: written again from what it
// kept, a text lands on the very pixels a plain painter gives it, on its box or clear, in every
// size the picture uses.
TEST(QtCanvasTest, TextsKeptLaidOutLandOnAPlainPaintersPixels) {
    const std::vector<std::string> texts{"000\u00B0", "270\u00B0",     "10:06",
                                         "A",         "\u00C4g 1.5 M", "Own ship altered 10:06:00"};
    CanvasMemory memory;
    for (const int pixels : {0, 8, 14, 30}) {
        for (const bool solid : {true, false}) {
            for (const std::string& text : texts) {
                SCOPED_TRACE(text + " at " + std::to_string(pixels) + (solid ? ", on its box" : ", clear"));
                QImage first(260, 60, QImage::Format_RGB32);
                QImage kept(260, 60, QImage::Format_RGB32);
                for (QImage* image : {&first, &kept}) {  // laid out, then from what was kept
                    image->fill(GreyRgb);
                    QtCanvas canvas(*image, std::nullopt, image->rect(), &memory);
                    canvas.SetTextPixelSize(pixels);
                    canvas.SetTextColor(Color{0, 0, 128});
                    canvas.SetBrushColor(White);
                    canvas.SetBrushStyle(solid ? BrushStyle::Solid : BrushStyle::Clear);
                    canvas.TextOut(7, 5, text);
                }
                QImage plain(260, 60, QImage::Format_RGB32);
                plain.fill(GreyRgb);
                {
                    QPainter painter(&plain);
                    painter.setRenderHint(QPainter::TextAntialiasing, true);
                    QFont font(QStringLiteral("DejaVu Sans"));
                    font.setPixelSize(pixels > 0 ? pixels : 10);
                    font.setHintingPreference(QFont::PreferFullHinting);
                    painter.setFont(font);
                    const QFontMetrics metrics(font);
                    const QString s = QString::fromStdString(text);
                    if (solid) {
                        painter.fillRect(QRect(7, 5, metrics.horizontalAdvance(s), metrics.height()),
                                         Qt::white);
                    }
                    painter.setPen(QColor(0, 0, 128));
                    painter.drawText(QPoint(7, 5 + metrics.ascent()), s);
                }
                int differing = 0;
                for (int y = 0; y < kept.height(); ++y) {
                    for (int x = 0; x < kept.width(); ++x) {
                        differing += kept.pixel(x, y) != plain.pixel(x, y);
                        differing += first.pixel(x, y) != plain.pixel(x, y);
                    }
                }
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

// The ellipses are written straight into the picture's memory beside the painter's drawing:
// both must land in the picture drawn on, never in a copy that shared its pixels.
TEST(QtCanvasTest, ASharedPictureIsCopiedBeforeItIsDrawnOn) {
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QImage kept = picture;  // shares its pixels until one of them is drawn on
    {
        QtCanvas canvas(picture);
        canvas.SetPenColor(Black);
        canvas.Ellipse(10, 10, 90, 90);
        canvas.MoveTo(0, 50);
        canvas.LineTo(99, 50);
    }
    EXPECT_EQ(picture.pixel(10, 50), BlackRgb);  // the ellipse
    EXPECT_EQ(picture.pixel(5, 50), BlackRgb);   // the line
    EXPECT_EQ(kept.pixel(10, 50), WhiteRgb);     // the copy is untouched
    EXPECT_EQ(kept.pixel(5, 50), WhiteRgb);
}

// An ellipse far larger than any picture, of which a nearly straight stretch of edge shows, is
// still drawn after the ellipses before it.
TEST(QtCanvasTest, AnEllipseLargerThanAnyPictureComesAfterThoseBeforeIt) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(WhiteRgb);
    {
        QtCanvas canvas(image);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetPenColor(Color{255, 0, 0});
        canvas.Ellipse(50, 50, 150, 150);
        canvas.SetPenColor(Color{0, 0, 255});
        canvas.Ellipse(100 - 70000, 100, 100 + 70000, 100 + 140000);
    }
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_EQ(image.pixel(100, 50), red);        // the small ellipse's top
    EXPECT_EQ(image.pixel(100, 100), blue);      // the large one's top, across the picture
    EXPECT_EQ(image.pixel(50, 100), blue);       // over the small one's left edge
    EXPECT_EQ(image.pixel(100, 150), WhiteRgb);  // inside the large one, clear
    EXPECT_EQ(image.pixel(149, 99), red);
}

TEST(QtCanvasTest, ABlankPictureGivesTheSamePixelsWithoutTheRedundantFill) {
    // The window draws on a picture it has just made white; the face's white disc is then
    // not painted again. Every pixel must come out as when it is.
    for (bool rings : {true, false}) {
        PlotState state;
        SetStartValues(state);
        state.RangeNM = 48;
        AddPlot(state, TPlot{0.4, 30, 5});
        AddPlot(state, TPlot{0.41, 35, 4});
        QImage plain(705, 705, QImage::Format_RGB32);
        plain.fill(Qt::white);
        QImage blank = plain.copy();
        {
            QtCanvas canvas(plain);
            PlotState s = state;
            Solutions records;
            Redraw(s, records, canvas, LocaleFacts{}, 705, rings);
        }
        {
            QtCanvas canvas(blank, Qt::white);
            PlotState s = state;
            Solutions records;
            Redraw(s, records, canvas, LocaleFacts{}, 705, rings);
        }
        EXPECT_EQ(plain, blank) << rings;
    }
    // Not white underneath: the fill is painted.
    QImage grey(60, 60, QImage::Format_RGB32);
    grey.fill(GreyRgb);
    {
        QtCanvas canvas(grey, Qt::white);
        canvas.SetBrushColor(White);
        canvas.Ellipse(10, 10, 50, 50);
    }
    EXPECT_EQ(grey.pixel(30, 30), GreyRgb);  // the promise was white, so it is taken at its word
}

TEST(QtCanvasTest, DensePicturesHaveTwiceThePixelsAndTheSameGeometry) {
    QImage image(810, 810, QImage::Format_RGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    PlotState state;
    SetStartValues(state);
    {
        QtCanvas canvas(image);
        Solutions records;
        Redraw(state, records, canvas, LocaleFacts{}, 405, false);
    }
    EXPECT_EQ(state.RadiusPx, 167);  // the geometry stays in logical pixels
    // The bezel's leftmost point, logical x 35, within a device pixel of 70 on row 390 (clear of
    // the labels); its outline is at most two device pixels wide and has no blended pixels.
    const int left = FirstOnRow(image, 390, BlackRgb);
    EXPECT_NEAR(left, 70, 1);
    EXPECT_EQ(image.pixel(left + 2, 390), WhiteRgb);
    for (int x = 50; x < 90; ++x) {
        const QRgb p = image.pixel(x, 390);
        EXPECT_TRUE(p == WhiteRgb || p == BlackRgb) << x;
    }
}

}  // namespace
}  // namespace orvik
