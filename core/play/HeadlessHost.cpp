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
    std::string name = module_.Highscorer;
    if (Replaying())
        if (auto recorded = playback_->ReadName()) name = std::move(*recorded);
    AcceptHighScore(module_, *this, name);
    if (recorder_) recorder_->Event(GameEvent::Name(name));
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
