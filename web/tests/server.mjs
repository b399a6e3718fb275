// SPDX-License-Identifier: GPL-3.0-or-later
// The built page served on 127.0.0.1 (a secure context, so its service
// worker registers) for the page's tests: files only, each with its type,
// no folder listings, nothing outside the page's folder.
import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".ttf": "font/ttf",
  ".wav": "audio/wav",
  ".bin": "application/octet-stream",
};

// Serves ROOT on a free port of 127.0.0.1: { url, close() }.
export async function serve(root) {
  const top = normalize(root + sep);
  const server = createServer(async (request, response) => {
    const fail = (code, text) => {
      response.writeHead(code, { "content-type": "text/plain; charset=utf-8" });
      response.end(`${text}\n`);
    };
    if (request.method !== "GET" && request.method !== "HEAD") return fail(405, "method not allowed");
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    } catch {
      return fail(400, "bad request");
    }
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(top, path));
    if (!file.startsWith(top) || path.includes("\0")) return fail(404, "not found");
    let info;
    try {
      info = await stat(file);
    } catch {
      return fail(404, "not found");
    }
    if (!info.isFile()) return fail(404, "not found"); // no listings
    response.writeHead(200, {
      "content-type": types[extname(file).toLowerCase()] ?? "application/octet-stream",
      "content-length": info.size,
      "cache-control": "no-store",
    });
    if (request.method === "HEAD") return response.end();
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", resolve);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}
