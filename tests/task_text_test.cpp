// The task in words, for problems whose observations are pinned in practice_problem_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "training/problem_code.h"
#include "training/problem_generator.h"
#include "training/task_text.h"

namespace orvik {
namespace {

// Turns a printed problem code into the problem itself. Both results are dereferenced unchecked,
// so a code passed here must be readable and lead to a problem.
PracticeProblem Problem(const char* code) {
    return *GenerateProblem(*ReadProblemCode(code).Id);
}

TEST(TaskTextTest, AvoidingActionByReducingSpeed) {
    const TaskText task = TaskTextOf(Problem("P-4-2-7731"), LocaleFacts{});
    EXPECT_EQ(task.Heading, "P-4-2-7731 Avoiding action (Standard)");
    EXPECT_EQ(task.OwnShip, "Own ship 045.0\u00B0 at 17.0 kn; range 24 M");
    // The whole list is compared, so a second target would fail the test as surely as a wrong
    // figure.
    EXPECT_EQ(task.Targets,
              std::vector<std::string>{"A: 08:34 023.4\u00B0 17.60 M, 08:38 023.3\u00B0 16.54 M, "
                                       "08:42 023.2\u00B0 15.48 M, 08:46 023.1\u00B0 14.43 M"});
    // A is still 14.43 M off at the last observation, so the action at 6.0 M lies ahead of the
    // observations given.
    EXPECT_EQ(task.Given,
              std::vector<std::string>{
                  "Required CPA 1.5 M; act when A closes to 6.0 M, reducing speed on the present course"});
    EXPECT_EQ(task.Questions, std::vector<std::string>{"New own speed (kn)"});
}

TEST(TaskTextTest, TrialManoeuvre) {
    const TaskText task = TaskTextOf(Problem("P-5-4-7731"), LocaleFacts{});
    EXPECT_EQ(task.Heading, "P-5-4-7731 Trial manoeuvre (Radar)");
    // The time is that of the alteration, not of an observation: 22:10 less 2 min puts the last
    // observation at 22:08.
    EXPECT_EQ(task.Given,
              std::vector<std::string>{
                  "At 22:10, 2 min after the last observation, own ship comes to 136.0\u00B0 at 4.0 kn"});
    // The extra parentheses keep the macro from taking the comma between the two strings as the
    // end of an argument.
    EXPECT_EQ(task.Questions,
              (std::vector<std::string>{"CPA after the alteration of A (M)",
                                        "TCPA after the alteration of A (min from the alteration)"}));
}

TEST(TaskTextTest, TargetAltersBetweenTwoObservations) {
    const TaskText task = TaskTextOf(Problem("P-6-4-7731"), LocaleFacts{});
    // The text gives just the two observations around the alteration, because its exact time is
    // the first question.
    EXPECT_EQ(task.Given, std::vector<std::string>{"A altered course or speed between 11:01 and 11:06"});
    EXPECT_EQ(task.Questions,
              (std::vector<std::string>{"Time of the alteration of A (time of day)",
                                        "New true course of A (\u00B0)", "New true speed of A (kn)"}));
}

TEST(TaskTextTest, WhichTargetIsDangerous) {
    const TaskText task = TaskTextOf(Problem("P-7-3-7731"), LocaleFacts{});
    EXPECT_EQ(task.Targets.size(), 4u);
    // C keeps its bearing while its range falls 1.85 M in 4 min, or about 0.46 M a minute. The
    // 3.23 M left at 16:37 takes about 7 min, well within the 15 min of the task.
    EXPECT_EQ(task.Targets[2],
              "C: 16:23 226.5\u00B0 9.70 M, 16:27 226.5\u00B0 7.85 M, 16:31 226.5\u00B0 6.00 M, "
              "16:37 226.5\u00B0 3.23 M");
    EXPECT_EQ(task.Given, std::vector<std::string>{
                              "A target is dangerous when it closes to 1.0 M or less within 15 min"});
    // Stops the test here on a wrong count, since index 8 below needs nine entries.
    ASSERT_EQ(task.Questions.size(), 9u);
    EXPECT_EQ(task.Questions[0], "Dangerous target (its letter)");
    EXPECT_EQ(task.Questions[8], "TCPA of D (min from the last observation)");
}

TEST(TaskTextTest, FiguresFollowTheLocale) {
    // Only the two separators are changed. The commas that part one observation from the next are
    // fixed text and stay, next to decimals that now have commas too.
    LocaleFacts locale;
    locale.DecimalSeparator = ",";
    locale.TimeSeparator = ".";
    const TaskText task = TaskTextOf(Problem("P-1-1-7731"), locale);
    EXPECT_EQ(task.OwnShip, "Own ship 339,0\u00B0 at 13,0 kn; range 9 M");
    EXPECT_EQ(task.Targets[0],
              "A: 19.42 009,3\u00B0 7,60 M, 19.48 009,1\u00B0 7,05 M, 19.54 008,7\u00B0 6,51 M");
    // This kind of problem sets no condition, which must give an empty list and not one blank
    // line.
    EXPECT_TRUE(task.Given.empty());
    EXPECT_EQ(task.Questions,
              (std::vector<std::string>{"CPA of A (M)", "TCPA of A (min from the last observation)",
                                        "Relative course of A (\u00B0)", "Relative speed of A (kn)"}));
}

}  // namespace
}  // namespace orvik
