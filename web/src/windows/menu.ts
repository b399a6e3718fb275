// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: File, Game and Help, as the desktop's main
// window has them, with the page's own Open Recording... in File. A menu
// opens on a click on its title (or Alt and its letter) and closes on Esc,
// on a click outside, or when an entry is chosen. The entries show their
// keys at the right; the page's keys themselves are the main window's.
import { el, mnemonic } from "./dom.js";
import { modalOpen, setWindowHost } from "./frame.js";

export interface Commands {
  newGame(): void;
  quit(): void;
  togglePause(): void;
  toggleSound(): void;
  toggleFullScreen(): void;
  bestScores(): void;
  toggleRecordGames(): void;
  watchLastGame(): void;
  watch(): void;
  openRecording(): void;
  helpWindow(): void;
  keys(): void;
  about(): void;
}

export interface MenuState {
  canPause: boolean;
  paused: boolean;
  soundOn: boolean;
  fullScreen: boolean;
  recordGames: boolean;
  canWatch: boolean;
}

interface EntryDesign {
  text: string;
  keys?: string;
  checkable?: boolean;
  run(): void;
}
const Separator = null;

class Entry {
  readonly element: HTMLDivElement;
  readonly key: string | null;
  enabled = true;
  checked = false;

  constructor(parent: HTMLElement, readonly design: EntryDesign) {
    this.element = el("div", "zb-menu-entry", parent);
    this.element.setAttribute("role", design.checkable ? "menuitemcheckbox" : "menuitem");
    el("span", "zb-check", this.element);
    const text = el("span", "zb-entry-text", this.element);
    const m = mnemonic(design.text);
    text.append(...m.nodes);
    this.key = m.key;
    el("span", "zb-entry-keys", this.element, design.keys ?? "");
    if (design.checkable) this.element.setAttribute("aria-checked", "false");
  }

  setEnabled(on: boolean): void {
    if (on === this.enabled) return;
    this.enabled = on;
    this.element.classList.toggle("disabled", !on);
    this.element.setAttribute("aria-disabled", String(!on));
  }

  setChecked(on: boolean): void {
    if (on === this.checked) return;
    this.checked = on;
    this.element.classList.toggle("checked", on);
    this.element.setAttribute("aria-checked", String(on));
  }
}

interface Menu {
  title: HTMLDivElement;
  popup: HTMLDivElement;
  key: string | null;
  entries: Entry[];
}

