/*
 * Supplies the target table's cells, colours and headings from the plot and its solved snapshot,
 * and hides and sizes its columns. Refresh copies each target's figures and resets the model;
 * between resets a timer renews their ages. data() answers the view from those figures, the
 * snapshot's box texts and the trial rows, with Solved() checking that a snapshot row belongs to
 * the same target. A table is given its model first and its column menu second, and
 * SizeTargetColumns has to run again when texts or visible columns change.
 */
#include "ui/target_table.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "display/picture_palette.h"
#include "display/target_colors.h"
#include "solution/danger.h"
#include "solution/target_manoeuvre.h"
#include "ui/app_palette.h"
#include "render/qt_canvas.h"

namespace orvik {

namespace {

// A closing target's row stands on the palette's amber, in black.
const QColor ClosingInk(0, 0, 0);

// Amber, as a radar marks a target manoeuvre: bright by day, dimmed at night.
QColor AlteringGround(PaletteKind palette) {
    return palette == PaletteKind::Night ? QColor(110, 72, 0) : QColor(255, 191, 0);
}

struct OptionalColumn {
    int Column;
    const char* Header;
    const char* Tip;
};

// headerData, TargetColumnMenu and SizeTargetColumns all walk this list, so a row added here gets
// its heading, starts hidden and is sized to its contents. It still needs a case in FigureText for
// its text and a choice in the menu before it can be shown. ManoeuvreColumn is not in the list;
// headerData and the menu treat it separately.
constexpr OptionalColumn OptionalColumns[] = {
    {TargetTableModel::CpaBearingColumn, "CPA brg", "True bearing of the CPA from the own ship"},
    {TargetTableModel::CpaTimeColumn, "CPA time", "Clock time of the CPA"},
    {TargetTableModel::BcrColumn, "BCR", "Bow crossing range: where the target crosses the own course line"},
    {TargetTableModel::BctColumn, "BCT", "Bow crossing time"},
    {TargetTableModel::AspectColumn, "Aspect", "The own ship's relative bearing seen from the target"},
    {TargetTableModel::SinceLastColumn, "Since obs.", "Time since the last observation"},
    {TargetTableModel::SituationColumn, "Situation",
     "The situation under the Rules (advice): the officer decides"},
};

const OptionalColumn* OptionalColumnOf(int column) {
    for (const OptionalColumn& c : OptionalColumns) {
        if (c.Column == column) {
            return &c;
        }
    }
    return nullptr;
}

// Draws the selected row of a dangerous target in dark red rather than the usual highlight.
class DangerRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the highlight colours change here, so a dangerous row that isn't selected gets its
    // colour from the model's BackgroundRole instead. The trial cell gives no DangerRole and keeps
    // the usual highlight.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(TargetTableModel::DangerRole).toBool()) {
            const AlarmColours colours =
                AlarmColoursOf(index.data(TargetTableModel::PaletteRole).value<PaletteKind>());
            option->palette.setColor(QPalette::Highlight, colours.RowHighlight);
            option->palette.setColor(QPalette::HighlightedText, colours.RowHighlightText);
        }
    }
};

}  // namespace

TargetTableModel::TargetTableModel(const PlotState& state, const PlotSnapshot& snapshot,
                                   const LocaleFacts& locale, std::function<double()> clock, QObject* parent)
    : QAbstractTableModel(parent),
      state_(state),
      snapshot_(snapshot),
      locale_(locale),
      clock_(std::move(clock)) {
    auto* ageing = new QTimer(this);
    connect(ageing, &QTimer::timeout, this, &TargetTableModel::Age);
    ageing->start(AgeingMs);
}

// Call this after the plot or its snapshot changes. The figures are rebuilt and aged between the
// begin and the end of the reset, so no view reads them half filled. A reset also drops the view's
// selection and current row, which the caller has to set again.
void TargetTableModel::Refresh() {
    beginResetModel();
    figures_.clear();
    for (const TargetSnapshot& solved : snapshot_.Targets) {
        figures_.push_back(solved.Figures);
    }
    AgeFigures();
    endResetModel();
}

