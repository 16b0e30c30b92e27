// Small makers of the controls that every window places at fixed positions.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace orvik {

// A label with its top-left corner at (left, top), sized to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top);

// A single-line edit box with a name that a screen reader speaks.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& accessibleName, QRect geometry);

// Sends the user back to a box whose entry was refused: the focus in it, its text selected,
// ready to be typed over.
void SendBackTo(QLineEdit* box);

// Keeps a box as wide as its text, never narrower than it was made: a figure from the network
// ("123.4") shows whole rather than scrolled to "23.4". The unit label beside it keeps its
// distance.
void WidenToText(QLineEdit* box, QLabel* unit);

}  // namespace orvik
