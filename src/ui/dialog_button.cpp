#include "ui/dialog_button.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace orvik {

namespace {

// From the button's edge to its focus frame, clear of the outline.
constexpr int FocusInset = 3;

}  // namespace

DialogButton::DialogButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent) {
    // Enter in a box of the dialog is not this button's to take.
    setAutoDefault(false);
}

void DialogButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    option->features |= QStyleOptionButton::DefaultButton;
}

void DialogButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // The style draws the frame only where the window shows the keyboard's place.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

QPushButton* MakeDialogButton(QWidget* parent, const char* name, const QIcon& icon, const QString& text,
                              QRect geometry) {
    auto* button = new DialogButton(icon, text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

}  // namespace orvik
