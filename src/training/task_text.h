// The task of a problem in words, as the trainer shows it and a problem sheet prints it: the
// own ship and the display range, each target's observations, what the task gives (a
// required CPA and the range to act at, an alteration to try, the danger limits, the
// interval in which a target altered), and the questions with their units. Figures are
// written under the user's locale.
#pragma once

#include <string>
#include <vector>

#include "platform/locale_facts.h"
#include "training/practice_problem.h"

namespace orvik {

struct TaskText {
    std::string Heading;                 // "P-4-2-7731 Avoiding action (Standard)"
    std::string OwnShip;                 // "Own ship 045.0° at 17.0 kn; range 24 M"
    std::vector<std::string> Targets;    // one line a target: "A: 08:34 023.4° 17.60 M, 08:38 ..."
    std::vector<std::string> Given;      // what else the task gives, a line each
    std::vector<std::string> Questions;  // one for each asked figure, in order: "CPA of A (M)"
};

TaskText TaskTextOf(const PracticeProblem& problem, const LocaleFacts& locale);

}  // namespace orvik
