// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the game over a large settings file: the close's writes of both
// windows' keys and the high score (one save) against the same writes each
// saved on its own, and the new best saved at once during play.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "SettingsStore.h"

namespace zonkball {
namespace {

// A settings file of about `megabytes` MB: the game's own keys, and a
// section of other keys of 100-byte lines.
QString makeFile(const QTemporaryDir& dir, int megabytes) {
    const QString path = dir.filePath(QStringLiteral("Zonkball.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("[MDI]\nTop=300\nLeft=300\nWidth=7000\nHeight=6000\nWindowstate=0\n\n"
               "[Pingolo]\nHighscore=44650\nHighscorer=Winner\n\n[Other]\n");
    const QByteArray filler(88, 'x');
    for (long i = 0, lines = long(megabytes) * 10'000; i < lines; ++i)
        file.write(QByteArray::number(qlonglong(i)).rightJustified(10, '0') + '=' + filler + '\n');
    return path;
}

// A store over a file of `megabytes` MB, read once as the game reads it at start.
struct LargeStore {
    explicit LargeStore(int megabytes) : store(makeFile(dir, megabytes)) { store.GetSetting("MDI", "Top", "300"); }
    const QTemporaryDir dir;
    SettingsStore store;
};

// What the close writes: five keys of each window, then the best.
void closeWrites(SettingsStore& store, int round) {
    const std::string value = std::to_string(round);
    for (const char* section : {"MDI", "Pingolo"})
        for (const char* key : {"Top", "Left", "Width", "Height", "Windowstate"}) store.SaveSetting(section, key, value);
    store.update("Pingolo", [](SettingsUpdate& stored) {
        if (stored.read("Highscore", "") != "44650") stored.write("Highscore", "44650");
    });
}

void BM_Close(benchmark::State& state) {
    LargeStore large(int(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        SettingsStore::Batch batch(large.store);
        closeWrites(large.store, ++round);
    }
    state.SetLabel("one write");
}

void BM_CloseEachKeyOnItsOwn(benchmark::State& state) {
    LargeStore large(int(state.range(0)));
    int round = 0;
    for (auto _ : state) closeWrites(large.store, ++round);
    state.SetLabel("a save per key");
}

void BM_NewBestSavedAtOnce(benchmark::State& state) {
    LargeStore large(int(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        const std::string best = std::to_string(50000 + ++round);
        large.store.update("Pingolo", [&](SettingsUpdate& stored) {
            stored.write("Highscore", best);
            stored.write("Highscorer", "Ann");
        });
    }
}

BENCHMARK(BM_Close)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CloseEachKeyOnItsOwn)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NewBestSavedAtOnce)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zonkball

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
