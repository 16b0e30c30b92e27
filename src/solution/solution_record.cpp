/*
 * Compares steps by their enum order, and looks up records with a static empty fallback, so the
 * returned reference outlives the call.
 */
#include "solution/solution_record.h"

namespace orvik {

bool Reached(const Solution& solution, SolveStep step) {
    return static_cast<int>(solution.Done) >= static_cast<int>(step);
}

const Solution& RecordAt(const Solutions& records, std::size_t index) {
    static const Solution NeverRun;
    return index < records.size() ? records[index] : NeverRun;
}

}  // namespace orvik
