// The radar picture as the main window shows it: a new white image of the picture's side (at
// the screen's pixel ratio), with the whole display redrawn on it.
#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

struct RadarPicture {
    QImage Picture;
    // The message of the first floating-point fault of a target's run; every target is drawn
    // as far as its run came, and each target's record names its own fault.
    std::optional<std::string> Fault;
};

RadarPicture DrawRadarPicture(PlotState& state, const LocaleFacts& locale, int side, qreal pixelRatio,
                              bool ringsShown);

// A copy of a picture drawn for state with the letters of the named targets marked over it,
// white on red: the lit phase of the danger flashing.
QImage WithDangerLetters(const QImage& picture, const PlotState& state, const std::vector<char>& letters);

}  // namespace orvik
