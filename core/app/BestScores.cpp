// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BestScores.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/NumberText.h"

namespace zonkball {

namespace {

std::string KeyOf(std::size_t rank) { return "Best" + std::to_string(rank); }

// "score level date name": three fields ended by a space each, then the name.
bool ParseEntry(const std::string& text, BestScore& entry) {
    std::size_t fields[3];
    std::size_t from = 0;
    for (std::size_t& end : fields) {
        end = text.find(' ', from);
        if (end == std::string::npos) return false;
        from = end + 1;
    }
    const std::string score = text.substr(0, fields[0]);
    const std::string level = text.substr(fields[0] + 1, fields[1] - fields[0] - 1);
    // A text that is not a number gives the fallback: a NaN, which no score is.
    entry.Score = DoubleFromText(score, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(entry.Score)) return false;
    entry.Level = Int16FromText(level, -1);
    if (entry.Level < 0) return false;
    entry.Date = text.substr(fields[1] + 1, fields[2] - fields[1] - 1);
    entry.Name = text.substr(fields[2] + 1);
    return true;
}

}  // namespace

std::string BestScoreText(const BestScore& entry) {
    return DoubleText(entry.Score) + ' ' + IntegerText(entry.Level) + ' ' + entry.Date + ' ' + entry.Name;
}

std::vector<BestScore> ReadBestScores(SettingsUpdate& scores) {
    std::vector<BestScore> table;
    for (std::size_t rank = 1; rank <= BestScoreCount; ++rank) {
        BestScore entry;
        if (ParseEntry(scores.Read(KeyOf(rank).c_str(), ""), entry)) table.push_back(std::move(entry));
    }
    // A store edited by hand may have them out of order.
    std::stable_sort(table.begin(), table.end(), [](const BestScore& a, const BestScore& b) { return a.Score > b.Score; });
    return table;
}

std::size_t EnterBestScore(std::vector<BestScore>& table, BestScore entry) {
    const auto at = std::find_if(table.begin(), table.end(), [&](const BestScore& e) { return e.Score < entry.Score; });
    const auto rank = std::size_t(at - table.begin()) + 1;
    if (rank > BestScoreCount) return 0;
    table.insert(at, std::move(entry));
    if (table.size() > BestScoreCount) table.resize(BestScoreCount);
    return rank;
}

std::string BestScoreName(SettingsUpdate& scores, const std::string& loginName) {
    return scores.Read(EnteredNameKey, loginName);
}

std::size_t RecordBestScore(SettingsUpdate& scores, const BestScore& entry) {
    std::vector<BestScore> table = ReadBestScores(scores);
    const std::size_t rank = EnterBestScore(table, entry);
    if (rank == 0) return 0;
    for (std::size_t n = 1; n <= BestScoreCount; ++n) {
        const std::string key = KeyOf(n);
        if (n <= table.size())
            scores.Write(key.c_str(), BestScoreText(table[n - 1]));
        else if (!scores.Read(key.c_str(), "").empty())
            scores.Write(key.c_str(), "");
    }
    return rank;
}

}  // namespace zonkball
