// SPDX-License-Identifier: GPL-3.0-or-later
// Writes recordings of random games to compare machines with: the pointer
// anywhere, clicks, Play and Drop whenever they show, through the headless
// host under the newest rules, each game from its Play to its end as the
// window records it.
//
//   zonkball-random-games COUNT FOLDER [SEED]   (FOLDER/game-N.jsonl)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recorder.h"

namespace {

using namespace zonkball;

class Files final : public RecordingSink {
public:
    explicit Files(std::string folder) : folder_(std::move(folder)) {}
    void beginGame() override { out_.open(folder_ + "/game-" + std::to_string(++count_) + ".jsonl"); }
    void write(const char* data, std::size_t size) override { out_.write(data, std::streamsize(size)); }
    void endGame(const GameSummary&) override { out_.close(); }
    int count() const { return count_; }

private:
    std::string folder_;
    std::ofstream out_;
    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s COUNT FOLDER [SEED]\n", argv[0]);
        return 2;
    }
    const int games = std::atoi(argv[1]);
    const std::uint32_t seed = argc > 3 ? std::uint32_t(std::strtoul(argv[3], nullptr, 10)) : 20270102u;
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module, seed);
    Game game(host, module, panel);
    Files files(argv[2]);
    Recorder recorder(files);
    game.setRecorder(&recorder);
    host.setRecorder(&recorder);
    game.board.Form_Load();
    game.board.Form_Resize();
    std::mt19937 input(seed);
    const auto anywhere = [&](float extent) { return float(std::uniform_real_distribution<double>(-50, extent + 50)(input)); };
    while (files.count() < games || recorder.inGame()) {
        const Board& b = game.board;
        if (input() % 3 == 0) host.apply(game, GameEvent::move(anywhere(b.BoardWidth()), anywhere(b.BoardHeight())));
        if (input() % 97 == 0) host.apply(game, GameEvent::down(anywhere(b.BoardWidth()), anywhere(b.BoardHeight())));
        if (files.count() < games) host.apply(game, GameEvent::play());
        host.apply(game, GameEvent::drop());
        host.apply(game, GameEvent::tick());
    }
    std::printf("%d games in %s\n", files.count(), argv[2]);
    return 0;
}
