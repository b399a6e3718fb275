// SPDX-License-Identifier: GPL-3.0-or-later
// The board pixel for pixel: a recorded game watched in the page paints
// the same back buffer as the desktop's board window at the same tick, and
// the canvas shows that back buffer.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { Viewport, replays } from "./fixture.mjs";

const Recording = "window_game.jsonl";
const Ticks = [1, 25, 50, 75, 100, 109]; // 109: its last

// In the page, all in one task (no frame of the display plays the watch
// on meanwhile): the recording watched from its start, shown on the canvas
// after every tick as the display's frames show it; at each tick of
// `wanted`, the back buffer's bytes in base64, and where the canvas
// differs from it outside the puck's box.
function backBuffersAt({ name, text, wanted, width, height }) {
  const z = window.zonkball;
  z.layoutTo(width, height);
  z.watch(name, text, new Date());
  const canvas = document.querySelector("canvas.board");
  const start = z.core.view().ticks;
  const found = [];
  for (let tick = 1; tick <= Math.max(...wanted); tick++) {
    z.core.watchTicks(1);
    z.show();
    if (!wanted.includes(tick)) continue;
    const v = z.core.view();
    const bytes = z.core.pixels(v.surfaceWidth, v.surfaceHeight).slice();
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const p = v.puck;
    const inPuck = (x, y) => p.visible && x >= p.left && x < p.left + p.width && y >= p.top && y < p.top + p.height;
    let differ = 0, first = null;
    if (canvas.width !== v.surfaceWidth || canvas.height !== v.surfaceHeight) first = `the canvas is ${canvas.width} x ${canvas.height}`;
    else
      for (let y = 0; y < v.surfaceHeight; y++)
        for (let x = 0; x < v.surfaceWidth; x++) {
          if (inPuck(x, y)) continue;
          const i = 4 * (y * v.surfaceWidth + x);
          if (shown[i] !== bytes[i] || shown[i + 1] !== bytes[i + 1] || shown[i + 2] !== bytes[i + 2] || shown[i + 3] !== bytes[i + 3]) {
            if (!differ++) first = `(${x}, ${y}): canvas ${shown.slice(i, i + 4).join(",")}, back buffer ${bytes.slice(i, i + 4).join(",")}`;
          }
        }
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    found.push({
      tick,
      played: v.ticks - start,
      watching: v.watching,
      width: v.surfaceWidth,
      height: v.surfaceHeight,
      puck: p.visible ? `${p.left},${p.top} ${p.width}x${p.height}` : "hidden",
      canvas: { differ, first },
      base64: btoa(binary),
    });
  }
  return found;
}

function firstDifference(page, desktop, width) {
  let differ = 0, first = null;
  for (let i = 0; i < desktop.length; i += 4) {
    if (page[i] === desktop[i] && page[i + 1] === desktop[i + 1] && page[i + 2] === desktop[i + 2] && page[i + 3] === desktop[i + 3]) continue;
    if (!differ++) {
      const n = i / 4;
      first = `(${n % width}, ${Math.floor(n / width)}): page ${[...page.subarray(i, i + 4)]}, desktop ${[...desktop.subarray(i, i + 4)]}`;
    }
  }
  return { differ, first };
}

export const tests = [
  {
    name: "board: the back buffer and the canvas match the desktop's at every tick checked",
    timeout: 120_000,
    async run(t) {
      const file = join(replays, Recording);
      const text = readFileSync(file, "utf8");
      const desktop = await t.tools.backbuffer(file, Ticks);
      const page = await t.openPage(await t.newContext());
      const problems = [];
      for (const r of await page.evaluate(backBuffersAt, { name: Recording, text, wanted: Ticks, ...Viewport })) {
        const tick = r.tick;
        assert.equal(`${r.width}x${r.height}`, "795x604", `the board laid out in ${Viewport.width} x ${Viewport.height} px`);
        assert.equal(r.played, tick, `ticks played to reach tick ${tick}`);
        assert.equal(r.watching, 1, `still watching at tick ${tick}`);
        const mine = Buffer.from(r.base64, "base64");
        const theirs = desktop.get(tick);
        assert.equal(mine.length, theirs.length, `tick ${tick}: the back buffer's size`);
        const d = firstDifference(mine, theirs, r.width);
        if (d.differ) problems.push(`tick ${tick}: ${d.differ} pixels differ from the desktop's, the first at ${d.first}`);
        if (r.canvas.differ || r.canvas.first)
          problems.push(`tick ${tick}: the canvas differs from the back buffer at ${r.canvas.differ} pixels outside the puck (${r.puck}), the first at ${r.canvas.first}`);
      }
      assert.deepEqual(problems, []);
    },
  },
];
