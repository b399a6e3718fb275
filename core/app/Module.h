// SPDX-License-Identifier: GPL-3.0-or-later
// State shared by all of the game's windows, and the routines that go with it.
#pragma once

#include <string>

namespace zonkball {

class BoardHost;

struct ModuleState {
    double Score = 0;
    double Highscore = 0;
    std::string Highscorer;
    bool BoardLoaded = false;
    bool GameOver = false;
    std::string SoundFile;  // the next cue's file name, bare ("drop.wav")
    bool SoundOn = true;    // the player's choice: off, no cue is played at all

    ModuleState() { SoundFile.reserve(32); }
};

// The score panel's three value labels, which the board writes.
struct ScorePanel {
    std::string lblScore = "0";
    std::string lblLevel = "1";
    std::string lblLives = "3";
};

// Plays the wave file named in SoundFile without waiting for it; nothing
// when the player has turned the sound off.
void PlaySoundFile(ModuleState& module, BoardHost& host);

// The main window's caption: the high score and its holder.
std::string HighScoreCaption(const ModuleState& module);

// A new high score's holder has given a name: the current score and the
// name become the high score, are stored at once, and the caption shows them.
// The name is also kept as the one the best ten enters games under.
void AcceptHighScore(ModuleState& module, BoardHost& host, const std::string& name);

}  // namespace zonkball
