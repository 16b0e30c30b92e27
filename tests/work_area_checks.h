// Checks of the work area shared by the offscreen window tests and the real-window check: where
// a panel stands in the main window, and whether a table shows every text whole.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDockWidget>
#include <QHeaderView>
#include <QTableView>

#include "main_controls.h"
#include "ui/main_form.h"
#include "ui/work_area.h"

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace orvik::test {

// A part's place in the main window.
inline QRect OnScreen(TMainF& main, const QWidget* widget) {
    return QRect(widget->mapTo(&main, QPoint(0, 0)), widget->size());
}

// A panel that stands in the band: docked, shown, right of the picture and left of the side
// panel, within the window's client area.
inline testing::AssertionResult InBand(TMainF& main, const QDockWidget* panel) {
    if (!panel->isVisible() || panel->isFloating()) {
        return testing::AssertionFailure() << "not shown docked";
    }
    const MainControls controls = ControlsOf(main);
    const QRect place = OnScreen(main, panel);
    const QRect picture = OnScreen(main, controls.Image1);
    const QRect side = OnScreen(main, controls.GEdit);
    const QRect client = OnScreen(main, main.centralWidget());
    if (place.left() <= picture.right() || place.right() >= side.left() || place.top() < client.top() ||
        place.bottom() > client.bottom()) {
        return testing::AssertionFailure()
               << "stands at " << testing::PrintToString(place) << " outside the band between "
               << testing::PrintToString(picture) << " and " << testing::PrintToString(side);
    }
    return testing::AssertionSuccess();
}

// Every shown cell is at least as wide as its text, headings included: nothing is elided.
inline testing::AssertionResult NothingCut(QTableView* table) {
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (table->isColumnHidden(column)) {
            continue;
        }
        const int width = table->columnWidth(column);
        const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
        if (width < table->horizontalHeader()->sectionSizeHint(column)) {
            return testing::AssertionFailure() << "heading " << heading.toStdString() << " cut";
        }
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, column);
            // The text and the cell's margins of the style, as the table itself asks.
            if (width < static_cast<QAbstractItemView*>(table)->sizeHintForIndex(index).width()) {
                return testing::AssertionFailure() << "\"" << index.data().toString().toStdString()
                                                   << "\" under " << heading.toStdString() << " cut";
            }
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace orvik::test
