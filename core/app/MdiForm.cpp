// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MdiForm.h"

#include "base/Cues.h"
#include "base/Numbers.h"
#include "base/SettingsKeys.h"

namespace zonkball {

MdiForm::MdiForm(Board& board, BoardHost& host, ModuleState& module) : board_(board), host_(host), module_(module) {}

void MdiForm::MDIForm_Load() {
    readPlacement(host_, Keys::MdiPlacement, placement);
    const std::uint8_t state = readSetting(host_, Keys::MdiWindowState);
    // Closed minimised, it opens normal; a state it does not know is normal too.
    placement.WindowState = state == WindowStates::Maximized ? WindowStates::Maximized : WindowStates::Normal;
}

void MdiForm::MDIForm_Resize() {
    WindowPlacement& p = placement;
    if (p.WindowState == WindowStates::Normal) {
        if (p.Width < MinimumMdiWidth) p.Width = MinimumMdiWidth;
        if (p.Height < MinimumMdiHeight) p.Height = MinimumMdiHeight;
    }
    // Minimised, the game stands still; any other resize starts the timer,
    // also in the attract state.
    board_.Timer1.Enabled = p.WindowState != WindowStates::Minimized;

    ScoreWidth = Sng(double(p.Width) - 500);
    boardPlacement.Left = 100;
    boardPlacement.Top = 400;
    boardPlacement.Width = Sng(double(p.Width) - 380) > 0 ? Sng(double(p.Width) - 380) : 2;
    boardPlacement.Height = Sng(double(p.Height) - 1300) > 0 ? Sng(double(p.Height) - 1300) : 2;

    if (p.WindowState == WindowStates::Normal) {
        NormalTop = p.Top;
        NormalLeft = p.Left;
        NormalHeight = p.Height;
        NormalWidth = p.Width;
        normalRecorded = true;
    }
}

void MdiForm::MDIForm_QueryUnload() {
    if (fullScreen) placement = beforeFullScreen;
    SaveMDISettings();
}

void MdiForm::enterFullScreen() {
    if (fullScreen) return;
    beforeFullScreen = placement;
    fullScreen = true;
}

const WindowPlacement& MdiForm::leaveFullScreen() {
    if (fullScreen) {
        fullScreen = false;
        placement = beforeFullScreen;
    }
    return placement;
}

void MdiForm::restoreAt(const WindowPlacement& shown) {
    // The smallest normal size is the game's own rule: a smaller stored size
    // is stored as the minimum, wherever the window opened.
    stored_ = atLeastMinimum(placement);
    shown_ = shown;
    restored_ = true;
    placement.Left = NormalLeft = shown.Left;
    placement.Top = NormalTop = shown.Top;
    placement.Width = NormalWidth = shown.Width;
    placement.Height = NormalHeight = shown.Height;
    normalRecorded = true;
}

namespace {

bool samePlace(const WindowPlacement& a, const WindowPlacement& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

}  // namespace

void MdiForm::SaveMDISettings() {
    // Closed minimised or maximised, it keeps the last normal placement (or,
    // if it was never normal in this run, the one it has).
    const bool useNormal = placement.WindowState != WindowStates::Normal && normalRecorded;
    WindowPlacement normal = placement;
    if (useNormal) normal = WindowPlacement{NormalLeft, NormalTop, NormalWidth, NormalHeight};
    // Where it opened, the window keeps the placement that was stored, even
    // one that had to be moved or shrunk to show on this screen.
    if (restored_ && samePlace(normal, shown_)) normal = stored_;
    savePlacement(host_, Keys::MdiPlacement, normal);
    saveSetting(host_, Keys::MdiWindowState, placement.WindowState);
}

Procedure MdiForm::mnuNewGame_Click() {
    if (module_.BoardLoaded && !module_.GameOver) {
        module_.SoundFile = cueFile(Cue::Catfish);
        PlaySoundFile(module_, host_);
        // The game waits for the answer: no tick runs while the question is
        // open, so a No goes on exactly where the game stood.
        board_.questionOpen = board_.rules.questionHoldsTimer();
        const bool yes = co_await board_.waits.question(NewGameQuestion);
        board_.questionOpen = false;
        if (!yes) co_return;
    }
    board_.ResetGame();
}

}  // namespace zonkball
