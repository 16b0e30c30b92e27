// A fixture that opens Orvik's windows as start-up does, with the messages captured instead
// of shown in modal boxes, and helpers that type and click as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "dialog_controls.h"
#include "main_controls.h"
#include "platform/messages.h"
#include "ui/about_box.h"
#include "ui/app_windows.h"
#include "ui/main_form.h"
#include "ui/own_dialog.h"
#include "ui/radar_view.h"
#include "app/qt_locale.h"
#include "ui/target_dialog.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& s : list) {
        PrintTo(s, os);
        *os << ' ';
    }
    *os << '}';
}

namespace orvik {

inline void PrintTo(const ResultTexts& t, std::ostream* os) {
    *os << "{" << t.ERCourse << " | " << t.ERSpeed << " | " << t.ETTCourse << " | " << t.ETTSpeed << " | "
        << t.ECPA << " | " << t.ETCPA << "}";
}

}  // namespace orvik

namespace orvik::test {

class RecordingMessages : public Messages {
public:
    std::vector<std::string> Shown;
    std::vector<std::string> Errors;
    void ShowMessage(const std::string& text) override { Shown.push_back(text); }
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    std::vector<std::string> Questions;
    bool Answer = true;  // what the user answers to the next question
    bool Confirm(const std::string& text) override {
        Questions.push_back(text);
        return Answer;
    }
    std::vector<std::string> SaveOffers;
    SaveChoice SaveAnswer = SaveChoice::Discard;  // what the user answers to the next offer to save
    SaveChoice AskToSave(const std::string& text) override {
        SaveOffers.push_back(text);
        return SaveAnswer;
    }
};

class WindowTest : public testing::Test {
protected:
    explicit WindowTest(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
        windows.CreateMain(messages, FactsFromLocale(locale));
        Main().ExitProgram = [this](int code) { exitCode = code; };
    }

    TMainF& Main() { return *windows.MainF; }
    TFOwn& Own() { return *windows.FOwn; }
    TFTarget& Target() { return *windows.FTarget; }
    test::OwnControls InOwn() { return test::ControlsOf(Own()); }
    test::MainControls InMain() { return test::ControlsOf(Main()); }
    test::TargetControls InTarget() { return test::ControlsOf(Target()); }
    const PlotState& State() { return Main().State(); }
    // The targets' solution records of the document's last solve, and one of them.
    const Solutions& Records() { return Main().Document().Snapshot().Records; }
    const Solution& Record(std::size_t index) { return RecordAt(Records(), index); }
    const Solution& CurrentRecord() { return Record(static_cast<std::size_t>(State().CurrentIndex)); }

    // Shows the main window at an outer size, as the user would leave it.
    void ShowMainAt(int outerWidth, int outerHeight) {
        Main().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Main()));
        const QSize frame = Main().frameGeometry().size() - Main().size();
        Main().resize(outerWidth - frame.width(), outerHeight - frame.height());
        QApplication::processEvents();
    }

    // Types into an edit box as a user would, replacing its text.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar ch : text) {
            if (ch.unicode() < 128) {
                QTest::keyClick(edit, ch.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
    }

    void AddObservation(const QString& time, const QString& azimuth, const QString& distance) {
        Type(InTarget().ETime, time);
        Type(InTarget().EAZ, azimuth);
        Type(InTarget().EDs, distance);
        QTest::mouseClick(InTarget().BAdd, Qt::LeftButton);
    }

    // The six result boxes' texts, in the panel's order.
    QStringList BoxTexts() {
        QStringList texts;
        for (QLineEdit* box : {InMain().ERCourse, InMain().ERSpeed, InMain().ETTCourse, InMain().ETTSpeed,
                               InMain().ECPA, InMain().ETCPA}) {
            texts << box->text();
        }
        return texts;
    }

    // Own ship 000 at 10 knots; A closes from dead ahead (000 at aFirstNm at 11:54, at aSecondNm
    // at 12:00), B crosses ahead from the port bow (11:54 315 1.414 M, 12:00 000 1 M) and is
    // current.
    void EnterTwoTargets(const QString& aFirstNm = "10", const QString& aSecondNm = "8") {
        Own().ShowDialog();
        Type(InOwn().Ecog, "0");
        Type(InOwn().Esog, "10");
        QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
        Main().BTargetClick();
        AddObservation("11:54", "0", aFirstNm);
        AddObservation("12:00", "0", aSecondNm);
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
        QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
        AddObservation("11:54", "315", "1.414");
        AddObservation("12:00", "0", "1");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }

    QStringList ListLines() {
        QStringList lines;
        for (int i = 0; i < InTarget().LData->count(); ++i) {
            lines << InTarget().LData->item(i)->text();
        }
        return lines;
    }

    // The radar picture as the main window paints it, in device pixels.
    QImage Picture() { return InMain().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The widgets that take the keyboard focus follow one another in this order.
    static void ExpectFocusOrder(std::initializer_list<const QWidget*> order) {
        const std::vector<const QWidget*> widgets(order);
        for (std::size_t i = 0; i + 1 < widgets.size(); ++i) {
            const QWidget* next = widgets[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus) {
                next = next->nextInFocusChain();
            }
            EXPECT_EQ(next, widgets[i + 1]) << widgets[i]->objectName().toStdString();
        }
    }

    RecordingMessages messages;
    AppWindows windows;
    int exitCode = -1;
};

// The style draws a focus frame round the focused control only where its window shows where
// the keyboard is; otherwise the focus is invisible.
inline bool ShowsFocus(QWidget* widget) {
    QStyleOption option;
    option.initFrom(widget);
    return widget->hasFocus() && (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

// A style that notes the features of the push buttons it draws.
class NotingStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button != nullptr && element == CE_PushButton) {
            Features = button->features;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QStyleOptionButton::ButtonFeatures Features;
};

// Whether a push button without the focus is drawn as a default button: the style is asked
// for one, and it looks other than a plain button of the same text and picture.
inline testing::AssertionResult DrawnAsDefault(QPushButton* button) {
    if (button->hasFocus()) {
        return testing::AssertionFailure() << "has the focus";
    }
    NotingStyle style;
    button->setStyle(&style);
    const QImage drawn = button->grab().toImage();
    button->setStyle(nullptr);
    QPushButton plain(button->icon(), button->text(), button->parentWidget());
    plain.setAutoDefault(false);
    plain.setGeometry(button->geometry());
    plain.show();
    if (!(style.Features & QStyleOptionButton::DefaultButton)) {
        return testing::AssertionFailure() << "drawn as a plain button";
    }
    if (plain.grab().toImage() == drawn) {
        return testing::AssertionFailure() << "looks like a plain button";
    }
    return testing::AssertionSuccess();
}

}  // namespace orvik::test
