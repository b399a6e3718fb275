// SPDX-License-Identifier: GPL-3.0-or-later
// The host the game runs in without a window: for the replay tool, the
// monkey test and the benchmarks. Nothing is painted or heard; settings
// start empty and keep this run's writes in memory.
//
// Free running, the random draws come from a seeded RandomSource and the
// clock moves a fixed step on every reading (so the explosion's pauses end
// at once); apply() answers whatever the game then waits for: in a pause
// `inPause` runs whatever should arrive meanwhile, the high-score entry
// takes the holder's name as it stands and every question is answered Yes.
// With a recorder, the clock readings it hands over are recorded. A
// recording is played into it through the game (Game::follow, Playback).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/BoardHost.h"
#include "base/Module.h"
#include "base/RandomSource.h"
#include "play/PlaybackHost.h"

namespace zonkball {

class Game;
struct GameEvent;
class Recorder;

class HeadlessHost : public BoardHost {
public:
    // How far the clock moves each time it is read, in seconds: as the
    // clock of a recorded script moves.
    static constexpr double ClockStep = PlaybackHost::ClockStep;

    explicit HeadlessHost(ModuleState& module, std::uint32_t seed = 1) : module_(module), rnd_(seed) {}

    void PaintPicture(PictureRef, float, float) override {}
    void Cls() override {}
    void SetBackColor(Colour) override {}
    void PlaySound(const std::string& fileName) override;
    float Rnd() override;
    // The seed decides every draw: seeding from the clock does nothing.
    void Randomize() override {}
    bool reseedRandom(std::uint32_t& seed) override;
    double Timer() override;
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) override;
    void SaveSetting(const char* section, const char* key, const std::string& value) override;
    void ShowHighScoreCaption() override {}

    // Applies the event to the game, then answers what it waits for, as
    // above, until the waits it opened have ended. What Game::apply returned.
    bool apply(Game& game, const GameEvent& event);

    void setRecorder(Recorder* recorder) { recorder_ = recorder; }

    // Off by default (a cue then costs nothing): the cues played since the
    // last takeCues, in order.
    bool keepCues = false;
    std::vector<std::string> takeCues();

    // Runs in each of the explosion's pauses, before it goes on.
    std::function<void()> inPause;
    RandomSource& random() { return rnd_; }

private:
    ModuleState& module_;
    RandomSource rnd_;
    double clock_ = 0;
    Recorder* recorder_ = nullptr;
    std::vector<std::string> cues_;
    std::map<std::pair<std::string, std::string>, std::string> settings_;
};

}  // namespace zonkball
