/*
 * Writes a run's texts straight into the caller's ResultTexts and remembers which boxes it wrote,
 * so the others can be emptied.
 */
#include "solution/run_boxes.h"

#include <algorithm>

namespace orvik {

void RunBoxes::Write(ResultBox box, std::string text) {
    texts_.*box = std::move(text);
    written_.push_back(box);
}

void RunBoxes::ClearUnwritten() {
    for (ResultBox box : AllResultBoxes) {
        if (std::find(written_.begin(), written_.end(), box) == written_.end()) {
            (texts_.*box).clear();
        }
    }
}

}  // namespace orvik
