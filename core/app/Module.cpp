// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Module.h"

#include "app/NumberText.h"
#include "board/BoardHost.h"

namespace zonkball {

void PlaySoundFile(ModuleState& module, BoardHost& host) { host.PlaySound(module.SoundFile); }

std::string highScoreCaption(const ModuleState& module) {
    return "Zonkball High Score by " + module.Highscorer + " - " + doubleText(module.Highscore);
}

void acceptHighScore(ModuleState& module, BoardHost& host, const std::string& name) {
    module.Highscore = module.Score;
    module.Highscorer = name;
    host.SaveSetting("Pingolo", "Highscore", doubleText(module.Highscore));
    host.SaveSetting("Pingolo", "Highscorer", module.Highscorer);
    host.ShowHighScoreCaption();
}

}  // namespace zonkball
