// SPDX-License-Identifier: GPL-3.0-or-later
// The page's windows: the main window's menu bar and score panel, and the
// game's dialogs.
export { createMenuBar, type Commands, type MenuState } from "./menu.js";
export { createScorePanel, ScorePanelHeight } from "./panel.js";
export { showAbout, showCongrats, showKeys, showMessage, showQuestion } from "./dialogs.js";
export { showHelp } from "./help.js";
export { showBestScores, showWatchList, type KeptGameRow } from "./lists.js";
export { modalOpen } from "./frame.js";
