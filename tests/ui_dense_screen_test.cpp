// On a screen of device pixel ratio 2 the radar picture is drawn with twice the pixels each
// way, at the same geometry in logical pixels, so lines and labels stay sharp.
#include "window_fixture.h"

namespace orvik {
namespace {

using test::WindowTest;

TEST_F(WindowTest, PictureHasTwiceThePixelsOnADenseScreen) {
    ShowMainAt(800, 480);
    ASSERT_EQ(Main().devicePixelRatioF(), 2.0);
    EXPECT_EQ(InMain().Image1->size(), QSize(405, 405));  // logical pixels, as on any screen
    EXPECT_EQ(State().RadiusPx, 167);
    const QImage picture = Picture();
    EXPECT_EQ(picture.size(), QSize(810, 810));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    // The bezel's box (35, 35)-(370, 370) is (70, 70)-(740, 740) in device pixels: its left
    // edge on a row clear of the ticks and labels, one device pixel wide.
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_NE(picture.pixel(69, 390), black);
    EXPECT_EQ(picture.pixel(70, 390), black);
    EXPECT_NE(picture.pixel(71, 390), black);
    EXPECT_EQ(picture.pixel(739, 390), black);
    // The tick at 090 runs from logical 364 to 374 on row 202: device row 404.
    EXPECT_EQ(picture.pixel(2 * 364, 404), black);
    EXPECT_EQ(picture.pixel(2 * 374, 404), black);
    // No blended pixels along the row through the bezel: nothing upscaled or smoothed.
    for (int x = 60; x < 80; ++x) {
        const QRgb p = picture.pixel(x, 390);
        EXPECT_TRUE(p == black || p == qRgb(255, 255, 255)) << x;
    }
}

}  // namespace
}  // namespace orvik
