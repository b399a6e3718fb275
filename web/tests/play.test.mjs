// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in the page with the mouse and the keys: a whole game to a new
// best and its name, the pause, and the windows that hold the game.
import assert from "node:assert/strict";
import { chooseMenu, dialog, frames, playWholeGame, ready, ticks, ticksMoveOn, view, waitFor } from "./fixture.mjs";

// The frames a check that nothing moves lets pass: about half a second.
const StillFrames = 30;

async function assertStill(page, why) {
  const before = await ticks(page);
  await frames(page, StillFrames);
  assert.equal(await ticks(page), before, `${why}: ticks ran over ${StillFrames} frames`);
}

export const tests = [
  {
    name: "play: a whole game with the mouse beats a best of 0, takes a name and keeps it",
    timeout: 300_000,
    async run(t) {
      const context = await t.newContext();
      const page = await t.openPage(context);
      assert.equal(await page.title(), "Zonkball High Score by Tumblewick - 0", "a fresh profile's caption");
      const seconds = await playWholeGame(page);
      t.log(`the game took ${seconds.toFixed(1)} s`);

      const congrats = dialog(page, "Congrats!");
      await congrats.waitFor({ timeout: 10_000 });
      const score = (await view(page)).texts.score;
      assert.notEqual(score, "0", "the game scored");
      const name = congrats.getByRole("textbox");
      await name.click();
      await page.keyboard.press("Control+a");
      await page.keyboard.type("Ada Lovelace");
      await page.keyboard.press("Enter");
      await congrats.waitFor({ state: "hidden" });

      const v = await waitFor(page, "the game is over, waiting for nothing", () => {
        const v = window.zonkball.core.view();
        return v.gameOver && v.waitKind === 0 && { label: v.label.visible };
      });
      assert.ok(v.label, "the message label shows");
      await page.locator(".board-label", { hasText: "Insert Coin" }).first().waitFor();
      const caption = `Zonkball High Score by Ada Lovelace - ${score}`;
      await waitFor(page, "the caption names the new best", (c) => document.title === c, caption);
      assert.equal(page.zonkballErrors.length, 0);

      // Game > Best Scores... lists the name with the score.
      const table = async () => {
        await chooseMenu(page, "Game", "Best Scores...");
        const best = dialog(page, "Best Scores");
        await best.waitFor();
        const row = best.getByRole("row").filter({ hasText: "Ada Lovelace" });
        assert.equal(await row.count(), 1, "one row names the player");
        assert.match(await row.innerText(), new RegExp(`\\b${score}\\b`), "the row holds the score");
        await page.keyboard.press("Escape");
        await best.waitFor({ state: "hidden" });
      };
      await table();

      // Both outlive a reload.
      await page.reload();
      await ready(page);
      assert.equal(await page.title(), caption, "the caption after a reload");
      await table();
    },
  },

  {
    name: "play: P pauses and resumes a game",
    async run(t) {
      const page = await t.openPage(await t.newContext());
      await page.locator(".board-button.play").click();
      await ticksMoveOn(page, await ticks(page), "the game runs");
      const paused = page.locator(".board-label.paused");
      assert.ok(await paused.isHidden(), "no Paused label before the pause");

      await page.keyboard.press("p");
      await waitFor(page, "P pauses", () => window.zonkball.core.view().paused === 1);
      await paused.waitFor();
      assert.equal(await paused.innerText(), "Paused");
      await assertStill(page, "paused");

      await page.keyboard.press("p");
      await waitFor(page, "P again resumes", () => window.zonkball.core.view().paused === 0);
      await ticksMoveOn(page, await ticks(page), "the game runs again");
      await paused.waitFor({ state: "hidden" });
    },
  },

  {
    name: "play: the help window holds the game while it is open, opened by F1 or the Help menu",
    async run(t) {
      const page = await t.openPage(await t.newContext());
      await page.locator(".board-button.play").click();
      const ways = [
        ["F1", () => page.keyboard.press("F1")],
        ["Help > Help Window", () => chooseMenu(page, "Help", "Help Window")],
      ];
      for (const [how, open] of ways) {
        await ticksMoveOn(page, await ticks(page), `the game runs before ${how}`);
        await open();
        const help = dialog(page, "Help");
        await help.waitFor();
        await waitFor(page, `${how}: the timer stops`, () => window.zonkball.core.view().timerRuns === 0);
        await assertStill(page, `${how}: the help window open`);
        await page.keyboard.press("Escape");
        await help.waitFor({ state: "hidden" });
        await ticksMoveOn(page, await ticks(page), `${how}: the game runs once the help window is closed`);
        assert.equal((await view(page)).paused, 0, `${how}: closing the help window leaves the game unpaused`);
      }
    },
  },
];
