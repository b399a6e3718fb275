// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures (docs/BENCHMARKS.md), in Debian's chromium, headless:
//   - what the page downloads, raw and gzipped, by kind of file;
//   - load to first frame, from a fresh profile and from a warm one (the
//     service worker's files), medians of ROUNDS;
//   - ticks per second and the p99 of the intervals between ticks over
//     SECONDS of play (Play, then Drop whenever it shows);
//   - the CPU of the browser's processes while the page plays, against an
//     empty page that runs requestAnimationFrame at the same rate, rounds
//     interleaved.
//   node bench/web_measure.mjs BUILD_DIR    (ROUNDS=5, SECONDS=10)
import { createRequire } from "node:module";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { gzipSync } from "node:zlib";
import { chromiumArgs, findChromium } from "../web/tests/fixture.mjs";
import { serve } from "../web/tests/server.mjs";

// The page's own test tools (web/package-lock.json).
const { chromium } = createRequire(new URL("../web/package.json", import.meta.url))("playwright-core");

const build = process.argv[2];
if (!build) {
  console.error("usage: node bench/web_measure.mjs BUILD_DIR");
  process.exit(2);
}
const root = join(build, "web");
const rounds = Number(process.env.ROUNDS ?? 5);
const seconds = Number(process.env.SECONDS ?? 10);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor((xs.length * p) / 100))];

// ---- The download ----------------------------------------------------------------
const kinds = { wasm: /\.wasm$/, js: /\.js$/, art: /^art\//, sounds: /^sounds\//, fonts: /^fonts\//, icons: /^icons\// };
const sizes = {};
const walk = (dir) =>
  readdirSync(dir).flatMap((n) => (statSync(join(dir, n)).isDirectory() ? walk(join(dir, n)) : [join(dir, n)]));
for (const file of walk(root)) {
  const name = relative(root, file);
  const kind = Object.keys(kinds).find((k) => kinds[k].test(name)) ?? "page (html, css, manifest)";
  const bytes = readFileSync(file);
  const s = (sizes[kind] ??= { files: 0, raw: 0, gzip: 0 });
  s.files++;
  s.raw += bytes.length;
  s.gzip += gzipSync(bytes, { level: 9 }).length;
}
const total = Object.values(sizes).reduce((a, s) => ({ files: a.files + s.files, raw: a.raw + s.raw, gzip: a.gzip + s.gzip }), { files: 0, raw: 0, gzip: 0 });
console.log("| files | count | raw bytes | gzip -9 bytes |\n| --- | --- | --- | --- |");
for (const [kind, s] of [...Object.entries(sizes), ["all", total]]) console.log(`| ${kind} | ${s.files} | ${s.raw} | ${s.gzip} |`);

// ---- The pages ---------------------------------------------------------------------
const empty = mkdtempSync(join(tmpdir(), "zonkball-empty-page-"));
writeFileSync(join(empty, "index.html"), '<!DOCTYPE html><meta charset="utf-8"><title>empty</title><script src="raf.js"></script>');
writeFileSync(join(empty, "raf.js"), "requestAnimationFrame(function frame() { requestAnimationFrame(frame); });\n");
const game = await serve(root);
const floor = await serve(empty);
const executablePath = findChromium();

// The CPU seconds of a process and its descendants (utime + stime).
function cpuOf(pid) {
  const children = new Map();
  let total = 0;
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const ppid = Number(fields[1]);
      children.set(Number(entry), { ppid, cpu: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // gone meanwhile
    }
  }
  const tree = new Set([pid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const [p, c] of children) if (!tree.has(p) && tree.has(c.ppid)) (tree.add(p), (grew = true));
  }
  for (const p of tree) total += children.get(p)?.cpu ?? 0;
  return total / 100; // clock ticks of 1/100 s
}

// Polls `fn` in the page until it gives something (the page's
// Content-Security-Policy allows no waitForFunction, which compiles a string).
async function until(page, fn) {
  for (let tries = 0; tries < 400; tries++) {
    const value = await page.evaluate(fn);
    if (value !== undefined && value !== null && value !== false) return value;
    await page.waitForTimeout(50);
  }
  throw new Error(`the page never came to ${fn}`);
}

// The browser's own process: the one started with this profile that is no
// child of another (its renderers and helpers are its descendants).
function browserPid(profile) {
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const args = readFileSync(`/proc/${entry}/cmdline`, "utf8").split("\0");
      if (args.some((a) => a.includes(profile)) && !args.some((a) => a.startsWith("--type="))) return Number(entry);
    } catch {
      // gone meanwhile
    }
  }
  throw new Error(`no browser runs with ${profile}`);
}

