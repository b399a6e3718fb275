// SPDX-License-Identifier: GPL-3.0-or-later
// The page's settings store: the desktop's sections and keys, each value
// under "Zonkball/SECTION/KEY" in the page's localStorage. Every read goes
// to the store afresh, so what another tab of the game saved meanwhile is
// what the game reads before it writes: the best score is only ever
// replaced by a better one (the core compares before it saves).
const prefix = "Zonkball/";

function keyOf(section: string, key: string): string {
  return `${prefix}${section}/${key}`;
}

// A store that cannot be read or written (storage turned off, full) leaves
// the game playing with its defaults.
export function getSetting(section: string, key: string): string | null {
  try {
    return localStorage.getItem(keyOf(section, key));
  } catch {
    return null;
  }
}

let warned = false;
export function saveSetting(section: string, key: string, value: string): void {
  try {
    localStorage.setItem(keyOf(section, key), value);
  } catch (error) {
    if (!warned) console.warn(`zonkball: settings are not kept: ${error}`);
    warned = true;
  }
}
