// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings between the page and the desktop: a game recorded in the page
// plays the same on the desktop's replay tool, a desktop recording plays
// the same in the page, tick by tick, and a file that is no recording is
// turned away with a message.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { chooseMenu, dialog, giveUp, playWholeGame, replays, ticks, ticksMoveOn, view, waitFor } from "./fixture.mjs";

// In the page: NAME's TEXT watched a step at a time (watchTicks(1), all in
// one task, so no frame plays it on meanwhile), the board's state line
// after each step, until the watch ends.
function watchTickByTick({ name, text, most }) {
  const z = window.zonkball;
  const error = z.core.watch(name, text);
  if (error !== null) return { error };
  const rows = [];
  for (let k = 0; k <= most; k++) {
    z.core.watchTicks(1);
    if (!z.core.view().watching) break;
    rows.push(z.core.stateLine());
  }
  z.show();
  return { rows, problem: z.core.watchProblem() };
}

// A state line as the page's and the replay tool's have it in common: the
// tick's cues go to the page's sound, not into its lines.
export function withoutCues(line) {
  const { cues, ...state } = typeof line === "string" ? JSON.parse(line) : line;
  return state;
}

// The fields where two state lines differ.
function fieldsApart(page, desktop) {
  return Object.keys({ ...page, ...desktop })
    .filter((k) => JSON.stringify(page[k]) !== JSON.stringify(desktop[k]))
    .map((k) => `${k}: page ${JSON.stringify(page[k])}, desktop ${JSON.stringify(desktop[k])}`);
}

// Where the page's ticks differ from the replay tool's lines (with
// `nested`, ticks ran inside New Game's question, which a step plays
// through with the question: only the last state is held against the last line).
function differences(rows, lines, nested) {
  const page = rows.map(withoutCues), desktop = lines.map(withoutCues);
  if (nested) {
    const wrong = page.length ? fieldsApart(page.at(-1), desktop.at(-1)) : ["no tick"];
    return wrong.map((w) => `the last tick: ${w}`);
  }
  const found = [];
  if (page.length !== desktop.length) found.push(`the page plays ${page.length} ticks, the replay tool ${desktop.length}`);
  for (let j = 0; j < Math.min(page.length, desktop.length); j++) {
    const wrong = fieldsApart(page[j], desktop[j]);
    if (wrong.length) found.push(`tick ${j + 1}: ${wrong.slice(0, 3).join("; ")}`);
  }
  return found;
}

// The page's watch ended where the replay tool's last line has the board,
// and the panel shows the game's panel.
async function assertEndsAsReplayed(page, last, what) {
  const state = await page.evaluate(() => window.zonkball.core.watchEnd());
  assert.deepEqual(fieldsApart(withoutCues(state), withoutCues(last)), [], `${what}: the final state against the replay tool's last line`);
  const v = await view(page);
  const shown = await page.evaluate(() => ["score", "level", "lives"].map((n) => document.querySelector(`.zb-score-panel .${n}`).textContent));
  assert.deepEqual(shown, [v.texts.score, v.texts.level, v.texts.lives], `${what}: the panel shows the game's panel`);
}

async function assertPlaysAlike(page, name, text, lines, nested = false) {
  const r = await page.evaluate(watchTickByTick, { name, text, most: lines.length });
  assert.equal(r.error, undefined, `${name}: the page refused it`);
  const found = differences(r.rows, lines, nested);
  assert.deepEqual(found.slice(0, 5), [], `${name}: ${found.length} differences from the replay tool`);
  assert.equal(r.problem, "", `${name}: the watch ended with a problem`);
}

// The text of the newest kept game, with what it came to.
async function newestGame(page) {
  return page.evaluate(async () => {
    const z = window.zonkball;
    await z.games.settled();
    const [game] = await z.games.list();
    return game && { ...game, text: await z.games.get(game.name) };
  });
}

