// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: Debian's chromium through playwright-core
// (never a browser of Playwright's own), a fresh browser context for each
// test, the page opened and ready, what the page shows read back, the
// menus and dialogs as a player uses them, and the desktop's own tools to
// hold the page against.
import { spawn } from "node:child_process";
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const repo = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const replays = join(repo, "tests", "replays");

export function findChromium() {
  const candidates = process.env.CHROMIUM
    ? [process.env.CHROMIUM]
    : (process.env.PATH ?? "").split(delimiter).filter(Boolean).flatMap((d) => [join(d, "chromium"), join(d, "chromium-browser")]);
  for (const c of candidates) {
    try {
      accessSync(c, constants.X_OK);
      return c;
    } catch {}
  }
  throw new Error("no chromium on PATH (install Debian's chromium, or set CHROMIUM)");
}

export const chromiumArgs = [
  "--headless",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

export function tempDir(what) {
  return mkdtempSync(join(tmpdir(), `zonkball-web-${what}-`));
}

// Chromium started headless with a home of its own under SCRATCH (what it
// writes besides its profile, crash reports and dconf's cache, goes there,
// not into the user's), downloads into SCRATCH/downloads. Playwright gives
// it a fresh profile folder, and removes it when it closes.
export async function launchBrowser(scratch) {
  const home = join(scratch, "home");
  const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, ".config"), XDG_CACHE_HOME: join(home, ".cache"), XDG_DATA_HOME: join(home, ".local", "share") };
  return chromium.launch({ executablePath: findChromium(), headless: true, args: chromiumArgs, downloadsPath: join(scratch, "downloads"), env });
}

// The main window's outer frame the tests lay the page out in: the
// desktop's default board (795 x 604) fits it.
export const Viewport = { width: 826, height: 697 };

// ---- Reading the page --------------------------------------------------------------

// The view, with the texts of the panel, the label and the caption.
export async function view(page) {
  return page.evaluate(() => {
    const z = window.zonkball;
    const v = z.core.view();
    const t = (n) => z.core.textOf(n);
    return { ...v, texts: { label: t(0), score: t(1), level: t(2), lives: t(3), caption: t(4), paused: t(6) }, title: document.title };
  });
}

// Waits until fn(arg) in the page is truthy: its value; else fails with
// `what`. (Polled from here: Playwright's own waitForFunction evaluates
// its predicate as a string, which the page's CSP rightly refuses.)
export async function waitFor(page, what, fn, arg, timeout = 10_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(fn, arg);
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what}: not within ${timeout / 1000} s`);
    await new Promise((resolve) => setTimeout(resolve, 15));
  }
}

// Lets `count` of the display's frames pass in the page.
export async function frames(page, count) {
  await page.evaluate(
    (n) =>
      new Promise((resolve) => {
        const step = () => (--n <= 0 ? resolve() : requestAnimationFrame(step));
        requestAnimationFrame(step);
      }),
    count,
  );
}

export async function ticks(page) {
  return page.evaluate(() => window.zonkball.core.view().ticks);
}

// Waits until the game's ticks have moved on past `from`.
export async function ticksMoveOn(page, from, what) {
  return waitFor(page, what, (n) => window.zonkball.core.view().ticks > n, from);
}

// ---- The player's controls ----------------------------------------------------------

// The board's canvas, and a point on the board (surface px) to page px.
export async function boardBox(page) {
  const box = await page.locator("canvas.board").boundingBox();
  if (!box) throw new Error("the board's canvas is not shown");
  return box;
}

const exactly = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}$`);

// The menu bar's TOP menu opened with a click on its title: its popup.
async function openMenu(page, top) {
  await page.locator(".zb-menubar .zb-menu-title").filter({ hasText: exactly(top) }).click();
  const popup = page.locator(".zb-menubar .zb-menu:not([hidden])");
  await popup.waitFor();
  return popup;
}

function entry(page, popup, item) {
  return popup.locator(".zb-menu-entry").filter({ has: page.locator(".zb-entry-text", { hasText: exactly(item) }) });
}

// Chooses ITEM of the menu bar's TOP menu, as a player's clicks do.
export async function chooseMenu(page, top, item) {
  const popup = await openMenu(page, top);
  await entry(page, popup, item).click();
  await popup.waitFor({ state: "hidden" });
}

// Whether the TOP menu shows ITEM checked (opened to look, closed by Esc).
export async function menuChecked(page, top, item) {
  const popup = await openMenu(page, top);
  const checked = await entry(page, popup, item).getAttribute("aria-checked");
  await page.keyboard.press("Escape");
  await popup.waitFor({ state: "hidden" });
  if (checked !== "true" && checked !== "false") throw new Error(`${top} > ${item} is no entry that can be checked`);
  return checked === "true";
}

