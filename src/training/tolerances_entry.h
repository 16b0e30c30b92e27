// A teacher's own tolerances as typed into the tolerances dialog: a name and four numbers in
// the user's locale, read and checked against the bounds of grading.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale_facts.h"
#include "training/grading.h"

namespace orvik {

struct TolerancesEntry {
    std::optional<Tolerances> Value;  // when every text is sound
    std::string Message;              // why not, otherwise: the first fault
    int FaultyField = -1;             // 0 name, 1 course, 2 speed, 3 distance, 4 time
};

// The name may not be empty (blanks around it are dropped); each number is read as the
// target dialog reads numbers and must lie within its bound.
TolerancesEntry ReadTolerances(std::string_view name, std::string_view courseText, std::string_view speedText,
                               std::string_view distanceText, std::string_view timeText,
                               const LocaleFacts& locale);

}  // namespace orvik
