// The radar display changes only at a redraw: painted in between, it shows what the last
// redraw drew, whatever the plot state has become since.
#include "window_fixture.h"

#include <QCheckBox>

#include "render/radar_picture.h"
#include "whole_redraw.h"

namespace orvik {
namespace {

using test::WindowTest;

TEST_F(WindowTest, ThePictureChangesOnlyAtARedraw) {
    ShowMainAt(800, 480);
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    AddObservation("10:06", "35", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    const QImage solved = Picture();
    const int redraws = Main().RedrawCount();

    // A third observation and another own ship, not yet drawn.
    Main().BTargetClick();
    AddObservation("10:12", "42", "3");
    Main().Document().SetOwnShipFromFeed(State().OwnCOG, 30, false);
    InMain().Image1->repaint();
    ASSERT_EQ(Main().RedrawCount(), redraws);
    EXPECT_EQ(Picture(), solved);

    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_EQ(Main().RedrawCount(), redraws + 1);
    EXPECT_NE(Picture(), solved);
}

TEST_F(WindowTest, ThePictureIsTheOneDrawnWhole) {
    ShowMainAt(900, 700);
    Main().BTargetClick();
    AddObservation("10:00", "300", "5");
    AddObservation("10:06", "310", "4.5");
    AddObservation("10:12", "322", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    PlotState copy = State();
    const RadarPicture whole = DrawRadarPicture(copy, Main().Locale(), InMain().Image1->width(),
                                                Main().devicePixelRatioF(), InMain().BCRings->isChecked());
    EXPECT_EQ(Picture(), whole.Picture.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace orvik
