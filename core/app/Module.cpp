// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Module.h"

#include "app/BestScores.h"
#include <limits>

#include "app/NumberText.h"
#include "board/BoardHost.h"

namespace zonkball {

// Holds the shared steps around sound and the high score, all working on the one ModuleState
// passed in. An accepted score goes from Score to Highscore, then through saveHighScore to the
// store, which may hand back a better one. The caption is built from whatever is then in the
// state.
void PlaySoundFile(ModuleState& module, BoardHost& host) {
    if (module.soundOn) host.PlaySound(module.SoundFile);
}

std::string highScoreCaption(const ModuleState& module) {
    return "Zonkball High Score by " + module.Highscorer + " - " + doubleText(module.Highscore);
}

void enterNewHighScore(ModuleState& module) { module.Highscore = module.Score; }

void acceptHighScore(ModuleState& module, BoardHost& host, const std::string& name) {
    module.Highscore = module.Score;
    module.Highscorer = name;
    saveHighScore(module, host);
    // Saves the name just given, not Highscorer, which saveHighScore may have replaced with the
    // stored holder.
    host.SaveSetting(ScoresSection, EnteredNameKey, name);
    host.ShowHighScoreCaption();
}

void saveHighScore(ModuleState& module, BoardHost& host) {
    host.updateSettings("Pingolo", [&module](SettingsUpdate& store) {
        // A stored score that does not read as a number is no best at all.
        const double stored =
            doubleFromText(store.read("Highscore", ""), -std::numeric_limits<double>::infinity());
        // A tie keeps the stored holder: 5000 against 5000 writes nothing.
        if (stored >= module.Highscore) {
            module.Highscore = stored;
            module.Highscorer = store.read("Highscorer", "Tumblewick");
            return;
        }
        store.write("Highscore", doubleText(module.Highscore));
        store.write("Highscorer", module.Highscorer);
    });
}

}  // namespace zonkball
