// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Module.h"

#include <limits>

#include "base/BoardHost.h"
#include "base/NumberText.h"
#include "base/PlayerText.h"
#include "base/SettingsKeys.h"

namespace zonkball {

// Plays cues and keeps the best score and its holder in step between memory, the settings store
// and the caption. An accepted name enters the module state first, then saveHighScore may replace
// it with a stored record, so the caption is refreshed last.
void PlaySoundFile(ModuleState& module, BoardHost& host) {
    if (module.soundOn) host.PlaySound(module.SoundFile);
}

std::string highScoreCaption(const ModuleState& module, std::string_view pattern) {
    return fillIn(pattern, {module.Highscorer, doubleText(module.Highscore)});
}

void enterNewHighScore(ModuleState& module) { module.Highscore = module.Score; }

void acceptHighScore(ModuleState& module, BoardHost& host, const std::string& name) {
    module.Highscore = module.Score;
    module.Highscorer = name;
    saveHighScore(module, host);
    // Stores the name as given, since saveHighScore may just have put another holder in
    // module.Highscorer.
    saveSetting(host, Keys::EnteredName, name);
    host.ShowHighScoreCaption();
}

static_assert(inSection(Keys::Highscorer, Keys::Highscore.section), "the best and its holder are saved together");

void saveHighScore(ModuleState& module, BoardHost& host) {
    host.updateSettings(Keys::Highscore.section, [&module](SettingsUpdate& store) {
        // A stored score that does not read as a number (or none) is no best
        // at all: here the default does not stand in for it.
        const double stored =
            doubleFromText(store.read(Keys::Highscore.name, ""), -std::numeric_limits<double>::infinity());
        // A tie keeps the stored holder too. With 500 stored, a 450 here becomes 500 and nothing
        // is written; with 400 stored, the 450 is saved.
        if (stored >= module.Highscore) {
            module.Highscore = stored;
            module.Highscorer = readSetting(store, Keys::Highscorer);
            return;
        }
        writeSetting(store, Keys::Highscore, module.Highscore);
        writeSetting(store, Keys::Highscorer, module.Highscorer);
    });
}

}  // namespace zonkball
