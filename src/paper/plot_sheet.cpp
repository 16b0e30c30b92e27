/*
 * Lays out a sheet in tenths of a millimetre on whatever painter it is given, so the PDF and the
 * printer share one layout and differ only in resolution. SheetPainter first turns the targets
 * into table rows, measures the text and the table, gives the picture the height that is left, and
 * then paints from the top down. The PNG and SVG writers skip the page and draw the picture alone
 * on a canvas as wide as the window's. The file writers work through a QSaveFile, and its commit
 * must come after the painter on it has ended. The font, picture and commit helpers at the end
 * also serve the answer key.
 */
#include "paper/plot_sheet.h"

#include <QFile>

#include <QDir>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <vector>

#include "display/radar_face.h"
#include "display/target_colors.h"
#include "model/entries.h"
#include "model/settings_text.h"
#include "platform/float_error.h"
#include "platform/number_text.h"
#include "platform/time_text.h"
#include "solution/plot_figures.h"
#include "render/qt_canvas.h"

namespace orvik {

namespace {

// Image pixels for each picture pixel along a side: a picture of 405 is saved as 810 by 810.
constexpr int PngPixelRatio = 2;
// This gap and the font sizes below are in the sheet's tenths of a millimetre, so body text of 30
// is set at 3 mm whatever the device's resolution.
constexpr double Gap = 40;
constexpr int BodyPixels = 30;
constexpr int TablePixels = 27;
constexpr int TitlePixels = 60;
constexpr int SmallPixels = 25;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The picture of the plot on a canvas of the window's picture geometry: as solved, or for a
// problem sheet the marks alone.
void DrawSheetPicture(const SheetContent& content, Canvas& canvas) {
    // A copy, because the geometry is set on it while the caller's content stays const.
    PlotState state = content.State;
    if (content.ProblemSheet) {
        // The marks go out with one blank record per target and no trial, so no figure of the
        // snapshot can reach a problem sheet.
        SetPictureGeometry(state, content.PictureSide);
        DrawPicture(state, Solutions(state.Targets.size()), canvas, content.Locale, content.PictureSide,
                    content.RingsShown, std::nullopt);
        return;
    }
    try {
        SetPictureGeometry(state, content.PictureSide);
        Solutions records = content.Snapshot.Records;
        // The snapshot may be older than the state. With 3 records and 4 targets the fourth gets a
        // blank record; surplus records are dropped. Either way there is one record for each
        // target drawn.
        records.resize(state.Targets.size());
        DrawPicture(state, records, canvas, content.Locale, content.PictureSide, content.RingsShown,
                    content.Snapshot.Trial);
    } catch (const FloatError&) {
        // The window has told of the fault already; the picture holds what could be drawn.
    }
}

// Opens a file to be written in one step; false with the reason when it cannot be.
bool OpenForWriting(QSaveFile& file, QString& error) {
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool Commit(QSaveFile& file, QString& error) {
    return CommitWhole(file, error);
}

QString OwnShipText(const SheetContent& c) {
    const PlotState& s = c.State;
    const LocaleFacts& l = c.Locale;
    // All ten values go into a single arg call, which replaces the places in one pass, so a
    // percent sign inside a value is not taken for a place. The fifth follows the fourth without a
    // space, because it is either empty or brings its own.
    return QStringLiteral(
               "Own ship: course %1, speed %2.   Range %3, rings every %4%5.   Vectors: %6, %7 min.   "
               "Limits: CPA %8, TCPA %9 min.   Solved from %10.")
        .arg(Q(FormatFloat("000.0\u00B0", s.OwnCOG, l)), Q(FormatFloat("0.0 kn", s.OwnSOG, l)),
             Q(MilesText(s.RangeNM)), Q(MilesText(s.RingsNM)),
             c.RingsShown ? QString() : QStringLiteral(" (not shown)"),
             QString::fromUtf8(VectorModeText(s.Vectors)), QString::number(s.VectorMin),
             Q(FormatFloat("0.0 M", s.CpaLimitNm, l)), Q(FloatToText(s.TcpaLimitMin, l)),
             QString::fromUtf8(SolveModeText(s.Solve)));
}

// One row of the table: the target's letter and its cells, or for a problem sheet its letter
// and its observations.
struct SheetRow {
    char Letter = 'A';
    QColor LetterColor;
    // The letter is not among them. A target with a CPA has nine cells, one without has two (the
    // count and the reason), and a problem sheet's row has exactly one. No row is without cells,
    // which the measuring and painting of Cells[0] rely on.
    std::vector<QString> Cells;
};

struct Column {
    const char* Heading;
    double Width;  // tenths of a millimetre
};

// The widths add up to 1750, which fits the 1800 left between the margins of an A4 page. A change
// here must keep the sum within that. The first column is the letter's and is also used by the
// problem sheet.
constexpr std::array<Column, 10> FigureColumns{{{"Target", 130},
                                                {"Obs.", 90},
                                                {"Rel. course", 200},
                                                {"Rel. speed", 190},
                                                {"True course", 200},
                                                {"True speed", 190},
                                                {"CPA", 140},
                                                {"CPA brg", 240},
                                                {"TCPA", 170},
                                                {"CPA time", 200}}};

// Keeps references to the content and the painter, so both must outlive it. One object paints one
// sheet: the rows are appended and not cleared, so a second Paint would list every target twice.
class SheetPainter {
public:
    SheetPainter(const SheetContent& content, QPainter& painter, QRectF area)
        : c_(content), p_(painter), area_(area) {}

    void Paint() {
        // Comes first because the height of the table is measured from the rows.
        BuildRows(c_.State);

        double y = area_.top();
        y += PaintText(y, TitleText(), SheetFont(TitlePixels, true), Qt::black) + 10;
        y += PaintText(y, SubtitleText(), SheetFont(SmallPixels), Qt::darkGray) + Gap;

        // Everything under the picture is measured before anything there is painted, since the
        // picture takes what remains. The sum must count the same gaps as the painting steps
        // below.
        const double ownHeight = TextHeight(OwnShipText(c_), SheetFont(BodyPixels));
        const double tableHeight = TableHeight();
        const QString note = Q(c_.Note);
        const double noteHeight = note.isEmpty() ? 0 : TextHeight(note, SheetFont(BodyPixels)) + Gap;
        const double below = Gap + ownHeight + Gap + tableHeight + noteHeight;
        // The largest square that fits, but at least 400. On A4 the area ends at 2820: with y at
        // 300 and 500 needed below, 2020 is free and the width of 1800 decides; with 1200 needed
        // below, the side is 1320. The floor keeps a long table from driving the side to zero or
        // under.
        const double side = std::max(std::min(area_.width(), area_.bottom() - below - y), 400.0);

        PaintPicture(QRectF(area_.center().x() - side / 2, y, side, side));
        y += side + Gap;
        y += PaintText(y, OwnShipText(c_), SheetFont(BodyPixels), Qt::black) + Gap;
        y += PaintTable(y);
        if (!note.isEmpty()) {
            PaintText(y + Gap, note, SheetFont(BodyPixels), Qt::black);
        }
    }

private:
    QString TitleText() const {
        if (!c_.Title.empty()) {
            return Q(c_.Title);
        }
        return c_.ProblemSheet ? QStringLiteral("Radar plotting problem")
                               : QStringLiteral("Radar plotting sheet");
    }

    QString SubtitleText() const {
        QStringList parts;
        if (!c_.FileName.isEmpty()) {
            parts << c_.FileName;
        }
        if (c_.ProblemSheet) {
            parts << QStringLiteral("Problem sheet: observations only");
        }
        parts
            << QStringLiteral("Exported %1").arg(c_.ExportTime.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        return parts.join(QStringLiteral("   \u2022   "));
    }

    // Measures in a box far taller than a page, so only the width limits the text; a width of zero
    // or less means the whole area. It leaves the given font set on the painter, although it is
    // const.
    double TextHeight(const QString& text, const QFont& font, double width = -1) const {
        p_.setFont(font);
        const QRectF box(0, 0, width > 0 ? width : area_.width(), 100000);
        return p_.boundingRect(box, Qt::TextWordWrap, text).height();
    }

    // Text wrapped across the area from y down; returns its height.
    double PaintText(double y, const QString& text, const QFont& font, const QColor& color) {
        // The measuring also sets the font that the text is then drawn with.
        const double height = TextHeight(text, font);
        p_.setPen(color);
        p_.drawText(QRectF(area_.left(), y, area_.width(), height), Qt::TextWordWrap, text);
        return height;
    }

    // Whether the window's solve gave the target at this place its figures: not one added since.
    bool Solved(std::size_t index) const {
        // Compares letters at the same place, as places can shift: if the snapshot has C third and
        // the state now has D there, that target counts as unsolved. Both lists are checked for
        // length because the figures come from one and the box texts from the other.
        return index < c_.Snapshot.Targets.size() && index < c_.Snapshot.Records.size() &&
               c_.Snapshot.Targets[index].Letter == c_.State.Targets[index].Letter;
    }

    // The target's figures as the window's solve gave them, aged to the export; "not solved
    // yet" for a target added since that solve.
    PlotFigures FiguresAt(std::size_t index, double now) const {
        if (Solved(index)) {
            // Aged on a copy, so exporting does not alter the snapshot.
            PlotFigures f = c_.Snapshot.Targets[index].Figures;
            AgeFigures(f, now, c_.Locale);
            return f;
        }
        return FiguresOf(c_.State, c_.State.Targets[index], Solution{}, now, c_.Locale);
    }

    void BuildRows(const PlotState& solved) {
        // The time of day as a fraction of a day: 06:00 is 21,600,000 ms, which gives 0.25. The
        // date plays no part.
        const double now = c_.ExportTime.time().msecsSinceStartOfDay() / 86'400'000.0;
        for (std::size_t i = 0; i < solved.Targets.size(); ++i) {
            const Target& target = solved.Targets[i];
            SheetRow row;
            row.Letter = target.Letter;
            row.LetterColor = ToQColor(ColorsOf(solved, static_cast<int>(i)).Plot);
            if (c_.ProblemSheet) {
                // All observations of a target are joined into one cell, which wraps when the
                // table is painted.
                QStringList observations;
                for (int k = 0; k < target.PlotCount; ++k) {
                    const TPlot& plot = target.Plots[static_cast<std::size_t>(k)];
                    observations << Q(TimeToText(plot.Time, c_.Locale) + "  " +
                                      FormatFloat("000.0\u00B0", plot.Azimuth, c_.Locale) + "  " +
                                      FormatFloat("0.00 M", plot.Distance, c_.Locale));
                }
                row.Cells.push_back(observations.isEmpty() ? QStringLiteral("no observations")
                                                           : observations.join(QStringLiteral(";   ")));
            } else {
                const PlotFigures f = FiguresAt(i, now);
                row.Cells.push_back(QString::number(target.PlotCount));
                // Without a CPA value the row ends after the count with the status text, and
                // PaintTable lets that last cell run to the margin.
                if (!f.Cpa.Value) {
                    row.Cells.push_back(Q(f.StatusText));
                } else {
                    // The CPA and the TCPA as the boxes and the table write them: "01.0 M", "023.5 min".
                    const ResultTexts& boxes = c_.Snapshot.Records[i].Boxes;
                    for (const Figure* figure : {&f.RelCourse, &f.RelSpeed, &f.TrueCourse, &f.TrueSpeed}) {
                        row.Cells.push_back(Q(figure->Text));
                    }
                    for (const std::string& text :
                         {boxes.ECPA, f.CpaBearing.Text, boxes.ETCPA, f.CpaTime.Text}) {
                        row.Cells.push_back(Q(text));
                    }
                }
            }
            rows_.push_back(std::move(row));
        }
    }

    // For text of 27 this is 40.5, about 4 mm a row.
    double RowHeight() const { return TablePixels * 1.5; }

    double ProblemCellWidth() const { return area_.width() - FigureColumns[0].Width; }

    // Must use the same row heights as PaintTable, or the picture is sized for a different table
    // from the one painted. A problem row grows with its wrapped text plus 13.5 of padding: text
    // 60 high gives 73.5, while text 20 high stays at the minimum of 40.5.
    double TableHeight() const {
        double height = RowHeight();  // the heading
        for (const SheetRow& row : rows_) {
            height += c_.ProblemSheet ? std::max(RowHeight(), TextHeight(row.Cells[0], SheetFont(TablePixels),
                                                                         ProblemCellWidth()) +
                                                                  TablePixels * 0.5)
                                      : RowHeight();
        }
        return height;
    }

    // Paints the heading and the rows from top down and returns the height used, so that the note
    // can be placed under it.
    double PaintTable(double top) {
        const QFont heading = SheetFont(TablePixels, true);
        const QFont body = SheetFont(TablePixels);
        const double left = area_.left();
        double y = top;
        p_.setFont(heading);
        p_.setPen(Qt::black);
        if (c_.ProblemSheet) {
            p_.drawText(QRectF(left, y, FigureColumns[0].Width, RowHeight()),
                        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Target"));
            p_.drawText(QRectF(left + FigureColumns[0].Width, y, ProblemCellWidth(), RowHeight()),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("Observations: time, bearing, distance"));
        } else {
            double x = left;
            for (const Column& column : FigureColumns) {
                p_.drawText(QRectF(x, y, column.Width, RowHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                            QString::fromLatin1(column.Heading));
                x += column.Width;
            }
        }
        y += RowHeight();
        p_.setPen(QPen(Qt::black, 3));
        p_.drawLine(QPointF(left, y), QPointF(area_.right(), y));
        for (const SheetRow& row : rows_) {
            const double height =
                c_.ProblemSheet ? std::max(RowHeight(), TextHeight(row.Cells[0], body, ProblemCellWidth()) +
                                                            TablePixels * 0.5)
                                : RowHeight();
            // Set after the height is worked out, because measuring leaves the body font on the
            // painter.
            p_.setFont(heading);
            p_.setPen(row.LetterColor);
            p_.drawText(QRectF(left, y, FigureColumns[0].Width, height), Qt::AlignLeft | Qt::AlignVCenter,
                        QString(QChar::fromLatin1(row.Letter)));
            p_.setFont(body);
            p_.setPen(Qt::black);
            if (c_.ProblemSheet) {
                p_.drawText(QRectF(left + FigureColumns[0].Width, y, ProblemCellWidth(), height),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.Cells[0]);
            } else {
                double x = left + FigureColumns[0].Width;
                for (std::size_t k = 0; k < row.Cells.size(); ++k) {
                    // A cell that says why there is no solution spans the rest of the row.
                    const bool last = k + 1 == row.Cells.size();
                    // Cell k stands under column k + 1, the letter having column 0. A reason in
                    // the second cell starts 220 from the left and so gets 1580 of the 1800; a
                    // solved row's last cell gets 250 instead of its column's 200.
                    const double width = last ? area_.right() - x : FigureColumns[k + 1].Width;
                    // Figure rows have a fixed height, so text too wide for its cell is cut with
                    // an ellipsis instead of wrapping. The metrics are those of the body font set
                    // above.
                    p_.drawText(
                        QRectF(x, y, width, height), Qt::AlignLeft | Qt::AlignVCenter,
                        p_.fontMetrics().elidedText(row.Cells[k], Qt::ElideRight, static_cast<int>(width)));
                    x += width;
                }
            }
            y += height;
            p_.setPen(QPen(Qt::lightGray, 2));
            p_.drawLine(QPointF(left, y), QPointF(area_.right(), y));
        }
        return y - top;
    }

    void PaintPicture(const QRectF& box) {
        PaintSquarePicture(p_, box, c_.PictureSide, [this](Canvas& canvas) { DrawSheetPicture(c_, canvas); });
    }

    const SheetContent& c_;
    QPainter& p_;
    QRectF area_;
    std::vector<SheetRow> rows_;
};

}  // namespace

void PaintSheet(const SheetContent& content, QPainter& painter, int dotsPerInch) {
    painter.save();
    // Device dots per tenth of a millimetre: 600 dots per inch gives about 2.36. Dividing the
    // device's size by it gives an A4 page of about 2100 by 2970 units, from which the margins are
    // taken.
    const double scale = dotsPerInch / SheetUnitsPerInch;
    painter.scale(scale, scale);
    const QPaintDevice* device = painter.device();
    const QRectF page(0, 0, device->width() / scale, device->height() / scale);
    painter.fillRect(page, Qt::white);
    SheetPainter(content, painter,
                 page.adjusted(SheetPageMargin, SheetPageMargin, -SheetPageMargin, -SheetPageMargin))
        .Paint();
    painter.restore();
}

bool WritePicturePng(const SheetContent& content, const QString& path, QString& error) {
    const int side = content.PictureSide;
    QImage image(side * PngPixelRatio, side * PngPixelRatio, QImage::Format_RGB32);
    // Lets the picture be drawn in its own coordinates, 0 to side, while the image holds twice as
    // many pixels each way.
    image.setDevicePixelRatio(PngPixelRatio);
    image.fill(Qt::white);
    {
        // The canvas is gone before the image is saved, so the drawing on it has ended. The file
        // is opened only afterwards, once there is a finished image to store.
        QtCanvas canvas(image, Qt::white);
        DrawSheetPicture(content, canvas);
    }
    QSaveFile file(path);
    if (!OpenForWriting(file, error)) {
        return false;
    }
    if (!image.save(&file, "PNG")) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return Commit(file, error);
}

bool WritePictureSvg(const SheetContent& content, const QString& path, QString& error) {
    QSaveFile file(path);
    if (!OpenForWriting(file, error)) {
        return false;
    }
    const int side = content.PictureSide;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // Size and view box are equal, so one SVG unit is one picture pixel.
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle(content.Title.empty() ? QStringLiteral("Radar plot") : Q(content.Title));
    svg.setDescription(QStringLiteral("Drawn by Orvik"));
    {
        // The generator writes the drawing to the file when its painter ends, so this block has to
        // close before the commit.
        QPainter painter(&svg);
        painter.fillRect(QRect(0, 0, side, side), Qt::white);
        QtCanvas canvas(painter, 1.0);
        DrawSheetPicture(content, canvas);
    }
    return Commit(file, error);
}

bool WriteSheetPdf(const SheetContent& content, const QString& path, QString& error) {
    QSaveFile file(path);
    if (!OpenForWriting(file, error)) {
        return false;
    }
    {
        // The writer and its painter live only in this block. The painter, declared last, ends
        // first and completes the PDF; then the writer goes, and only then is the file committed.
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // No margins here, because the sheet keeps its own; with others the device would be
        // smaller than the page and the layout would shrink and shift.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(600);
        pdf.setTitle(content.Title.empty() ? QStringLiteral("Radar plotting sheet") : Q(content.Title));
        pdf.setCreator(QStringLiteral("Orvik"));
        QPainter painter(&pdf);
        PaintSheet(content, painter, pdf.resolution());
    }
    return Commit(file, error);
}

void PrintSheet(const SheetContent& content, QPrinter& printer) {
    // Set before the painter starts, so that its origin is the corner of the paper and not that of
    // the printable area.
    printer.setFullPage(true);
    QPainter painter(&printer);
    PaintSheet(content, painter, printer.resolution());
}

bool WriteWhole(const QString& path, const std::string& text, QString& reason) {
    QSaveFile file(path);
    // A write that stores fewer bytes than asked counts as a failure, and nothing is written when
    // the open fails. An empty text is valid and gives an empty file.
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    if (!written) {
        // The reason is read before cancelling, since cancelling puts an error of its own in its
        // place.
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    return CommitWhole(file, reason);
}

QFont SheetFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sized in pixels because those scale with the painter, as the layout does. A size in points
    // would be converted by the device's resolution first and then scaled again.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void PaintSquarePicture(QPainter& painter, const QRectF& box, int side,
                        const std::function<void(Canvas&)>& draw) {
    painter.save();
    painter.translate(box.topLeft());
    // A picture of 405 in a box 1200 wide is scaled by about 2.96, which makes the pen of 0.7
    // about 2 units, or 0.2 mm. The height of the box is not used.
    const double scale = box.width() / side;
    painter.scale(scale, scale);
    // Set after the scaling, so the clip is in picture pixels; it stays in force until the
    // restore.
    painter.setClipRect(QRectF(0, 0, side, side));
    {
        // The canvas must be finished with the painter before the painter's state is restored.
        QtCanvas canvas(painter, SheetPenWidth);
        draw(canvas);
    }
    painter.restore();
}

std::string ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes, QString& error,
                                       qint64* wholeSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    if (wholeSize != nullptr) {
        *wholeSize = file.size();
    }
    // With a limit of 1000, a result of 1001 bytes means the file is too long, and 1000 or fewer
    // is within it. An empty file gives an empty array, not nullopt.
    return file.read(maxBytes + 1);
}

bool CommitWhole(QSaveFile& file, QString& error) {
    // The order matters: the flush pushes out buffered data, the error check catches any earlier
    // failed write, and only when both pass does the commit replace the old file.
    if (!file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace orvik
