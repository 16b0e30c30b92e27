/*
 * Turns a problem set into the texts of a printed answer key. Headings and questions come from the
 * task text and answers from the grading text, so the key words each figure as those do, and
 * everything is formatted under the one locale passed in. A second function writes the line of
 * tolerances.
 */
#include "training/answer_key.h"

#include "platform/number_text.h"
#include "training/grade_text.h"
#include "training/task_text.h"

namespace orvik {

std::vector<AnswerKeyEntry> AnswerKeyOf(const std::vector<PracticeProblem>& problems,
                                        const LocaleFacts& locale) {
    std::vector<AnswerKeyEntry> key;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const PracticeProblem& problem = problems[i];
        const TaskText task = TaskTextOf(problem, locale);
        AnswerKeyEntry entry;
        entry.Heading = std::to_string(i + 1) + ". " + task.Heading;
        for (std::size_t k = 0; k < problem.Asked.size(); ++k) {
            // A figure with no question of its own in the task text falls back to its plain label,
            // such as "CPA of A", so every figure asked still gets a line.
            const std::string question =
                k < task.Questions.size() ? task.Questions[k] : FigureQuestion(problem.Asked[k]);
            entry.Answers.push_back(question + ": " + ExactAnswerText(problem.Asked[k], locale));
        }
        key.push_back(std::move(entry));
    }
    return key;
}

// The patterns fix the decimals, so distances show hundredths and the rest tenths; a finer custom
// tolerance is printed rounded.
std::string TolerancesLine(const Tolerances& tolerances, const LocaleFacts& locale) {
    return "Tolerances " + tolerances.Name + ": courses " +
           FormatFloat("0.0\u00B0", tolerances.CourseDeg, locale) + ", speeds " +
           FormatFloat("0.0 kn", tolerances.SpeedKn, locale) + ", CPA and BCR " +
           FormatFloat("0.00 M", tolerances.DistanceNm, locale) + ", times " +
           FormatFloat("0.0 min", tolerances.TimeMin, locale);
}

}  // namespace orvik
