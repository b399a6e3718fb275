// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the game over a large settings file: the close's writes of both
// windows' keys and the high score (one save) against the same writes each
// saved on its own, and the new best saved at once during play. Then the
// start, one setting's save and the close's save over files that the game did
// not make large: junk lines, many keys of another program, a sparse file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "SettingsFile.h"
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

// What a large file is made of, after the game's own keys.
enum Kind : int {
    JunkLines,  // lines that are no settings (no '=')
    ManyKeys,   // a section of another program's keys
    Sparse,     // a hole: the file extended to its size and never written
};

const char* kindName(long kind) {
    switch (kind) {
    case JunkLines: return "junk lines";
    case ManyKeys: return "many keys";
    default: return "sparse";
    }
}

// One file of each kind and size, made once: the game's keys, then `megabytes`
// MB (MiB for 1024) of the kind.
const QString& originalFile(long kind, long megabytes) {
    static QTemporaryDir dir;
    static std::map<std::pair<long, long>, QString> made;
    QString& path = made[{kind, megabytes}];
    if (!path.isEmpty()) return path;
    path = dir.filePath(QStringLiteral("%1-%2.ini").arg(kind).arg(megabytes));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("[MDI]\nTop=300\nLeft=300\nWidth=7000\nHeight=6000\nWindowstate=0\n\n"
               "[Pingolo]\nTop=400\nLeft=100\nHeight=4000\nWidth=4000\nWindowstate=0\n"
               "Highscore=44650\nHighscorer=Winner\n\n[Options]\nSound=1\n\n");
    const qint64 size = megabytes == 1024 ? qint64(1) << 30 : megabytes * 1'000'000;
    if (kind == Sparse) {
        file.resize(size);
        return path;
    }
    if (kind == ManyKeys) file.write("[Other]\n");
    QByteArray block;
    for (long line = 0; file.size() + block.size() < size; ++line) {
        block += kind == JunkLines ? "junk line " : "";
        block += QByteArray::number(qlonglong(line)).rightJustified(10, '0');
        block += kind == JunkLines ? ' ' : '=';
        block += QByteArray(88 - (kind == JunkLines ? 10 : 0), 'x') + '\n';
        if (block.size() >= (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return path;
}

// The settings file, a fresh copy of the original (holes kept holes), put in
// place as a save puts it: a new file that takes the name.
QString freshCopy(long kind, long megabytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zonkball.ini"));
    const QString copy = path + QStringLiteral(".new");
    const int in = ::open(QFile::encodeName(originalFile(kind, megabytes)).constData(), O_RDONLY);
    const int out = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    struct stat st {};
    ::fstat(in, &st);
    for (off_t at = 0; at < st.st_size;) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0) break;
        const off_t hole = ::lseek(in, data, SEEK_HOLE);
        off_t to = data;
        while (data < hole)
            if (::copy_file_range(in, &data, out, &to, size_t(hole - data), 0) <= 0) break;
        at = hole;
    }
    if (::ftruncate(out, st.st_size) != 0) std::perror("ftruncate");
    // On the disk, as a settings file that has been there a while is: the
    // save's own sync does not wait for the copy's writes.
    if (::fsync(out) != 0) std::perror("fsync");
    ::close(in);
    ::close(out);
    ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData());
    return path;
}

void label(benchmark::State& state) {
    state.SetLabel(std::string(kindName(state.range(0))) + ", " + std::to_string(state.range(1)) +
                   (state.range(1) == 1024 ? " MiB" : " MB"));
}

// A key of each of the game's sections, as the game reads them at start.
void readAsTheGameStarts(SettingsStore& store) {
    for (std::string_view section : GameSections)
        benchmark::DoNotOptimize(store.GetSetting(std::string(section).c_str(), "Top", "0"));
}

// The game's start: the store made over the file, its keys read.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshCopy(state.range(0), state.range(1));
        state.ResumeTiming();
        auto store = std::make_unique<SettingsStore>(path);
        readAsTheGameStarts(*store);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    label(state);
}

// Times `save(store, round)` alone, over a store that read its fresh copy
// of the file as the game starts; `meanwhile` runs between the start and the
// save, untimed. The store's teardown (it may let go of a large file) is not
// timed either.
template <typename Save, typename Meanwhile>
void timeTheSave(benchmark::State& state, Save&& save, Meanwhile&& meanwhile) {
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SettingsStore>(freshCopy(state.range(0), state.range(1)));
        readAsTheGameStarts(*store);
        meanwhile();
        state.ResumeTiming();
        save(*store, ++round);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    label(state);
}

void saveTheSound(SettingsStore& store, int round) { saveSetting(store, Keys::Sound, round % 2 == 0); }

// One setting saved at once, as the Sound menu does, over the file as the store read it at start.
void BM_SaveOneSetting(benchmark::State& state) {
    timeTheSave(state, saveTheSound, [] {});
}

// One setting saved after another copy of the game (or another program) put
// a new file of the same size in place since the start: the save reads it again first.
void BM_SaveOneSettingOverANewFile(benchmark::State& state) {
    timeTheSave(state, saveTheSound, [&] { freshCopy(state.range(0), state.range(1)); });
}

// The close's save: both windows' keys and the best, one write.
void BM_CloseSave(benchmark::State& state) {
    timeTheSave(
        state,
        [](SettingsStore& store, int round) {
            SettingsStore::Batch batch(store);
            closeWrites(store, round);
        },
        [] {});
}

void largeFiles(benchmark::internal::Benchmark* b) {
    for (long kind : {JunkLines, ManyKeys})
        for (long megabytes : {1, 16, 99, 1024}) b->Args({kind, megabytes});
    b->Args({Sparse, 1024});
    b->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_StartUp)->Apply(largeFiles);
BENCHMARK(BM_SaveOneSetting)->Apply(largeFiles);
BENCHMARK(BM_SaveOneSettingOverANewFile)->Apply(largeFiles);
BENCHMARK(BM_CloseSave)->Apply(largeFiles);

}  // namespace
}  // namespace zonkball

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
