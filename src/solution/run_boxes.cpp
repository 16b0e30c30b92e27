#include "solution/run_boxes.h"

#include <algorithm>
#include <array>

namespace orvik {

void RunBoxes::Write(ResultBox box, std::string text) {
    texts_.*box = std::move(text);
    written_.push_back(box);
}

void RunBoxes::ClearUnwritten() {
    constexpr std::array<ResultBox, 6> All{&ResultTexts::ERCourse,  &ResultTexts::ERSpeed,
                                           &ResultTexts::ETTCourse, &ResultTexts::ETTSpeed,
                                           &ResultTexts::ECPA,      &ResultTexts::ETCPA};
    for (ResultBox box : All) {
        if (std::find(written_.begin(), written_.end(), box) == written_.end()) {
            (texts_.*box).clear();
        }
    }
}

}  // namespace orvik
