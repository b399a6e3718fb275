// SPDX-License-Identifier: GPL-3.0-or-later
// A host that lets everything go but the random draws and the clock, so that
// the game can run for hours of ticks: for the monkey test and the benchmarks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/Module.h"
#include "board/BoardHost.h"
#include "board/RandomSource.h"

namespace zonkball {

class QuietHost : public BoardHost {
public:
    explicit QuietHost(std::uint32_t seed = 1) : rnd(seed) {}
    void PaintPicture(PictureRef, float, float) override {}
    void Cls() override {}
    void SetBackColor(Colour) override {}
    void PlaySound(const std::string&) override {}
    float Rnd() override { return rnd.next(); }
    void Randomize() override {}
    double Timer() override { return clock += 0.001; }  // a millisecond per reading
    // Events that arrive while the explosion waits.
    void DoEvents() override {
        if (onDoEvents) onDoEvents();
    }
    std::string GetSetting(const char*, const char*, const std::string& defaultValue) override { return defaultValue; }
    void SaveSetting(const char*, const char*, const std::string&) override {}
    // With the module given, a new high score is taken at once, its holder kept.
    void showHighscoreDialog() override {
        if (module) acceptHighScore(*module, *this, module->Highscorer);
    }
    void ShowHighScoreCaption() override {}
    bool askYesNo(const std::string&) override { return true; }

    RandomSource rnd;
    double clock = 0;
    ModuleState* module = nullptr;
    std::function<void()> onDoEvents;
};

}  // namespace zonkball
