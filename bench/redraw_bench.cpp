// What a redraw of the main window costs, against the least that anything showing a new
// picture of that size must cost: making a blank white picture of the same side, allocating
// and filling it, and nothing more. Run with QT_QPA_PLATFORM=offscreen.
//
// A redraw, as the main window makes it: solve every target and record the drawing, then
// paint it onto the window's picture, here an image of the window's size that stands for the
// window's own buffer (which exists whatever the window shows), with the face and rings the
// window kept from the last redraw when they are the same.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QUndoStack>
#include <chrono>
#include <ctime>
#include <vector>

#include "display/radar_face.h"
#include "display/overlay.h"
#include "model/plot_state.h"
#include "solution/relative_motion.h"
#include "render/qt_canvas.h"
#include "render/radar_picture.h"
#include "app/plot_document.h"
#include "files/exercise_state.h"
#include "platform/messages.h"
#include "platform/nav_maths.h"
#include "solution/clear_all.h"
#include "solution/plot_snapshot.h"
#include "ui/app_windows.h"
#include "ui/main_form.h"
#include "whole_redraw.h"

namespace {

using namespace orvik;

// `targets` targets of ten plots each, spread round the face and closing, at range 48 with
// rings every mile (47 rings).
PlotState BusyState(int targets) {
    PlotState state;
    SetStartValues(state);
    state.RangeNM = 48;
    state.RingsNM = 1;
    for (int t = 0; t < targets; ++t) {
        if (t > 0) {
            AddTarget(state);
        }
        for (int i = 0; i < MaxPlots; ++i) {
            AddPlot(state, TPlot{(600.0 + i * 3) / 1440.0, 36.0 * t + 40.0 + i * 0.8, 30.0 - i * 1.5 - t});
        }
    }
    return state;
}

// The window's picture and the strip it is painted through, kept from one redraw to the next
// as the window keeps them.
struct Window {
    explicit Window(int side) : Picture(side, side, QImage::Format_RGB32) { Picture.fill(Qt::black); }
    QImage Picture;
    RadarPaintMemory Memory;
};

// One redraw as the main window makes it, painted whole.
void RedrawOnce(PlotState& state, Window& window, int side) {
    const RadarDrawing drawing = RecordRadarDrawing(state, LocaleFacts{}, side, true);
    QPainter painter(&window.Picture);
    PaintRadarDrawing(painter, drawing, 1.0, QRect(0, 0, side, side), window.Memory);
    painter.end();
    benchmark::DoNotOptimize(window.Picture.constBits());
}

// The redraw as it was before the window painted from the recorded drawing: a new white
// picture of the whole display, drawn at once, that the window then kept.
void WholePictureOnce(PlotState& state, int side) {
    const RadarPicture drawn = DrawRadarPicture(state, LocaleFacts{}, side, 1.0, true);
    benchmark::DoNotOptimize(drawn.Picture.constBits());
}

// The least: a new blank white picture of the same side.
void BlankOnce(int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    benchmark::DoNotOptimize(picture.constBits());
}

// The processor time of this thread, page faults included: other programs on the machine then
// slow neither measure down.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
    }
};

// Runs `redraw` and the blank picture in turn, so that both meet the same conditions of the
// machine, and reports their mean times and "ratio", the redraw's time over the
// blank picture's.
template <typename Redraw>
void Interleaved(benchmark::State& bench, Redraw redraw, int side) {
    Clock::duration redrawn{}, blank{};
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        BlankOnce(side);
        const auto t1 = Clock::now();
        redraw();
        redrawn += Clock::now() - t1;
        blank += t1 - t0;
    }
    using Ms = std::chrono::duration<double, std::milli>;
    const double n = static_cast<double>(bench.iterations());
    bench.counters["redraw_ms"] = Ms(redrawn).count() / n;
    bench.counters["blank_ms"] = Ms(blank).count() / n;
    bench.counters["ratio"] = static_cast<double>(redrawn.count()) / static_cast<double>(blank.count());
}

// Arguments: targets, window height.
void BM_RedrawOverBlank(benchmark::State& bench) {
    const int side = PictureSide(static_cast<int>(bench.range(1)));
    PlotState state = BusyState(static_cast<int>(bench.range(0)));
    Window window(side);
    Interleaved(
        bench, [&] { RedrawOnce(state, window, side); }, side);
}
BENCHMARK(BM_RedrawOverBlank)
    ->ArgNames({"targets", "height"})
    ->ArgsProduct({{1, 10}, {480, 1080, 2160}})
    ->Unit(benchmark::kMicrosecond);

