// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Module.h"

#include "app/BestScores.h"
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
    host.SaveSetting("Pingolo", "Highscore", DoubleText(module.Highscore));
    host.SaveSetting("Pingolo", "Highscorer", module.Highscorer);
    host.SaveSetting(ScoresSection, EnteredNameKey, name);
    host.ShowHighScoreCaption();
}

}  // namespace zonkball
