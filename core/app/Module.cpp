// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Module.h"

#include "app/BestScores.h"
#include <limits>

#include "app/NumberText.h"
#include "board/BoardHost.h"

namespace zonkball {

void PlaySoundFile(ModuleState& module, BoardHost& host) {
    if (module.SoundOn) host.PlaySound(module.SoundFile);
}

std::string HighScoreCaption(const ModuleState& module) {
    return "Zonkball High Score by " + module.Highscorer + " - " + DoubleText(module.Highscore);
}

void AcceptHighScore(ModuleState& module, BoardHost& host, const std::string& name) {
    module.Highscore = module.Score;
    module.Highscorer = name;
    SaveHighScore(module, host);
    host.SaveSetting(ScoresSection, EnteredNameKey, name);
    host.ShowHighScoreCaption();
}

void SaveHighScore(ModuleState& module, BoardHost& host) {
    host.UpdateSettings("Pingolo", [&module](SettingsUpdate& store) {
        // A stored score that does not read as a number is no best at all.
        const double stored =
            DoubleFromText(store.Read("Highscore", ""), -std::numeric_limits<double>::infinity());
        if (stored >= module.Highscore) {
            module.Highscore = stored;
            module.Highscorer = store.Read("Highscorer", "Tumblewick");
            return;
        }
        store.Write("Highscore", DoubleText(module.Highscore));
        store.Write("Highscorer", module.Highscorer);
    });
}

}  // namespace zonkball
