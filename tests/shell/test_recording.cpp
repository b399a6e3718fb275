// SPDX-License-Identifier: GPL-3.0-or-later
// Every game the window plays is recorded, and the recording replays in
// zonkball-replay to the very state the window's game ended in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include "GameRecording.h"
#include "app/BestScores.h"
#include "frmHighscore.h"
#include "frmPingolo.h"
#include "play/StateLine.h"

namespace zonkball {
namespace {

using nlohmann::json;

// The last state line zonkball-replay prints for the file.
json replayedEnd(const QString& file) {
    QProcess tool;
    tool.start(QStringLiteral(ZONKBALL_REPLAY_TOOL), {file});
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QList<QByteArray> lines = tool.readAllStandardOutput().trimmed().split('\n');
    return json::parse(lines.last().toStdString());
}

// The two states agree field for field (the cues aside: the window plays
// its cues, it does not list them).
void expectSameState(json replayed, json window, const char* which) {
    replayed.erase("cues");
    window.erase("cues");
    for (const auto& [key, value] : window.items())
        EXPECT_EQ(replayed[key], value) << which << ": the field " << key << " differs";
    EXPECT_EQ(replayed.size(), window.size()) << which;
}

int count(const QByteArray& text, const char* what) { return int(text.count(what)); }

// The pointer moved over the window to p, as the window system tells it.
void movePointer(QWidget& window, QPointF p) {
    QMouseEvent move(QEvent::MouseMove, p, window.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
}

class Recorded : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pictures = new PictureStore; }
    static void TearDownTestSuite() { delete pictures; }

    void SetUp() override {
        ASSERT_TRUE(pictures->complete());
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball").clear();
        window = std::make_unique<frmPingolo>(module, panel, *pictures, settings);
        // A known game: the same draws at every run, not the clock's.
        window->host().seedRandom(2);
        // The test's clock: it moves a millisecond at every reading, and the
        // test moves it on by a tick's length between ticks.
        window->host().setClockSource([this] {
            now += 1'000'000;
            // Inside the explosion's wait the pointer moves on: the window
            // handles those moves there, and so must the replay.
            if (window->game().inTick() && movesInside < 100000) {
                const QPointF p(40 + (movesInside * 37) % 700, 300 + (movesInside * 13) % 250);
                QCoreApplication::postEvent(window.get(), new QMouseEvent(QEvent::MouseMove, p, window->mapToGlobal(p),
                                                                          Qt::NoButton, Qt::NoButton, Qt::NoModifier));
                ++movesInside;
            }
            return now;
        });
        window->show();
        recording = std::make_unique<GameRecording>(*window, games.path());
        recording->setEnabled(true);
        QObject::connect(recording.get(), &GameRecording::gameKept, [this](const QString& file) {
            kept.push_back(file);
            ends.push_back(json::parse(stateLine(window->board(), module, {})));
        });
        // The high-score entry, whenever it opens: a name, then Enter.
        QObject::connect(&entryWatch, &QTimer::timeout, [] {
            auto* entry = qobject_cast<frmHighscore*>(QApplication::activeModalWidget());
            if (!entry) return;
            QTest::keyClicks(entry->txtHighscorer(), "Recorded");
            QTest::keyClick(entry->txtHighscorer(), Qt::Key_Return);
        });
        entryWatch.start(5);
    }

    // A game of `ticks` ticks from its Play, recorded to its file and read back.
    std::unique_ptr<Recording> recordedGame(int ticks) {
        QTest::mouseClick(window->playButton(), Qt::LeftButton);
        for (int i = 0; i < ticks; ++i) step(i);
        recording->finish();
        EXPECT_EQ(kept.size(), 1u);
        auto rec = std::make_unique<Recording>();
        QString error;
        EXPECT_TRUE(readRecordingFile(kept.back(), *rec, error)) << error.toStdString();
        return rec;
    }

