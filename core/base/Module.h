// SPDX-License-Identifier: GPL-3.0-or-later
// State shared by all of the game's windows, and the routines that go with it.
#pragma once

#include <string>
#include <string_view>

#include "base/PlayerText.h"

namespace zonkball {

class BoardHost;

struct ModuleState {
    double Score = 0;
    double Highscore = 0;
    std::string Highscorer;
    bool BoardLoaded = false;
    bool GameOver = false;
    std::string SoundFile;  // the next cue's file name, bare ("drop.wav")
    bool soundOn = true;    // the player's choice: off, no cue is played at all

    ModuleState() { SoundFile.reserve(32); }
};

// The player's choice of sound is not the game's state: a replay keeps the replayer's.
template <typename Visit>
void visitFields(ModuleState& m, Visit&& visit) {
    visit("Score", m.Score);
    visit("Highscore", m.Highscore);
    visit("Highscorer", m.Highscorer);
    visit("BoardLoaded", m.BoardLoaded);
    visit("GameOver", m.GameOver);
    visit("SoundFile", m.SoundFile);
}

// The score panel's three value labels, which the board writes.
struct ScorePanel {
    std::string lblScore = "0";
    std::string lblLevel = "1";
    std::string lblLives = "3";
};

template <typename Visit>
void visitFields(ScorePanel& p, Visit&& visit) {
    visit("lblScore", p.lblScore);
    visit("lblLevel", p.lblLevel);
    visit("lblLives", p.lblLives);
}

// Plays the wave file named in SoundFile without waiting for it; nothing
// when the player has turned the sound off.
void PlaySoundFile(ModuleState& module, BoardHost& host);

// The main window's caption: the high score and its holder.
// The main window's caption for the high score, from `pattern` (%1 the
// holder, %2 the score): the designed English, or its translation.
inline constexpr const char* HighScoreCaptionPattern = PLAYER_TEXT("Game", "Zonkball High Score by %1 - %2");
std::string highScoreCaption(const ModuleState& module, std::string_view pattern = HighScoreCaptionPattern);

// The high-score entry is shown (every time it paints): the current score
// becomes the high score, which the entry shows and its store step saves.
void enterNewHighScore(ModuleState& module);

// A new high score's holder has given a name: the current score and the
// name become the high score, are stored at once, and the caption shows them.
// The name is also kept as the one the best ten enters games under.
void acceptHighScore(ModuleState& module, BoardHost& host, const std::string& name);

// Stores the high score and its holder together, in one step, unless the
// store already holds a score as good or better: another copy of the game,
// running beside this one, may have stored it since this one read it. That
// stored best then becomes this run's high score, so a score and a name of
// two different runs are never paired and a better best is never replaced.
void saveHighScore(ModuleState& module, BoardHost& host);

}  // namespace zonkball
