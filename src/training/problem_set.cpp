/*
 * Builds a problem set by reading each code and drawing the problem it names, in list order. The
 * first code that fails at either step ends the work, so a caller gets a whole set or a message
 * quoting that code, not a partial set.
 */
#include "training/problem_set.h"

#include "platform/quoted_text.h"
#include "training/problem_code.h"
#include "training/problem_generator.h"

namespace orvik {

ProblemSetMaking ProblemSetFromCodes(const std::vector<std::string>& codes, const std::string& title,
                                     const Tolerances& grading) {
    ProblemSet set;
    set.Title = title;
    set.Grading = grading;
    for (const std::string& code : codes) {
        const CodeReading reading = ReadProblemCode(code);
        if (!reading.Id) {
            return {std::nullopt, QuotedText(code) + ": " + reading.Message};
        }
        std::optional<PracticeProblem> problem = GenerateProblem(*reading.Id);
        if (!problem) {
            return {std::nullopt, QuotedText(code) + ": no fair problem could be drawn"};
        }
        // A code listed twice gives two entries.
        set.Problems.push_back({std::move(*problem), true});
    }
    return {set, ""};
}

}  // namespace orvik
