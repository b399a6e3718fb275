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
        std::map<std::string, std::string> stored;
        if (c.sound) stored["Options/Sound"] = c.sound;
        if (c.fullScreen) stored["Options/FullScreen"] = c.fullScreen;
        const PlayerOptions o = ReadPlayerOptions([&](const char* s, const char* k, const std::string& fallback) {
            const auto it = stored.find(std::string(s) + "/" + k);
            return it == stored.end() ? fallback : it->second;
        });
        EXPECT_EQ(o.Sound, c.soundOn) << (c.sound ? c.sound : "(none)");
        EXPECT_EQ(o.FullScreen, c.fullScreenOn) << (c.fullScreen ? c.fullScreen : "(none)");
    }
    std::map<std::string, std::string> written;
    const SettingWriter write = [&](const char* s, const char* k, const std::string& v) {
        written[std::string(s) + "/" + k] = v;
    };
    SaveOption(write, SoundKey, false);
    SaveOption(write, FullScreenKey, true);
    EXPECT_EQ(written, (std::map<std::string, std::string>{{"Options/FullScreen", "1"}, {"Options/Sound", "0"}}));
}

TEST(Options, WithTheSoundOffNoCueReachesTheSoundLayer) {
    BoardFixture f;
    f.host.afterScript = RandomSource(9);
    f.module.SoundOn = false;
    MdiForm mdi(f.board, f.host, f.module);
    f.Play();
    for (int i = 0; i < 400; ++i) f.board.Timer1_Timer();  // bounces, pods, whatever comes
    f.board.BlowUp(false);
    f.board.cmdDrop_Click();
    mdi.mnuNewGame_Click();  // the catfish before the question
    f.board.ResetGame();
    EXPECT_TRUE(f.host.cues.empty());
    EXPECT_FALSE(f.host.questions.empty());  // the question is still asked

    f.module.SoundOn = true;
    f.board.cmdPlay_Click();
    EXPECT_EQ(f.host.cues, (std::vector<std::string>{"drop.wav"}));
}

}  // namespace
}  // namespace zonkball::testing
