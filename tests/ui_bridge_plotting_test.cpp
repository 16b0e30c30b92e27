// Plotting as on a bridge, through the real windows: bearings typed from the bow, a target
// solved from a chosen observation on, and a target seen altering marked in the table.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QUndoStack>
#include <cmath>

#include "model/entries.h"
#include "model/plot_to_screen.h"
#include "platform/time_text.h"
#include "solved_state.h"
#include "ui/target_table.h"
#include "ui/work_area.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::WindowTest;

class BridgePlottingTest : public WindowTest {
protected:
    void SetUp() override { ShowMainAt(1000, 700); }
    void SetOwn(const QString& course, const QString& speed) {
        Own().ShowDialog();
        Type(InOwn().Ecog, course);
        Type(InOwn().Esog, speed);
        QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    }
    QAction* ViewAction(const char* name) { return Main().findChild<QAction*>(QString::fromLatin1(name)); }
    QTableView* Table() { return Main().findChild<QTableView*>(QStringLiteral("LTargets")); }
};

// Own ship 090: "30R" is 120 true, and under the switch every bearing is from the bow; the
// list then shows each bearing both ways.
TEST_F(BridgePlottingTest, BearingsFromTheBowAreMadeTrueAndTheListShowsBoth) {
    SetOwn("90", "10");
    Main().BTargetClick();
    AddObservation("10:00", "30R", "5");
    AddObservation("10:03", "30", "4.8");
    ASSERT_EQ(State().Current().PlotCount, 2);
    EXPECT_EQ(State().Current().Plots[0].Azimuth, 120);
    EXPECT_EQ(State().Current().Plots[1].Azimuth, 30);
    EXPECT_EQ(ListLines()[0].toStdString(),
              ObservationLine(State().Current().Plots[0], Main().Document().Locale()));

    QAction* relative = ViewAction("RelativeBearings1");
    ASSERT_NE(relative, nullptr);
    EXPECT_FALSE(relative->isChecked());
    relative->trigger();
    AddObservation("10:06", "40", "4.6");
    ASSERT_EQ(State().Current().PlotCount, 3);
    EXPECT_EQ(State().Current().Plots[2].Azimuth, 130);
    const QStringList lines = ListLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  R 030.00\u00B0"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("  R 300.00\u00B0"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("  R 040.00\u00B0"))) << lines[2].toStdString();
    relative->trigger();
    EXPECT_FALSE(ListLines()[0].contains(QStringLiteral("R 0")));
}

// A target that held 090 at 12 kn for three observations and then turned to 120, the own
// ship stopped: its letter reads "altering" on amber; solved from the fourth observation on,
// through "Fit from here", it is a target on its new track, and Undo takes that back.
TEST_F(BridgePlottingTest, AnAlteringTargetIsMarkedAndCanBeFittedFromItsTurn) {
    SetOwn("0", "0");
    Main().BTargetClick();
    double east = -3, north = 5;
    for (int k = 0; k < 6; ++k) {
        const test::Sight sight = test::SightAt(test::At(10, 3 * k), east, north);
        AddObservation(QStringLiteral("10:%1").arg(3 * k, 2, 10, QLatin1Char('0')),
                       QString::number(sight.bearing, 'f', 3), QString::number(sight.distance, 'f', 3));
        const double course = k < 2 ? 90 : 120;
        east += 0.6 * std::sin(course * test::DegRad);
        north += 0.6 * std::cos(course * test::DegRad);
    }
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    ASSERT_EQ(State().Current().PlotCount, 6);
    // The letter on amber, the word in the Manoeuvre column of the Targets panel, read out.
    const QModelIndex letter = Table()->model()->index(0, TargetTableModel::LetterColumn);
    const QModelIndex manoeuvre = Table()->model()->index(0, TargetTableModel::ManoeuvreColumn);
    EXPECT_EQ(letter.data().toString(), "A");
    EXPECT_EQ(letter.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 191, 0));
    EXPECT_TRUE(letter.data(Qt::AccessibleTextRole).toString().endsWith(", altering"));
    EXPECT_EQ(manoeuvre.data().toString(), "altering");
    EXPECT_EQ(manoeuvre.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 191, 0));
    EXPECT_EQ(manoeuvre.data(Qt::AccessibleTextRole).toString(), "Manoeuvre: altering");
    EXPECT_EQ(Table()->model()->headerData(TargetTableModel::ManoeuvreColumn, Qt::Horizontal).toString(),
              "Manoeuvre");
    // Hidden in the side panel's narrow table, shown in the Targets panel's.
    EXPECT_TRUE(Table()->horizontalHeader()->isSectionHidden(TargetTableModel::ManoeuvreColumn));
    EXPECT_FALSE(Main().WorkArea()->TargetsTable()->isColumnHidden(TargetTableModel::ManoeuvreColumn));

    Main().BTargetClick();
    InTarget().LData->setCurrentRow(3);
    QAction* fitFromHere = Target().findChild<QAction*>(QStringLiteral("FitFromHere1"));
    ASSERT_NE(fitFromHere, nullptr);
    EXPECT_EQ(fitFromHere->text(), "Fit from here");
    fitFromHere->trigger();
    EXPECT_EQ(State().Current().FitFrom, 3);
    EXPECT_EQ(Table()->model()->index(0, TargetTableModel::ManoeuvreColumn).data().toString(), "");
    // The true course now is the new one: 120 degrees at 12 knots.
    EXPECT_EQ(InMain().ETTCourse->text(), QStringLiteral("120.0\u00B0"));
    Main().Document().UndoStack().undo();
    EXPECT_EQ(State().Current().FitFrom, 0);
    EXPECT_EQ(Table()->model()->index(0, TargetTableModel::ManoeuvreColumn).data().toString(), "altering");
}

