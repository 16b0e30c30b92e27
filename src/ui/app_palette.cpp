#include "ui/app_palette.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QSettings>
#include <memory>
#include <optional>
#include <string>

#include "display/picture_palette.h"
#include "render/qt_canvas.h"
#include "app/user_settings.h"

namespace orvik {

namespace {

const QString PaletteKey = QStringLiteral("View/Palette");

// The palette the application had before any other was applied: Day gives it back unchanged.
const QPalette& DayPalette() {
    static const QPalette day = QApplication::palette();
    return day;
}

// The window colours of a dark palette: the face's colours for the boxes and lists, a
// little lighter for the window and the buttons, the picture's text colour for all text.
QPalette DarkPalette(const PicturePalette& picture, QColor window, QColor button, QColor highlight,
                     QColor disabledText) {
    const QColor text = ToQColor(picture.Text);
    QPalette palette(button, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, ToQColor(picture.Face));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, text);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, ToQColor(picture.OwnVector));
    palette.setColor(QPalette::Light, button.lighter(130));
    palette.setColor(QPalette::Midlight, button.lighter(115));
    palette.setColor(QPalette::Mid, button.darker(130));
    palette.setColor(QPalette::Dark, button.darker(160));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    return palette;
}

}  // namespace

QPalette WindowPalette(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::Dusk:
            return DarkPalette(PaletteOf(kind), QColor(44, 48, 56), QColor(58, 64, 74), QColor(70, 92, 130),
                               QColor(120, 124, 130));
        case PaletteKind::Night:
            return DarkPalette(PaletteOf(kind), QColor(14, 14, 16), QColor(26, 26, 28), QColor(60, 34, 30),
                               QColor(60, 58, 54));
        case PaletteKind::Day:
            break;
    }
    return DayPalette();
}

void ApplyWindowPalette(PaletteKind kind) {
    DayPalette();
    QApplication::setPalette(WindowPalette(kind));
    // Qt passes a new application palette on to the windows only while its event loop runs;
    // before (at start-up, in tests) every widget is told here, so all follow at once either way.
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        QEvent change(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(widget, &change);
    }
}

PaletteKind RememberedPalette() {
    const QString name = UserSettings()->value(PaletteKey).toString();
    return PaletteFromName(name.toStdString()).value_or(PaletteKind::Day);
}

void RememberPalette(PaletteKind kind) {
    UserSettings()->setValue(
        PaletteKey,
        QString::fromLatin1(PaletteName(kind).data(), static_cast<qsizetype>(PaletteName(kind).size())));
}

AlarmColours AlarmColoursOf(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::Dusk:
            return {{170, 0, 0},   {240, 170, 160}, {80, 20, 20},   {240, 150, 140},
                    {110, 30, 30}, {170, 0, 0},     {240, 170, 160}};
        case PaletteKind::Night:
            return {{150, 0, 0},  {255, 70, 50}, {60, 12, 12}, {220, 60, 50},
                    {90, 16, 16}, {150, 0, 0},   {255, 70, 50}};
        case PaletteKind::Day:
            break;
    }
    return {{200, 0, 0}, Qt::white, {255, 220, 220}, {160, 0, 0}, {255, 170, 170}, {190, 0, 0}, Qt::white};
}

}  // namespace orvik
