// SPDX-License-Identifier: GPL-3.0-or-later
// The board's host in the running program: the back-buffer surface, the
// monotonic clock, the random source, the cues, the settings store and the
// windows in which the player answers what the rules wait for (the Yes/No
// question, the high-score entry). The board window owns one and shows its
// surface; the main window's rules share it.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>

#include "PictureStore.h"
#include "SettingsStore.h"
#include "SoundCues.h"
#include "Surface.h"
#include "base/BoardHost.h"
#include "base/Module.h"
#include "base/RandomSource.h"

class QAction;
class QWidget;

namespace zonkball {

class frmHighscore;
class Recorder;

class GameHost : public BoardHost {
public:
    // `cues` may be null: the game is then silent. `view` is the board
    // window: the dialogs open over it.
    GameHost(ModuleState& module, const PictureStore& pictures, SettingsStore& settings, SoundCues* cues,
             QWidget* view);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    const PictureStore& pictures() const { return pictures_; }
    SettingsStore& settings() { return settings_; }

    // The monotonic clock, in nanoseconds since the host was made.
    std::int64_t nanos() const { return clockSource_ ? clockSource_() : clock_.nsecsElapsed(); }
    // Another clock in its place, for tests that drive the time themselves.
    void setClockSource(std::function<std::int64_t()> nanos) { clockSource_ = std::move(nanos); }
    // The random source seeded as given, in place of the clock's seed the
    // board took as it was made: for tests that play a known game.
    void seedRandom(std::uint32_t seed) { rnd_.seed(seed); }
    // The same clock's start on the system's monotonic clock, in nanoseconds.
    std::int64_t startNanos() const { return clock_.msecsSinceReference() * 1'000'000; }
    // How many times a rule has waited (an explosion's pause, a question,
    // the high-score entry) since the host was made: the board window
    // counts each wait as it serves it.
    long waits() const { return waits_; }
    void countWait() { ++waits_; }

    // The window has closed (its settings are saved, the program is about
    // to end): a rule still running, a close having come in the middle of
    // its explosion, waits for nothing more and opens no window.
    void setClosing() { closing_ = true; }
    // The high-score entry, if it is open, closed as its close box closes
    // it: the best is taken with the name as typed. The main window's close
    // does this before it saves, so that its save of the best cannot come
    // first under the last holder's name.
    void closeHighscoreEntry();

    // The question, with Yes and No, titled with the program's name, in
    // front of every window of the game until it is answered; `answered`
    // runs then (true for Yes). Returns at once.
    void ask(const char* question, std::function<void(bool yes)> answered);
    // The question left unanswered: the program is closing.
    void dropQuestion();
    // The high-score entry, in front of every window of the game until the
    // name is given; `taken` runs once it is in (acceptHighScore: the best
    // and its holder saved). A best that did not reach the disk is told to
    // the player first. Returns at once.
    void showHighscoreEntry(std::function<void()> taken);

    // The main window's actions that its dialogs (the high-score entry, the
    // question, the message) answer to as well: Quit, so that the player's
    // Quit keys end the game whatever window is in front.
    void setDialogActions(QList<QAction*> actions) { dialogActions_ = std::move(actions); }

    // Where the main window's caption goes: the main window shows it. The
    // caption shown last is handed on at once.
    void setCaptionShower(std::function<void(const std::string& caption)> show);

    // With a recorder, every clock reading the rules are handed is
    // recorded; null for none.
    void setRecorder(Recorder* recorder) { recorder_ = recorder; }
    Recorder* recorder() const { return recorder_; }

    // The name of the recording of the game in progress (empty: none): a
    // game that makes the best ten keeps it.
    void setRecordedGame(std::string name) { recordedGame_ = std::move(name); }

    // A recorded game watched in the window (through a PlaybackHost over
    // this one) has its clock readings handed over at their recorded pace:
    // paceReading sleeps until a reading is as far from the last one as it
    // was when it was recorded; startPacing forgets the last.
    void startPacing();
    void paceReading(double reading);

    // BoardHost
    void PaintPicture(PictureRef picture, float x, float y) override;
    void Cls() override;
    void SetBackColor(Colour colour) override;
    void PlaySound(const std::string& fileName) override;
    float Rnd() override;
    void Randomize() override;
    bool reseedRandom(std::uint32_t& seed) override;
    double Timer() override;
    bool closing() const override { return closing_; }
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) override;
    void SaveSetting(const char* section, const char* key, const std::string& value) override;
    void updateSettings(const char* section, const std::function<void(SettingsUpdate&)>& update) override;
    void ShowHighScoreCaption() override;
    // Enters the game in the best ten, under the name last given for a new
    // best (or the login name), with today's date.
    void gameFinished(double score, std::int16_t level) override;

private:
    // The entry has taken the name in.
    void highscoreClosed();
    ModuleState& module_;
    const PictureStore& pictures_;
    SettingsStore& settings_;
    SoundCues* cues_;
    QWidget* view_;
    Surface surface_;
    RandomSource rnd_;
    QElapsedTimer clock_;
    long waits_ = 0;
    std::function<void(const std::string&)> showCaption_;
    std::string caption_;  // the main window's caption, as the rules set it last
    std::function<std::int64_t()> clockSource_;
    frmHighscore* highscore_ = nullptr;  // made at the first high score, kept for the run
    std::function<void()> highscoreTaken_;
    // While the entry is open: whether its save of the best reaches the disk.
    std::optional<SettingsStore::Watch> highscoreSave_;
    QPointer<QMessageBox> question_;
    Recorder* recorder_ = nullptr;
    double lastReading_ = -1;     // the last recorded reading handed over
    QElapsedTimer sinceReading_;  // real time since it was
    bool toldUnsavedHighScore_ = false;  // the player hears of it once a run
    std::string recordedGame_;
    bool closing_ = false;
    QList<QAction*> dialogActions_;
};

}  // namespace zonkball
