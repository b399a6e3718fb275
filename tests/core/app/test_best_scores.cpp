// SPDX-License-Identifier: GPL-3.0-or-later
// The best ten: their order, how they are stored and read back, the name a
// game goes in under, and which games are reported finished.
#include <gtest/gtest.h>

#include "app/BestScores.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

// The section "Scores" of a settings store, as a map.
struct MapStore final : SettingsUpdate {
    std::map<std::string, std::string> values;
    std::string read(const char* key, const std::string& fallback) override {
        const auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void write(const char* key, const std::string& value) override { values[key] = value; }
};

BestScore Game(const char* name, double score, std::int16_t level = 1) { return BestScore{name, score, level, "2026-12-18"}; }

std::vector<std::string> namesOf(const std::vector<BestScore>& table) {
    std::vector<std::string> names;
    for (const BestScore& e : table) names.push_back(e.name);
    return names;
}

TEST(BestScores, BestFirstAnEqualScoreBelowTheEarlierAndOnlyTen) {
    std::vector<BestScore> table;
    struct Step {
        BestScore game;
        std::size_t rank;
    };
    const Step steps[] = {
        {Game("a", 500), 1}, {Game("b", 900), 1}, {Game("c", 500), 3},  // below the earlier 500
        {Game("d", 0), 4},   {Game("e", 700), 2},
    };
    for (const Step& s : steps) EXPECT_EQ(enterBestScore(table, s.game), s.rank) << s.game.name;
    EXPECT_EQ(namesOf(table), (std::vector<std::string>{"b", "e", "a", "c", "d"}));

    for (int i = 0; i < 5; ++i) enterBestScore(table, Game("f", 100));
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table[9].name, "d");
    const std::vector<BestScore> full = table;
    EXPECT_EQ(enterBestScore(table, Game("g", 0)), 0u);  // equal to the tenth: out
    EXPECT_EQ(table, full);
    EXPECT_EQ(enterBestScore(table, Game("h", 600)), 3u);  // in, and the tenth falls out
    EXPECT_EQ(namesOf(table), (std::vector<std::string>{"b", "e", "h", "a", "c", "f", "f", "f", "f", "f"}));
}

TEST(BestScores, NamesComeBackAsTheyWereGivenAndDamagedEntriesAreLeftOut) {
    MapStore store;
    const BestScore spaced{"  Ada  Lovelace ", 123456, 9, "2026-12-18"};
    const BestScore empty{"", 77, 2, "2026-01-02"};
    recordBestScore(store, spaced);
    recordBestScore(store, empty);
    EXPECT_EQ(store.values["Best1"], "123456 9 2026-12-18   Ada  Lovelace ");
    EXPECT_EQ(readBestScores(store), (std::vector<BestScore>{spaced, empty}));

    // Damaged by hand: out of order, a score that is no number, a missing field.
    store.values = {{"Best1", "10 1 2026-12-18 low"},
                    {"Best2", "x 1 2026-12-18 bad"},
                    {"Best3", "20 1 high"},
                    {"Best5", "30 3 2026-12-18 best"}};
    EXPECT_EQ(namesOf(readBestScores(store)), (std::vector<std::string>{"best", "low"}));
    // Written back, the table is whole again and nothing damaged is left past it.
    EXPECT_EQ(recordBestScore(store, Game("new", 15)), 2u);
    EXPECT_EQ(namesOf(readBestScores(store)), (std::vector<std::string>{"best", "new", "low"}));
    EXPECT_EQ(store.values["Best5"], "");
    EXPECT_EQ(store.values.count("Best4"), 0u);  // nothing was there
}

TEST(BestScores, AGameGoesInBesideWhatAnotherCopyStoredAndOutsideTheTenNothingIsWritten) {
    MapStore store;
    for (int i = 1; i <= 9; ++i) recordBestScore(store, Game("other", 1000.0 * i));
    EXPECT_EQ(recordBestScore(store, Game("me", 4500, 3)), 6u);
    const std::vector<BestScore> table = readBestScores(store);
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table[5], Game("me", 4500, 3));
    EXPECT_EQ(table[0].score, 9000);
    EXPECT_EQ(table[9].score, 1000);

    const auto before = store.values;
    EXPECT_EQ(recordBestScore(store, Game("late", 999)), 0u);
    EXPECT_EQ(store.values, before);
}

