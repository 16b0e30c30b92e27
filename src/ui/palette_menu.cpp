/*
 * Offers the palettes as mutually exclusive ticked actions, each emitting PaletteChosen with its
 * own kind when picked.
 */
#include "ui/palette_menu.h"

#include <QAction>
#include <QActionGroup>

namespace orvik {

TPaletteMenu::TPaletteMenu(QWidget* parent) : QMenu(QStringLiteral("Palette"), parent) {
    setObjectName(QStringLiteral("Palette1"));
    // An action group is exclusive by default: ticking one action clears the others, and picking
    // the ticked one again leaves it ticked.
    auto* group = new QActionGroup(this);
    const auto add = [this, group](const char* name, const QString& text, PaletteKind kind) {
        QAction* action = addAction(text, this, [this, kind] { emit PaletteChosen(kind); });
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        return action;
    };
    PaletteDay1 = add("PaletteDay1", QStringLiteral("Day"), PaletteKind::Day);
    PaletteDusk1 = add("PaletteDusk1", QStringLiteral("Dusk"), PaletteKind::Dusk);
    PaletteNight1 = add("PaletteNight1", QStringLiteral("Night"), PaletteKind::Night);
    ShowPalette(PaletteKind::Day);
}

// setChecked raises toggled but not triggered, so ticking from here does not emit PaletteChosen
// and cannot come back as a choice.
void TPaletteMenu::ShowPalette(PaletteKind kind) {
    PaletteDay1->setChecked(kind == PaletteKind::Day);
    PaletteDusk1->setChecked(kind == PaletteKind::Dusk);
    PaletteNight1->setChecked(kind == PaletteKind::Night);
}

}  // namespace orvik
