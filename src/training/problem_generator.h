// Draws the problem a code names. The draws come from the problem's own seed (seeded_draws.h):
// the own ship, the targets' true motion and their passing (CPA and TCPA), the times of the
// observations and, at level 4, the plotting error; the observations follow by plane
// geometry and are written down to 0.1 degree and 0.01 M. A draw that FairnessFault refuses
// is thrown away and the next one drawn from the same sequence, so the problem a code names
// is the first fair draw of its sequence: the same on every machine. The display range is
// the smallest of 3, 6, 9, 12 and 24 M that holds every plot within PlotFaceShare of it.
//
// The draws are whole numbers (seeded_draws.h); the plane geometry from them to an
// observation goes through the maths library's sine, cosine and arc tangent, which may differ
// in the last bit from one library to another. Writing the observation down to 0.1 degree
// and 0.01 M absorbs that: two machines could only part where a value falls within about
// 1e-12 of the middle between two written values, about once in 10^11 observations.
#pragma once

#include <optional>

#include "training/practice_problem.h"

namespace orvik {

// Draws thrown away before a code is given up as having no fair problem. No code of any kind
// and level comes near it (the tests draw thousands of each); it only bounds the work.
inline constexpr int MaxDraws = 20000;

// The problem of a code; nothing for a kind or level out of range, a number above
// MaxProblemNumber, or (not met in practice) no fair draw within MaxDraws.
std::optional<PracticeProblem> GenerateProblem(const ProblemId& id);

}  // namespace orvik
