// A seeded sweep of random plot sets through the whole redraw: inside and far beyond the
// range, coincident points, equal and reversed times, 2 to 10 plots, every range and a few
// picture sizes. No crash, nothing NaN or infinite, no figure of NaN in a box, and the only
// faults the ones a plot can truly cause: no time between the first and last plot, or no
// way between them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "display/radar_face.h"
#include "platform/float_error.h"
#include "platform/nav_maths.h"
#include "solution/vectors.h"
#include "test_support.h"

namespace orvik {
namespace {

class CountingCanvas : public Canvas {
public:
    long Calls = 0;
    void SetPenColor(Color) override { ++Calls; }
    void SetBrushColor(Color) override { ++Calls; }
    void SetBrushStyle(BrushStyle) override { ++Calls; }
    void MoveTo(int, int) override { ++Calls; }
    void LineTo(int, int) override { ++Calls; }
    void Ellipse(int, int, int, int) override { ++Calls; }
    void TextOut(int, int, const std::string&) override { ++Calls; }
    void SetPenStyle(PenStyle) override { ++Calls; }
    void SetTextColor(Color) override { ++Calls; }
    void SetTextPixelSize(int) override { ++Calls; }
};

bool Finite(const ResultTexts& t) {
    for (ResultBox box : AllResultBoxes) {
        const std::string& s = t.*box;
        if (s.find("NAN") != std::string::npos || s.find("INF") != std::string::npos) {
            return false;
        }
    }
    return true;
}

TEST(SolutionSweepTest, RandomPlotSetsFaultOnlyWhereTheyMust) {
    std::mt19937 rng(4711);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int ranges[] = {1, 3, 6, 9, 12, 24, 48};
    const int sides[] = {405, 1005, 2085};
    int faults = 0, solved = 0;
    for (int round = 0; round < 20000; ++round) {
        PlotState state;
        SetStartValues(state);
        state.RangeNM = ranges[pick(7)];
        state.RingsNM = 1 + pick(24);
        state.OwnCOG = pick(4) == 0 ? 0.0 : uniform(0, 360);
        state.OwnSOG = pick(4) == 0 ? 0.0 : uniform(0, 50);
        const int n = 2 + pick(9);
        const double start = uniform(0, 1);
        for (int i = 0; i < n; ++i) {
            TPlot p;
            switch (pick(5)) {
                case 0:  // the same place as the first
                    p = i > 0 ? state.Current().Plots[0] : TPlot{};
                    break;
                case 1:  // anywhere the dialog accepts
                    p = {0, uniform(0, 360), uniform(0, 48)};
                    break;
                default:  // inside the range
                    p = {0, uniform(0, 360), uniform(0, state.RangeNM)};
                    break;
            }
            p.Time = std::fmod(start + (pick(6) == 0 ? 0.0 : uniform(-0.01, 0.03)) + 1.0, 1.0);
            state.Current().Plots[i] = p;
        }
        state.Current().PlotCount = n;
        const TPlot first = state.Current().Plots[0];
        const TPlot last = state.Current().Plots[n - 1];
        Solutions records;
        CountingCanvas canvas;
        try {
            Redraw(state, records, canvas, LocaleFacts{}, sides[pick(3)], pick(2) == 0);
            ++solved;
        } catch (const FloatError& e) {
            ++faults;
            const bool noTime = ElapsedHours(first.Time, last.Time) == 0.0;
            const bool noWay = first.Azimuth == last.Azimuth && first.Distance == last.Distance;
            ASSERT_TRUE(noTime || noWay) << "round " << round << ": " << e.what();
            ASSERT_NE(e.Fault(), FloatFault::Overflow) << "round " << round;
            ASSERT_FALSE(records.at(0).FitFailed && !noTime)
                << "round " << round << ": no plot direction needs no division";
        }
        ASSERT_EQ(records.size(), 1u) << "round " << round;
        const Solution& result = records[0];
        ASSERT_TRUE(std::isfinite(result.RelCourse) && std::isfinite(result.RelSpeed) &&
                    std::isfinite(result.CpaX) && std::isfinite(result.CpaY))
            << "round " << round;
        ASSERT_TRUE(Finite(result.Boxes)) << "round " << round;
        ASSERT_GT(canvas.Calls, 100);
    }
    EXPECT_GT(solved, 10000);
    EXPECT_GT(faults, 100);
}

}  // namespace
}  // namespace orvik
