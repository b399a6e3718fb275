// SPDX-License-Identifier: GPL-3.0-or-later
// The core's tick through a host that does nothing: what the rules cost, and
// what they allocate (nothing, in steady play).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BusyBoards.h"
#include "board/Board.h"
#include "board/RandomSource.h"
#include "support/QuietHost.h"

void* operator new(std::size_t size) { return countedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace zonkball {
namespace {

struct Game {
    QuietHost host;
    ModuleState module;
    ScorePanel panel;
    Board board{host, module, panel};
    Game() { board.Form_Load(); }
};

// Runs ticks from the given set-up; every 64 ticks the board is set up
// afresh outside the timing, so it stays as busy as it started.
void ticks(benchmark::State& state, void (*setUp)(Board&)) {
    Game g;
    setUp(g.board);
    long ticks = 0, allocs = 0;
    for (auto _ : state) {
        {
            bench::CountAllocations counter;
            g.board.Timer1_Timer();
            allocs += counter.count();
        }
        if (++ticks % 64 == 0) {
            state.PauseTiming();
            g.~Game();
            new (&g) Game;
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

void BM_MouseMove(benchmark::State& state) {
    Game g;
    float x = 0;
    long moves = 0, allocs = 0;
    for (auto _ : state) {
        x = x > 700 ? 0 : x + 1;
        bench::CountAllocations counter;
        g.board.Form_MouseMove(0, 0, x, 300);
        allocs += counter.count();
        ++moves;
    }
    state.counters["allocs_per_move"] = benchmark::Counter(double(allocs) / double(moves ? moves : 1));
}
BENCHMARK(BM_MouseMove);

}  // namespace
}  // namespace zonkball

BENCHMARK_MAIN();