async function firstFrame(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  const ms = await until(page, () => performance.getEntriesByName("zonkball-first-frame")[0]?.startTime);
  await page.close();
  return ms;
}

async function play(page) {
  // Play, and Drop whenever it shows, for as long as the page runs.
  await until(page, () => document.body.dataset.ready === "1");
  await page.evaluate(() => {
    window.benchTicks = [];
    const frame = (t) => {
      const z = window.zonkball;
      const v = z.core.view();
      if (v.play.visible) z.core.play();
      else if (v.drop.visible) z.core.drop();
      window.benchTicks.push([t, v.ticks]);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

const fresh = [], warm = [], gameCpu = [], floorCpu = [];
let ticksPerSecond = [], betweenExplosions = [], p99 = [], worst = [];
for (let round = 0; round < rounds; round++) {
  const profile = mkdtempSync(join(tmpdir(), "zonkball-bench-profile-"));
  const context = await chromium.launchPersistentContext(profile, { executablePath, headless: true, args: chromiumArgs, viewport: { width: 900, height: 720 } });
  fresh.push(await firstFrame(context, game.url));
  // The service worker has kept the files: the warm loads come from it.
  await new Promise((r) => setTimeout(r, 500));
  warm.push(await firstFrame(context, game.url));
  await context.close();
  rmSync(profile, { recursive: true, force: true });

  // The CPU, the game and the floor in turn (the order rotates).
  for (const which of round % 2 ? ["floor", "game"] : ["game", "floor"]) {
    const profile = mkdtempSync(join(tmpdir(), "zonkball-bench-profile-"));
    const browser = await chromium.launchPersistentContext(profile, { executablePath, headless: true, args: chromiumArgs, viewport: { width: 900, height: 720 } });
    const page = browser.pages()[0] ?? (await browser.newPage());
    // A best no game of the run beats: play goes on without the high-score entry.
    await page.addInitScript(() => localStorage.setItem("Zonkball/Pingolo/Highscore", "1E+300"));
    const pid = browserPid(profile);
    if (which === "game") {
      await page.goto(game.url);
      await play(page);
    } else {
      await page.goto(floor.url);
    }
    await page.waitForTimeout(2000); // settled
    const before = cpuOf(pid);
    const start = performance.now();
    await page.waitForTimeout(seconds * 1000);
    const cpu = (100 * (cpuOf(pid) - before)) / ((performance.now() - start) / 1000);
    (which === "game" ? gameCpu : floorCpu).push(cpu);
    if (which === "game") {
      const samples = await page.evaluate(() => window.benchTicks);
      const from = samples.findIndex(([t]) => t >= samples[samples.length - 1][0] - seconds * 1000);
      const window_ = samples.slice(from);
      const [t0, k0] = window_[0], [t1, k1] = window_[window_.length - 1];
      ticksPerSecond.push(((k1 - k0) * 1000) / (t1 - t0));
      // Each tick's interval from the one before: ticks of one frame run together.
      const intervals = [];
      let last = null;
      for (let i = 1; i < window_.length; i++) {
        const ran = window_[i][1] - window_[i - 1][1];
        for (let k = 0; k < ran; k++) {
          if (last !== null) intervals.push(k === 0 ? window_[i][0] - last : 0);
          last = window_[i][0];
        }
      }
      p99.push(percentile(intervals, 99));
      // Between explosions (whose pauses hold the ticks, as on the desktop):
      // the intervals no longer than two periods.
      const steady = intervals.filter((i) => i <= 31.25);
      betweenExplosions.push((steady.length * 1000) / steady.reduce((a, b) => a + b, 0));
      worst.push(Math.max(...intervals));
    }
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
await game.close();
await floor.close();
rmSync(empty, { recursive: true, force: true });

const f = (x, d = 1) => x.toFixed(d);
const range = (xs, d = 1) => `${f(median(xs), d)} [${f(Math.min(...xs), d)}..${f(Math.max(...xs), d)}]`;
console.log(`\nmedians [min..max] of ${rounds} rounds, ${seconds} s of play each`);
console.log(`load to first frame, fresh profile: ${range(fresh, 0)} ms`);
console.log(`load to first frame, warm profile: ${range(warm, 0)} ms`);
console.log(`ticks per second: ${range(ticksPerSecond, 2)}, between explosions ${range(betweenExplosions, 2)}`);
console.log(`tick interval p99: ${range(p99, 1)} ms, worst ${range(worst, 1)} ms`);
console.log(`browser CPU while playing: ${range(gameCpu)} % of a core; empty page with requestAnimationFrame: ${range(floorCpu)} %`);
console.log(`ratio: ${f(median(gameCpu) / median(floorCpu), 2)}`);
