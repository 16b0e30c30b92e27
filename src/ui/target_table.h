// The target table of the main window: one row per target with its letter in its colour, its
// CPA and its TCPA, read straight from each target's solution record.
#pragma once

#include <QAbstractTableModel>

#include "model/plot_state.h"

namespace orvik {

class TargetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { LetterColumn, CpaColumn, TcpaColumn, ColumnCount };

    TargetTableModel(const PlotState& state, QObject* parent);

    // Reads the targets again after they or their solutions changed.
    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const PlotState& state_;
};

}  // namespace orvik