export function createMenuBar(parent: HTMLElement, commands: Commands): { element: HTMLElement; update(state: MenuState): void } {
  setWindowHost(parent, () => commands.quit());
  const bar = el("div", "zb-menubar", parent);
  bar.setAttribute("role", "menubar");

  const designs: [string, (EntryDesign | null)[]][] = [
    ["&File", [
      { text: "&New Game", keys: "Ctrl+N", run: () => commands.newGame() },
      { text: "&Open Recording...", run: () => commands.openRecording() },
      { text: "&Quit", keys: "Ctrl+Q", run: () => commands.quit() },
    ]],
    ["&Game", [
      { text: "&Pause", keys: "P", checkable: true, run: () => commands.togglePause() },
      { text: "&Sound", keys: "M", checkable: true, run: () => commands.toggleSound() },
      { text: "&Full Screen", keys: "F11", checkable: true, run: () => commands.toggleFullScreen() },
      Separator,
      { text: "&Best Scores...", run: () => commands.bestScores() },
      Separator,
      { text: "&Record Games", checkable: true, run: () => commands.toggleRecordGames() },
      { text: "&Watch Last Game", run: () => commands.watchLastGame() },
      { text: "W&atch...", run: () => commands.watch() },
    ]],
    ["&Help", [
      { text: "&Help Window", keys: "F1", run: () => commands.helpWindow() },
      { text: "&Keys...", run: () => commands.keys() },
      { text: "&About", run: () => commands.about() },
    ]],
  ];

  const menus: Menu[] = designs.map(([text, entries]) => {
    const title = el("div", "zb-menu-title", bar);
    title.setAttribute("role", "menuitem");
    title.setAttribute("aria-haspopup", "menu");
    const m = mnemonic(text);
    title.append(...m.nodes);
    const popup = el("div", "zb-menu", bar);
    popup.setAttribute("role", "menu");
    popup.hidden = true;
    popup.addEventListener("mousedown", (e) => e.preventDefault());
    const menu: Menu = { title, popup, key: m.key, entries: [] };
    for (const design of entries) {
      if (!design) {
        el("div", "zb-menu-separator", popup).setAttribute("role", "separator");
        continue;
      }
      const entry = new Entry(popup, design);
      menu.entries.push(entry);
      entry.element.addEventListener("mouseenter", () => highlight(entry.enabled ? entry : null));
      entry.element.addEventListener("mouseleave", () => highlight(null));
      entry.element.addEventListener("mouseup", (e) => {
        if (e.button === 0) choose(entry);
      });
    }
    title.addEventListener("mousedown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      if (current === menu) close();
      else openMenu(menu);
    });
    title.addEventListener("mouseenter", () => {
      if (current && current !== menu) openMenu(menu);
    });
    return menu;
  });
  const game = menus[1];
  const [pause, sound, fullScreen, , recordGames, watchLast, watch] = game.entries;

  let current: Menu | null = null;
  let active: Entry | null = null;

  function highlight(entry: Entry | null): void {
    active?.element.classList.remove("active");
    active = entry;
    active?.element.classList.add("active");
  }

  function openMenu(menu: Menu, first = false): void {
    if (current) close();
    current = menu;
    menu.title.classList.add("open");
    menu.popup.hidden = false;
    menu.popup.style.left = `${menu.title.offsetLeft}px`;
    if (first) step(1);
  }

  function close(): void {
    if (!current) return;
    highlight(null);
    current.title.classList.remove("open");
    current.popup.hidden = true;
    current = null;
  }

  function choose(entry: Entry): void {
    if (!entry.enabled) return;
    close();
    entry.design.run();
  }

  // The next entry that can be chosen, up or down, round the menu.
  function step(by: 1 | -1): void {
    if (!current) return;
    const entries = current.entries;
    let at = active ? entries.indexOf(active) : by > 0 ? -1 : 0;
    for (let i = 0; i < entries.length; i++) {
      at = (at + by + entries.length) % entries.length;
      if (entries[at].enabled) return highlight(entries[at]);
    }
  }

  // Alt and a menu's letter open it; while a menu is open, every key is its.
  addEventListener(
    "keydown",
    (e) => {
      if (!bar.isConnected) return;
      // A window that came meanwhile (the game's question) takes the keys.
      if (modalOpen()) return close();
      const key = e.key.toLowerCase();
      if (!current) {
        if (!e.altKey || e.ctrlKey) return;
        const menu = menus.find((m) => m.key === key);
        if (!menu) return;
        e.preventDefault();
        e.stopPropagation();
        openMenu(menu, true);
        return;
      }
      e.preventDefault();
      e.stopPropagation();
      const at = menus.indexOf(current);
      if (key === "escape") close();
      else if (key === "arrowdown") step(1);
      else if (key === "arrowup") step(-1);
      else if (key === "arrowright") openMenu(menus[(at + 1) % menus.length], true);
      else if (key === "arrowleft") openMenu(menus[(at + menus.length - 1) % menus.length], true);
      else if ((key === "enter" || key === " ") && active) choose(active);
      else if (key === "alt") close();
      else {
        const entry = current.entries.find((x) => x.key === key && x.enabled);
        if (entry) choose(entry);
      }
    },
    true,
  );
  // A press outside the open menu closes it, and does nothing else.
  addEventListener(
    "mousedown",
    (e) => {
      if (!current || bar.contains(e.target as Node)) return;
      e.preventDefault();
      e.stopPropagation();
      close();
    },
    true,
  );
  addEventListener("blur", close);

  return {
    element: bar,
    update(state: MenuState): void {
      pause.setEnabled(state.canPause);
      pause.setChecked(state.paused);
      sound.setChecked(state.soundOn);
      fullScreen.setChecked(state.fullScreen);
      recordGames.setChecked(state.recordGames);
      watchLast.setEnabled(state.canWatch);
      watch.setEnabled(state.canWatch);
      // A menu with its entry under the pointer keeps it only while it can be chosen.
      if (active && !active.enabled) highlight(null);
      // A modal window that came while a menu was open (the game's question) closes it.
      if (current && modalOpen()) close();
    },
  };
}
