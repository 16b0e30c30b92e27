/*
 * Writes an answer key as an A4 PDF: a title, a line with the tolerances and the export time, then
 * each problem's heading with its answers indented below. WriteAnswerKeyPdf decides what is
 * written and KeyWriter where it goes, keeping a running height and turning the page when needed.
 * The output goes through a QSaveFile, so the target path gets its new content at the commit and
 * not while pages are being drawn.
 */
#include "ui/answer_key_sheet.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "training/answer_key.h"
#include "ui/plot_sheet.h"

namespace orvik {

namespace {

// Laid out in tenths of a millimetre, as the plotting sheet is.
constexpr double UnitsPerInch = 254.0;
// 150 units are 15 mm. The font sizes below are in the same units, as the painter's scale applies
// to them too.
constexpr double PageMargin = 150;
constexpr int TitlePixels = 60;
constexpr int HeadingPixels = 32;
constexpr int BodyPixels = 30;

QFont KeyFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Writes lines down the page, starting a new page where one would not fit.
class KeyWriter {
public:
    KeyWriter(QPdfWriter& pdf, QPainter& painter) : pdf_(pdf), p_(painter) {
        // At 300 dots per inch the scale is 300 / 254, about 1.18, so an A4 page is about 2100
        // units wide and 1800 remain between the margins. The resolution must therefore be set
        // before a KeyWriter is made.
        const double scale = pdf.resolution() / UnitsPerInch;
        p_.scale(scale, scale);
        area_ = QRectF(PageMargin, PageMargin, pdf.width() / scale - 2 * PageMargin,
                       pdf.height() / scale - 2 * PageMargin);
        y_ = area_.top();
    }

    void Line(const QString& text, const QFont& font, double indent = 0, double gapAfter = 10) {
        p_.setFont(font);
        // The box is far taller than a page so that the measured height is that of the whole
        // wrapped text.
        const QRectF box(area_.left() + indent, 0, area_.width() - indent, 100000);
        const double height = p_.boundingRect(box, Qt::TextWordWrap, text).height();
        // Text already at the top of a page is drawn there even if it is too tall, since a new
        // page would give it no more room and leave a blank one behind.
        if (y_ + height > area_.bottom() && y_ > area_.top()) {
            pdf_.newPage();
            y_ = area_.top();
        }
        p_.setPen(Qt::black);
        p_.drawText(QRectF(area_.left() + indent, y_, area_.width() - indent, height), Qt::TextWordWrap,
                    text);
        y_ += height + gapAfter;
    }

private:
    QPdfWriter& pdf_;
    QPainter& p_;
    QRectF area_;
    double y_ = 0;
};

}  // namespace

bool WriteAnswerKeyPdf(const AnswerKeyContent& content, const QString& path, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    {
        // The inner block ends the painter and then the PDF writer before the commit, as both
        // still write to the file while they are being closed.
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The page has no margins of its own because KeyWriter keeps PageMargin itself; both
        // together would narrow the text twice.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Answer key"));
        pdf.setCreator(QStringLiteral("Orvik"));
        QPainter painter(&pdf);
        KeyWriter writer(pdf, painter);
        writer.Line(content.Title.isEmpty() ? QStringLiteral("Answer key")
                                            : QStringLiteral("Answer key: ") + content.Title,
                    KeyFont(TitlePixels, true));
        writer.Line(QString::fromStdString(TolerancesLine(content.Grading, content.Locale)) +
                        QStringLiteral("   \u2022   Exported ") +
                        content.ExportTime.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                    KeyFont(BodyPixels), 0, 40);
        for (const AnswerKeyEntry& entry : AnswerKeyOf(content.Problems, content.Locale)) {
            writer.Line(QString::fromStdString(entry.Heading), KeyFont(HeadingPixels, true));
            for (const std::string& answer : entry.Answers) {
                writer.Line(QString::fromStdString(answer), KeyFont(BodyPixels), 60, 6);
            }
            // The empty line sets one problem apart from the next.
            writer.Line(QString(), KeyFont(BodyPixels), 0, 20);
        }
    }
    return CommitWhole(file, error);
}

}  // namespace orvik