TEST(BestScores, EachEntrysRecordingMovesWithItAndGoesWithIt) {
    MapStore store;
    const auto recorded = [](const char* name, double score, const char* game) {
        BestScore entry = Game(name, score);
        entry.game = game;
        return entry;
    };
    for (int i = 1; i <= 10; ++i)
        recordBestScore(store, recorded("p", 100.0 * i, ("g" + std::to_string(i) + ".jsonl").c_str()));
    EXPECT_EQ(store.values["Best1"], "1000 1 2026-12-18 p");  // the entry's text as it always was
    EXPECT_EQ(store.values["Game1"], "g10.jsonl");
    // A better game in the middle: those below move down with their
    // recordings, and the one that falls out takes its recording's name with it.
    EXPECT_EQ(recordBestScore(store, recorded("q", 650, "new.jsonl")), 5u);
    const std::vector<BestScore> table = readBestScores(store);
    ASSERT_EQ(table.size(), 10u);
    for (const BestScore& entry : table) {
        const std::string wanted = entry.name == "q" ? "new.jsonl" : "g" + std::to_string(int(entry.score / 100)) + ".jsonl";
        EXPECT_EQ(entry.game, wanted) << entry.score;
    }
    for (const auto& [key, value] : store.values) EXPECT_NE(value, "g1.jsonl") << key;
    // A game that was not recorded goes in without one, and empties the key it lands on.
    EXPECT_EQ(recordBestScore(store, Game("r", 2000)), 1u);
    EXPECT_EQ(readBestScores(store)[0].game, "");
    EXPECT_EQ(readBestScores(store)[1].game, "g10.jsonl");
}

TEST(BestScores, ClearingEmptiesEveryEntryAndItsGameAndLeavesTheNameLastGiven) {
    MapStore store;
    store.values["EnteredName"] = "Ann";
    for (int i = 1; i <= 10; ++i) {
        BestScore entry = Game("p", 100.0 * i);
        entry.game = "g" + std::to_string(i) + ".jsonl";
        recordBestScore(store, entry);
    }
    clearBestScores(store);
    EXPECT_TRUE(readBestScores(store).empty());
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(store.values["Best" + std::to_string(n)], "") << n;
        EXPECT_EQ(store.values["Game" + std::to_string(n)], "") << n;
    }
    EXPECT_EQ(store.values["EnteredName"], "Ann");
    // A game after the clearing goes in first, alone.
    EXPECT_EQ(recordBestScore(store, Game("q", 50)), 1u);
    EXPECT_EQ(namesOf(readBestScores(store)), std::vector<std::string>{"q"});
}

TEST(BestScores, GamesGoInUnderTheNameLastGivenOrTheLoginName) {
    BoardFixture f;
    const auto name = [&] {
        std::string given;
        f.host.updateSettings(ScoresSection, [&](SettingsUpdate& scores) { given = bestScoreName(scores, "ada"); });
        return given;
    };
    EXPECT_EQ(name(), "ada");
    f.module.Score = 500;
    acceptHighScore(f.module, f.host, "Grace");
    EXPECT_EQ(name(), "Grace");
    acceptHighScore(f.module, f.host, "");  // an empty name is a name given
    EXPECT_EQ(name(), "");
}

TEST(BestScores, EveryEndOfAGameIsReportedOnceWithItsScoreAndLevel) {
    // Lost: the last puck gone, announced in the next tick.
    {
        BoardFixture g;
        g.host.afterScript = RandomSource(4);
        g.play();
        g.module.Highscore = 1e9;
        g.board.Level = 4;
        g.module.Score = 3200;
        g.board.Lives = 0;
        runToEnd(g.board, g.board.Timer1_Timer());
        runToEnd(g.board, g.board.Timer1_Timer());
        EXPECT_EQ(g.host.finishedGames, (std::vector<std::pair<double, std::int16_t>>{{3200, 4}}));
    }
    // Won, after the high-score entry has taken the name.
    {
        BoardFixture g;
        g.host.afterScript = RandomSource(4);
        g.play();
        Board& b = g.board;
        b.KillCount = 154;
        b.LevelKind = 3;
        b.Level = 9;
        b.SecondSwarmOut = true;
        g.clearArses();
        g.mineOn(b.GrayArse[5]);
        b.GrayArse[5].Visible = true;
        b.FrameCounter = 0;
        b.Speed2 = b.Speed4 = 0;
        g.host.onHighscoreDialog = [&] { acceptHighScore(g.module, g.host, "Winner"); };
        runToEnd(b, b.arseStep());
        ASSERT_EQ(b.Label7.Caption, "You Win !!");
        ASSERT_EQ(g.host.finishedGames.size(), 1u);
        EXPECT_EQ(g.host.finishedGames[0].first, g.module.Score);
        EXPECT_EQ(g.host.finishedGames[0].second, 9);
        EXPECT_EQ(g.host.settings["Scores/EnteredName"], "Winner");
    }
}

}  // namespace
}  // namespace zonkball::testing
