// How long a whole redraw takes, against the least that any redraw of that size must cost:
// making a blank white picture and filling one disc of the face's size.
// Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>

#include "display/radar_face.h"
#include "model/plot_state.h"
#include "display/overlay.h"
#include "solution/relative_motion.h"
#include "ui/radar_picture.h"

namespace {

using namespace orvik;

// Ten plots of a target closing from the north-east, at range 48 with rings every mile.
PlotState BusyState() {
    PlotState state;
    SetStartValues(state);
    state.RangeNM = 48;
    state.RingsNM = 1;
    for (int i = 0; i < MaxPlots; ++i) {
        AddPlot(state, TPlot{(600.0 + i * 3) / 1440.0, 40.0 + i * 0.8, 30.0 - i * 1.5});
    }
    return state;
}

// One whole redraw, as the main window makes it: a new white picture, then everything on it.
void RedrawOnce(PlotState& state, int side, bool rings) {
    const RadarPicture drawn = DrawRadarPicture(state, LocaleFacts{}, side, 1.0, rings);
    benchmark::DoNotOptimize(drawn.Picture.constBits());
}

// The least a redraw must do: a new white picture and one disc of the face's size filled.
void FloorOnce(int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    painter.drawEllipse(QRect(FaceMargin, FaceMargin, side - 2 * FaceMargin, side - 2 * FaceMargin));
    painter.end();
    benchmark::DoNotOptimize(picture.constBits());
}

void BM_Redraw(benchmark::State& bench) {
    const int side = PictureSide(static_cast<int>(bench.range(0)));
    PlotState state = BusyState();
    for (auto _ : bench) {
        RedrawOnce(state, side, bench.range(1) != 0);
    }
}
// Arguments: window height, range rings shown.
BENCHMARK(BM_Redraw)->Args({480, 1})->Args({1080, 1})->Args({2160, 1})->Args({2160, 0})->Unit(
    benchmark::kMicrosecond);

void BM_BlankPictureWithDisc(benchmark::State& bench) {
    const int side = PictureSide(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        FloorOnce(side);
    }
}
BENCHMARK(BM_BlankPictureWithDisc)->Arg(480)->Arg(1080)->Arg(2160)->Unit(benchmark::kMicrosecond);

// Both in turn, so that they meet the same conditions of the machine: the counter "ratio" is
// the time of the redraw over the time of the floor.
void BM_RedrawOverFloor(benchmark::State& bench) {
    using Clock = std::chrono::steady_clock;
    const int side = PictureSide(static_cast<int>(bench.range(0)));
    PlotState state = BusyState();
    Clock::duration redraw{}, floor{};
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        FloorOnce(side);
        const auto t1 = Clock::now();
        RedrawOnce(state, side, true);
        redraw += Clock::now() - t1;
        floor += t1 - t0;
    }
    bench.counters["ratio"] = static_cast<double>(redraw.count()) / static_cast<double>(floor.count());
}
BENCHMARK(BM_RedrawOverFloor)->Arg(480)->Arg(1080)->Arg(2160)->Unit(benchmark::kMicrosecond);

// The solution alone, on a surface that draws nothing.
void BM_Solution(benchmark::State& bench) {
    PlotState state = BusyState();
    state.RadiusPx = 1042;
    state.CenterX = state.CenterY = 1077;
    NullCanvas canvas;
    const LocaleFacts locale;
    for (auto _ : bench) {
        SolveRelativeMotion(state, canvas, locale);
        benchmark::DoNotOptimize(state.Current().Result.Boxes);
    }
}
BENCHMARK(BM_Solution);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
