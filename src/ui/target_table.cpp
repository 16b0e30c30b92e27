#include "ui/target_table.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "display/target_colors.h"

namespace orvik {

TargetTableModel::TargetTableModel(const PlotState& state, QObject* parent)
    : QAbstractTableModel(parent), state_(state) {}

void TargetTableModel::Refresh() {
    beginResetModel();
    endResetModel();
}

int TargetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(state_.Targets.size());
}

int TargetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TargetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Target& target = state_.Targets[static_cast<std::size_t>(index.row())];
    const ResultTexts& boxes = target.Result.Boxes;
    if (index.column() == TrialColumn) {
        return TrialData(index.row(), role);
    }
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case LetterColumn:
                    return QString(QChar::fromLatin1(target.Letter));
                case CpaColumn:
                    return QString::fromStdString(boxes.ECPA);
                case TcpaColumn:
                    return QString::fromStdString(boxes.ETCPA);
                default:
                    return {};
            }
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QStringLiteral("Target %1: CPA %2, TCPA %3")
                .arg(QChar::fromLatin1(target.Letter))
                .arg(boxes.ECPA.empty() ? QStringLiteral("none") : QString::fromStdString(boxes.ECPA))
                .arg(boxes.ETCPA.empty() ? QStringLiteral("none") : QString::fromStdString(boxes.ETCPA));
        case Qt::ForegroundRole:
            if (index.column() == LetterColumn) {
                const Color hue = TargetHue(target.Letter);
                return QBrush(QColor(hue.R, hue.G, hue.B));
            }
            return {};
        case Qt::FontRole:
            if (index.column() == LetterColumn) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant TargetTableModel::TrialData(int row, int role) const {
    if (static_cast<std::size_t>(row) >= trialRows_.size()) {
        return {};
    }
    const TrialRow& trial = trialRows_[static_cast<std::size_t>(row)];
    switch (role) {
        case Qt::DisplayRole:
            return trial.CpaBearing.empty() ? QStringLiteral("-") : QString::fromStdString(trial.Cpa);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QStringLiteral("Trial, target %1: CPA %2 %3, TCPA %4 %5, %6")
                .arg(QChar::fromLatin1(trial.Letter), QString::fromStdString(trial.Cpa),
                     QString::fromStdString(trial.CpaBearing), QString::fromStdString(trial.Tcpa),
                     QString::fromStdString(trial.TcpaClock), QString::fromStdString(trial.State));
        case Qt::ForegroundRole:
            return trial.Dangerous ? QBrush(Qt::red) : QVariant();
        case Qt::FontRole: {
            // Trial figures stand in italics, apart from the real ones.
            QFont italic;
            italic.setItalic(true);
            italic.setBold(trial.Dangerous);
            return italic;
        }
        default:
            return {};
    }
}

QVariant TargetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case LetterColumn:
            return QString();
        case CpaColumn:
            return QStringLiteral("CPA");
        case TcpaColumn:
            return QStringLiteral("TCPA");
        case TrialColumn:
            return QStringLiteral("Trial");
        default:
            return {};
    }
}

}  // namespace orvik
