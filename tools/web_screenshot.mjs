// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the page in play, for the README: the built page in Debian's
// chromium, headless, from a fresh profile; Play pressed, two jester mines
// dropped, the pointer swept along under the puck; captured while a puck
// is in play (no button on the board, no window over it).
//   node tools/web_screenshot.mjs BUILD_DIR OUT.png     (make web-screenshot)
import { createRequire } from "node:module";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { boardBox, chromiumArgs, findChromium, ready, Viewport } from "../web/tests/fixture.mjs";
import { serve } from "../web/tests/server.mjs";

const { chromium } = createRequire(new URL("../web/package.json", import.meta.url))("playwright-core");
const [build, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: node tools/web_screenshot.mjs BUILD_DIR OUT.png");
  process.exit(2);
}
const server = await serve(join(build, "web"));
const profile = mkdtempSync(join(tmpdir(), "zonkball-screenshot-"));
const context = await chromium.launchPersistentContext(profile, { executablePath: findChromium(), headless: true, args: chromiumArgs, viewport: Viewport });
try {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(server.url);
  await ready(page);
  const box = await boardBox(page);
  const inPlay = () => page.evaluate(() => {
    const v = window.zonkball.core.view();
    return v.puck.visible && !v.play.visible && !v.drop.visible && v.waitKind === 0;
  });
  let taken = false;
  for (let attempt = 0; attempt < 20 && !taken; attempt++) {
    const v = await page.evaluate(() => window.zonkball.core.view());
    if (v.play.visible) await page.locator(".board-button.play").click();
    else if (v.drop.visible) await page.locator(".board-button.drop").click();
    await page.mouse.click(box.x + 200, box.y + 60);
    await page.mouse.click(box.x + 560, box.y + 90);
    for (let step = 0; step < 30; step++) {
      await page.mouse.move(box.x + 250 + step * 10, box.y + 420 - (step % 10) * 8);
      await page.waitForTimeout(30);
    }
    if (await inPlay()) {
      await page.screenshot({ path: out });
      taken = await inPlay();
    }
  }
  if (!taken) throw new Error("never a puck in play at the capture");
  console.log(`screenshot: ${out}`);
} finally {
  await context.close();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
