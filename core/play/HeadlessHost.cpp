// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/HeadlessHost.h"

#include "play/Game.h"
#include "play/Recorder.h"

namespace zonkball {

void HeadlessHost::PlaySound(const std::string& fileName) {
    if (keepCues) cues_.push_back(fileName);
}

float HeadlessHost::Rnd() { return rnd_.next(); }

bool HeadlessHost::reseedRandom(std::uint32_t& seed) {
    // From the stream itself: the run stays decided by its first seed.
    seed = rnd_.nextSeed();
    // The rules draw from the very seed handed back, so a replay seeded with it gives the same
    // draws from the first.
    rnd_.seed(seed);
    return true;
}

double HeadlessHost::Timer() {
    // The step is added before the reading is taken, so the first reading is 0.001, not 0.
    const double now = clock_ += ClockStep;
    if (recorder_) recorder_->record(GameEvent::clock(now));
    return now;
}

std::string HeadlessHost::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    const auto found = settings_.find({section, key});
    return found == settings_.end() ? defaultValue : found->second;
}

void HeadlessHost::SaveSetting(const char* section, const char* key, const std::string& value) {
    settings_[{section, key}] = value;
}

bool HeadlessHost::apply(Game& game, const GameEvent& event) {
    // Only the waits this event opens: it may come inside one (a pause's `inPause`).
    const std::size_t below = game.board.waits.open();
    const bool applied = game.apply(event);
    // Called from `inPause` with one wait open, `below` is 1: the loop stops there and leaves that
    // pause to the outer call.
    while (game.board.waits.open() > below) {
        switch (game.wait().kind) {
        case WaitKind::Events:
            if (inPause) inPause();
            game.resume();
            break;
        case WaitKind::Answer: game.apply(GameEvent::answer(true)); break;
        // The event carries no flag, so Game passes the name through acceptHighScore instead of
        // taking it as a finished outcome.
        case WaitKind::Name: game.apply(GameEvent::enteredName(module_.Highscorer)); break;
        }
    }
    return applied;
}

std::vector<std::string> HeadlessHost::takeCues() {
    // The swap empties the member, so the next call returns only later cues.
    std::vector<std::string> taken;
    taken.swap(cues_);
    return taken;
}

}  // namespace zonkball
