// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the game's rules need from the world outside them. The board
// window implements it with Qt; the tests implement it with a fake that
// scripts the random draws and the clock and records paints and cues.
// Nothing here waits: where the rules wait (an explosion's pause, a
// question, the high-score entry) they stand still in the board's Waits and
// the host answers with events (base/Waits.h, play/Game.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Controls.h"
#include "sprites/Pictures.h"

namespace zonkball {

// One section of the settings store, read and written as a single step.
class SettingsUpdate {
public:
    // The text stored now, or `defaultValue` when the key is not there.
    virtual std::string read(const char* key, const std::string& defaultValue) = 0;
    virtual void write(const char* key, const std::string& value) = 0;

protected:
    ~SettingsUpdate() = default;
};

class BoardHost {
public:
    virtual ~BoardHost() = default;

    // The board's persistent drawing surface.
    // Paints the picture whole, at its natural size, top-left at (x, y) px:
    // icons through their transparency, bitmaps opaque.
    virtual void PaintPicture(PictureRef picture, float x, float y) = 0;
    // Fills the whole surface with the background colour.
    virtual void Cls() = 0;
    // Sets the background colour, which also clears the surface.
    virtual void SetBackColor(Colour colour) = 0;

    // Starts the named wave file and returns at once; a new cue replaces
    // the one still playing.
    virtual void PlaySound(const std::string& fileName) = 0;

    // One fresh uniform draw in [0, 1).
    virtual float Rnd() = 0;
    // Seeds the random source from the clock.
    virtual void Randomize() = 0;
    // Seeds the random source afresh, for a recording to start from, and
    // tells the seed: the recorded game's draws are that seed's from its
    // first, so that nothing need be skipped to replay them. False for a host
    // whose draws cannot be told that way (scripted ones, a replay).
    virtual bool reseedRandom(std::uint32_t& /*seed*/) { return false; }
    // A monotonic clock in seconds.
    virtual double Timer() = 0;
    // Whether the program is closing: its windows are gone and what the
    // player keeps has been saved. The rules then wait for nothing more (an
    // explosion's pauses end at once), so that what is left of the tick
    // runs out and the program can end.
    virtual bool closing() const { return false; }

    // The per-user settings store of application "Zonkball": the stored
    // text, or `defaultValue` when the key is not there.
    virtual std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) = 0;
    virtual void SaveSetting(const char* section, const char* key, const std::string& value) = 0;
    // Runs `update` on the section as it is stored now and saves what it
    // writes at once. Another copy of the game may share the store: nothing
    // it saves comes between the reads and the writes. A host whose store no
    // one else writes does it with GetSetting and SaveSetting, as here.
    virtual void updateSettings(const char* section, const std::function<void(SettingsUpdate&)>& update) {
        struct Direct final : SettingsUpdate {
            BoardHost& host;
            const char* section;
            Direct(BoardHost& h, const char* s) : host(h), section(s) {}
            std::string read(const char* key, const std::string& defaultValue) override {
                return host.GetSetting(section, key, defaultValue);
            }
            void write(const char* key, const std::string& value) override { host.SaveSetting(section, key, value); }
        } direct(*this, section);
        update(direct);
    }

    // Writes highScoreCaption() into the main window's caption.
    virtual void ShowHighScoreCaption() = 0;

    // A game has ended (lost or won), after the high-score entry: its score
    // and the level reached, for the best ten. A host that keeps no table
    // lets it go.
    virtual void gameFinished(double /*score*/, std::int16_t /*level*/) {}
};

}  // namespace zonkball
