// Export and print: the radar picture as a PNG image or an SVG drawing, and the plotting sheet,
// an A4 page with the picture, the own ship, a table of every target's figures, the title,
// the note and the time of export, as a PDF file or on a printer. A problem sheet leaves out
// every solution: the page holds the marks, the observations and the own ship only, for a
// class to work out.
#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

#include <QDateTime>
#include <QString>
#include <string>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/plot_snapshot.h"

class QFont;
class QPainter;
class QRectF;
class QSaveFile;
class QPrinter;

namespace orvik {

class Canvas;

// The layout the printed sheets share: tenths of a millimetre, the page's margin in them, the
// picture's pen in picture pixels (about 0.2 mm at the usual size) and the text's font.
inline constexpr double SheetUnitsPerInch = 254.0;
inline constexpr double SheetPageMargin = 150;
inline constexpr double SheetPenWidth = 0.7;
QFont SheetFont(int pixels, bool bold = false);

// A square picture of `side` picture pixels, drawn by `draw` into `box` of the painter (whose
// width it takes) and clipped to it.
void PaintSquarePicture(QPainter& painter, const QRectF& box, int side,
                        const std::function<void(Canvas&)>& draw);

struct SheetContent {
    // The plot as the window shows it, solved for the window's picture, and what that solve
    // gave beside it: the sheet solves nothing, so it prints the window's figures.
    PlotState State;
    PlotSnapshot Snapshot;
    LocaleFacts Locale;
    bool RingsShown = true;
    int PictureSide = 405;  // the side of the window's picture: the sheet's picture has its geometry
    std::string Title;
    std::string Note;
    QString FileName;  // the exercise file's name, or empty
    QDateTime ExportTime;
    bool ProblemSheet = false;
};

// Each writes a whole new file and puts it in place in one step; false, and the reason in
// `error`, when the file cannot be written (the old file, if any, then stays as it was).
// The PNG picture has twice the pixels of the window's picture.
// Puts a file written in one step in the place of the old one, only once all that was
// written has reached the disk without an error; otherwise throws the new one away, leaves
// the old file as it was, and gives the reason. (A full disk may show only at the flush, and
// the commit alone can report success after it.)
bool CommitWhole(QSaveFile& file, QString& error);

// Writes a text to a file in one step, as CommitWhole does; false with the reason when it
// cannot be (the old file, if any, then stays as it was).
bool WriteWhole(const QString& path, const std::string& text, QString& reason);

// A path as the messages show it, with the system's separators.
std::string ShownPath(const QString& path);

// The first maxBytes + 1 bytes of a file, one more than a reader takes so that it can tell a
// file too long, and the file's whole size; none, and the reason, when it cannot be opened.
std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes, QString& error,
                                       qint64* wholeSize = nullptr);

bool WritePicturePng(const SheetContent& content, const QString& path, QString& error);
bool WritePictureSvg(const SheetContent& content, const QString& path, QString& error);
bool WriteSheetPdf(const SheetContent& content, const QString& path, QString& error);

// The plotting sheet on the printer's page, the page taken whole (the printer's margins are
// inside the sheet's own).
void PrintSheet(const SheetContent& content, QPrinter& printer);

// The sheet on a painter whose device is an A4 page (or larger) of the given resolution.
void PaintSheet(const SheetContent& content, QPainter& painter, int dotsPerInch);

}  // namespace orvik