void TargetTableModel::AgeFigures() {
    const double now = clock_();
    for (PlotFigures& f : figures_) {
        // Inside the class the plain name means the member function; the namespace is needed to
        // reach the function that ages one target's figures.
        orvik::AgeFigures(f, now, locale_);
    }
}

// Announces only the age column as changed instead of resetting the model, so a tick of the timer
// leaves the selection and the scroll position alone. With no figures there is nothing to age.
void TargetTableModel::Age() {
    if (figures_.empty()) {
        return;
    }
    AgeFigures();
    emit dataChanged(index(0, SinceLastColumn), index(rowCount() - 1, SinceLastColumn));
}

// The snapshot can be older than the plot, so an index in range isn't enough: the letters must
// agree too. If the snapshot holds A, B, C and B has been removed from the plot, row 1 is B in one
// and C in the other, and the result is null. The row must exist in state_.Targets, which data()
// checks first.
const TargetSnapshot* TargetTableModel::Solved(int row) const {
    if (row < 0 || row >= static_cast<int>(snapshot_.Targets.size()) ||
        row >= static_cast<int>(snapshot_.Records.size()) ||
        snapshot_.Targets[static_cast<std::size_t>(row)].Letter !=
            state_.Targets[static_cast<std::size_t>(row)].Letter) {
        return nullptr;
    }
    return &snapshot_.Targets[static_cast<std::size_t>(row)];
}

int TargetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(state_.Targets.size());
}

int TargetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Gives the text of the optional and manoeuvre columns, and a blank for the others. A target added
// since the last Refresh has no figures yet and is blank too.
QString TargetTableModel::FigureText(int row, int column) const {
    if (row >= static_cast<int>(figures_.size())) {
        return {};
    }
    const PlotFigures& f = figures_[static_cast<std::size_t>(row)];
    // A practice problem's figures stay hidden; the age of the last observation is no answer.
    if (state_.SolutionHidden && column != SinceLastColumn) {
        return {};
    }
    switch (column) {
        case CpaBearingColumn:
            return QString::fromStdString(f.CpaBearing.Text);
        case CpaTimeColumn:
            return QString::fromStdString(f.CpaTime.Text);
        case BcrColumn:
            return QString::fromStdString(f.Bow.RangeText);
        case BctColumn:
            return QString::fromStdString(f.Bow.TimeText);
        case AspectColumn:
            return QString::fromStdString(f.TargetAspect.Text);
        case SinceLastColumn:
            return QString::fromStdString(f.SinceLast.Text);
        case SituationColumn:
            // A word in the narrow column; the whole situation and its Rule in the tooltip.
            return QString::fromStdString(f.SituationWord);
        case ManoeuvreColumn: {
            const TargetSnapshot* solved = Solved(row);
            return solved != nullptr && solved->Manoeuvre.Verdict == ManoeuvreVerdict::Altering
                       ? QString::fromStdString(ManoeuvreText(solved->Manoeuvre.Verdict))
                       : QString();
        }
        default:
            return {};
    }
}

