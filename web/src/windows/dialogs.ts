// SPDX-License-Identifier: GPL-3.0-or-later
// The game's small windows: its message boxes, the high-score entry
// ("Congrats!"), the About box and the Keys table.
import { button, DialogFont, designedLabel, el, placeTwips, px, setFont } from "./dom.js";
import { GameWindow } from "./frame.js";

// The program's title, as its windows show it.
const AppTitle = "Zonkball";
// The game's version, as the About box shows it: the project's, put in by
// the build (web/build.mjs).
declare const ZONKBALL_VERSION: string;
const Version = ZONKBALL_VERSION;

// A message box titled with the program's title, without an icon: the text,
// and its buttons at the bottom right. The button at `defaultAt` (the first
// unless told) is the default, with the focus; Esc and the close box give
// `escape`.
function messageBox<T>(text: string, buttons: [string, T][], escape: T, done: (result: T) => void, defaultAt = 0): void {
  const win = new GameWindow({ title: AppTitle, className: "message", modal: true, closeBox: true, escape: () => finish(escape) });
  el("div", "message-text", win.client, text);
  const row = el("div", "zb-buttons", win.client);
  const pressed = buttons.map(([caption, result]) => {
    const b = button(row, caption);
    b.addEventListener("click", () => finish(result));
    return b;
  });
  const byDefault = pressed[defaultAt];
  win.defaultButton = byDefault;
  byDefault.classList.add("default");
  function finish(result: T): void {
    if (!win.isOpen) return;
    win.close();
    done(result);
  }
  win.show(byDefault);
}

// Yes and No; `defaultYes` false makes No the default.
export function showQuestion(text: string, answered: (yes: boolean) => void, defaultYes = true): void {
  messageBox(text, [["&Yes", true], ["&No", false]], false, answered, defaultYes ? 0 : 1);
}

export function showMessage(text: string, closed?: () => void): void {
  messageBox(text, [["OK", undefined]], undefined, () => closed?.());
}

// The high-score entry: the new high score, and the name to store with it.
// Enter in the name box, OK, Esc and closing all take the name as it stands.
export function showCongrats(scoreText: string, lastName: string, taken: (name: string) => void): void {
  const win = new GameWindow({ title: "Congrats!", className: "congrats", modal: true, closeBox: false, width: px(5580), height: px(2070), escape: ok });
  const client = win.client;
  // The figure stretched to its control.
  const figure = el("img", "congrats-figure", client);
  figure.src = "art/highscore.svg";
  figure.alt = "";
  figure.draggable = false;
  placeTwips(figure, [960, 1320, 480, 570]);
  // The figure lies under the controls; the name box is first in tab order.
  const name = el("input", "congrats-name", client);
  name.type = "text";
  name.value = lastName;
  name.spellcheck = false;
  name.autocomplete = "off";
  placeTwips(name, [2520, 720, 2775, 420]);
  setFont(name, { points: 12 });
  const okButton = button(client, "OK", "ok");
  placeTwips(okButton, [2520, 1440, 1455, 375]);
  designedLabel(client, scoreText, [2520, 240, 2775, 375], { points: 12, bold: true }, "left", "#00ff00").classList.add("congrats-score");
  designedLabel(client, "Your High Score: ", [240, 240, 2175, 375], { points: 12, bold: true }, "center", "#ffffff");
  designedLabel(client, "Enter Your Name Here", [240, 840, 2175, 255], { points: 9.75 }, "center", "#ffffff");
  okButton.addEventListener("click", ok);
  // Enter in the name box is OK (which is no default button of its own).
  win.defaultButton = okButton;
  function ok(): void {
    if (!win.isOpen) return;
    const typed = name.value;
    win.close();
    taken(typed);
  }
  win.show(name);
  // The cursor after the name typed last time.
  name.setSelectionRange(name.value.length, name.value.length);
}

// The About box: not modal, the game goes on; while one is open, About
// only brings it to the front. Every opening is a fresh box, with its cue.
let about: GameWindow | null = null;

export function showAbout(playCue: (cue: string) => void): void {
  if (about?.isOpen) {
    about.activate();
    return;
  }
  const win = new GameWindow({ title: `About ${AppTitle}`, className: "about", modal: false, closeBox: true, width: px(4440), height: px(3825), escape: () => okButton.click() });
  about = win;
  const client = win.client;
  // In tab order: OK, then the picture.
  const okButton = button(client, "OK", "ok default");
  placeTwips(okButton, [2640, 2520, 1620, 465]);
  win.defaultButton = okButton;
  okButton.addEventListener("click", () => win.close());
  // The picture with a sunken border, the box sized to both.
  const picture = el("div", "about-picture", client);
  picture.tabIndex = 0;
  picture.style.left = picture.style.top = `${px(240)}px`;
  const img = el("img", "", picture);
  img.src = "art/about.jpg";
  img.alt = "";
  img.draggable = false;
  designedLabel(client, AppTitle, [2520, 360, 1845, 360], { points: 18 }, "center", "#000000").classList.add("about-title");
  designedLabel(client, `Version ${Version}`, [2640, 840, 1605, 225], DialogFont, "center").classList.add("about-version");
  designedLabel(
    client,
    "Zonkball is free to play and share. Made for fun by the Zonkball developers, with no warranty of any kind.",
    [2520, 1320, 1695, 1065],
    DialogFont,
    "center",
    "#000000",
    true,
  ).classList.add("about-disclaimer");
  // The box's designed place on the screen, its client area there.
  win.show(okButton, { left: px(2340), top: px(1935) });
  playCue("arsedeath.wav");
}

// The game's keys and what they do.
const KeyRows: [string, string][] = [
  ["Space or Return", "press the board's button: Play, or Drop for the next puck"],
  ["P, Pause or Esc", "pause the game, and take it up again (a click on the board also takes it up, and drops no mine)"],
  ["M", "sound on or off"],
  ["F11", "full screen, and back; Esc also leaves full screen, and pauses"],
  ["Ctrl+N", "New Game (it asks first while a game is running)"],
  ["Ctrl+Q", "Quit"],
  ["F1", "the Help Window, which pauses the game while it is open"],
];

export function showKeys(closed: () => void): void {
  const win = new GameWindow({ title: "Keys", className: "keys", modal: true, closeBox: true, escape: close });
  const table = el("table", "zb-table keys-table", win.client);
  setFont(table, DialogFont);
  const head = el("tr", "", el("thead", "", table));
  for (const h of ["Key", "What it does"]) el("th", "", head, h);
  const body = el("tbody", "", table);
  for (const [keys, what] of KeyRows) {
    const row = el("tr", "", body);
    el("td", "", row, keys);
    el("td", "", row, what);
  }
  const row = el("div", "zb-buttons", win.client);
  const closeButton = button(row, "Close", "default");
  closeButton.addEventListener("click", close);
  win.defaultButton = closeButton;
  function close(): void {
    if (!win.isOpen) return;
    win.close();
    closed();
  }
  win.show(closeButton);
}
