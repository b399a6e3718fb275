// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BestScores.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/NumberText.h"

namespace zonkball {

static_assert(inSection(Keys::BestEntry, ScoresSection) && inSection(Keys::BestGame, ScoresSection) &&
              inSection(Keys::EnteredName, ScoresSection));

namespace {

std::string keyOf(std::size_t rank) { return rankedName(Keys::BestEntry, rank); }
// The recording of the entry of that rank: a key of its own, so that the
// entry's text stays as it always was.
std::string gameKeyOf(std::size_t rank) { return rankedName(Keys::BestGame, rank); }

// "score level date name": three fields ended by a space each, then the name.
bool parseEntry(const std::string& text, BestScore& entry) {
    std::size_t fields[3];
    std::size_t from = 0;
    for (std::size_t& end : fields) {
        // In "1500 3 2024-01-05 Ann Lee" the spaces found are at 4, 6 and 17, so the name starts
        // at 18 and keeps its own space.
        end = text.find(' ', from);
        if (end == std::string::npos) return false;
        from = end + 1;
    }
    const std::string score = text.substr(0, fields[0]);
    const std::string level = text.substr(fields[0] + 1, fields[1] - fields[0] - 1);
    // A text that is not a number gives the fallback: a NaN, which no score is.
    entry.score = doubleFromText(score, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(entry.score)) return false;
    entry.level = int16FromText(level, -1);
    // Catches both the -1 fallback and a stored negative level.
    if (entry.level < 0) return false;
    entry.date = text.substr(fields[1] + 1, fields[2] - fields[1] - 1);
    entry.name = text.substr(fields[2] + 1);
    return true;
}

}  // namespace

std::string bestScoreText(const BestScore& entry) {
    return doubleText(entry.score) + ' ' + integerText(entry.level) + ' ' + entry.date + ' ' + entry.name;
}

std::vector<BestScore> readBestScores(SettingsUpdate& scores) {
    std::vector<BestScore> table;
    for (std::size_t rank = 1; rank <= BestScoreCount; ++rank) {
        BestScore entry;
        if (!parseEntry(scores.read(keyOf(rank).c_str(), Keys::BestEntry.defaultText), entry)) continue;
        entry.game = scores.read(gameKeyOf(rank).c_str(), Keys::BestGame.defaultText);
        table.push_back(std::move(entry));
    }
    // A store edited by hand may have them out of order.
    std::stable_sort(table.begin(), table.end(), [](const BestScore& a, const BestScore& b) { return a.score > b.score; });
    return table;
}

std::size_t enterBestScore(std::vector<BestScore>& table, BestScore entry) {
    // Strictly lower, so a tie goes below the earlier game: 500 entered into 900, 500, 300 gets
    // rank 3.
    const auto at = std::find_if(table.begin(), table.end(), [&](const BestScore& e) { return e.score < entry.score; });
    const auto rank = std::size_t(at - table.begin()) + 1;
    // A full table with no lower score gives rank 11, and the table stays untouched.
    if (rank > BestScoreCount) return 0;
    table.insert(at, std::move(entry));
    if (table.size() > BestScoreCount) table.resize(BestScoreCount);
    return rank;
}

std::string bestScoreName(SettingsUpdate& scores, const std::string& loginName) {
    return scores.read(Keys::EnteredName.name, loginName);
}

namespace {

// Stores `table` (best first, ten at most) as the table.
void writeBestScores(SettingsUpdate& scores, const std::vector<BestScore>& table) {
    // Each entry's text and its recording's name move together; a key past
    // the table's end, or a recording no one names, is emptied.
    const auto put = [&](const std::string& key, const std::string& value) {
        if (!value.empty() || !scores.read(key.c_str(), "").empty()) scores.write(key.c_str(), value);
    };
    for (std::size_t n = 1; n <= BestScoreCount; ++n) {
        const BestScore* entry = n <= table.size() ? &table[n - 1] : nullptr;
        put(keyOf(n), entry ? bestScoreText(*entry) : std::string());
        put(gameKeyOf(n), entry ? entry->game : std::string());
    }
}

}  // namespace

std::size_t recordBestScore(SettingsUpdate& scores, const BestScore& entry) {
    std::vector<BestScore> table = readBestScores(scores);
    const std::size_t rank = enterBestScore(table, entry);
    if (rank == 0) return 0;
    writeBestScores(scores, table);
    return rank;
}

void clearBestScores(SettingsUpdate& scores) { writeBestScores(scores, {}); }

}  // namespace zonkball