export const tests = [
  {
    name: "recordings: a game recorded in the page downloads and replays on the desktop as it played",
    timeout: 300_000,
    async run(t) {
      const page = await t.openPage(await t.newContext());
      const cases = [
        ["lost", async () => {
          const seconds = await playWholeGame(page);
          t.log(`the lost game took ${seconds.toFixed(1)} s`);
          const congrats = dialog(page, "Congrats!");
          await waitFor(page, "the game is over", () => window.zonkball.core.view().gameOver === 1 || window.zonkball.core.view().waitKind === 3);
          if ((await view(page)).waitKind === 3) {
            await congrats.getByRole("textbox").press("Enter");
            await congrats.waitFor({ state: "hidden" });
          }
        }],
        ["given up", async () => {
          await page.locator(".board-button.play").click();
          const box = await page.locator("canvas.board").boundingBox();
          for (let i = 0; i < 60; i++) await page.mouse.move(box.x + 30 + i * 12, box.y + box.height - 50, { steps: 3 });
          await ticksMoveOn(page, await ticks(page), "the game runs");
          await giveUp(page);
        }],
      ];
      for (const [how, play] of cases) {
        await play();
        await waitFor(page, `${how}: the recording has ended`, () => {
          const v = window.zonkball.core.view();
          return v.gameOver === 1 && v.waitKind === 0;
        }).catch(async (e) => {
          throw new Error(`${e.message}: ${JSON.stringify(await view(page))}`);
        });
        const kept = await newestGame(page);
        assert.ok(kept?.summary, `${how}: the game is kept with what it came to (${JSON.stringify(kept && { name: kept.name, summary: kept.summary })})`);
        assert.match(kept.name, /^\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d-\d{3}Z(_\d+)?\.jsonl$/);

        // Game > Watch..., the newest game's Download.
        await chooseMenu(page, "Game", "Watch...");
        const list = dialog(page, "Watch a Game");
        await list.waitFor();
        const row = list.locator("tbody tr").first();
        const scoreShown = await page.evaluate((score) => window.zonkball.core.numberText(score), kept.summary.score);
        assert.match(await row.innerText(), new RegExp(`\\b${scoreShown}\\b`), `${how}: the newest row shows the game's score`);
        const downloading = page.waitForEvent("download");
        downloading.catch(() => undefined); // a failed click is the error to report
        await row.getByRole("button", { name: "Download" }).click();
        const download = await downloading;
        assert.equal(download.suggestedFilename(), kept.name);
        const file = join(t.scratch, kept.name);
        await download.saveAs(file);
        await page.keyboard.press("Escape");
        await list.waitFor({ state: "hidden" });
        assert.ok(readFileSync(file).equals(Buffer.from(kept.text, "utf8")), `${how}: the download is the kept text byte for byte`);

        const { lines, stderr } = await t.tools.replay(file);
        assert.equal(stderr, "", `${how}: the replay tool's complaints`);
        assert.equal(lines.length, kept.summary.ticks, `${how}: the replay's ticks against the game's`);
        const last = lines.at(-1);
        assert.equal(last.Score, kept.summary.score, `${how}: the replay's final score against the game's`);
        assert.equal(last.Level, kept.summary.level, `${how}: the replay's final level against the game's`);
        if (how === "lost") assert.equal(last.GameOver, true, "the replay ends with the game over");

        await assertPlaysAlike(page, kept.name, kept.text, lines);
        if (how === "lost") await assertEndsAsReplayed(page, last, how);
      }
    },
  },

  {
    name: "recordings: the desktop's recordings play in the page tick for tick as in the replay tool",
    timeout: 120_000,
    async run(t) {
      const context = await t.newContext();
      const recordings = [
        ["lost.jsonl"],
        ["window_game.jsonl"],
        ["window_game_v3.jsonl"],
        ["won_on_tiny_board.jsonl"],
        ["question_v1.jsonl", "nested"],
        ["question_v2.jsonl"],
      ];
      for (const [name, nested] of recordings) {
        const file = join(replays, name);
        const { lines } = await t.tools.replay(file);
        const page = await t.openPage(context);
        await assertPlaysAlike(page, name, readFileSync(file, "utf8"), lines, !!nested);
        await page.close();
      }
    },
  },

  {
    name: "recordings: a recording without a saved state plays as in the replay tool after other games in the page",
    timeout: 120_000,
    async run(t) {
      // lost.jsonl's header holds only its seed: the board it starts from is
      // the board as it is created, whatever the page played before.
      const file = join(replays, "lost.jsonl");
      const { lines } = await t.tools.replay(file);
      const page = await t.openPage(await t.newContext());
      await page.locator(".board-button.play").click();
      const box = await page.locator("canvas.board").boundingBox();
      for (let i = 0; i < 40; i++) await page.mouse.move(box.x + 400 + i * 7, box.y + box.height - 200, { steps: 2 });
      await giveUp(page);
      const other = join(replays, "won_on_tiny_board.jsonl");
      await assertPlaysAlike(page, "won_on_tiny_board.jsonl", readFileSync(other, "utf8"), (await t.tools.replay(other)).lines);
      await assertPlaysAlike(page, "lost.jsonl", readFileSync(file, "utf8"), lines);
    },
  },

  {
    name: "recordings: File > Open Recording... plays a desktop recording at its pace to the replay tool's final panel",
    timeout: 120_000,
    async run(t) {
      const file = join(replays, "lost.jsonl");
      const { lines } = await t.tools.replay(file);
      const page = await t.openPage(await t.newContext());
      const chooser = page.waitForEvent("filechooser");
      await chooseMenu(page, "File", "Open Recording...");
      await (await chooser).setFiles(file);
      await waitFor(page, "the watch begins", () => window.zonkball.core.view().watching === 1);
      assert.match(await page.title(), /^Watching the game of \d{4}-\d\d-\d\d \d\d:\d\d$/);
      const begun = Date.now();
      await waitFor(page, "the recording plays to its end", () => window.zonkball.core.view().watching === 0, undefined, 90_000);
      t.log(`lost.jsonl played in ${((Date.now() - begun) / 1000).toFixed(1)} s`);
      await assertEndsAsReplayed(page, lines.at(-1), "lost.jsonl");
      const v = await view(page);
      assert.equal(v.texts.label, "Insert Coin");
      // A score reached in a recording is no new best.
      assert.equal(await page.title(), "Zonkball High Score by Tumblewick - 0");
      assert.equal(await page.evaluate(() => localStorage.getItem("Zonkball/Pingolo/Highscore")), null, "the stored best");
      assert.equal(await dialog(page, "Zonkball").count(), 0, "no message after a clean watch");
    },
  },

  {
    name: "recordings: a broken file opened or dropped gets a message, and the game goes on",
    timeout: 60_000,
    async run(t) {
      const page = await t.openPage(await t.newContext());
      const dropFile = async (path, name) => {
        const data = readFileSync(path).toString("base64");
        const transfer = await page.evaluateHandle(({ data, name }) => {
          const t = new DataTransfer();
          t.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name));
          return t;
        }, { data, name });
        await page.dispatchEvent("canvas.board", "drop", { dataTransfer: transfer });
      };
      const openFile = async (path) => {
        const chooser = page.waitForEvent("filechooser");
        await chooseMenu(page, "File", "Open Recording...");
        await (await chooser).setFiles(path);
      };
      const cases = [
        ["malformed.jsonl", openFile, "malformed.jsonl:4: "],
        ["nul_byte.jsonl", dropFile, "nul_byte.jsonl:2: a NUL byte at byte 14"],
        ["malformed.jsonl", dropFile, "malformed.jsonl:4: "],
      ];
      for (const [name, give, message] of cases) {
        const path = join(replays, name);
        await give(path, name);
        const box = dialog(page, "Zonkball").filter({ hasText: message });
        await box.waitFor({ timeout: 10_000 }).catch(async () => {
          const shown = await page.getByRole("dialog").allInnerTexts();
          throw new Error(`${name}: no message holding "${message}" (dialogs: ${JSON.stringify(shown)})`);
        });
        await page.keyboard.press("Enter");
        await box.waitFor({ state: "hidden" });
        const v = await view(page);
        assert.equal(v.watching, 0, `${name}: not watching after the message`);
        assert.equal(await page.title(), "Zonkball High Score by Tumblewick - 0", `${name}: the caption after the message`);
        await ticksMoveOn(page, v.ticks, `${name}: the attract ticks go on`);
      }
    },
  },
];
