// The core's tick through a host that does nothing: what the rules cost.
#include <benchmark/benchmark.h>

#include "board/Board.h"
#include "board/RandomSource.h"

namespace zonkball {
namespace {

class NullHost : public BoardHost {
public:
    void PaintPicture(PictureRef, float, float) override {}
    void Cls() override {}
    void SetBackColor(Colour) override {}
    void PlaySound(const std::string&) override {}
    float Rnd() override { return rnd.Next(); }
    void Randomize() override { rnd.Seed(1); }
    double Timer() override { return clock += 0.001; }
    void DoEvents() override {}
    std::string GetSetting(const char*, const char*, const std::string& defaultValue) override { return defaultValue; }
    void SaveSetting(const char*, const char*, const std::string&) override {}
    void ShowHighscoreDialog() override {}
    void ShowHighScoreCaption() override {}
    bool AskYesNo(const std::string&) override { return true; }
    RandomSource rnd;
    double clock = 0;
};

struct Game {
    NullHost host;
    ModuleState module;
    ScorePanel panel;
    Board board{host, module, panel};
    Game() { board.Form_Load(); }
};

void BM_TickAttract(benchmark::State& state) {
    Game g;
    for (auto _ : state) g.board.Timer1_Timer();
}
BENCHMARK(BM_TickAttract);

// A game in progress: the puck stays energized (for a duration the clock
// never reaches), so it bounces through the arses, the pods and the Seekers
// level after level; after the win a new game starts, outside the timing.
void StartEnergizedGame(Game& g) {
    g.board.cmdPlay_Click();
    g.board.Energized = true;
    g.board.EnergizedDuration = 1000;
    g.board.Form_MouseMove(0, 0, 400, 500);
}

void BM_TickPuckInPlay(benchmark::State& state) {
    Game g;
    StartEnergizedGame(g);
    for (auto _ : state) {
        g.board.Timer1_Timer();
        if (g.module.GameOver) {
            state.PauseTiming();
            StartEnergizedGame(g);
            state.ResumeTiming();
        }
        g.board.EnergizedDuration = 1000;  // level changes set it anew
    }
}
BENCHMARK(BM_TickPuckInPlay);

void BM_MouseMove(benchmark::State& state) {
    Game g;
    float x = 0;
    for (auto _ : state) {
        x = x > 700 ? 0 : x + 1;
        g.board.Form_MouseMove(0, 0, x, 300);
    }
}
BENCHMARK(BM_MouseMove);

}  // namespace
}  // namespace zonkball

BENCHMARK_MAIN();
