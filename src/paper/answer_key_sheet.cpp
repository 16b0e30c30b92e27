#include "paper/answer_key_sheet.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <functional>

#include "display/radar_face.h"
#include "training/worked_step_drawing.h"
#include "platform/float_error.h"
#include "training/answer_key.h"
#include "training/task_text.h"
#include "training/worked_steps.h"
#include "paper/plot_sheet.h"
#include "render/qt_canvas.h"

namespace orvik {

namespace {

// Laid out in tenths of a millimetre, as the plotting sheet is.
constexpr int TitlePixels = 60;
constexpr int HeadingPixels = 32;
constexpr int BodyPixels = 30;
// The worked solution's picture: drawn at the window's start size, 12 cm wide on the page.
constexpr int PictureSidePx = 405;
constexpr double PictureSize = 1200;

// Writes lines down the page, starting a new page where one would not fit.
class KeyWriter {
public:
    KeyWriter(QPdfWriter& pdf, QPainter& painter) : pdf_(pdf), p_(painter) {
        const double scale = pdf.resolution() / SheetUnitsPerInch;
        p_.scale(scale, scale);
        area_ = QRectF(SheetPageMargin, SheetPageMargin, pdf.width() / scale - 2 * SheetPageMargin,
                       pdf.height() / scale - 2 * SheetPageMargin);
        y_ = area_.top();
    }

    void Line(const QString& text, const QFont& font, double indent = 0, double gapAfter = 10) {
        p_.setFont(font);
        const QRectF box(area_.left() + indent, 0, area_.width() - indent, 100000);
        const double height = p_.boundingRect(box, Qt::TextWordWrap, text).height();
        if (y_ + height > area_.bottom() && y_ > area_.top()) {
            pdf_.newPage();
            y_ = area_.top();
        }
        p_.setPen(Qt::black);
        p_.drawText(QRectF(area_.left() + indent, y_, area_.width() - indent, height), Qt::TextWordWrap,
                    text);
        y_ += height + gapAfter;
    }

    // A square picture of `side` logical pixels drawn by `draw`, `size` wide on the page,
    // starting a new page where it would not fit.
    void Picture(int side, double size, const std::function<void(Canvas&)>& draw, double gapAfter = 30) {
        if (y_ + size > area_.bottom() && y_ > area_.top()) {
            pdf_.newPage();
            y_ = area_.top();
        }
        PaintSquarePicture(p_, QRectF(area_.left(), y_, size, size), side, draw);
        y_ += size + gapAfter;
    }

private:
    QPdfWriter& pdf_;
    QPainter& p_;
    QRectF area_;
    double y_ = 0;
};

}  // namespace

namespace {

// The answer key, or with `answers` false the problem sheets: the same pages, each problem with
// its task, and either its exact answers and worked solution or its plot with the marks alone.
bool WriteProblemsPdf(const AnswerKeyContent& content, const QString& path, QString& error, bool answers) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(300);
        const QString kind = answers ? QStringLiteral("Answer key") : QStringLiteral("Problem sheet");
        pdf.setTitle(kind);
        pdf.setCreator(QStringLiteral("Orvik"));
        QPainter painter(&pdf);
        KeyWriter writer(pdf, painter);
        writer.Line(content.Title.isEmpty() ? kind : kind + QStringLiteral(": ") + content.Title,
                    SheetFont(TitlePixels, true));
        writer.Line(QString::fromStdString(TolerancesLine(content.Grading, content.Locale)) +
                        QStringLiteral("   \u2022   Exported ") +
                        content.ExportTime.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                    SheetFont(BodyPixels), 0, 40);
        const std::vector<AnswerKeyEntry> entries = AnswerKeyOf(content.Problems, content.Locale);
        for (std::size_t k = 0; k < entries.size() && k < content.Problems.size(); ++k) {
            const AnswerKeyEntry& entry = entries[k];
            const PracticeProblem& problem = content.Problems[k];
            writer.Line(QString::fromStdString(entry.Heading), SheetFont(HeadingPixels, true));
            if (answers) {
                for (const std::string& answer : entry.Answers) {
                    writer.Line(QString::fromStdString(answer), SheetFont(BodyPixels), 60, 6);
                }
            } else {
                // The task as the Answers panel gives it: the own ship, the observations, what
                // else is given, and the questions.
                const TaskText task = TaskTextOf(problem, content.Locale);
                writer.Line(QString::fromStdString(task.OwnShip), SheetFont(BodyPixels), 60, 6);
                for (const std::vector<std::string>* lines : {&task.Targets, &task.Given, &task.Questions}) {
                    for (const std::string& line : *lines) {
                        writer.Line(QString::fromStdString(line), SheetFont(BodyPixels), 60, 6);
                    }
                }
            }
            // With the answers, the worked solution as the window draws it at its last step:
            // the plot solved and every step of the construction over it. Without, the plot
            // with its marks alone, as the problem opens in the window.
            writer.Picture(PictureSidePx, PictureSize, [&](Canvas& canvas) {
                PlotState state = ProblemPlotState(problem);
                state.SolutionHidden = !answers;
                try {
                    Solutions records;
                    Redraw(state, records, canvas, content.Locale, PictureSidePx, state.RingsShown);
                } catch (const FloatError&) {
                    // A fair problem solves; the steps below are drawn whatever the plot did.
                }
                if (answers) {
                    const std::vector<WorkedStep> steps = WorkedSteps(problem, content.Locale);
                    DrawWorkedSteps(state, canvas, steps, static_cast<int>(steps.size()), PictureSidePx);
                }
            });
            if (answers) {
                // The steps in words, whole: the picture's foot has room for the last one only.
                const std::vector<WorkedStep> steps = WorkedSteps(problem, content.Locale);
                for (std::size_t s = 0; s < steps.size(); ++s) {
                    writer.Line(QStringLiteral("%1. %2: %3")
                                    .arg(s + 1)
                                    .arg(QString::fromStdString(steps[s].Title),
                                         QString::fromStdString(steps[s].Explanation)),
                                SheetFont(BodyPixels), 60, 6);
                }
            }
            writer.Line(QString(), SheetFont(BodyPixels), 0, 20);
        }
    }
    return CommitWhole(file, error);
}

}  // namespace

bool WriteAnswerKeyPdf(const AnswerKeyContent& content, const QString& path, QString& error) {
    return WriteProblemsPdf(content, path, error, true);
}

bool WriteProblemSheetsPdf(const AnswerKeyContent& content, const QString& path, QString& error) {
    return WriteProblemsPdf(content, path, error, false);
}

}  // namespace orvik
