// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/HeadlessHost.h"

#include "play/Recorder.h"
#include "play/Recording.h"

namespace zonkball {

bool HeadlessHost::replaying() const { return playback_ && playback_->live(); }

void HeadlessHost::PlaySound(const std::string& fileName) {
    if (keepCues) cues_.push_back(fileName);
}

float HeadlessHost::Rnd() { return playback_ ? playback_->nextDraw() : rnd_.next(); }

bool HeadlessHost::randomPosition(std::uint32_t& seed, std::uint64_t& drawn) const {
    if (playback_) return false;
    seed = rnd_.lastSeed();
    drawn = rnd_.drawn();
    return true;
}

double HeadlessHost::Timer() {
    const double now = replaying() ? playback_->readClock() : (clock_ += ClockStep);
    if (recorder_) recorder_->record(GameEvent::clock(now));
    return now;
}

void HeadlessHost::DoEvents(double) {
    if (replaying())
        playback_->handlePending();
    else if (onDoEvents)
        onDoEvents();
}

std::string HeadlessHost::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    const auto found = settings_.find({section, key});
    return found == settings_.end() ? defaultValue : found->second;
}

void HeadlessHost::SaveSetting(const char* section, const char* key, const std::string& value) {
    settings_[{section, key}] = value;
}

void HeadlessHost::showHighscoreDialog() {
    // A copy: acceptHighScore assigns the name to the very field it came from.
    const std::string name = module_.Highscorer;
    const std::optional<GameEvent> recorded = replaying() ? playback_->readName() : std::nullopt;
    acceptHighScore(module_, *this, recorded ? recorded->text : name);
    // The store may have held a better score of another copy of the game,
    // which then stays the best: as it was when recorded.
    if (recorded) {
        module_.Highscore = recorded->best;
        module_.Highscorer = recorded->text;
    }
    if (recorder_) recorder_->record(GameEvent::name(module_.Highscorer, module_.Highscore));
}

bool HeadlessHost::askYesNo(const std::string&) {
    const bool yes = replaying() ? playback_->readAnswer() : true;
    if (recorder_) recorder_->record(GameEvent::answer(yes));
    return yes;
}

std::vector<std::string> HeadlessHost::takeCues() {
    std::vector<std::string> taken;
    taken.swap(cues_);
    return taken;
}

}  // namespace zonkball
