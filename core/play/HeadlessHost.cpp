// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/HeadlessHost.h"

#include "play/Recorder.h"
#include "play/Recording.h"

namespace zonkball {

bool HeadlessHost::Replaying() const { return playback_ && playback_->live(); }

void HeadlessHost::PlaySound(const std::string& fileName) {
    if (keepCues) cues_.push_back(fileName);
}

float HeadlessHost::Rnd() { return playback_ ? playback_->Rnd() : rnd_.Next(); }

bool HeadlessHost::RandomPosition(std::uint32_t& seed, std::uint64_t& drawn) const {
    if (playback_) return false;
    seed = rnd_.seed();
    drawn = rnd_.drawn();
    return true;
}

double HeadlessHost::Timer() {
    const double now = Replaying() ? playback_->ReadClock() : (clock_ += ClockStep);
    if (recorder_) recorder_->Event(GameEvent::Clock(now));
    return now;
}

void HeadlessHost::DoEvents() {
    if (Replaying())
        playback_->HandlePending();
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

void HeadlessHost::ShowHighscoreDialog() {
    // A copy: AcceptHighScore assigns the name to the very field it came from.
    const std::string name = module_.Highscorer;
    const GameEvent* recorded = Replaying() ? playback_->ReadName() : nullptr;
    AcceptHighScore(module_, *this, recorded ? recorded->text : name);
    // The store may have held a better score of another copy of the game,
    // which then stays the best: as it was when recorded.
    if (recorded) {
        module_.Highscore = recorded->best;
        module_.Highscorer = recorded->text;
    }
    if (recorder_) recorder_->Event(GameEvent::Name(module_.Highscorer, module_.Highscore));
}

bool HeadlessHost::AskYesNo(const std::string&) {
    const bool yes = Replaying() ? playback_->ReadAnswer() : true;
    if (recorder_) recorder_->Event(GameEvent::Answer(yes));
    return yes;
}

std::vector<std::string> HeadlessHost::TakeCues() {
    std::vector<std::string> taken;
    taken.swap(cues_);
    return taken;
}

}  // namespace zonkball