// A redraw whose face differs from the last one's, as after a change of range, rings, palette
// or window size: the range goes from 48 to 24 and back at every redraw, so the window
// draws and keeps its face and rings again every time.
void BM_RedrawNewFaceOverBlank(benchmark::State& bench) {
    const int side = PictureSide(static_cast<int>(bench.range(1)));
    PlotState state = BusyState(static_cast<int>(bench.range(0)));
    Window window(side);
    Interleaved(
        bench,
        [&] {
            state.RangeNM = state.RangeNM == 48 ? 24 : 48;
            RedrawOnce(state, window, side);
        },
        side);
}
BENCHMARK(BM_RedrawNewFaceOverBlank)
    ->ArgNames({"targets", "height"})
    ->ArgsProduct({{1, 10}, {2160}})
    ->Unit(benchmark::kMicrosecond);

// The face as a plain painter draws it: a new picture filled with the ground, and the face,
// cross, ticks, labels and rings of the drawing drawn on it, one painter call each.
void PlainPainterFaceOnce(const RadarDrawing& drawing, int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(ToQColor(drawing.Background));
    {
        QPainter painter(&picture);
        QtCanvas canvas(painter);
        drawing.Calls.Head(drawing.Calls.AfterLastEllipseTallerThan(StripRows)).Replay(canvas);
    }
    benchmark::DoNotOptimize(picture.constBits());
}

// The face as the window draws it when it differs from the last one's: straight onto the
// window's picture.
void OwnFaceOnce(const RadarDrawing& drawing, Window& window) {
    window.Memory.Background.DrawOnly(drawing, 1.0, window.Memory.Canvas, window.Picture);
    benchmark::DoNotOptimize(window.Picture.constBits());
}

// A resize, step by step: every redraw is of another size than the last few, so the window
// draws its face and rings anew each time. The whole redraw (solving, recording and painting
// the display) is timed in turn with a fill of a window buffer of the same size that is there
// already ("ratio", the redraw's time over the fill's), and with a new blank picture, which
// pays for its memory as well ("ratio_new").
// Arguments: targets, the largest window height.
constexpr int ResizeSteps = 16;  // heights of one drag, 3 px apart

void BM_ResizeStep(benchmark::State& bench) {
    const int height = static_cast<int>(bench.range(1));
    PlotState state = BusyState(static_cast<int>(bench.range(0)));
    Window window(PictureSide(height));
    Window buffer(PictureSide(height));
    int step = 0;
    Clock::duration redrawn{}, blank{}, filled{};
    for (auto _ : bench) {
        const int side = PictureSide(height - 3 * step);
        step = (step + 1) % ResizeSteps;
        const auto f0 = Clock::now();
        for (int y = 0; y < side; ++y) {
            FillPixels(reinterpret_cast<QRgb*>(buffer.Picture.scanLine(y)), side, qRgb(255, 255, 255));
        }
        benchmark::DoNotOptimize(buffer.Picture.constBits());
        const auto t0 = Clock::now();
        RedrawOnce(state, window, side);
        const auto t1 = Clock::now();
        BlankOnce(side);
        const auto t2 = Clock::now();
        filled += t0 - f0;
        redrawn += t1 - t0;
        blank += t2 - t1;
    }
    using Ms = std::chrono::duration<double, std::milli>;
    const double n = static_cast<double>(bench.iterations());
    bench.counters["redraw_ms"] = Ms(redrawn).count() / n;
    bench.counters["fill_ms"] = Ms(filled).count() / n;
    bench.counters["blank_ms"] = Ms(blank).count() / n;
    bench.counters["ratio"] = static_cast<double>(redrawn.count()) / static_cast<double>(filled.count());
    bench.counters["ratio_new"] = static_cast<double>(redrawn.count()) / static_cast<double>(blank.count());
}
BENCHMARK(BM_ResizeStep)
    ->ArgNames({"targets", "height"})
    ->ArgsProduct({{1, 10}, {1080, 2160}})
    ->Unit(benchmark::kMicrosecond);