// Over the picture the status bar reads out the bearing and distance under the cursor, and
// Ctrl+click fills the target dialog with them and the clock's time; added, the observation
// stands at the pixel clicked, read from the centre pixel as the plot draws it.
TEST_F(BridgePlottingTest, TheCursorIsReadOutAndCtrlClickPlotsWhereItPoints) {
    SetOwn("30", "12");
    QWidget* picture = InMain().Image1;
    QLabel* readout = Main().findChild<QLabel*>(QStringLiteral("LCursor"));
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->accessibleName(), "Cursor bearing and distance");
    const PlotState& state = State();
    ASSERT_GT(state.RadiusPx, 0);
    for (const QPoint pixel :
         {QPoint(state.CenterX + 61, state.CenterY - 37), QPoint(state.CenterX - 90, state.CenterY + 12),
          QPoint(state.CenterX + 3, state.CenterY + 150)}) {
        SCOPED_TRACE(pixel.x());
        // Pixel to pixel as the plot draws them, from the centre pixel: east and north, in miles.
        const double pxPerNm = static_cast<double>(state.RadiusPx) / state.RangeNM;
        const double east = (pixel.x() - state.CenterX) / pxPerNm;
        const double north = -(pixel.y() - state.CenterY) / pxPerNm;
        double bearing = std::atan2(east, north) / test::DegRad;
        bearing += bearing < 0 ? 360 : 0;
        const double distance = std::hypot(east, north);
        QTest::mouseMove(picture, pixel);
        QApplication::processEvents();
        const QString text = readout->text();
        EXPECT_TRUE(text.startsWith(QString::number(bearing, 'f', 1).rightJustified(5, QLatin1Char('0'))))
            << text.toStdString() << " " << bearing;
        EXPECT_TRUE(text.endsWith(QString::number(distance, 'f', 2) + QStringLiteral(" M")))
            << text.toStdString();
        double relative = bearing - 30;
        relative += relative < 0 ? 360 : 0;
        EXPECT_TRUE(text.contains(QStringLiteral("R ") +
                                  QString::number(relative, 'f', 1).rightJustified(5, QLatin1Char('0'))))
            << text.toStdString();
        // A screen reader reads the accessible name, which carries the reading.
        EXPECT_EQ(readout->accessibleName(), QStringLiteral("Cursor ") + text);

        // A minute later at each click.
        const int before = State().Current().PlotCount;
        Main().ClockTime = [before] { return test::At(9, 41, 30) + before / 1440.0; };
        QTest::mouseClick(picture, Qt::LeftButton, Qt::ControlModifier, pixel);
        ASSERT_TRUE(Target().isVisible());
        EXPECT_EQ(Target().focusWidget(), InTarget().BAdd);
        EXPECT_EQ(InTarget().ETime->text().toStdString(),
                  TimeToText(test::At(9, 41, 30) + before / 1440.0, Main().Document().Locale()));
        QTest::mouseClick(InTarget().BAdd, Qt::LeftButton);
        ASSERT_EQ(State().Current().PlotCount, before + 1);
        const TPlot& plot = State().Current().Plots[static_cast<std::size_t>(before)];
        const double x = state.CenterX + plot.Distance * state.RadiusPx / state.RangeNM *
                                             std::sin(plot.Azimuth * test::DegRad);
        const double y = state.CenterY - plot.Distance * state.RadiusPx / state.RangeNM *
                                             std::cos(plot.Azimuth * test::DegRad);
        // At the pixel read, to the decimals the dialog writes, and drawn on it.
        EXPECT_LE(std::abs(x - pixel.x()), 0.1);
        EXPECT_LE(std::abs(y - pixel.y()), 0.1);
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }
    // Off the picture the read-out is empty.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picture, &leave);
    EXPECT_TRUE(readout->text().isEmpty());
    EXPECT_EQ(readout->accessibleName(), "Cursor bearing and distance");
}