    // A tick of the scripted game: every fourth tick the pointer goes
    // somewhere (so the moves inside an explosion steer the paddle for the
    // ticks after it), Drop is clicked when it shows, now and then a mine is
    // dropped, then the tick. The event loop runs only while the tick waits
    // (its explosion, the high-score entry), and the window's own timer
    // delivers no tick then: the test's ticks alone move the game.
    void step(int i) {
        const QPoint p(30 + (i * 53) % 740, 200 + (i * 29) % 380);
        if (i % 4 == 0) movePointer(*window, p);
        if (i % 97 == 0) QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, p);
        if (window->dropButton()->isVisible()) QTest::mouseClick(window->dropButton(), Qt::LeftButton);
        tick();
    }
    void tick() {
        now += 15'625'000;
        window->tick();
        while (window->game().waiting()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    static PictureStore* pictures;
    QTemporaryDir games;
    ModuleState module;
    ScorePanel panel;
    SettingsStore settings;
    std::int64_t now = 0;
    int movesInside = 0;
    // Before the window and its recording: a game still recorded at the end
    // of a test is kept (and told) as they go.
    std::vector<QString> kept;
    std::vector<json> ends;
    std::unique_ptr<frmPingolo> window;
    std::unique_ptr<GameRecording> recording;
    QTimer entryWatch;
};
PictureStore* Recorded::pictures = nullptr;

TEST_F(Recorded, TwoGamesOfTheWindowReplayToTheStateTheyEndedIn) {
    // The first game, to its end: three pucks lost (each explosion with
    // the pointer moving inside it), a high score and its name.
    QTest::mouseClick(window->playButton(), Qt::LeftButton);
    int i = 0;
    while (kept.empty() && i < 40000) step(i++);
    ASSERT_EQ(kept.size(), 1u) << "the first game did not end in " << i << " ticks";
    EXPECT_GT(module.Highscore, 0);
    EXPECT_EQ(module.Highscorer, "Recorded");

    // The second game starts where the first left the board (the puck's
    // size, the best score, the sprites); it is recorded until the window
    // stops recording, as when the program closes.
    for (int a = 0; a < 30; ++a) step(i++);  // attract ticks between the games
    QTest::mouseClick(window->playButton(), Qt::LeftButton);
    for (int t = 0; t < 400; ++t) step(i++);
    recording->finish();
    ASSERT_EQ(kept.size(), 2u);

    for (int g = 0; g < 2; ++g) {
        QFile file(kept[g]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith("{\"recording\":" + QByteArray::number(Rules::Newest) + ",")) << "game " << g;
        EXPECT_GT(count(text, "\"ev\":\"tick\""), 100) << "game " << g;
        expectSameState(replayedEnd(kept[g]), ends[g], g == 0 ? "the first game" : "the second game");
        if (g == 0) {
            // Each explosion waits on the clock; the moves handled in the
            // wait stand between its readings.
            EXPECT_GT(count(text, "\"ev\":\"clock\""), 3 * 24) << "three explosions";
            EXPECT_TRUE(QString::fromUtf8(text).contains(
                QRegularExpression(QStringLiteral("\"ev\":\"clock\",\"s\":[0-9.e-]+\\}\n\\{\"ev\":\"move\""))));
            EXPECT_TRUE(text.contains("\"ev\":\"name\",\"name\":\"Recorded\""));
        }
    }
    EXPECT_GT(movesInside, 0);
}


TEST(GameFiles, TheFolderKeepsTheLastFiftyGamesAndThoseOfTheBestTen) {
    QTemporaryDir dir;
    const auto oldGame = [](int n) { return QStringLiteral("2000-01-01T00-00-%1-000Z.jsonl").arg(n, 2, 10, QLatin1Char('0')); };
    for (int n = 0; n < 55; ++n) {
        QFile old(dir.filePath(oldGame(n)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    GameFiles files(dir.path());
    files.keptForBest = [&] { return QStringList{oldGame(2), QStringLiteral("elsewhere.jsonl")}; };
    files.beginGame();
    files.write("{}\n", 3);
    files.endGame(GameSummary{0, 1, 58});
    const QStringList kept = QDir(dir.path()).entryList({"*.jsonl"}, QDir::Files, QDir::Name);
    ASSERT_EQ(kept.size(), GameFiles::Kept + 1);
    EXPECT_EQ(kept[0], oldGame(2));  // a game of the best ten stays however old
    EXPECT_EQ(kept[1], oldGame(6));  // the other five oldest went
    EXPECT_EQ(QDir(dir.path()).filePath(kept.last()), files.lastFile());
    EXPECT_EQ(files.newestFile(), files.lastFile());
    EXPECT_FALSE(files.failed());
}

TEST(GameFiles, TheGamesOfTheFormerTwoLevelFolderMoveIntoTheOneLevelFolderLosingNothing) {
    // Each case: what the former folder (Zonkball/Zonkball/games) and the
    // new one (Zonkball/games) hold before, as game -> text.
    struct Case {
        const char* what;
        std::map<QString, QByteArray> former, present;
    };
    const QString a = "2026-01-01T00-00-01-000Z.jsonl", b = "2026-01-01T00-00-02-000Z.jsonl",
                  c = "2026-01-01T00-00-03-000Z.jsonl";
    const Case cases[] = {
        {"the new folder not there yet", {{a, "a\n"}, {b, "b\n"}}, {}},
        {"both there, one game in both", {{a, "a\n"}, {b, "old b\n"}}, {{b, "b\n"}, {c, "c\n"}}},
    };
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        const QString former = GameFiles::formerFolder(), present = GameFiles::defaultFolder();
        EXPECT_EQ(former, data.filePath("Zonkball/Zonkball/games"));
        EXPECT_EQ(present, data.filePath("Zonkball/games"));
        const auto fill = [](const QString& folder, const std::map<QString, QByteArray>& games) {
            if (games.empty()) return;
            ASSERT_TRUE(QDir().mkpath(folder));
            GameFiles files(folder);
            for (const auto& [name, text] : games) {
                QFile f(QDir(folder).filePath(name));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(text);
            }
        };
        fill(former, t.former);
        fill(present, t.present);
        // What the former folder's index says of its game a.
        {
            QFile index(QDir(former).filePath("index.json"));
            ASSERT_TRUE(index.open(QIODevice::WriteOnly));
            index.write(R"({"games":{"2026-01-01T00-00-01-000Z.jsonl":{"score":1200,"level":2,"ticks":700}}})");
        }
        const GameFiles files;  // the program's own folder
        EXPECT_EQ(files.folder(), present);
        std::map<QString, QByteArray> expected = t.former;
        for (const auto& [name, text] : t.present) expected[name] = text;  // the new folder's game stays
        std::map<QString, QByteArray> found;
        for (const KeptGame& game : files.keptGames()) {
            QFile f(game.file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            found[GameFiles::nameOf(game.file)] = f.readAll();
            if (GameFiles::nameOf(game.file) == a) {
                ASSERT_TRUE(game.summary.has_value()) << "the moved game's summary";
                EXPECT_EQ(game.summary->score, 1200);
            }
        }
        EXPECT_EQ(found, expected);
        if (t.present.empty()) {
            EXPECT_FALSE(QFileInfo::exists(data.filePath("Zonkball/Zonkball"))) << "the former folder is gone";
        } else {
            // The game both had stays where it was too: nothing is lost.
            QFile left(QDir(former).filePath(b));
            ASSERT_TRUE(left.open(QIODevice::ReadOnly));
            EXPECT_EQ(left.readAll(), QByteArray("old b\n"));
        }
        // A second start moves nothing more and loses nothing.
        const GameFiles again;
        EXPECT_EQ(again.keptGames().size(), qsizetype(expected.size()));
    }
    qputenv("XDG_DATA_HOME", home);
}

TEST(GameFiles, WatchLastGameTakesTheNewestGameThatScoredOrLasted) {
    struct Case {
        const char* what;
        std::vector<std::optional<GameSummary>> games;  // oldest first; none: not in the index
        int watched;                                    // which of them Watch Last Game plays
    };
    const Case cases[] = {
        {"a short game after one that scored", {GameSummary{1200, 1, 300}, GameSummary{0, 1, 58}}, 0},
        {"one that lasted without a point", {GameSummary{1200, 1, 300}, GameSummary{0, 1, 700}, GameSummary{0, 1, 58}}, 1},
        {"one the index does not know", {GameSummary{1200, 1, 300}, std::nullopt, GameSummary{0, 1, 58}}, 1},
        {"only short ones: the newest", {GameSummary{0, 1, 10}, GameSummary{0, 1, 58}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        GameFiles files(dir.path());
        QStringList made;
        for (const std::optional<GameSummary>& summary : c.games) {
            if (summary) {
                files.beginGame();
                files.write("{}\n", 3);
                files.endGame(*summary);
                made << files.lastFile();
            } else {
                GameFiles cut(dir.path());  // a run that ended before its game did
                cut.beginGame();
                cut.write("{}\n", 3);
                made << cut.lastFile();
            }
        }
        EXPECT_EQ(files.lastWorthWatching().toStdString(), made[c.watched].toStdString());
        const QList<KeptGame> games = files.keptGames();
        ASSERT_GE(games.size(), qsizetype(c.games.size()));
        EXPECT_EQ(games.first().file.toStdString(), made.last().toStdString());  // the newest first
        const KeptGame& watched = games[qsizetype(made.size()) - 1 - c.watched];
        EXPECT_EQ(watched.summary.has_value(), c.games[std::size_t(c.watched)].has_value());
        // Started when its name says, shown in local time.
        EXPECT_LE(std::abs(watched.started.secsTo(QDateTime::currentDateTime())), 60);
        EXPECT_EQ(watched.started.timeSpec(), Qt::LocalTime);
    }
}

TEST_F(Recorded, AFolderThatCannotBeWrittenStopsTheRecordingWithOneLineNotTheGame) {
    // A regular file where the folder should be.
    QFile blocker(games.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    recording = std::make_unique<GameRecording>(*window, games.filePath("blocked/games"));
    recording->setEnabled(true);
    ::testing::internal::CaptureStderr();
    for (int game = 0; game < 2; ++game) {
        QTest::mouseClick(window->playButton(), Qt::LeftButton);
        ASSERT_TRUE(window->board().shapePuck.Visible);
        const std::uint8_t frame = window->board().FrameCounter;
        for (int i = 0; i < 10; ++i) step(i);
        EXPECT_NE(window->board().FrameCounter, frame);  // the game goes on
        window->board().Lives = 0;  // the last puck gone: the next tick ends the game
        tick();
        ASSERT_TRUE(module.GameOver);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(QByteArray::fromStdString(err), "games are no longer recorded"), 1) << err;
    EXPECT_TRUE(recording->files().failed());
    EXPECT_TRUE(recording->files().lastFile().isEmpty());
}

TEST_F(Recorded, AGameCutOffByAFullDiskIsToldOnceAndCanBeWatchedUpToItsLastWholeLine) {
    // The disk fills while the game is written: the file stops where the
    // system stopped it, in the middle of a line. (A limit on the size of
    // the files the test writes stands in for the full disk; its signal is
    // ignored, as it is by default for a write to a full disk.)
    struct rlimit was {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = was;
    small.rlim_cur = 8000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ::testing::internal::CaptureStderr();
    QTest::mouseClick(window->playButton(), Qt::LeftButton);
    for (int i = 0; i < 600; ++i) step(i);
    recording->finish();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &was), 0);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(count(QByteArray::fromStdString(err), "games are no longer recorded"), 1) << err;

    const QString file = recording->files().lastFile();
    ASSERT_EQ(QFileInfo(file).size(), 8000);
    auto cut = std::make_unique<RecordingToWatch>();
    QString error;
    ASSERT_TRUE(cut->open(file, error)) << error.toStdString();
    EXPECT_TRUE(cut->cutShort());

    // Watched in another run of the game, at the game's own pace.
    ModuleState otherModule;
    ScorePanel otherPanel;
    frmPingolo other(otherModule, otherPanel, *pictures, settings);
    other.show();
    std::string why;
    ASSERT_TRUE(other.watch(std::move(cut), why)) << why;
    std::optional<QString> told;
    QObject::connect(&other, &frmPingolo::watchEnded, [&](const QString& problem) { told = problem; });
    int shown = 0;
    QObject::connect(&other, &frmPingolo::mirrored, [&] { shown += other.watching(); });
    for (int n = 0; !told && n < 2000; ++n) QTest::qWait(5);
    ASSERT_TRUE(told) << "the watch did not end";
    EXPECT_GT(shown, 30);  // played to where the disk stopped it
    EXPECT_TRUE(told->endsWith(QStringLiteral(": the recording is cut short here: it is played up to the line before")))
        << told->toStdString();
}

TEST_F(Recorded, AWatchedGamePlaysInTheWindowAsItWasAndLeavesNoBest) {
    std::unique_ptr<Recording> rec = recordedGame(90);

    // Another window (another run of the game), with its own best.
    ModuleState otherModule;
    ScorePanel otherPanel;
    frmPingolo other(otherModule, otherPanel, *pictures, settings);
    other.show();
    otherModule.Highscore = 3;
    otherModule.Highscorer = "Holder";
    std::string why;
    ASSERT_TRUE(other.watch(std::move(rec), why)) << why;
    ASSERT_TRUE(other.watching());

    // The player's pointer, clicks and ticks do nothing to the recording.
    json lastWatched;
    int watchedTicks = 0;
    bool ended = false;
    QObject::connect(&other, &frmPingolo::mirrored, [&] {
        if (!other.watching()) return;
        const json state = json::parse(stateLine(other.board(), otherModule, {}));
        if (state != lastWatched) ++watchedTicks;
        lastWatched = state;
    });
    QObject::connect(&other, &frmPingolo::watchEnded, [&] { ended = true; });
    for (int n = 0; !ended && n < 1000; ++n) {
        movePointer(other, QPointF(700 - n % 600, 500));
        other.tick();
        QTest::qWait(5);
    }
    ASSERT_TRUE(ended) << "the recording did not end";
    EXPECT_FALSE(other.watching());
    EXPECT_GT(watchedTicks, 80);
    expectSameState(lastWatched, ends[0], "the watched game");

    // Back in the attract state of the window's own board: its best, its
    // size, its timer; the mouse moves the paddle again.
    EXPECT_EQ(otherModule.Highscore, 3);
    EXPECT_EQ(otherModule.Highscorer, "Holder");
    EXPECT_TRUE(other.board().cmdPlay.Visible);
    EXPECT_TRUE(other.board().Timer1.Enabled);
    EXPECT_EQ(other.board().BoardWidth(), float(other.width()));
    movePointer(other, QPointF(123, 321));
    EXPECT_FLOAT_EQ(other.board().MouseX, 123);
}

TEST_F(Recorded, AWatchedGameThatEndsEntersNoBestTen) {
    // A game played to its end enters the best ten (an empty ten takes any score).
    // The paddle kept in a corner, away from the puck: the game ends soon.
    QTest::mouseClick(window->playButton(), Qt::LeftButton);
    movePointer(*window, QPoint(5, 5));
    int i = 0;
    for (; kept.empty() && i < 40000; ++i) {
        if (window->dropButton()->isVisible()) QTest::mouseClick(window->dropButton(), Qt::LeftButton);
        tick();
    }
    ASSERT_EQ(kept.size(), 1u) << "the game did not end in " << i << " ticks";
    const auto bestTen = [this] {
        std::vector<BestScore> best;
        settings.update(ScoresSection, [&](SettingsUpdate& scores) { best = readBestScores(scores); });
        return best;
    };
    const std::vector<BestScore> before = bestTen();
    ASSERT_EQ(before.size(), 1u);

    // Watched to its end in another run of the game on the same store: the
    // recorded game ends again, and is still nobody's entry.
    auto rec = std::make_unique<Recording>();
    QString error;
    ASSERT_TRUE(readRecordingFile(kept[0], *rec, error)) << error.toStdString();
    ModuleState otherModule;
    ScorePanel otherPanel;
    frmPingolo other(otherModule, otherPanel, *pictures, settings);
    other.show();
    std::string why;
    ASSERT_TRUE(other.watch(std::move(rec), why)) << why;
    bool ended = false;
    QObject::connect(&other, &frmPingolo::watchEnded, [&] { ended = true; });
    QElapsedTimer watching;
    watching.start();
    while (!ended && watching.elapsed() < 180000) QTest::qWait(5);
    ASSERT_TRUE(ended) << "the recording did not end";
    EXPECT_EQ(otherModule.Score, before[0].score);  // the watched game did end, where it ended
    EXPECT_EQ(bestTen(), before);
}

TEST_F(Recorded, EscStopsWatchingAtOnce) {
    std::unique_ptr<Recording> rec = recordedGame(200);
    std::string why;
    ASSERT_TRUE(window->watch(std::move(rec), why)) << why;
    QTest::qWait(100);
    ASSERT_TRUE(window->watching());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->watching());
    EXPECT_TRUE(window->board().cmdPlay.Visible);
    EXPECT_EQ(module.Score, 0);  // a game broken off starts over
}

TEST_F(Recorded, ALongRunOfEventsWithNoTickLetsTheEventLoopComeRound) {
    // A hundred million moves (seconds of play) and no tick among them, made
    // as they are read: the window must still repaint and take a signal to
    // end (or Esc) meanwhile.
    struct Moves final : PlayableRecording, EventSource {
        const RecordingHeader& header() const override { return header_; }
        EventSource& events() override { return *this; }
        const GameEvent* next() override {
            if (left_ == 0) return nullptr;
            event_ = --left_ == 0 ? GameEvent::tick() : GameEvent::move(float(20 + left_ % 300), 560);
            return &event_;
        }
        RecordingHeader header_;
        GameEvent event_ = GameEvent::tick();
        long left_ = 100'000'000;
    };
    std::string why;
    ASSERT_TRUE(window->watch(std::make_unique<Moves>(), why)) << why;
    // A timer of the test's own, and the longest it waited between two runs.
    QElapsedTimer clock;
    qint64 last = -1, longest = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0) longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    probe.start();
    QTest::qWait(400);
    EXPECT_TRUE(window->watching());  // the moves are far from played
    EXPECT_LT(longest, 250) << "the event loop waited " << longest << " ms for the watch";
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->watching());
}

TEST_F(Recorded, ThePlayedLinesReachTheFileWithinASecondNotAtTheEnd) {
    QTest::mouseClick(window->playButton(), Qt::LeftButton);
    for (int i = 0; i < 50; ++i) step(i);
    const QString file = recording->files().lastFile();
    ASSERT_FALSE(file.isEmpty());
    const auto ticksOnDisk = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? count(f.readAll(), "\"ev\":\"tick\"") : -1;
    };
    EXPECT_EQ(ticksOnDisk(), 0);  // still in the buffer
    QTest::qWait(1300);
    EXPECT_GE(ticksOnDisk(), 50);  // and those the window's own timer ran meanwhile
    EXPECT_TRUE(kept.empty());  // the game goes on
}

TEST(ReadingARecording, ABadLineIsNamedWithItsFileAndLine) {
    QTemporaryDir dir;
    QFile file(dir.filePath("bad.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"ev\":\"tick\"}\n\n{\"ev\":\"jump\"}\n");
    file.close();
    Recording rec;
    QString error;
    EXPECT_FALSE(readRecordingFile(file.fileName(), rec, error));
    EXPECT_TRUE(error.endsWith("bad.jsonl:3: unknown event \"jump\"")) << error.toStdString();
    EXPECT_FALSE(readRecordingFile(dir.filePath("missing.jsonl"), rec, error));
    EXPECT_TRUE(error.endsWith("missing.jsonl: cannot be opened for reading")) << error.toStdString();
}

}  // namespace
}  // namespace zonkball