// The face of each step alone, as the window draws it when it is new, timed in turn with the
// same face, ticks, labels and rings drawn by a plain painter on a new picture ("speedup", the
// painter's time over the window's).
void BM_ResizeFace(benchmark::State& bench) {
    const int height = static_cast<int>(bench.range(0));
    PlotState state = BusyState(1);
    std::vector<RadarDrawing> drawings;
    for (int k = 0; k < ResizeSteps; ++k) {
        PlotState forStep = state;
        drawings.push_back(RecordRadarDrawing(forStep, LocaleFacts{}, PictureSide(height - 3 * k), true));
    }
    Window window(PictureSide(height));
    int step = 0;
    Clock::duration face{}, plain{};
    for (auto _ : bench) {
        const RadarDrawing& drawing = drawings[static_cast<std::size_t>(step)];
        step = (step + 1) % ResizeSteps;
        const auto t0 = Clock::now();
        OwnFaceOnce(drawing, window);
        const auto t1 = Clock::now();
        PlainPainterFaceOnce(drawing, drawing.Side);
        plain += Clock::now() - t1;
        face += t1 - t0;
    }
    using Ms = std::chrono::duration<double, std::milli>;
    const double n = static_cast<double>(bench.iterations());
    bench.counters["face_ms"] = Ms(face).count() / n;
    bench.counters["plain_face_ms"] = Ms(plain).count() / n;
    bench.counters["speedup"] = static_cast<double>(plain.count()) / static_cast<double>(face.count());
}
BENCHMARK(BM_ResizeFace)->ArgName("height")->Arg(1080)->Arg(2160)->Unit(benchmark::kMicrosecond);

// Only the redraws of a resize, for a profiler to look at.
void BM_ResizeStepAlone(benchmark::State& bench) {
    const int height = static_cast<int>(bench.range(0));
    PlotState state = BusyState(1);
    Window window(PictureSide(height));
    int step = 0;
    for (auto _ : bench) {
        const int side = PictureSide(height - 3 * step);
        step = (step + 1) % ResizeSteps;
        RedrawOnce(state, window, side);
    }
}
BENCHMARK(BM_ResizeStepAlone)->ArgName("height")->Arg(1080)->Arg(2160)->Unit(benchmark::kMicrosecond);

void BM_WholePictureOverBlank(benchmark::State& bench) {
    const int side = PictureSide(static_cast<int>(bench.range(1)));
    PlotState state = BusyState(static_cast<int>(bench.range(0)));
    Interleaved(
        bench, [&] { WholePictureOnce(state, side); }, side);
}
BENCHMARK(BM_WholePictureOverBlank)
    ->ArgNames({"targets", "height"})
    ->ArgsProduct({{1, 10}, {2160}})
    ->Unit(benchmark::kMicrosecond);

// The parts of a redraw on their own: solving and recording it, and painting it.
void BM_Record(benchmark::State& bench) {
    const int side = PictureSide(static_cast<int>(bench.range(1)));
    PlotState state = BusyState(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        const RadarDrawing drawing = RecordRadarDrawing(state, LocaleFacts{}, side, true);
        benchmark::DoNotOptimize(drawing.Calls.Size());
    }
}
BENCHMARK(BM_Record)
    ->ArgNames({"targets", "height"})
    ->ArgsProduct({{1, 10}, {2160}})
    ->Unit(benchmark::kMicrosecond);

void BM_Paint(benchmark::State& bench) {
    const int side = PictureSide(static_cast<int>(bench.range(1)));
    PlotState state = BusyState(static_cast<int>(bench.range(0)));
    Window window(side);
    const RadarDrawing drawing = RecordRadarDrawing(state, LocaleFacts{}, side, true);
    for (auto _ : bench) {
        QPainter painter(&window.Picture);
        PaintRadarDrawing(painter, drawing, 1.0, QRect(0, 0, side, side), window.Memory);
        painter.end();
        benchmark::DoNotOptimize(window.Picture.constBits());
    }
}
BENCHMARK(BM_Paint)
    ->ArgNames({"targets", "height"})
    ->ArgsProduct({{0, 1, 10}, {2160}})
    ->Unit(benchmark::kMicrosecond);

// The solution of one busy target alone, on a surface that draws nothing.
void BM_Solution(benchmark::State& bench) {
    PlotState state = BusyState(1);
    state.RadiusPx = 1042;
    state.CenterX = state.CenterY = 1077;
    NullCanvas canvas;
    const LocaleFacts locale;
    Solution record;
    for (auto _ : bench) {
        SolveRelativeMotion(state, canvas, locale, record);
        benchmark::DoNotOptimize(record.Boxes);
    }
}
BENCHMARK(BM_Solution);

// Messages that are never shown: a benchmark has no one to read them.
class SilentMessages : public Messages {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool Confirm(const std::string&) override { return false; }
};

// Ten targets, each of nine observations but the current one of ten less one: the plot that a
// command adds the tenth observation of the current target to.
PlotState NineAndOne() {
    PlotState state = BusyState(MaxTargets);
    for (Target& target : state.Targets) {
        for (TPlot& plot : target.Plots) {
            plot.Azimuth = NormalDeg(plot.Azimuth);
        }
    }
    state.Targets.back().PlotCount = MaxPlots - 1;
    return state;
}

