// SPDX-License-Identifier: GPL-3.0-or-later
// The best ten: beside the one best score of the caption, every finished
// game whose score makes the ten is kept, in section "Scores", with the
// player's name, the level reached and the date. The table is read from the
// store afresh each time a game goes in, so a game finished by another copy
// of the program in the meantime stays in it. Each works on the section
// "Scores" as one step of the settings store reads and writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/BoardHost.h"
#include "base/SettingsKeys.h"

namespace zonkball {

// The entries are Keys::BestEntry and Keys::BestGame, a key a rank; the name
// last given in the high-score entry, which finished games go in under, is
// Keys::EnteredName.
inline constexpr std::size_t BestScoreCount = Keys::BestEntry.ranks;
static_assert(Keys::BestGame.ranks == BestScoreCount);

struct BestScore {
    std::string name;
    double score = 0;
    std::int16_t level = 0;
    std::string date;  // YYYY-MM-DD
    // The name of the game's recording (its file in the games folder), or
    // empty when it was not recorded.
    std::string game;
    friend bool operator==(const BestScore&, const BestScore&) = default;
};

// The stored table, best first. Entry n (1 to 10) is one text under key
// "Best<n>": the score, the level and the date, each followed by one space,
// then the name as it was given (spaces and all). An entry that does not read
// so is left out. Its recording's name is under "Game<n>", written with it.
std::vector<BestScore> readBestScores(SettingsUpdate& scores);
std::string bestScoreText(const BestScore& entry);

// Puts `entry` into the table, best first, below every entry with the same
// score (the earlier game keeps its place), and keeps the best ten. Returns
// its rank from 1, or 0 when it does not make the ten.
std::size_t enterBestScore(std::vector<BestScore>& table, BestScore entry);

// A finished game goes in under the name last given in the high-score
// entry, or under the player's login name before any was given.
std::string bestScoreName(SettingsUpdate& scores, const std::string& loginName);

// Reads the stored table, enters the game and, if it made the ten, writes
// the table back (and empties any stored entry past its end, which only a
// damaged entry can leave). Returns its rank, or 0. Run it inside one
// updateSettings of the section "Scores", so that a game another copy
// enters at the same time is not lost.
std::size_t recordBestScore(SettingsUpdate& scores, const BestScore& entry);

// Empties the best ten: every entry and the names of their games, so that
// those games are no longer kept beyond the last 50. The one best score and
// its holder (section "Pingolo") and the name last given stay.
void clearBestScores(SettingsUpdate& scores);

}  // namespace zonkball
