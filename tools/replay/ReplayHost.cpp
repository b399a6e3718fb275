// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplayHost.h"

namespace zonkball {

// Keeps a reference to `module`, which must outlive the host.
ReplayHost::ReplayHost(ModuleState& module, std::vector<float> draws, std::uint32_t seed)
    : module_(module), draws_(std::move(draws)), source_(seed) {}

void ReplayHost::PlaySound(const std::string& fileName) { cues_.push_back(fileName); }

float ReplayHost::Rnd() {
    // Each recorded value is used once. The first draw past the list is the first value of the
    // seeded source, however many were recorded.
    if (nextDraw_ < draws_.size()) return draws_[nextDraw_++];
    return source_.next();
}

// Moves the clock before returning it, so the first reading is 0.001, not 0.
double ReplayHost::Timer() { return clock_ += ClockStep; }

std::string ReplayHost::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    const auto found = settings_.find({section, key});
    return found == settings_.end() ? defaultValue : found->second;
}

void ReplayHost::SaveSetting(const char* section, const char* key, const std::string& value) {
    settings_[{section, key}] = value;
}

void ReplayHost::showHighscoreDialog() {
    // A copy: acceptHighScore assigns the name to the very field it came from.
    const std::string name = module_.Highscorer;
    acceptHighScore(module_, *this, name);
}

// Swapping with an empty list hands over the cues and clears them in one step.
std::vector<std::string> ReplayHost::takeCues() {
    std::vector<std::string> taken;
    taken.swap(cues_);
    return taken;
}

}  // namespace zonkball
