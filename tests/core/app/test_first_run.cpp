// SPDX-License-Identifier: GPL-3.0-or-later
// A first run over an empty store: every window opens at its designed
// place and, closed as it opened, stores exactly that.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/MdiForm.h"
#include "app/Options.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

TEST(FirstRun, ClosedAsItOpenedItStoresTheDesignedPlacesAndTheDefaultBest) {
    BoardFixture f;  // the board created over the empty store
    MdiForm mdi(f.board, f.host, f.module);
    mdi.MDIForm_Load();
    mdi.MDIForm_Resize();
    PlayerOptions options;
    f.host.updateSettings(OptionsSection, [&](SettingsUpdate& stored) { options = readPlayerOptions(stored); });
    EXPECT_TRUE(options.sound);
    EXPECT_FALSE(options.fullScreen);
    EXPECT_TRUE(f.host.settings.empty()) << "opening stores nothing";

    mdi.MDIForm_QueryUnload();
    f.board.Form_QueryUnload();
    // The main window 7000 x 6000 twips at (300, 300), the board 4000 x 4000
    // at (100, 400), both normal; no best yet: 0 by Tumblewick.
    const std::map<std::string, std::string> designed = {
        {"MDI/Top", "300"},          {"MDI/Left", "300"},          {"MDI/Width", "7000"},
        {"MDI/Height", "6000"},      {"MDI/Windowstate", "0"},     {"Pingolo/Top", "400"},
        {"Pingolo/Left", "100"},     {"Pingolo/Width", "4000"},    {"Pingolo/Height", "4000"},
        {"Pingolo/Windowstate", "0"}, {"Pingolo/Highscore", "0"}, {"Pingolo/Highscorer", "Tumblewick"},
    };
    EXPECT_EQ(f.host.settings, designed);
}

}  // namespace
}  // namespace zonkball::testing
