// A practice problem's hidden solution in the core: the picture draws the marks and no line of
// the solution, no target is judged dangerous, the plot report gives no figure and no target
// goes to a chart plotter; shown again, all of them come back. The targets close head-on, a
// danger under the start limits, so every one of these has something to hide.
#include <gtest/gtest.h>

#include "display/radar_face.h"
#include "nmea/tracked_target_sentence.h"
#include "recording_canvas.h"
#include "solution/danger.h"
#include "solution/plot_report.h"
#include "solved_state.h"

namespace orvik {
namespace {

using test::RecordingCanvas;

// Own ship north at 10 kn; A from 6 M to 5 M dead ahead in six minutes, B from 4 M east
// closing to 3.5 M.
test::SolvedPlot Closing() {
    return test::SolvedState(SolveMode::Observations, 405, 12, {0, 10},
                             {{{test::At(12, 0), 0, 6}, {test::At(12, 6), 0, 5}},
                              {{test::At(12, 0), 90, 4}, {test::At(12, 6), 85, 3.5}}});
}

struct Drawn {
    int Lines = 0;
    int Ellipses = 0;
};

Drawn DrawnOf(const test::SolvedPlot& state) {
    RecordingCanvas canvas;
    DrawPicture(state, state.Records, canvas, LocaleFacts{}, 405, true);
    Drawn drawn;
    for (const test::Call& call : canvas.Calls) {
        drawn.Lines += std::holds_alternative<test::LineTo>(call) ? 1 : 0;
        drawn.Ellipses += std::holds_alternative<test::EllipseCall>(call) ? 1 : 0;
    }
    return drawn;
}

TEST(HiddenSolutionTest, ThePictureDrawsTheMarksAndNoLineOfTheSolution) {
    test::SolvedPlot state = Closing();
    ASSERT_TRUE(Reached(state.Of(0), SolveStep::Tcpa));
    // The face alone: the same picture with no observation at all.
    test::SolvedPlot face = state;
    for (Target& target : face.Targets) {
        target.PlotCount = 0;
    }
    face.Records = Solutions(face.Targets.size());
    face.SolutionHidden = true;
    state.SolutionHidden = true;
    const Drawn hidden = DrawnOf(state);
    EXPECT_EQ(hidden.Lines, DrawnOf(face).Lines);
    EXPECT_EQ(hidden.Ellipses, DrawnOf(face).Ellipses + 4);  // a mark for each observation
    state.SolutionHidden = false;
    EXPECT_GT(DrawnOf(state).Lines, hidden.Lines + 10);
}

TEST(HiddenSolutionTest, NoDangerNoFigureInTheReportAndNothingSent) {
    test::SolvedPlot state = Closing();
    ASSERT_EQ(DangerousLetters(state, state.Records), (std::vector<char>{'A'}));
    ASSERT_FALSE(TrackedTargetSentences(state, state.Records, test::At(12, 7), 0).empty());
    state.SolutionHidden = true;
    EXPECT_TRUE(DangerousLetters(state, state.Records).empty());
    EXPECT_EQ(DangerOf(state, state.Targets[0], state.Of(0)), DangerState::NoSolution);
    EXPECT_TRUE(TrackedTargetSentences(state, state.Records, test::At(12, 7), 0).empty());
    const std::string report = PlotReport(state, test::At(12, 7), LocaleFacts{});
    EXPECT_NE(report.find("Target A"), std::string::npos) << report;
    EXPECT_NE(report.find("Target B"), std::string::npos) << report;
    EXPECT_NE(report.find("hidden until the answers are checked"), std::string::npos) << report;
    // "CPA" stands once, in the limits; "TCPA" once, there too.
    std::size_t cpas = 0;
    for (std::size_t at = report.find("CPA"); at != std::string::npos; at = report.find("CPA", at + 1)) {
        ++cpas;
    }
    EXPECT_EQ(cpas, 2U) << report;
    EXPECT_EQ(report.find("Relative"), std::string::npos) << report;
    EXPECT_EQ(report.find("DANGER"), std::string::npos) << report;
}

}  // namespace
}  // namespace orvik
