// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's tick with the real back buffer, and its frames: the
// repaint of one tick's dirty region against a repaint of the whole board.
// Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include "AllocationCounter.h"
#include "BusyBoards.h"
#include "frmPingolo.h"

ZONKBALL_COUNT_ALLOCATIONS

namespace zonkball {
namespace {

const PictureStore& pictures() {
    static const PictureStore store;
    return store;
}

// A board window, shown, set up by `setUp`.
struct Window {
    ModuleState module;
    ScorePanel panel;
    SettingsStore settings{QStringLiteral("/dev/null/zonkball-bench.ini")};  // never written
    frmPingolo window{module, panel, pictures(), settings};
    explicit Window(void (*setUp)(Board&)) {
        window.show();
        QCoreApplication::processEvents();  // exposed, so that repaints really paint
        // Every picture painted once, as a game soon has: each one's runs are
        // found the first time it is painted.
        for (int id = 1; id < int(PictureId::Count); ++id)
            window.host().PaintPicture(PictureRef{PictureId(id), 0, 0}, 0, 0);
        setUp(window.board());
        window.mirror();
        window.repaint();
    }
};

enum class Frame { None, Dirty, Whole };

void run(benchmark::State& state, void (*setUp)(Board&), Frame frame) {
    auto w = std::make_unique<Window>(setUp);
    long ticks = 0, allocs = 0;
    for (auto _ : state) {
        {
            bench::CountAllocations counter;
            w->window.tick();
            if (frame == Frame::Dirty) w->window.repaint(w->window.lastRepaint());
            if (frame == Frame::Whole) w->window.repaint();
            allocs += counter.count();
        }
        if (++ticks % 16 == 0 && ticks % 64 != 0) {
            // The event loop comes round between the ticks of the game:
            // the repaints asked for are handed over and painted.
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        if (ticks % 64 == 0) {
            // The same window (its pictures and buffer warm, as in play),
            // its board set up afresh.
            state.PauseTiming();
            w->window.board().ResetGame();
            setUp(w->window.board());
            w->window.mirror();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_tick"] = benchmark::Counter(double(allocs) / double(ticks ? ticks : 1));
}

void BM_SurfaceTickAttract(benchmark::State& state) { run(state, [](Board& b) { b.Timer1.Enabled = true; }, Frame::None); }
BENCHMARK(BM_SurfaceTickAttract);
void BM_SurfaceTickBusyLevelOne(benchmark::State& state) { run(state, bench::busyLevelOne, Frame::None); }
BENCHMARK(BM_SurfaceTickBusyLevelOne);
void BM_SurfaceTickLevelNineSwarms(benchmark::State& state) { run(state, bench::levelNineSwarms, Frame::None); }
BENCHMARK(BM_SurfaceTickLevelNineSwarms);
void BM_FrameDirtyRegion(benchmark::State& state) { run(state, bench::busyLevelOne, Frame::Dirty); }
BENCHMARK(BM_FrameDirtyRegion);
void BM_FrameWholeBoard(benchmark::State& state) { run(state, bench::busyLevelOne, Frame::Whole); }
BENCHMARK(BM_FrameWholeBoard);

void BM_SurfaceMouseMove(benchmark::State& state) {
    Window w([](Board&) {});
    float x = 0;
    for (auto _ : state) {
        x = x > 700 ? 0 : x + 1;
        w.window.board().Form_MouseMove(0, 0, x, 300);
        w.window.mirror();
    }
}
BENCHMARK(BM_SurfaceMouseMove);

}  // namespace
}  // namespace zonkball

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