// The trial column is answered apart, before the snapshot is consulted. In the other columns a row
// without a matching snapshot gets blank CPA and TCPA texts and counts as having no solution, so
// it is neither dangerous nor closing.
QVariant TargetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Target& target = state_.Targets[static_cast<std::size_t>(index.row())];
    if (index.column() == TrialColumn) {
        return TrialData(index.row(), role);
    }
    const TargetSnapshot* solved = Solved(index.row());
    // Static, because boxes is a reference and needs an empty object that outlives the expression
    // choosing it.
    static const ResultTexts NoTexts;
    const ResultTexts& boxes = state_.SolutionHidden || solved == nullptr
                                   ? NoTexts
                                   : snapshot_.Records[static_cast<std::size_t>(index.row())].Boxes;
    const DangerState danger = solved != nullptr ? solved->Figures.Danger : DangerState::NoSolution;
    const bool dangerous = danger == DangerState::Dangerous;
    const bool closing = danger == DangerState::Closing;
    // A target seen altering says so beside its letter, in amber: its figures are those of a
    // track it may no longer keep.
    const auto altering = [&] {
        return solved != nullptr && solved->Manoeuvre.Verdict == ManoeuvreVerdict::Altering;
    };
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
                    return FigureText(index.row(), index.column());
            }
        case Qt::AccessibleTextRole:
            // A screen reader reads each figure with its column's heading; the letter's cell
            // gives the row's summary.
            if (index.column() != LetterColumn) {
                const QString text = data(index, Qt::DisplayRole).toString();
                return headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() +
                       QStringLiteral(": ") + (text.isEmpty() ? QStringLiteral("none") : text);
            }
            [[fallthrough]];
        case Qt::ToolTipRole:
            // The role is tested again because the letter cell's accessible text falls through to
            // here. A situation cell that shows text proves the row has figures, so the index into
            // figures_ is in range.
            if (role == Qt::ToolTipRole && index.column() == SituationColumn &&
                !data(index, Qt::DisplayRole).toString().isEmpty()) {
                return QString::fromStdString(figures_[static_cast<std::size_t>(index.row())].Situation) +
                       QStringLiteral(" (advice)");
            }
            return QStringLiteral("Target %1: CPA %2, TCPA %3%4%5")
                .arg(QChar::fromLatin1(target.Letter))
                .arg(boxes.ECPA.empty() ? QStringLiteral("none") : QString::fromStdString(boxes.ECPA))
                .arg(boxes.ETCPA.empty() ? QStringLiteral("none") : QString::fromStdString(boxes.ETCPA))
                .arg(dangerous ? QStringLiteral(", DANGER")
                     : closing ? QStringLiteral(", closing")
                               : QString())
                .arg(altering() ? QStringLiteral(", altering") : QString());
        case Qt::ForegroundRole:
            if (closing) {
                return QBrush(ClosingInk);
            }
            if (index.column() == LetterColumn) {
                const Color hue = TargetHue(target.Letter, state_.Palette);
                return QBrush(QColor(hue.R, hue.G, hue.B));
            }
            return {};
        case Qt::BackgroundRole:
            // Danger comes first, then altering, then closing. A dangerous target that is altering
            // keeps the alarm ground even in its letter cell; a closing one that is altering shows
            // the altering amber in the letter and manoeuvre cells and the closing colour in the
            // rest of its real figures.
            if ((index.column() == LetterColumn || index.column() == ManoeuvreColumn) && !dangerous &&
                altering()) {
                return QBrush(AlteringGround(state_.Palette));
            }
            if (closing) {
                return QBrush(ToQColor(PaletteOf(state_.Palette).Closing));
            }
            return dangerous ? QVariant(QBrush(AlarmColoursOf(state_.Palette).RowGround)) : QVariant();
        case DangerRole:
            return dangerous;
        case PaletteRole:
            return QVariant::fromValue(state_.Palette);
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

