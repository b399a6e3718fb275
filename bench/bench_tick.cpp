// SPDX-License-Identifier: GPL-3.0-or-later
// The core's tick, applied as the window applies it, through the headless
// host: what the rules cost, and what they allocate (nothing, in steady play).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BusyBoards.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recorder.h"

ZONKBALL_COUNT_ALLOCATIONS

namespace zonkball {
namespace {

struct Run {
    ModuleState module;
    HeadlessHost host{module};
    ScorePanel panel;
    Game game{host, module, panel};
    Board& board = game.board;
    Run() { board.Form_Load(); }
};

// Runs ticks from the given set-up; every 64 ticks the board is set up
// afresh outside the timing, so it stays as busy as it started.
void ticks(benchmark::State& state, void (*setUp)(Board&)) {
    Run g;
    setUp(g.board);
    long ticks = 0, allocs = 0;
    for (auto _ : state) {
        {
            bench::CountAllocations counter;
            g.game.apply(GameEvent::tick());
            allocs += counter.count();
        }
        if (++ticks % 64 == 0) {
            state.PauseTiming();
            g.~Run();
            new (&g) Run;
            setUp(g.board);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_tick"] = benchmark::Counter(double(allocs) / double(ticks ? ticks : 1));
}

void BM_TickAttract(benchmark::State& state) {
    ticks(state, [](Board&) {});
}
BENCHMARK(BM_TickAttract);

void BM_TickBusyLevelOne(benchmark::State& state) { ticks(state, bench::busyLevelOne); }
BENCHMARK(BM_TickBusyLevelOne);

void BM_TickLevelNineSwarms(benchmark::State& state) { ticks(state, bench::levelNineSwarms); }
BENCHMARK(BM_TickLevelNineSwarms);

// Where a recorded game's lines go in the benchmark: nowhere.
struct Discard : RecordingSink {
    void beginGame() override {}
    void write(const char*, std::size_t) override {}
    void endGame(const GameSummary&) override {}
};

// The busy level-1 tick again, recorded as the window records it: each
// tick's line into the recorder's buffer, made once.
void BM_TickBusyLevelOneRecorded(benchmark::State& state) {
    Discard sink;
    Recorder recorder(sink);
    auto g = std::make_unique<Run>();
    const auto setUp = [&] {
        bench::busyLevelOne(g->board);
        g->game.setRecorder(&recorder);
        g->host.setRecorder(&recorder);
        recorder.beginGame(g->game);
    };
    setUp();
    long ticks = 0, allocs = 0;
    for (auto _ : state) {
        {
            bench::CountAllocations counter;
            g->game.apply(GameEvent::tick());
            allocs += counter.count();
        }
        if (++ticks % 64 == 0) {
            state.PauseTiming();
            recorder.endGame();
            g = std::make_unique<Run>();
            setUp();
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_tick"] = benchmark::Counter(double(allocs) / double(ticks ? ticks : 1));
}
BENCHMARK(BM_TickBusyLevelOneRecorded);

void BM_MouseMove(benchmark::State& state) {
    Run g;
    float x = 0;
    long moves = 0, allocs = 0;
    for (auto _ : state) {
        x = x > 700 ? 0 : x + 1;
        bench::CountAllocations counter;
        g.game.apply(GameEvent::move(x, 300));
        allocs += counter.count();
        ++moves;
    }
    state.counters["allocs_per_move"] = benchmark::Counter(double(allocs) / double(moves ? moves : 1));
}
BENCHMARK(BM_MouseMove);

}  // namespace
}  // namespace zonkball

BENCHMARK_MAIN();
