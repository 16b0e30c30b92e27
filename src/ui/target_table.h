// The target table of the main window: one row per target with its letter in its colour, its
// CPA and its TCPA, read straight from each target's solution record; while a trial manoeuvre
// is shown, a last column marked "Trial" with each target's CPA under the trial.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "model/plot_state.h"
#include "solution/trial_table.h"

namespace orvik {

class TargetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { LetterColumn, CpaColumn, TcpaColumn, TrialColumn, ColumnCount };

    TargetTableModel(const PlotState& state, QObject* parent);

    // Reads the targets again after they or their solutions changed.
    void Refresh();
    // The trial's rows, one per target, or none when no trial is shown.
    void SetTrialRows(std::vector<TrialRow> rows) { trialRows_ = std::move(rows); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant TrialData(int row, int role) const;

    const PlotState& state_;
    std::vector<TrialRow> trialRows_;
};

}  // namespace orvik