// With no trial the rows are empty, so the bounds test blanks the column; a hidden solution blanks
// it as well. Roles not listed here, such as DangerRole, get an empty value.
QVariant TargetTableModel::TrialData(int row, int role) const {
    if (state_.SolutionHidden || static_cast<std::size_t>(row) >= trialRows_.size()) {
        return {};
    }
    const TrialRow& trial = trialRows_[static_cast<std::size_t>(row)];
    switch (role) {
        case Qt::DisplayRole:
            // The dash depends on the bearing, not on the CPA text: a trial without a CPA bearing
            // shows "-" whatever its CPA says, while the tooltip still gives that text.
            return trial.CpaBearing.empty() ? QStringLiteral("-") : QString::fromStdString(trial.Cpa);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QStringLiteral("Trial, target %1: CPA %2 %3, TCPA %4 %5, %6")
                .arg(QChar::fromLatin1(trial.Letter), QString::fromStdString(trial.Cpa),
                     QString::fromStdString(trial.CpaBearing), QString::fromStdString(trial.Tcpa),
                     QString::fromStdString(trial.TcpaClock), QString::fromStdString(trial.State));
        case Qt::ForegroundRole:
            return trial.Dangerous ? QBrush(Qt::red) : trial.Closing ? QBrush(ClosingInk) : QVariant();
        case Qt::BackgroundRole:
            return trial.Closing ? QVariant(QBrush(ToQColor(PaletteOf(state_.Palette).Closing))) : QVariant();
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

// The vertical header and other roles keep Qt's defaults. The optional columns answer first, from
// their list; of the rest, only the manoeuvre column has a tooltip.
QVariant TargetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (const OptionalColumn* optional = OptionalColumnOf(section)) {
        return QString::fromLatin1(role == Qt::DisplayRole ? optional->Header : optional->Tip);
    }
    if (section == ManoeuvreColumn) {
        return role == Qt::DisplayRole
                   ? QStringLiteral("Manoeuvre")
                   : QStringLiteral(
                         "Altering: the last two observations lie off the track of the earlier ones");
    }
    if (role == Qt::ToolTipRole) {
        return {};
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

// The table must have its model by now, as Qt ignores a request to hide a column the header
// doesn't have yet. The choices begin unchecked, in step with the columns hidden here; from then
// on a choice's toggled signal shows or hides its columns.
TargetColumnMenu::TargetColumnMenu(QTableView* table) : QMenu(table), table_(table) {
    setObjectName(QStringLiteral("TargetColumnMenu"));
    setTitle(QStringLiteral("Columns"));
    QHeaderView* header = table->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    for (const OptionalColumn& c : OptionalColumns) {
        header->setSectionHidden(c.Column, true);
    }
    // The side panel's table marks an altering target by its letter's amber; the word stands
    // in the Targets panel, which has the room.
    header->setSectionHidden(TargetTableModel::ManoeuvreColumn, true);
    const auto addChoice = [this](const QString& text, const char* name, std::vector<int> columns) {
        QAction* action = addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        // The columns are captured by value because the slot runs long after addChoice has
        // returned. toggled also comes from setChecked in code, so the twins in another menu work
        // the columns through this same slot.
        connect(action, &QAction::toggled, this, [this, columns](bool shown) {
            for (int column : columns) {
                table_->horizontalHeader()->setSectionHidden(column, !shown);
            }
            SizeTargetColumns(table_);
        });
        return action;
    };
    CpaBearing1 =
        addChoice(QStringLiteral("CPA bearing"), "CpaBearing1", {TargetTableModel::CpaBearingColumn});
    CpaTime1 = addChoice(QStringLiteral("CPA time"), "CpaTime1", {TargetTableModel::CpaTimeColumn});
    BowCrossing1 = addChoice(QStringLiteral("BCR/BCT (bow crossing)"), "BowCrossing1",
                             {TargetTableModel::BcrColumn, TargetTableModel::BctColumn});
    Aspect1 = addChoice(QStringLiteral("Aspect"), "Aspect1", {TargetTableModel::AspectColumn});
    SinceLast1 = addChoice(QStringLiteral("Time since last observation"), "SinceLast1",
                           {TargetTableModel::SinceLastColumn});
    Situation1 = addChoice(QStringLiteral("Situation under the Rules (advice)"), "Situation1",
                           {TargetTableModel::SituationColumn});
    // The header reports the point in its viewport's coordinates, so the viewport has to map it to
    // the screen.
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint& at) { popup(header->viewport()->mapToGlobal(at)); });
}

void TargetColumnMenu::AddTwinsTo(QMenu* menu) {
    // The same choices under the headings' own names, each kept in step with its twin here.
    const std::pair<QAction*, const char*> twins[] = {{CpaBearing1, "CPA brg"},   {CpaTime1, "CPA time"},
                                                      {BowCrossing1, "BCR/BCT"},  {Aspect1, "Aspect"},
                                                      {SinceLast1, "Since obs."}, {Situation1, "Situation"}};
    for (const auto& [original, heading] : twins) {
        QAction* twin = menu->addAction(QString::fromLatin1(heading));
        twin->setObjectName(QStringLiteral("Columns") + original->objectName());
        twin->setCheckable(true);
        twin->setChecked(original->isChecked());
        // Linking both ways makes no endless loop, because toggled is sent only when the state
        // changes: checking the twin checks the original, which sets the twin to what it already
        // is, and there it ends. The starting state is copied before the links are made.
        connect(twin, &QAction::toggled, original, &QAction::setChecked);
        connect(original, &QAction::toggled, twin, &QAction::setChecked);
    }
}

void SetUpTargetTable(QTableView* table, TargetTableModel* model) {
    table->setModel(model);
    // A view doesn't own its delegate; having the table as parent is what gets it deleted.
    table->setItemDelegate(new DangerRowDelegate(table));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(TargetRowHeight);
    table->horizontalHeader()->setMinimumSectionSize(10);
}

int WholeTextWidth(const QTableView* table, int column) {
    // QTableView makes sizeHintForColumn protected, while its base class has it public. The call
    // is virtual, so it still runs the table's version.
    const auto* view = static_cast<const QAbstractItemView*>(table);
    return std::max(view->sizeHintForColumn(column), table->horizontalHeader()->sectionSizeHint(column));
}

// Gives every column the width of its contents and leaves spare width empty at the right.
// SizeTargetColumns sets other modes on the same header, so whichever of the two runs last
// decides.
void SizeAllTargetColumns(QTableView* table) {
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < TargetTableModel::ColumnCount; ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    header->setStretchLastSection(false);
}

// Hidden columns count for nothing, and both frame edges are added: a frame of 1 with two shown
// columns of 20 and 50 gives 72. A vertical scroll bar isn't included.
int AllTargetColumnsWidth(const QTableView* table) {
    int width = 2 * table->frameWidth();
    for (int column = 0; column < TargetTableModel::ColumnCount; ++column) {
        if (!table->isColumnHidden(column)) {
            width += WholeTextWidth(table, column);
        }
    }
    return width;
}

// Fits the columns into a narrow table. With no extra column shown, TCPA stretches over what the
// letter and CPA leave. Once an optional or trial column is shown, or the TCPA text would be cut,
// TCPA takes its own width and the table may scroll sideways.
void SizeTargetColumns(QTableView* table) {
    QHeaderView* header = table->horizontalHeader();
    bool optionalShown = false;
    for (const OptionalColumn& c : OptionalColumns) {
        optionalShown = optionalShown || !header->isSectionHidden(c.Column);
        header->setSectionResizeMode(c.Column, QHeaderView::ResizeToContents);
    }
    // The trial column, while a trial is shown, stands last like an optional one.
    optionalShown = optionalShown || !header->isSectionHidden(TargetTableModel::TrialColumn);
    header->setSectionResizeMode(TargetTableModel::TrialColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TargetTableModel::LetterColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(TargetTableModel::CpaColumn, QHeaderView::Fixed);
    // Narrow columns for the letter and the CPA leave the TCPA, the widest text, the rest.
    header->setSectionResizeMode(TargetTableModel::TcpaColumn,
                                 optionalShown ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    header->resizeSection(TargetTableModel::LetterColumn, 14);
    header->resizeSection(TargetTableModel::CpaColumn,
                          std::max(42, WholeTextWidth(table, TargetTableModel::CpaColumn)));
    // A text too wide for the rest of the width (a passed target's "-142.9 min") is shown
    // whole, and the table scrolls sideways to it, rather than cut short.
    const int rest = table->viewport()->width() - header->sectionSize(TargetTableModel::LetterColumn) -
                     header->sectionSize(TargetTableModel::CpaColumn);
    const bool cut = WholeTextWidth(table, TargetTableModel::TcpaColumn) > rest;
    if (cut) {
        header->setSectionResizeMode(TargetTableModel::TcpaColumn, QHeaderView::ResizeToContents);
    }
    // Set on every call, so the scroll bar goes away again once the last extra column is hidden
    // and the TCPA text fits.
    table->setHorizontalScrollBarPolicy(optionalShown || cut ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
}

}  // namespace orvik
