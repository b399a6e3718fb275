// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps in its origin's storage: the best score shared by
// every tab of the game, and the player's choices across a reload.
import assert from "node:assert/strict";
import { chooseMenu, dialog, giveUp, menuChecked, playWholeGame, ready, ticks, ticksMoveOn, view, waitFor } from "./fixture.mjs";

const stored = (page, key) => page.evaluate((k) => localStorage.getItem(`Zonkball/${k}`), key);

export const tests = [
  {
    name: "store: a tab's worse game leaves the best another tab saved meanwhile",
    timeout: 300_000,
    async run(t) {
      const context = await t.newContext();
      // Tab B opens while the best is still 0 ...
      const b = await t.openPage(context);
      assert.equal(await b.title(), "Zonkball High Score by Tumblewick - 0");
      // ... then tab A holds a best far beyond any one game, saved as the game saves it.
      const best = "9876540", holder = "Grace";
      await b.evaluate(([score, name]) => {
        localStorage.setItem("Zonkball/Pingolo/Highscore", score);
        localStorage.setItem("Zonkball/Pingolo/Highscorer", name);
      }, [best, holder]);
      const a = await t.openPage(context);
      const caption = `Zonkball High Score by ${holder} - ${best}`;
      assert.equal(await a.title(), caption, "tab A's caption");

      // B's game beats the best B read at its start, so B asks for a name.
      await b.bringToFront();
      const seconds = await playWholeGame(b);
      t.log(`tab B's game took ${seconds.toFixed(1)} s`);
      const score = (await view(b)).texts.score;
      const congrats = dialog(b, "Congrats!");
      await congrats.waitFor({ timeout: 10_000 }).catch(() => {
        throw new Error(`tab B's game (score ${score}) asked for no name`);
      });
      assert.ok(Number(score) > 0 && Number(score) < Number(best), `B's score ${score}`);
      await congrats.getByRole("textbox").fill("Bob");
      await congrats.getByRole("textbox").press("Enter");
      await congrats.waitFor({ state: "hidden" });

      assert.equal(await stored(b, "Pingolo/Highscore"), best, "the stored best");
      assert.equal(await stored(b, "Pingolo/Highscorer"), holder, "the stored holder");
      await waitFor(b, "tab B's caption takes the stored best", (c) => document.title === c, caption);
      assert.equal(await a.title(), caption, "tab A's caption");
      // A fresh tab reads the same.
      const c = await t.openPage(context);
      assert.equal(await c.title(), caption, "a new tab's caption");
    },
  },

  {
    name: "store: Sound and Record Games are kept across a reload, and a game is not recorded with Record Games off",
    timeout: 120_000,
    async run(t) {
      const page = await t.openPage(await t.newContext());
      const shown = async () => ({
        sound: await menuChecked(page, "Game", "Sound"),
        record: await menuChecked(page, "Game", "Record Games"),
      });
      assert.deepEqual(await shown(), { sound: true, record: true }, "a fresh profile's menu");

      await page.keyboard.press("m");
      await waitFor(page, "M turns the sound off", () => window.zonkball.core.view().soundOn === 0);
      await chooseMenu(page, "Game", "Record Games");
      await waitFor(page, "Record Games turns off", () => window.zonkball.core.view().recordGames === 0);
      assert.deepEqual(await shown(), { sound: false, record: false }, "the menu before the reload");
      assert.equal(await stored(page, "Options/Sound"), "0");
      assert.equal(await stored(page, "Options/RecordGames"), "0");

      await page.reload();
      await ready(page);
      assert.deepEqual(await shown(), { sound: false, record: false }, "the menu after the reload");
      const v = await view(page);
      assert.deepEqual([v.soundOn, v.recordGames], [0, 0], "the game's own sound and recording after the reload");

      // Played with Record Games off, a game leaves no recording.
      await page.locator(".board-button.play").click();
      await ticksMoveOn(page, await ticks(page), "the game runs");
      await giveUp(page);
      const kept = await page.evaluate(async () => {
        await window.zonkball.games.settled();
        return (await window.zonkball.games.list()).length;
      });
      assert.equal(kept, 0, "games kept with Record Games off");

      // And back on, both kept on again.
      await chooseMenu(page, "Game", "Sound");
      await page.keyboard.press("m");
      await page.keyboard.press("m");
      await chooseMenu(page, "Game", "Record Games");
      await page.reload();
      await ready(page);
      assert.deepEqual(await shown(), { sound: true, record: true }, "the menu after turning both on and reloading");
    },
  },

  {
    name: "store: once opened, the page plays offline from what its service worker kept",
    timeout: 60_000,
    async run(t) {
      const context = await t.newContext();
      const page = await t.openPage(context);
      // The worker has kept every file once it controls the page.
      await page.reload();
      await ready(page);
      await waitFor(page, "the service worker controls the page", () => !!navigator.serviceWorker.controller, undefined, 20_000);
      await context.setOffline(true);
      try {
        await page.reload();
        await ready(page);
        await page.locator(".board-button.play").click();
        await ticksMoveOn(page, await ticks(page), "the game runs offline");
        const v = await view(page);
        assert.deepEqual([v.surfaceWidth, v.surfaceHeight], [795, 604], "the board offline");
        // The art and the sounds came from the worker too.
        const fromWorker = await page.evaluate(async () => (await fetch("art/art.bin")).ok && (await fetch("sounds/drop.wav")).ok);
        assert.ok(fromWorker, "the art and a cue offline");
      } finally {
        await context.setOffline(false);
      }
    },
  },

  {
    name: "store: the page fetches nothing but its own folder, and runs no inline script and no eval",
    timeout: 60_000,
    async run(t) {
      const context = await t.newContext();
      const asked = [];
      context.on("request", (r) => asked.push(r.url()));
      const page = await t.openPage(context);
      await page.locator(".board-button.play").click();
      await ticksMoveOn(page, await ticks(page), "the game runs");
      const own = new URL(page.url()).origin;
      assert.deepEqual(asked.filter((u) => new URL(u).origin !== own), [], "requests beyond the page's own origin");
      // An inline script, and a string for a timer to compile (the page's
      // own eval: code the tests evaluate is the browser's, not the page's).
      const refused = await page.evaluate(
        () =>
          new Promise((resolve) => {
            const violated = [];
            document.addEventListener("securitypolicyviolation", (e) => violated.push(e.effectiveDirective));
            const script = document.createElement("script");
            script.textContent = "window.inlineRan = true;";
            document.body.append(script);
            setTimeout("window.evalRan = true;", 0);
            setTimeout(() => resolve({ inline: window.inlineRan === true, eval: window.evalRan === true, violated: violated.sort() }), 100);
          }),
      );
      assert.deepEqual(refused, { inline: false, eval: false, violated: ["script-src-elem", "script-src"].sort() }, "inline script and eval");
    },
  },
];
