// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the page into OUT (`make web`): the front end bundled by esbuild,
// the module the core was compiled into, the art decoded by the desktop's
// own picture store, the cues, the fonts and the icons.
//   node build.mjs OUT MODULE_DIR ART_DIR ICON_DIR
import { build } from "esbuild";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const [out, moduleDir, artDir, iconDir] = process.argv.slice(2).map((p) => resolve(p));
if (!iconDir) {
  console.error("usage: node build.mjs OUT MODULE_DIR ART_DIR ICON_DIR");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const top = join(here, "..");
const fonts = "/usr/share/fonts/truetype/liberation2";

rmSync(out, { recursive: true, force: true });
for (const dir of ["art", "sounds", "fonts", "icons"]) mkdirSync(join(out, dir), { recursive: true });
const copy = (from, to) => copyFileSync(from, join(out, to));

for (const name of readdirSync(join(here, "static"))) copy(join(here, "static", name), name);
copy(join(moduleDir, "zonkball-web.wasm"), "zonkball-web.wasm");
for (const name of readdirSync(artDir)) copy(join(artDir, name), join("art", name));
for (const name of ["highscore.svg", "about.jpg"]) copy(join(top, "shell/art/dialogs", name), join("art", name));
const sounds = readdirSync(join(top, "sounds")).filter((n) => n.endsWith(".wav")).sort();
for (const name of sounds) copy(join(top, "sounds", name), join("sounds", name));
writeFileSync(join(out, "sounds/sounds.json"), JSON.stringify(sounds));
for (const name of ["LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"]) copy(join(fonts, name), join("fonts", name));
for (const size of [16, 32, 48, 128, 256])
  copy(join(iconDir, `${size}x${size}/apps/org.zonkball.Zonkball.png`), join("icons", `zonkball-${size}.png`));

// The version the About box shows, the project's.
const version = /project\(zonkball VERSION ([0-9.]+)/.exec(readFileSync(join(top, "CMakeLists.txt"), "utf8"))[1];

// The front end, with the module's glue (web/src/core.ts imports it) bundled in.
const glue = {
  name: "glue",
  setup(b) {
    b.onResolve({ filter: /^\.\/zonkball-web\.mjs$/ }, () => ({ path: join(moduleDir, "zonkball-web.mjs") }));
  },
};
await build({
  plugins: [glue],
  entryPoints: [join(here, "src/main.ts")],
  bundle: true,
  format: "esm",
  target: "es2022",
  minify: true,
  legalComments: "none",
  outfile: join(out, "main.js"),
  define: { ZONKBALL_VERSION: JSON.stringify(version) },
  logLevel: "warning",
});

// The service worker keeps every file, under a name that changes with them.
const files = [];
const walk = (dir) => {
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path);
    else files.push(relative(out, path));
  }
};
walk(out);
const hash = createHash("sha256");
for (const file of files) hash.update(file).update(readFileSync(join(out, file)));
const pageVersion = hash.digest("hex").slice(0, 16);
await build({
  entryPoints: [join(here, "src/sw.ts")],
  bundle: true,
  format: "iife",
  target: "es2022",
  minify: true,
  outfile: join(out, "sw.js"),
  define: { PAGE_FILES: JSON.stringify(["./", ...files]), PAGE_VERSION: JSON.stringify(pageVersion) },
  logLevel: "warning",
});
console.log(`built ${out}: ${files.length + 1} files, version ${pageVersion}`);
