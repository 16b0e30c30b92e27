// What a screen reader finds: a name for every edit box, list and result box, a description
// of the radar picture, and the result figures readable as values.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>

#include "window_fixture.h"

namespace orvik {
namespace {

using test::WindowTest;

// Asks Qt's accessibility interfaces, the way a screen reader does, for what the widgets of the
// main, own ship and target windows tell about themselves. The first test compares fixed names and
// descriptions; the second enters observations and then reads the result boxes. A widget without
// an interface yields a placeholder here, so the comparison fails with a readable text instead of
// a null pointer being used.
QString Name(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString("<no interface>");
}

TEST_F(WindowTest, EveryInputAndResultHasAnAccessibleName) {
    struct Expect {
        QWidget* widget;
        const char* name;
    };
    const Expect expected[] = {
        {InMain().ERCourse, "Relative motion course"},
        {InMain().ERSpeed, "Relative motion speed"},
        {InMain().ETTCourse, "True motion course"},
        {InMain().ETTSpeed, "True motion speed"},
        {InMain().ECPA, "CPA"},
        {InMain().ETCPA, "TCPA"},
        {InMain().BCRings, "Show range rings"},
        {InMain().Image1, "Radar display"},
        {InOwn().Ecog, "Course over ground, degrees"},
        {InOwn().Esog, "Speed over ground, knots"},
        {InTarget().ETime, "Time of the observation"},
        {InTarget().EAZ, "Azimuth, degrees"},
        {InTarget().EDs, "Distance, nautical miles"},
        {InTarget().LData, "Observations"},
    };
    // The object name tells which widget failed, since the name under test may be empty or wrong.
    for (const Expect& e : expected) {
        EXPECT_EQ(Name(e.widget).toStdString(), e.name) << e.widget->objectName().toStdString();
    }
    // A drop-down list reads out its choice as its name; its own name stands beside it.
    for (QComboBox* list : {InMain().CRange, InMain().CRings}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Value), list->currentText());
    }
    // Read from the widget's own property, because the interface would give the current choice as
    // the name.
    EXPECT_EQ(InMain().CRange->accessibleName(), "Range");
    EXPECT_EQ(InMain().CRings->accessibleName(), "Ring interval");
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(InMain().Image1);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->text(QAccessible::Description).contains("own ship at the centre"));
}

TEST_F(WindowTest, ResultBoxesCanBeReachedAndRead) {
    ShowMainAt(800, 480);
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    AddObservation("10:06", "35", "4");
    // The two observations, six minutes apart, give the target a motion; they are accepted before
    // the results are read.
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    for (QLineEdit* box : {InMain().ECPA, InMain().ETCPA}) {
        // A box with NoFocus could not be reached by the keyboard. Read-only keeps the figures
        // from being typed over, while they can still be read as a value.
        EXPECT_NE(box->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->state().readOnly);
        EXPECT_EQ(iface->text(QAccessible::Value), box->text());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(InMain().ECPA)->text(QAccessible::Value), "01.5 M");
}

}  // namespace
}  // namespace orvik
