// The vector mode and time in the picture: which vectors stand at a target's last plot, how
// long they are, and the note in the corner that tells when the picture is not the usual one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/overlay.h"
#include "display/radar_face.h"
#include "display/target_colors.h"
#include "model/settings_text.h"
#include "solved_state.h"

namespace orvik {
namespace {

using test::At;
using test::BrushColor;
using test::BrushStyleCall;
using test::Call;
using test::DegRad;
using test::LineTo;
using test::MoveTo;
using test::OwnShip;
using test::PenColor;
using test::RecordingCanvas;
using test::Sight;
using test::SolvedState;
using test::Text;

TEST(VectorModeTest, StartsWithBothVectorsOfSixMinutesAndNoNote) {
    PlotState state;
    state.Vectors = VectorMode::True;
    state.VectorMin = 20;
    state.Solve = SolveMode::Observations;
    SetStartValues(state);
    EXPECT_EQ(state.Vectors, VectorMode::Both);
    EXPECT_EQ(state.VectorMin, 6);
    EXPECT_EQ(CornerNote(state), "");
}

// The calls of DrawSolution for the target of the 1.5 NM CPA run, in the given vector mode.
std::vector<Call> SolutionCalls(VectorMode mode, bool fitFailed = false) {
    auto state = SolvedState(SolveMode::PlottedMarks, 405, 6, OwnShip{0, 15},
                             {fitFailed ? std::vector<Sight>{{At(10, 0), 30, 5.0}, {At(10, 6), 30, 5.0}}
                                        : std::vector<Sight>{{At(10, 0), 30, 5.0}, {At(10, 6), 35, 4.0}}});
    state.Vectors = mode;
    RecordingCanvas canvas;
    DrawSolution(state, canvas, state.CurrentRecord(), ColorsOf(state, 0));
    return canvas.Calls;
}

std::vector<Color> Pens(const std::vector<Call>& calls) {
    std::vector<Color> pens;
    for (const Call& call : calls) {
        if (const auto* pen = std::get_if<PenColor>(&call)) {
            pens.push_back(pen->C);
        }
    }
    return pens;
}

// The calls of one vector: its pen and the fourteen that follow.
std::vector<Call> VectorAt(const std::vector<Call>& calls, std::size_t pen) {
    return {calls.begin() + static_cast<long>(pen), calls.begin() + static_cast<long>(pen) + 15};
}

struct ModeCase {
    const char* name;
    VectorMode mode;
    bool fitFailed;
    std::vector<Color> pens;  // the line's pen, then one per vector in drawing order
};

class VectorModeDrawingTest : public testing::TestWithParam<ModeCase> {};

TEST_P(VectorModeDrawingTest, DrawsTheVectorsOfTheMode) {
    const ModeCase& c = GetParam();
    const std::vector<Call> calls = SolutionCalls(c.mode, c.fitFailed);
    EXPECT_EQ(Pens(calls), c.pens);
    // Each vector drawn is drawn exactly as in the picture of both.
    const std::vector<Call> both = SolutionCalls(VectorMode::Both, c.fitFailed);
    const std::size_t lines = c.fitFailed ? 1 : 5;  // the pen and the two lines, unless the fit failed
    ASSERT_EQ(calls.size(), lines + 15 * (c.pens.size() - 1));
    EXPECT_EQ(std::vector<Call>(calls.begin(), calls.begin() + lines),
              std::vector<Call>(both.begin(), both.begin() + lines));
    for (std::size_t at = lines; at < calls.size(); at += 15) {
        bool found = false;
        for (std::size_t from = lines; from + 15 <= both.size(); from += 15) {
            found = found || VectorAt(both, from) == VectorAt(calls, at);
        }
        EXPECT_TRUE(found) << "vector at call " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, VectorModeDrawingTest,
    testing::Values(ModeCase{"both_true_relative_own", VectorMode::Both, false, {Green, Black, Green, Navy}},
                    ModeCase{"true_with_own_ship", VectorMode::True, false, {Green, Black, Navy}},
                    ModeCase{"relative_alone", VectorMode::Relative, false, {Green, Green}},
                    // Without a direction there is no relative vector to draw in any mode.
                    ModeCase{"relative_without_direction", VectorMode::Relative, true, {Green}},
                    ModeCase{"true_without_direction", VectorMode::True, true, {Green, Black, Navy}}),
    [](const auto& info) { return std::string(info.param.name); });

// The start and tip of the relative (green) vector, the first green pen after the black one.
std::pair<MoveTo, LineTo> RelativeVector(int vectorMin) {
    auto state = SolvedState(SolveMode::PlottedMarks, 693, 6, OwnShip{0, 15},
                             {{Sight{At(10, 0), 30, 5.0}, Sight{At(10, 6), 35, 4.0}}});
    state.VectorMin = vectorMin;
    RecordingCanvas canvas;
    DrawSolution(state, canvas, state.CurrentRecord(), ColorsOf(state, 0));
    const int black = canvas.Find(PenColor{Black});
    const int green = canvas.Find(PenColor{Green}, black);
    EXPECT_GT(green, black);
    return {std::get<MoveTo>(canvas.Calls[green + 1]), std::get<LineTo>(canvas.Calls[green + 2])};
}

TEST(VectorModeTest, ATwelveMinuteRelativeVectorIsTwiceTheSixMinuteOne) {
    const auto [start6, tip6] = RelativeVector(6);
    const auto [start12, tip12] = RelativeVector(12);
    EXPECT_EQ(start12, start6);
    // Each axis floored on its own: twice the short one to within a pixel.
    EXPECT_NEAR(tip12.X - start12.X, 2 * (tip6.X - start6.X), 1);
    EXPECT_NEAR(tip12.Y - start12.Y, 2 * (tip6.Y - start6.Y), 1);
    // 1.3 NM in six minutes from 030 at 5.0 NM to 035 at 4.0 NM: 10.73 kn, so twelve minutes
    // are 2.147 NM, 2.147 * 311 / 6 = 111.3 pixels, on the course from the first to the last.
    const double e = 4.0 * std::sin(35 * DegRad) - 5.0 * std::sin(30 * DegRad);
    const double n = 4.0 * std::cos(35 * DegRad) - 5.0 * std::cos(30 * DegRad);
    const double lengthPx = std::hypot(e, n) / 0.1 * 0.2 * 311 / 6;
    const double dx = tip12.X - start12.X, dy = tip12.Y - start12.Y;
    EXPECT_NEAR(std::hypot(dx, dy), lengthPx, 1.5);
    // The drawn direction and the observed one agree within the pixels' rounding.
    const double drawn = std::atan2(dx, -dy), observed = std::atan2(e, n);
    EXPECT_NEAR(std::remainder(drawn - observed, 2 * std::numbers::pi) / DegRad, 0, 1.0);
}

struct NoteCase {
    const char* name;
    VectorMode vectors;
    int vectorMin;
    SolveMode solve;
    const char* note;
};

class CornerNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(CornerNoteTest, TellsWhatDiffersFromTheStart) {
    const NoteCase& c = GetParam();
    PlotState state;
    SetStartValues(state);
    state.Vectors = c.vectors;
    state.VectorMin = c.vectorMin;
    state.Solve = c.solve;
    EXPECT_EQ(CornerNote(state), c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CornerNoteTest,
    testing::Values(NoteCase{"start_values", VectorMode::Both, 6, SolveMode::PlottedMarks, ""},
                    NoteCase{"twelve_minutes", VectorMode::Both, 12, SolveMode::PlottedMarks,
                             "Vectors: true + relative, 12 min"},
                    NoteCase{"true_only", VectorMode::True, 6, SolveMode::PlottedMarks,
                             "Vectors: true, 6 min"},
                    NoteCase{"relative_only", VectorMode::Relative, 3, SolveMode::PlottedMarks,
                             "Vectors: relative, 3 min"},
                    NoteCase{"exact_solution", VectorMode::Both, 6, SolveMode::Observations,
                             "Solved from: observations (exact)"},
                    NoteCase{"everything_changed", VectorMode::True, 60, SolveMode::Observations,
                             "Vectors: true, 60 min\nSolved from: observations (exact)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VectorModeTest, ThePictureWritesTheNoteInItsTopLeftCorner) {
    PlotState state;
    SetStartValues(state);
    state.Vectors = VectorMode::True;
    state.VectorMin = 12;
    state.Solve = SolveMode::Observations;
    Solutions records;
    RecordingCanvas canvas;
    Redraw(state, records, canvas, LocaleFacts{}, 405, true);
    const std::vector<Call> end{BrushColor{White}, BrushStyleCall{BrushStyle::Solid},
                                Text{4, 4, "Vectors: true, 12 min"},
                                Text{4, 19, "Solved from: observations (exact)"}};
    ASSERT_GE(canvas.Calls.size(), end.size());
    EXPECT_EQ(std::vector<Call>(canvas.Calls.end() - static_cast<long>(end.size()), canvas.Calls.end()), end);

    // Back at the start values the picture carries no note: only the 36 bearing labels.
    SetStartValues(state);
    RecordingCanvas plain;
    Redraw(state, records, plain, LocaleFacts{}, 405, true);
    EXPECT_EQ(plain.All<Text>().size(), 36u);
}

}  // namespace
}  // namespace orvik
