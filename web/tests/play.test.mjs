// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in the page with the mouse and the keys: a whole game to a new
// best and its name, Best Scores cleared, the pause, and the windows that
// hold the game.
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
    name: "play: Best Scores' Clear asks first; Yes empties the ten, the best of the caption stays, their games are kept as any other",
    timeout: 120_000,
    async run(t) {
      const page = await t.openPage(await t.newContext());
      // The stored best, a table of two, the first naming a game older than
      // the newest 50 kept, which only its place in the ten keeps.
      const oldGame = "2019-01-01T00-00-00-000Z.jsonl";
      const newer = Array.from({ length: 50 }, (_, i) => `2020-01-01T00-${String(i).padStart(2, "0")}-00-000Z.jsonl`);
      const planted = {
        "Pingolo/Highscore": "12000",
        "Pingolo/Highscorer": "Cy",
        "Scores/Best1": "9000 7 2026-12-01 Ada",
        "Scores/Game1": oldGame,
        "Scores/Best2": "1200 2 2026-12-02 Bo",
        "Scores/EnteredName": "Ada",
      };
      await page.evaluate(async ([values, names]) => {
        for (const [key, value] of Object.entries(values)) localStorage.setItem(`Zonkball/${key}`, value);
        const db = await new Promise((resolve, reject) => {
          const r = indexedDB.open("Zonkball", 1);
          r.onsuccess = () => resolve(r.result);
          r.onerror = () => reject(r.error);
        });
        const tx = db.transaction(["games", "pieces"], "readwrite");
        for (const name of names) {
          tx.objectStore("games").put({ name, summary: { score: 100, level: 1, ticks: 640 } });
          tx.objectStore("pieces").put({ name, index: 0, text: "" });
        }
        await new Promise((resolve, reject) => ((tx.oncomplete = resolve), (tx.onerror = () => reject(tx.error))));
        db.close();
      }, [planted, [oldGame, ...newer]]);
      await page.reload();
      await ready(page);
      const caption = "Zonkball High Score by Cy - 12000";
      assert.equal(await page.title(), caption, "the planted best's caption");
      const stored = () => page.evaluate((keys) => keys.map((k) => localStorage.getItem(`Zonkball/${k}`) ?? ""), Object.keys(planted));

      const best = dialog(page, "Best Scores");
      const rows = best.locator("tbody tr");
      const clear = best.getByRole("button", { name: "Clear" });
      const openTable = async () => {
        await chooseMenu(page, "Game", "Best Scores...");
        await best.waitFor();
      };
      const closeTable = async () => {
        await page.keyboard.press("Escape");
        await best.waitFor({ state: "hidden" });
      };
      const question = page.getByRole("dialog", { name: "Zonkball" }).filter({ hasText: "Clear the best ten scores?" });

      await openTable();
      assert.equal(await rows.count(), 2, "the planted table");
      assert.ok(await clear.isEnabled(), "Clear with a table to clear");
      // Enter is No, the default.
      await clear.click();
      await question.waitFor();
      await page.keyboard.press("Enter");
      await question.waitFor({ state: "hidden" });
      assert.equal(await rows.count(), 2, "the table after No");
      assert.deepEqual(await stored(), Object.values(planted), "the store after No");

      await clear.click();
      await question.getByRole("button", { name: "Yes" }).click();
      await question.waitFor({ state: "hidden" });
      assert.equal(await rows.count(), 0, "the table after Yes");
      assert.ok(await clear.isDisabled(), "Clear with the table empty");
      assert.deepEqual(await stored(), ["12000", "Cy", "", "", "", "Ada"], "the store after Yes");
      assert.equal(await page.title(), caption, "the caption after Yes");
      await closeTable();

      // The next game recorded keeps the newest 50 and no more: the game the
      // ten named goes with the oldest beyond them.
      await page.locator(".board-button.play").click();
      const kept = await waitFor(page, "the next game is recorded", async () => {
        await window.zonkball.games.settled();
        const names = (await window.zonkball.games.list()).map((k) => k.name);
        return !names.every((n) => n < "2021") && names;
      });
      assert.equal(kept.length, 50, "games kept");
      assert.ok(!kept.includes(oldGame), "the game of the cleared ten is kept no more");

      // A reload shows the table empty, Clear disabled, the same best.
      await page.reload();
      await ready(page);
      assert.equal(await page.title(), caption, "the caption after a reload");
      await openTable();
      assert.equal(await rows.count(), 0, "the table after a reload");
      assert.ok(await clear.isDisabled(), "Clear after a reload");
      await closeTable();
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
