// SPDX-License-Identifier: GPL-3.0-or-later
// The page's tests: node web/tests/run.mjs BUILD_DIR [NAME...]
// Serves BUILD_DIR/web on 127.0.0.1, starts Debian's chromium headless and
// runs every test (or those whose name holds one of NAME) in a browser
// context of its own; prints a line a test, and exits 1 if any failed.
import { existsSync, rmSync } from "node:fs";
import { join, resolve } from "node:path";
import { Tools, Viewport, launchBrowser, openPage, tempDir } from "./fixture.mjs";
import { serve } from "./server.mjs";

const files = ["board.test.mjs", "play.test.mjs", "recordings.test.mjs", "store.test.mjs"];

const [buildArg, ...wanted] = process.argv.slice(2);
if (!buildArg) {
  console.error("usage: node web/tests/run.mjs BUILD_DIR [NAME...]");
  process.exit(2);
}
const build = resolve(buildArg);
const site = join(build, "web");
if (!existsSync(join(site, "index.html"))) {
  console.error(`${site}/index.html: the page is not built (make web)`);
  process.exit(2);
}
const tools = new Tools(build);
for (const tool of [tools.replayTool, tools.backbufferTool])
  if (!existsSync(tool)) {
    console.error(`${tool}: missing (make build)`);
    process.exit(2);
  }

const tests = [];
for (const file of files) for (const test of (await import(`./${file}`)).tests) tests.push(test);
const chosen = wanted.length ? tests.filter((t) => wanted.some((w) => t.name.includes(w))) : tests;
if (!chosen.length) {
  console.error(`no test is named like ${wanted.join(", ")}`);
  process.exit(2);
}

const scratch = tempDir("run");
const server = await serve(site);
const browser = await launchBrowser(scratch);
let failed = 0;
const started = Date.now();

const cleanUp = async () => {
  await browser.close().catch(() => undefined);
  await server.close();
  rmSync(scratch, { recursive: true, force: true });
};
// A promise a test left behind fails that test's run, not the runner.
let strays = [];
process.on("unhandledRejection", (error) => strays.push(error instanceof Error ? error.message : String(error)));
for (const signal of ["SIGINT", "SIGTERM"])
  process.on(signal, () => void cleanUp().finally(() => process.exit(130)));

for (const test of chosen) {
  const contexts = [];
  const pages = [];
  const t = {
    url: server.url,
    tools,
    scratch,
    // A fresh profile: its own storage, the tests' window size, downloads allowed.
    async newContext(options = {}) {
      const context = await browser.newContext({ viewport: Viewport, acceptDownloads: true, ...options });
      contexts.push(context);
      return context;
    },
    async openPage(context) {
      const page = await openPage(context, server.url);
      pages.push(page);
      return page;
    },
    log: (...words) => console.log(`  ${test.name}: ${words.join(" ")}`),
  };
  const begun = Date.now();
  strays = [];
  const limit = test.timeout ?? 60_000;
  let timer;
  try {
    await Promise.race([
      test.run(t),
      new Promise((_, reject) => (timer = setTimeout(() => reject(new Error(`did not finish within ${limit / 1000} s`)), limit))),
    ]);
    if (strays.length) throw new Error(`left unhandled: ${strays.join(" | ")}`);
    const errors = pages.flatMap((p) => p.zonkballErrors);
    if (errors.length) throw new Error(`the page threw: ${errors.join(" | ")}`);
    console.log(`${test.name}: passed (${((Date.now() - begun) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failed++;
    const reason = error instanceof Error ? error.message : String(error);
    console.log(`${test.name}: failed: ${reason.split("\n").join(" ")} (${((Date.now() - begun) / 1000).toFixed(1)} s)`);
  } finally {
    clearTimeout(timer);
    for (const c of contexts) await c.close().catch(() => undefined);
  }
}

await cleanUp();
console.log(`${chosen.length - failed} of ${chosen.length} passed in ${((Date.now() - started) / 1000).toFixed(0)} s`);
process.exit(failed ? 1 : 0);
