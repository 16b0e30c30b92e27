// The Orvik side of the outside check of the NMEA sentences (nmea_outside_check.py):
//   nmea_outside_tool targets   solves a set of plotted targets and prints, per tracked-target
//                               sentence, the figures it was made from, tab-separated, and the
//                               sentence itself with its CR LF, last on the line:
//                               number distance bearing speed course cpa tcpa status utcSeconds name sentence
//   nmea_outside_tool parse     reads one own-ship sentence per line from standard input and
//                               prints "ACCEPT<tab>course<tab>speed" or "REJECT<tab>reason"
// Figures are written in the shortest form that reads back exactly.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/radar_face.h"
#include "model/plot_state.h"
#include "nmea/own_ship_sentence.h"
#include "nmea/tracked_target_sentence.h"
#include "platform/locale_facts.h"
#include "solution/relative_motion.h"

namespace orvik {
namespace {

std::string Exact(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

constexpr double Clock(int hours, int minutes) {
    return (hours * 60.0 + minutes) / 1440.0;
}

struct PlotRow {
    int hours, minutes;
    double azimuthDeg, distanceNm;
};

// Ten targets, A to J: closing, crossing, passing, across midnight, far out; C with one plot
// and F with two on one spot give no sentence.
const std::vector<std::vector<PlotRow>> TargetPlots{
    {{12, 0, 30, 5.0}, {12, 6, 28, 4.2}, {12, 12, 25, 3.4}},
    {{12, 0, 300, 8.0}, {12, 9, 305, 7.0}},
    {{12, 0, 180, 2.0}},
    {{12, 0, 90, 1.0}, {12, 3, 60, 1.2}, {12, 6, 20, 1.5}},
    {{23, 50, 200, 10.0}, {23, 58, 205, 9.5}},
    {{12, 0, 45, 3.0}, {12, 6, 45, 3.0}},
    {{11, 0, 120, 20.0}, {11, 30, 121, 19.0}},
    {{12, 0, 0, 6.0}, {12, 6, 0, 5.0}},
    {{12, 0, 270, 40.0}, {12, 10, 265, 35.0}},
    {{12, 5, 359.9, 0.5}, {12, 10, 1, 0.6}},
};

struct Moment {
    double now;
    int utcOffsetMinutes;
};
const Moment Moments[]{{Clock(12, 15), 120}, {Clock(12, 24), -300}, {Clock(12, 40), 330}, {Clock(0, 5), 0}};

int PrintTargets() {
    PlotState state;
    SetStartValues(state);
    state.OwnCOG = 35.0;
    state.OwnSOG = 12.5;
    SetPictureGeometry(state, 405);
    for (std::size_t i = 0; i < TargetPlots.size(); ++i) {
        if (i > 0 && !AddTarget(state)) {
            return 1;
        }
        for (const PlotRow& row : TargetPlots[i]) {
            AddPlot(state, TPlot{Clock(row.hours, row.minutes), row.azimuthDeg, row.distanceNm});
        }
    }
    const Solutions records = SolveAllTargets(state, LocaleFacts{});
    for (const Moment& m : Moments) {
        for (std::size_t i = 0; i < state.Targets.size(); ++i) {
            const std::optional<TrackedTarget> t =
                TrackTarget(state.Targets[i], RecordAt(records, i), m.now, m.utcOffsetMinutes);
            if (!t) {
                continue;
            }
            const std::optional<std::string> sentence = TrackedTargetSentence(*t);
            if (!sentence) {
                continue;
            }
            std::cout << t->Number << '\t' << Exact(t->DistanceNm) << '\t' << Exact(t->BearingDeg) << '\t'
                      << Exact(t->SpeedKn) << '\t' << Exact(t->CourseDeg) << '\t' << Exact(t->CpaNm) << '\t'
                      << Exact(t->TcpaMinutes) << '\t' << t->Status << '\t' << Exact(t->UtcDay * 86400.0)
                      << "\tORVIK " << t->Letter << '\t' << *sentence;
        }
    }
    return 0;
}

int ParseLines() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const OwnShipReading reading = ParseOwnShipSentence(line);
        if (reading.Motion) {
            std::cout << "ACCEPT\t" << Exact(reading.Motion->CourseDeg) << '\t'
                      << Exact(reading.Motion->SpeedKn) << '\n';
        } else {
            std::cout << "REJECT\t" << reading.Reason << '\n';
        }
    }
    return 0;
}

}  // namespace
}  // namespace orvik

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode == "targets") {
        return orvik::PrintTargets();
    }
    if (mode == "parse") {
        return orvik::ParseLines();
    }
    std::cerr << "usage: nmea_outside_tool targets|parse\n";
    return 2;
}
