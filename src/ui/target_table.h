// The target table of the main window: one row per target with its letter in its colour, its
// CPA and its TCPA, read straight from each target's solution record, and the optional
// columns of its plot figures, chosen with a right click on the header. A dangerous target's
// row is red. While a trial manoeuvre is shown, a last column marked "Trial" holds each
// target's CPA under the trial.
#pragma once

#include <QAbstractTableModel>
#include <QMenu>
#include <array>
#include <functional>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/plot_figures.h"
#include "solution/plot_snapshot.h"
#include "solution/trial_table.h"

class QTableView;

namespace orvik {

class TargetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        LetterColumn,
        CpaColumn,
        TcpaColumn,
        // The optional columns, hidden at the start.
        CpaBearingColumn,
        CpaTimeColumn,
        BcrColumn,
        BctColumn,
        AspectColumn,
        SinceLastColumn,
        SituationColumn,  // the situation under the Rules, as advice
        ManoeuvreColumn,  // "altering" when the target is seen altering
        // Shown only while a trial manoeuvre is.
        TrialColumn,
        ColumnCount
    };
    // True for the row of a dangerous target.
    static constexpr int DangerRole = Qt::UserRole + 1;
    static constexpr int PaletteRole = Qt::UserRole + 2;  // the palette the rows are shown in

    // The table shows the snapshot of the last solve; clock gives the time of day (a fraction
    // of a day) that it ages the observations to.
    TargetTableModel(const PlotState& state, const PlotSnapshot& snapshot, const LocaleFacts& locale,
                     std::function<double()> clock, QObject* parent);

    // Reads the targets again after they or their solutions changed.
    void Refresh();
    const LocaleFacts& Locale() const { return locale_; }
    // The trial's rows, one per target, or none when no trial is shown.
    void SetTrialRows(std::vector<TrialRow> rows) { trialRows_ = std::move(rows); }
    // Ages the last observations to the clock's time, the figures as they were: the time since
    // the last observation grows between redraws. A timer calls it every AgeingMs.
    void Age();
    static constexpr int AgeingMs = 15000;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString FigureText(int row, int column) const;
    void AgeFigures();
    QVariant TrialData(int row, int role) const;

    // The snapshot's figures of the target in this row, or none while the table shows more
    // targets than the last solve (a target added and not yet drawn).
    const TargetSnapshot* Solved(int row) const;

    const PlotState& state_;
    const PlotSnapshot& snapshot_;
    const LocaleFacts& locale_;
    std::function<double()> clock_;
    std::vector<PlotFigures> figures_;  // of each target, as at the last Refresh, aged by Age
    std::vector<TrialRow> trialRows_;
};

// The menu of the table's header: a check per optional column (BCR and BCT go together).
class TargetColumnMenu : public QMenu {
    Q_OBJECT

public:
    // Hides the optional columns, and opens at a right click on the table's header.
    explicit TargetColumnMenu(QTableView* table);
    // Puts the same choices into another menu, named as the columns' headings (View > Columns).
    void AddTwinsTo(QMenu* menu);

    QAction* CpaBearing1;
    QAction* CpaTime1;
    QAction* BowCrossing1;
    QAction* Aspect1;
    QAction* SinceLast1;
    QAction* Situation1;

private:
    QTableView* table_;
};

inline constexpr int TargetRowHeight = 17;

// Sets a table up to show the targets' model: a row per target, chosen whole, read from and
// never edited, a dangerous row in the alarm's colours.
void SetUpTargetTable(QTableView* table, TargetTableModel* model);
// Sizes a table that shows every column: each as wide as its texts, headings included.
void SizeAllTargetColumns(QTableView* table);
// The width a table needs to show the texts of its shown columns whole, frame included.
int AllTargetColumnsWidth(const QTableView* table);

// Sizes the columns: the letter and the CPA narrow, the TCPA the rest of the width while the
// table shows nothing more, each optional column as wide as its texts, scrolling sideways
// when they do not fit.
void SizeTargetColumns(QTableView* table);

}  // namespace orvik
