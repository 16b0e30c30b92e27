// GoogleTest prints an exercise that a check finds wrong as the file text it would write,
// not as a dump of its bytes.
#pragma once

#include <ostream>

#include "files/exercise_file.h"

namespace orvik {

inline void PrintTo(const Exercise& exercise, std::ostream* os) {
    *os << "\n" << ExerciseText(exercise);
}

}  // namespace orvik