// With a gyro error, Ctrl+click stores the true bearing the status bar reads: the dialog shows
// the gyro bearing to type, and Add applies the error once. The pixel straight above the
// centre reads 000.0.
TEST_F(BridgePlottingTest, CtrlClickWithAGyroErrorStoresTheBearingRead) {
    SetOwn("30", "12");
    QTest::mouseClick(InMain().BOwn, Qt::LeftButton);
    Type(Own().findChild<QLineEdit*>("EGyro"), "1.5 E");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    ASSERT_EQ(State().GyroErrorDeg, 1.5);
    QWidget* picture = InMain().Image1;
    QLabel* readout = Main().findChild<QLabel*>(QStringLiteral("LCursor"));
    const PlotState& state = State();

    QTest::mouseMove(picture, QPoint(state.CenterX, state.CenterY - 100));
    QApplication::processEvents();
    EXPECT_TRUE(readout->text().startsWith(QString::fromUtf8("000.0\u00B0")))
        << readout->text().toStdString();

    const QPoint pixel(state.CenterX + 120, state.CenterY - 121);  // about 045 true
    QTest::mouseMove(picture, pixel);
    QApplication::processEvents();
    const double read = readout->text().left(5).toDouble();
    EXPECT_NEAR(read, 44.8, 0.1) << readout->text().toStdString();
    Main().ClockTime = [] { return test::At(9, 41); };
    QTest::mouseClick(picture, Qt::LeftButton, Qt::ControlModifier, pixel);
    ASSERT_TRUE(Target().isVisible());
    // The box takes a gyro bearing: the reading less the easterly error.
    EXPECT_NEAR(InTarget().EAZ->text().toDouble(), read - 1.5, 0.06) << InTarget().EAZ->text().toStdString();
    QTest::mouseClick(InTarget().BAdd, Qt::LeftButton);
    ASSERT_EQ(State().Current().PlotCount, 1);
    const TPlot& plot = State().Current().Plots[0];
    EXPECT_NEAR(plot.Azimuth, read, 0.06);
    const ScreenPoint mark = PlotOffset(state, plot.Azimuth, plot.Distance);
    EXPECT_LE(std::abs(state.CenterX + mark.X - pixel.x()), 1);
    EXPECT_LE(std::abs(state.CenterY + mark.Y - pixel.y()), 1);
}

// View > Orientation turns the picture: head up, a plot dead ahead stands straight up from
// the centre and the cursor over it reads its true bearing; north up again, it is as before.
TEST_F(BridgePlottingTest, HeadUpTurnsThePictureAndTheCursorStillReadsTrue) {
    SetOwn("30", "12");
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    const QImage northUp = Picture();
    QAction* headUp = ViewAction("HeadUp1");
    ASSERT_NE(headUp, nullptr);
    EXPECT_TRUE(ViewAction("NorthUp1")->isChecked());
    headUp->trigger();
    EXPECT_TRUE(headUp->isChecked());
    EXPECT_EQ(State().PictureOrientation, Orientation::HeadUp);
    EXPECT_EQ(State().Rotation, 330);
    EXPECT_NE(Picture(), northUp);
    const ScreenPoint ahead = PlotOffset(State(), 30, 5);
    EXPECT_EQ(ahead.X, 0);
    EXPECT_LT(ahead.Y, 0);
    QTest::mouseMove(InMain().Image1, QPoint(State().CenterX + ahead.X, State().CenterY + ahead.Y));
    QApplication::processEvents();
    const QString text = Main().findChild<QLabel*>(QStringLiteral("LCursor"))->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("030."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("R 000.")) || text.contains(QStringLiteral("R 359.")))
        << text.toStdString();
    ViewAction("NorthUp1")->trigger();
    EXPECT_EQ(State().Rotation, 0);
    EXPECT_EQ(Picture(), northUp);
}

// Shift+click puts the EBL and VRM through the point; the keys of View > EBL / VRM turn and
// widen them, each an undo step, and they are drawn on the picture.
TEST_F(BridgePlottingTest, ShiftClickPlacesTheEblAndVrmAndTheKeysMoveThem) {
    SetOwn("30", "12");
    const QImage without = Picture();
    const QPoint pixel(State().CenterX + 40, State().CenterY);  // due east of the own ship
    QTest::mouseClick(InMain().Image1, Qt::LeftButton, Qt::ShiftModifier, pixel);
    ASSERT_TRUE(State().EblDeg.has_value());
    ASSERT_TRUE(State().VrmNm.has_value());
    EXPECT_NEAR(*State().EblDeg, 90, 1.0);
    EXPECT_NEAR(*State().VrmNm, 40.5 * State().RangeNM / State().RadiusPx, 0.01);
    EXPECT_NE(Picture(), without);
    const double ebl = *State().EblDeg;
    const double vrm = *State().VrmNm;
    Main().activateWindow();
    QTest::keyClick(&Main(), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(&Main(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_NEAR(*State().EblDeg, ebl + 1, 1e-9);
    EXPECT_NEAR(*State().VrmNm, vrm + 0.1, 1e-9);
    Main().Document().UndoStack().undo();
    Main().Document().UndoStack().undo();
    EXPECT_EQ(*State().EblDeg, ebl);
    EXPECT_EQ(*State().VrmNm, vrm);
    ViewAction("EblVrmOff1")->trigger();
    EXPECT_FALSE(State().EblDeg.has_value());
    EXPECT_EQ(Picture(), without);
}

}  // namespace
}  // namespace orvik
