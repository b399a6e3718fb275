// SPDX-License-Identifier: GPL-3.0-or-later
// The host a replay runs the board in: no window, no sound, no real clock.
// Random draws come from the recording's list of values first and then from
// a seeded RandomSource; the clock moves a fixed step on every reading, so the
// explosion's pauses end at once; settings start empty and keep this run's
// writes; the high-score entry accepts the holder's name as it stands; every
// question is answered Yes. The cues played are collected in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/Module.h"
#include "board/BoardHost.h"
#include "board/RandomSource.h"

namespace zonkball {

class ReplayHost : public BoardHost {
public:
    // How far the clock moves each time it is read, in seconds.
    static constexpr double ClockStep = 0.001;

    ReplayHost(ModuleState& module, std::vector<float> draws, std::uint32_t seed);

    void PaintPicture(PictureRef, float, float) override {}
    void Cls() override {}
    void SetBackColor(Colour) override {}
    void PlaySound(const std::string& fileName) override;
    float Rnd() override;
    // The recording decides every draw: seeding from the clock does nothing.
    void Randomize() override {}
    double Timer() override;
    // Nothing arrives while the board waits.
    void DoEvents() override {}
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) override;
    void SaveSetting(const char* section, const char* key, const std::string& value) override;
    void showHighscoreDialog() override;
    void ShowHighScoreCaption() override {}
    bool askYesNo(const std::string&) override { return true; }

    // The cues played since the last call, in order; the list starts empty again.
    std::vector<std::string> takeCues();

private:
    ModuleState& module_;
    std::vector<float> draws_;
    std::size_t nextDraw_ = 0;
    RandomSource source_;
    double clock_ = 0;
    std::vector<std::string> cues_;
    std::map<std::pair<std::string, std::string>, std::string> settings_;
};

}  // namespace zonkball