// The dialog titled so.
export function dialog(page, title) {
  return page.getByRole("dialog", { name: title });
}

// ---- Opening the page ---------------------------------------------------------------

// A page of `context` at the game, once it is ready; its uncaught errors
// are kept in page.zonkballErrors (the runner fails a test that had any).
export async function openPage(context, url) {
  const page = await context.newPage();
  page.zonkballErrors = [];
  page.on("pageerror", (error) => page.zonkballErrors.push(String(error)));
  await page.goto(url);
  await ready(page);
  return page;
}

export async function ready(page) {
  await waitFor(page, "the page gets ready", () => document.body.dataset.ready === "1", undefined, 30_000);
}

// ---- The desktop's tools ------------------------------------------------------------

export function run(program, args, { timeout = 120_000, env = process.env } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, args, { stdio: ["ignore", "pipe", "pipe"], env });
    const out = [], err = [];
    child.stdout.on("data", (d) => out.push(d));
    child.stderr.on("data", (d) => err.push(d));
    const timer = setTimeout(() => child.kill("SIGKILL"), timeout);
    child.on("error", reject);
    child.on("close", (code, signal) => {
      clearTimeout(timer);
      resolve({ code, signal, stdout: Buffer.concat(out), stderr: Buffer.concat(err).toString() });
    });
  });
}

export class Tools {
  constructor(build) {
    this.replayTool = join(build, "tools", "replay", "zonkball-replay");
    this.backbufferTool = join(build, "tests", "zonkball-backbuffer");
  }

  // The replay tool's lines for FILE, read as JSON; fails unless it ran cleanly.
  async replay(file) {
    const r = await run(this.replayTool, [file]);
    if (r.code !== 0) throw new Error(`zonkball-replay ${file}: exit ${r.code ?? r.signal}: ${r.stderr.trim()}`);
    const text = r.stdout.toString();
    return { lines: text.split("\n").filter((l) => l).map((l) => JSON.parse(l)), stderr: r.stderr };
  }

  // The desktop's back buffer of FILE at each of TICKS: tick -> RGBA bytes.
  async backbuffer(file, ticksWanted) {
    const out = tempDir("backbuffer");
    // Qt's runtime folder (the tool draws offscreen) among the test's own.
    const runtime = tempDir("runtime");
    try {
      const r = await run(this.backbufferTool, [file, out, ...ticksWanted.map(String)], { env: { ...process.env, XDG_RUNTIME_DIR: runtime } });
      if (r.code !== 0) throw new Error(`zonkball-backbuffer: exit ${r.code ?? r.signal}: ${r.stderr.trim()}`);
      return new Map(ticksWanted.map((t) => [t, readFileSync(join(out, `tick-${t}.rgba`))]));
    } finally {
      rmSync(out, { recursive: true, force: true });
      rmSync(runtime, { recursive: true, force: true });
    }
  }
}

// ---- A whole game ---------------------------------------------------------------------

// Plays the game that shows Play to its end with the mouse alone: Play,
// the pointer swept to and fro along the bottom of the board, Drop
// clicked whenever it shows, until the game is over (the high-score entry
// shows, or "Insert Coin"). Fails after `limit` ms. The seconds it took.
export async function playWholeGame(page, limit = 240_000) {
  const box = await boardBox(page);
  await page.locator(".board-button.play").click();
  const begun = Date.now();
  const state = () =>
    page.evaluate(() => {
      const v = window.zonkball.core.view();
      return { over: v.gameOver !== 0, name: v.waitKind === 3, drop: v.drop.visible, ticks: v.ticks, score: window.zonkball.core.textOf(1) };
    });
  for (let i = 0; ; i++) {
    const s = await state();
    if (s.over || s.name) break;
    if (Date.now() - begun > limit)
      throw new Error(`the game did not end within ${limit / 1000} s (${s.ticks} ticks, score ${s.score})`);
    if (s.drop) await page.locator(".board-button.drop").click({ timeout: 5_000 });
    const x = box.x + 20 + ((i * 37) % Math.max(1, box.width - 40));
    await page.mouse.move(x, box.y + box.height - 40, { steps: 2 });
  }
  return (Date.now() - begun) / 1000;
}

// New Game in a game in progress: Ctrl+N, and Yes to its question.
export async function giveUp(page) {
  await page.keyboard.press("Control+n");
  const question = page.getByRole("dialog").filter({ hasText: "Chickening out" });
  await question.getByRole("button", { name: "Yes" }).click();
  await question.waitFor({ state: "hidden" });
}
