// The result boxes as one solution run writes them. When the run ends in a floating-point
// fault, the boxes it did not reach are cleared, so that no figure of other plots is left
// standing beside the new ones.
#pragma once

#include <string>
#include <vector>

#include "model/plot_state.h"
#include "solution/solution_record.h"

namespace orvik {

class RunBoxes {
public:
    explicit RunBoxes(ResultTexts& texts) : texts_(texts) {}
    void Write(ResultBox box, std::string text);
    void ClearUnwritten();

private:
    ResultTexts& texts_;
    std::vector<ResultBox> written_;
};

}  // namespace orvik
