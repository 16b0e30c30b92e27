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
                const Color hue = TargetHue(target.Letter, state_.Palette);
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
        default:
            return {};
    }
}

}  // namespace orvik
