// SPDX-License-Identifier: GPL-3.0-or-later
// The board's host in the page: the back buffer (WebSurface) and the
// random source here in the module; the clock, the cues, the settings and
// the caption are the page's (web/src/host.ts), reached through the
// functions the page hands the module as `host`. Like the desktop's host it
// records the clock readings it hands the rules while a game is recorded,
// and enters each finished game in the best ten.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "WebSurface.h"
#include "base/BoardHost.h"
#include "base/Module.h"
#include "base/RandomSource.h"
#include "sprites/Pictures.h"

namespace zonkball {
class Recorder;
}

namespace zonkball::web {

class WebHost : public BoardHost {
public:
    explicit WebHost(ModuleState& module) : module_(module) {}

    WebSurface& surface() { return surface_; }
    // The art, from the page's art file: false when it is not one.
    bool loadArt(const std::uint8_t* data, std::size_t size);
    const Picture& picture(PictureId id) const { return pictures_[std::size_t(id)]; }

    // The page's clock, in seconds.
    double now() const;

    void setRecorder(Recorder* recorder) { recorder_ = recorder; }
    void setRecordedGame(std::string name) { recordedGame_ = std::move(name); }
    void setClosing() { closing_ = true; }

    // BoardHost
    void PaintPicture(PictureRef picture, float x, float y) override;
    void Cls() override { surface_.clear(); }
    void SetBackColor(Colour colour) override { surface_.setBackColor(colour); }
    void PlaySound(const std::string& fileName) override;
    float Rnd() override { return rnd_.next(); }
    void Randomize() override;
    bool reseedRandom(std::uint32_t& seed) override;
    double Timer() override;
    bool closing() const override { return closing_; }
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) override;
    void SaveSetting(const char* section, const char* key, const std::string& value) override;
    void ShowHighScoreCaption() override;
    void gameFinished(double score, std::int16_t level) override;

private:
    ModuleState& module_;
    WebSurface surface_;
    std::array<Picture, std::size_t(PictureId::Count)> pictures_;
    RandomSource rnd_;
    Recorder* recorder_ = nullptr;
    std::string recordedGame_;
    bool closing_ = false;
};

// What the page's functions answer with a text: read through a buffer of
// the module's, grown until the text fits.
std::string pageText(int (*ask)(char* buffer, int size, const char* a, const char* b), const char* a = "",
                     const char* b = "", bool* missing = nullptr);

}  // namespace zonkball::web