// A command, from the user's click to the pixels: the main window at 1920 x 1080 holds ten
// targets of ten observations; the command adds an observation to the current target and the
// plot is drawn ("Done"), then the picture and the table are painted. Undone outside the
// timing, so every step starts from the same plot.
void BM_CommandToPixels(benchmark::State& bench) {
    SilentMessages messages;
    AppWindows windows;
    windows.CreateMain(messages, LocaleFacts{});
    TMainF& main = *windows.MainF;
    main.resize(1920, 1080);
    main.show();
    QApplication::processEvents();
    PlotState plot = NineAndOne();
    Exercise exercise = ExerciseFromState(plot);
    if (ExerciseFault(exercise) != "" || !main.Document().TakeExercise(exercise)) {
        bench.SkipWithError(("the plot is refused: " + ExerciseFault(exercise)).c_str());
        return;
    }
    QApplication::processEvents();
    auto* picture = main.findChild<QWidget*>(QStringLiteral("Image1"));
    auto* table = main.findChild<QTableView*>(QStringLiteral("LTargets"));
    const Target& current = main.Document().State().Current();
    const TPlot last = current.Plots[static_cast<std::size_t>(current.PlotCount) - 1];
    const TPlot next{last.Time + 3.0 / 1440.0, last.Azimuth + 0.8, last.Distance - 1.5};
    const int solvesBefore = main.Document().SolveCount();
    using Clock = std::chrono::steady_clock;
    Clock::duration change{}, paintPicture{}, paintTable{};
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        main.Document().AddObservation(next);
        main.Document().ShowPlot();
        const auto t1 = Clock::now();
        picture->repaint();
        const auto t2 = Clock::now();
        table->viewport()->repaint();
        const auto t3 = Clock::now();
        change += t1 - t0;
        paintPicture += t2 - t1;
        paintTable += t3 - t2;
        bench.PauseTiming();
        main.Document().UndoStack().undo();
        QApplication::processEvents();
        bench.ResumeTiming();
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(bench.iterations());
    };
    // Where the time goes: the change told to every view (solve, record, boxes, table), then
    // the paints of the picture and the table.
    bench.counters["change_ms"] = ms(change);
    bench.counters["picture_ms"] = ms(paintPicture);
    bench.counters["table_ms"] = ms(paintTable);
    // Each step solves twice: the command drawn, and its undo.
    bench.counters["solves_per_step"] = static_cast<double>(main.Document().SolveCount() - solvesBefore) /
                                        static_cast<double>(bench.iterations());
}
BENCHMARK(BM_CommandToPixels)->Unit(benchmark::kMicrosecond);

// One bare solve of the same plot, the tenth observation in: every target's solution and the
// snapshot, nothing drawn. The command above should cost no more than three of these.
void BM_BareSolve(benchmark::State& bench) {
    PlotState state = NineAndOne();
    state.Targets.back().PlotCount = MaxPlots;
    SetPictureGeometry(state, PictureSide(1080));
    const LocaleFacts locale;
    for (auto _ : bench) {
        PlotSnapshot snapshot = SolvePlot(state, 0.5, locale);
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_BareSolve)->Unit(benchmark::kMicrosecond);

// Clear all for ten targets of ten observations: the three ways searched, rounded and listed.
// The Find and Clear all buttons work it out when pressed; it should stay well under what a
// person notices (a frame, 16 ms).
void BM_ClearAll(benchmark::State& bench) {
    PlotState state = NineAndOne();
    SetPictureGeometry(state, PictureSide(1080));
    const Solutions records = SolveAllTargets(state, LocaleFacts{});
    ClearAll clear;
    for (auto _ : bench) {
        clear = ClearAllTargets(state, records, {ManoeuvreTrigger::Delay, 0, 0, 0}, 2.0, LimitsOf(state));
        benchmark::DoNotOptimize(clear);
    }
    // What was timed: the ways searched to an answer, and the ways searched to none.
    int found = 0;
    int notFound = 0;
    for (const ClearWay way : {ClearWay::Starboard, ClearWay::Port, ClearWay::Slower}) {
        found += AnswerOf(clear, way).Found() ? 1 : 0;
        notFound += AnswerOf(clear, way).Failure == ClearFailure::NotFound ? 1 : 0;
    }
    bench.counters["found"] = found;
    bench.counters["not_found"] = notFound;
}
BENCHMARK(BM_ClearAll)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
