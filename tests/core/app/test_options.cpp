// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices: how they read back, and sound off meaning no cue
// reaches the sound layer at all.
#include <gtest/gtest.h>

#include "app/MdiForm.h"
#include "app/Options.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

TEST(Options, EachChoiceReadsOneOrZeroAndAnythingElseGivesItsDefault) {
    struct Case {
        const char* sound;
        const char* fullScreen;
        bool soundOn, fullScreenOn;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, false}, {"0", "1", false, true}, {"1", "0", true, false},
        {"off", "yes", true, false},     {"", " 1", true, false},
    };
    for (const Case& c : cases) {
        FakeHost host;
        if (c.sound) host.settings["Options/Sound"] = c.sound;
        if (c.fullScreen) host.settings["Options/FullScreen"] = c.fullScreen;
        PlayerOptions o;
        host.updateSettings(OptionsSection, [&](SettingsUpdate& stored) { o = readPlayerOptions(stored); });
        EXPECT_EQ(o.sound, c.soundOn) << (c.sound ? c.sound : "(none)");
        EXPECT_EQ(o.fullScreen, c.fullScreenOn) << (c.fullScreen ? c.fullScreen : "(none)");
    }
}

TEST(Options, WithTheSoundOffNoCueReachesTheSoundLayer) {
    BoardFixture f;
    f.host.afterScript = RandomSource(9);
    f.module.soundOn = false;
    MdiForm mdi(f.board, f.host, f.module);
    f.play();
    for (int i = 0; i < 400; ++i) runToEnd(f.board, f.board.Timer1_Timer());  // bounces, pods, whatever comes
    runToEnd(f.board, f.board.BlowUp(false));
    f.board.cmdDrop_Click();
    runToEnd(f.board, mdi.mnuNewGame_Click());  // the catfish before the question
    f.board.ResetGame();
    EXPECT_TRUE(f.host.cues.empty());
    EXPECT_FALSE(f.host.questions.empty());  // the question is still asked

    f.module.soundOn = true;
    f.board.cmdPlay_Click();
    EXPECT_EQ(f.host.cues, (std::vector<std::string>{"drop.wav"}));
}

}  // namespace
}  // namespace zonkball::testing
