/*
 * Makes labels and edit boxes owned by the parent they are given, and adds two behaviours to
 * boxes: growing with their text, and taking the user back after a refused entry. WidenToText
 * measures the layout at the moment it is called, so the box and its unit label must already stand
 * in their places.
 */
#include "ui/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace orvik {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& accessibleName, QRect geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setAccessibleName(accessibleName);
    return edit;
}

void WidenToText(QLineEdit* box, QLabel* unit) {
    const int designWidth = box->width();
    const int unitGap = unit->x() - box->geometry().right();
    QObject::connect(
        box, &QLineEdit::textChanged, box, [box, unit, designWidth, unitGap](const QString& text) {
            QStyleOptionFrame frame;
            frame.initFrom(box);
            const int frameWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
            // The box's own margin of two pixels each side, the frame, and the cursor's pixel
            // after the text: a box narrower than this scrolls its text.
            const QMargins margins = box->textMargins();
            const int needed = box->fontMetrics().horizontalAdvance(text) + 1 + 2 * 2 + 2 * frameWidth +
                               margins.left() + margins.right();
            // A box at 60, 40 wide, ends at 99; with its unit at 103 the gap is 4. Text needing 52
            // moves the end to 111 and the unit to 115, and shorter text brings both back.
            box->resize(std::max(designWidth, needed), box->height());
            unit->move(box->geometry().right() + unitGap, unit->y());
        });
}

void SendBackTo(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
}

}  // namespace orvik
