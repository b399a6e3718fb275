// SPDX-License-Identifier: GPL-3.0-or-later
// The score panel: a black strip with a thin border at the top-left of the
// main window's client area, showing the score, the level and the pucks in
// reserve. The game writes the texts; the panel shows them.
import { designedLabel, el, px, type TwipsRect } from "./dom.js";

const DesignedHeightTwips = 360;
const BorderPixels = 1;
// The panel's height in the main window, border included.
export const ScorePanelHeight = DesignedHeightTwips / 15 + 2 * BorderPixels;

// A label of the panel: 12 pt, 375 twips high, from the panel's top.
function panelLabel(panel: HTMLElement, text: string, left: number, width: number, colour: string, bold: boolean): HTMLDivElement {
  const rect: TwipsRect = [left, 0, width, 375];
  return designedLabel(panel, text, rect, { points: 12, bold }, "left", colour);
}

export function createScorePanel(parent: HTMLElement): {
  element: HTMLElement;
  update(score: string, level: string, lives: string): void;
  place(width: number): void;
} {
  const panel = el("div", "zb-score-panel", parent);
  panel.style.height = `${ScorePanelHeight}px`;
  panel.style.width = `${px(5850) + 2 * BorderPixels}px`;
  // Back to front as designed.
  panelLabel(panel, "Lives:", 4200, 855, "#ffffff", false);
  panelLabel(panel, "Level:", 2760, 855, "#ffffff", false);
  panelLabel(panel, "Score:", 120, 855, "#ffffff", false);
  const level = panelLabel(panel, "1", 3480, 495, "#ffff00", true);
  const lives = panelLabel(panel, "3", 4920, 375, "#ff0000", true);
  const score = panelLabel(panel, "0", 960, 1575, "#00ff00", true);
  level.classList.add("level");
  lives.classList.add("lives");
  score.classList.add("score");

  // Only what changed is touched.
  const show = (label: HTMLElement, text: string) => {
    if (label.textContent !== text) label.textContent = text;
  };
  let width = -1;
  return {
    element: panel,
    update(s: string, l: string, v: string): void {
      show(score, s);
      show(level, l);
      show(lives, v);
    },
    place(w: number): void {
      const outer = Math.max(1, w);
      if (outer === width) return;
      width = outer;
      panel.style.width = `${outer}px`;
    },
  };
}
