// The answer key of practice problems as a PDF for the teacher: a title, the tolerances the
// answers are graded by, then each problem's heading, the exact answer of every figure asked
// and the worked solution drawn over the plot, on as many A4 pages as it takes. The problem sheet beside it
// prints the problems alone.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "platform/locale_facts.h"
#include "training/grading.h"
#include "training/practice_problem.h"

namespace orvik {

struct AnswerKeyContent {
    std::vector<PracticeProblem> Problems;
    Tolerances Grading = UscgTolerances();
    LocaleFacts Locale;
    QString Title;  // the set's title, or empty
    QDateTime ExportTime;
};

// Writes a whole new file and puts it in place in one step; false, and the reason in `error`,
// when the file cannot be written (the old file, if any, then stays as it was).
bool WriteAnswerKeyPdf(const AnswerKeyContent& content, const QString& path, QString& error);

// The problems alone for the students, the same way: each problem's task (own ship,
// observations, what is given, the questions) and its plot with the marks, no answer.
bool WriteProblemSheetsPdf(const AnswerKeyContent& content, const QString& path, QString& error);

}  // namespace orvik
