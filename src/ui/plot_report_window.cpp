#include "ui/plot_report_window.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QtMath>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "display/picture_palette.h"
#include "solution/plot_report.h"
#include "render/qt_canvas.h"
#include "app/plot_host.h"

namespace orvik {

namespace {

// Pixels beyond the text and its frame, so that the last character never touches the bar.
constexpr int ReportSlackPx = 4;

}  // namespace

TFPlotReport::TFPlotReport(PlotHost& host, std::function<double()> clock, QWidget* parent)
    : QDialog(parent, Qt::Window), host_(host), clock_(std::move(clock)) {
    setObjectName(QStringLiteral("FPlotReport"));
    setWindowTitle(QStringLiteral("Plot Report"));
    setModal(false);

    EReport = new QPlainTextEdit(this);
    EReport->setObjectName(QStringLiteral("EReport"));
    EReport->setAccessibleName(QStringLiteral("Plot report"));
    EReport->setReadOnly(true);
    // Read-only, yet every word can be selected and copied, with the mouse or the keyboard.
    EReport->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    EReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The report lines its figures up in a column of blanks: a fixed-pitch font keeps it so.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(12);
    EReport->setFont(fixed);

    BCopy = new QPushButton(QStringLiteral("Copy"), this);
    BCopy->setObjectName(QStringLiteral("BCopy"));
    BCopy->setToolTip(QStringLiteral("Copy the whole report as plain text"));
    BClose = new QPushButton(QStringLiteral("Close"), this);
    BClose->setObjectName(QStringLiteral("BClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BCopy);
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EReport);
    layout->addLayout(buttons);

    connect(BCopy, &QPushButton::clicked, this, &TFPlotReport::BCopyClick);
    connect(BClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(&host_.Document(), &PlotDocument::Changed, this, [this](ChangeCause cause) {
        if (isVisible() && RedrawsPicture(cause)) {
            Refresh();
        }
    });
    resize(620, 560);
}

void TFPlotReport::ShowReport() {
    Refresh();
    if (windowState() & Qt::WindowMinimized) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

void TFPlotReport::Refresh() {
    report_ = QString::fromStdString(
        PlotReport(host_.State(), host_.Document().Snapshot(), clock_(), host_.Locale()));
    EReport->setPlainText(report_);
    // Never narrower than its longest line, where the screen allows: a report cut at the
    // right would hide the figures at the ends of its lines.
    const QFontMetrics metrics(EReport->font());
    int widest = 0;
    for (const QString& line : report_.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int needed = widest + 2 * EReport->frameWidth() + 2 * qCeil(EReport->document()->documentMargin()) +
                       EReport->verticalScrollBar()->sizeHint().width() + ReportSlackPx;
    const int screenWidth = screen() != nullptr ? screen()->availableGeometry().width() / 2 : needed;
    EReport->setMinimumWidth(std::min(needed, screenWidth));
    // A closing target's line stands on the palette's amber.
    QList<QTextEdit::ExtraSelection> closing;
    for (QTextBlock block = EReport->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(QStringLiteral("Closing:"))) {
            QTextEdit::ExtraSelection line;
            line.cursor = QTextCursor(block);
            line.format.setBackground(ToQColor(PaletteOf(host_.State().Palette).Closing));
            line.format.setForeground(Qt::black);
            line.format.setProperty(QTextFormat::FullWidthSelection, true);
            closing << line;
        }
    }
    EReport->setExtraSelections(closing);
}

void TFPlotReport::BCopyClick() {
    QGuiApplication::clipboard()->setText(report_);
}

}  // namespace orvik
