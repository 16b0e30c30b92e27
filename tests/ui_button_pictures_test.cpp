// The pictures on the target dialog's buttons: sixteen pixels square, the olive background
// transparent, and a grey variant for a disabled button.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "ui/button_pictures.h"

namespace orvik {
namespace {

TEST(ButtonPictureTest, SixteenPixelsWithOliveTransparentAndAGreyDisabledVariant) {
    for (const QIcon& icon : {AddPicture(), RemovePicture()}) {
        const QImage normal = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage disabled =
            icon.pixmap(16, 16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(normal.size(), QSize(16, 16));
        int transparent = 0, coloured = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb p = normal.pixel(x, y);
                transparent += qAlpha(p) == 0;
                EXPECT_FALSE(qAlpha(p) != 0 && p == qRgb(128, 128, 0)) << x << "," << y;  // no olive shows
                coloured += qAlpha(p) != 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p));
                const QRgb g = disabled.pixel(x, y);
                if (qAlpha(g) == 255) {
                    EXPECT_LE(std::abs(qRed(g) - qBlue(g)), 2) << "grey at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(transparent, 100);  // the background
        EXPECT_GT(coloured, 10);      // blue arrow, red sign and square
    }
}

}  // namespace
}  // namespace orvik
