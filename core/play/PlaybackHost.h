// SPDX-License-Identifier: GPL-3.0-or-later
// The host a recorded game is played through, over the host it is played
// into (the board window's, or the headless one): the random draws and the
// clock readings are the recording's, the pictures and the cues go to the
// host below, and nothing the game does is kept: no setting, no best score,
// no caption, no entry in the best ten.
#pragma once

#include <functional>

#include "base/BoardHost.h"

namespace zonkball {

class Playback;

class PlaybackHost final : public BoardHost {
public:
    // How far the clock of a recording without readings moves at each reading.
    static constexpr double ClockStep = 0.001;

    PlaybackHost(BoardHost& below, Playback& playback) : below_(below), playback_(playback) {}

    // Runs with every clock reading handed over, before the rules have it:
    // the window hands them over at their recorded pace.
    std::function<void(double reading)> atReading;

    void PaintPicture(PictureRef picture, float x, float y) override { below_.PaintPicture(picture, x, y); }
    void Cls() override { below_.Cls(); }
    void SetBackColor(Colour colour) override { below_.SetBackColor(colour); }
    void PlaySound(const std::string& fileName) override { below_.PlaySound(fileName); }
    float Rnd() override;
    // The recording decides every draw.
    void Randomize() override {}
    // A played game is never recorded again.
    bool reseedRandom(std::uint32_t&) override { return false; }
    // The recording's next reading; a recording without readings (a script)
    // has a clock of its own, moving ClockStep at every reading.
    double Timer() override;
    bool closing() const override { return below_.closing(); }
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) override {
        return below_.GetSetting(section, key, defaultValue);
    }
    void SaveSetting(const char*, const char*, const std::string&) override {}
    void updateSettings(const char*, const std::function<void(SettingsUpdate&)>&) override {}
    void ShowHighScoreCaption() override {}
    void gameFinished(double, std::int16_t) override {}

private:
    BoardHost& below_;
    Playback& playback_;
    double clock_ = 0;
};

// The host the rules reach: the one they were made over, or for as long as
// a recording plays, a PlaybackHost over it.
class HostSwitch final : public BoardHost {
public:
    explicit HostSwitch(BoardHost& host) : host_(&host) {}
    void use(BoardHost& host) { host_ = &host; }

    void PaintPicture(PictureRef picture, float x, float y) override { host_->PaintPicture(picture, x, y); }
    void Cls() override { host_->Cls(); }
    void SetBackColor(Colour colour) override { host_->SetBackColor(colour); }
    void PlaySound(const std::string& fileName) override { host_->PlaySound(fileName); }
    float Rnd() override { return host_->Rnd(); }
    void Randomize() override { host_->Randomize(); }
    bool reseedRandom(std::uint32_t& seed) override { return host_->reseedRandom(seed); }
    double Timer() override { return host_->Timer(); }
    bool closing() const override { return host_->closing(); }
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) override {
        return host_->GetSetting(section, key, defaultValue);
    }
    void SaveSetting(const char* section, const char* key, const std::string& value) override {
        host_->SaveSetting(section, key, value);
    }
    void updateSettings(const char* section, const std::function<void(SettingsUpdate&)>& update) override {
        host_->updateSettings(section, update);
    }
    void ShowHighScoreCaption() override { host_->ShowHighScoreCaption(); }
    void gameFinished(double score, std::int16_t level) override { host_->gameFinished(score, level); }

private:
    BoardHost* host_;
};

}  // namespace zonkball
