// SPDX-License-Identifier: GPL-3.0-or-later
// The game's lists: the best ten ("Best Scores"), and the kept games to
// watch ("Watch a Game"). Each is a read-only table whose rows are picked
// whole, by the pointer or the arrow keys; a double click on a row is Watch.
// Best Scores' Clear empties the ten once the player has said Yes.
import type { BestScore } from "../core.js";
import { showQuestion } from "./dialogs.js";
import { button, DialogFont, el, setFont } from "./dom.js";
import { GameWindow } from "./frame.js";

const RowHeight = 19; // the dialog font's height and 6
const HeaderHeight = 21;

// A cell's text and whether it stands at the right; or what fills it.
type Cell = [text: string, right: boolean] | ((td: HTMLTableCellElement) => void);

class ListTable {
  readonly element: HTMLDivElement; // takes the focus
  private readonly rows: HTMLTableRowElement[] = [];
  current = -1;
  onCurrent: ((row: number) => void) | null = null;
  onActivate: ((row: number) => void) | null = null;

  private readonly body: HTMLTableSectionElement;

  constructor(parent: HTMLElement, headers: string[], cells: Cell[][], visibleRows: number, scrolls: boolean) {
    this.element = el("div", scrolls ? "zb-list scrolls" : "zb-list", parent);
    this.element.tabIndex = 0;
    this.element.style.height = `${HeaderHeight + visibleRows * RowHeight + 2}px`;
    const table = el("table", "zb-table", this.element);
    setFont(table, DialogFont);
    const head = el("tr", "", el("thead", "", table));
    for (const h of headers) el("th", "", head, h);
    const body = (this.body = el("tbody", "", table));
    cells.forEach((row, index) => {
      const tr = el("tr", "", body);
      for (const cell of row) {
        const td = el("td", "", tr);
        if (typeof cell === "function") cell(td);
        else {
          td.textContent = cell[0];
          if (cell[1]) td.classList.add("right");
        }
      }
      tr.addEventListener("mousedown", () => this.select(index));
      tr.addEventListener("dblclick", (e) => {
        if (!(e.target as Element).closest("button")) this.onActivate?.(index);
      });
      this.rows.push(tr);
    });
  }

  // Every row goes; the headers stay as wide as they were, and the list
  // too (the window does not shrink under the pointer).
  empty(): void {
    const widths = [...this.element.querySelectorAll("th")].map((th) => [th, getComputedStyle(th).width] as const);
    for (const [th, width] of widths) th.style.width = width;
    this.element.style.width = getComputedStyle(this.element).width;
    this.body.replaceChildren();
    this.rows.length = 0;
    this.current = -1;
  }

  header(column: number): HTMLTableCellElement {
    return this.element.querySelectorAll("th")[column];
  }

  select(row: number): void {
    if (row < 0 || row >= this.rows.length || row === this.current) return;
    this.rows[this.current]?.classList.remove("selected");
    this.current = row;
    this.rows[row].classList.add("selected");
    this.rows[row].scrollIntoView({ block: "nearest" });
    this.onCurrent?.(row);
  }

  // The arrow keys, Home, End and the page keys while the list has the focus.
  key(e: KeyboardEvent): boolean {
    if (e.target !== this.element || !this.rows.length) return false;
    const last = this.rows.length - 1, at = this.current;
    const moves: Record<string, number> = {
      ArrowDown: at + 1, ArrowUp: at < 0 ? 0 : at - 1, Home: 0, End: last, PageDown: at + 10, PageUp: at - 10,
    };
    if (!(e.key in moves)) return false;
    this.select(Math.max(0, Math.min(last, moves[e.key])));
    return true;
  }
}

// The buttons under a list, at the right.
function buttonRow(parent: HTMLElement, captions: string[]): HTMLButtonElement[] {
  const row = el("div", "zb-buttons", parent);
  return captions.map((c) => button(row, c));
}

const BestScoreCount = 10;

// `clear` empties the stored ten (no Clear button without it).
export function showBestScores(
  shown: BestScore[],
  watchable: (e: BestScore) => boolean,
  closed: (chosen: BestScore | null) => void,
  clear?: () => void,
): void {
  const entries = [...shown];
  const win = new GameWindow({ title: "Best Scores", className: "best-scores", modal: true, closeBox: true, escape: () => finish(null) });
  const cells: Cell[][] = entries.map((e, i) => [
    [String(i + 1), true],
    [e.name, false],
    [e.scoreText, true],
    [String(e.level), true],
    [e.date, false],
  ]);
  // Room for all ten rows, and for a name typed later.
  const list = new ListTable(win.client, ["Rank", "Name", "Score", "Level", "Date"], cells, BestScoreCount, false);
  list.header(1).classList.add("name");
  const [watch, closeButton] = buttonRow(win.client, ["&Watch", "Close"]);
  if (clear) {
    // At the left, away from Watch and Close.
    const clearButton = button(watch.parentElement!, "&Clear", "apart");
    watch.before(clearButton);
    clearButton.disabled = entries.length === 0;
    clearButton.addEventListener("click", () =>
      showQuestion("Clear the best ten scores?", (yes) => {
        if (!yes || !win.isOpen) return;
        clear();
        entries.length = 0;
        list.empty();
        watch.disabled = clearButton.disabled = true;
        closeButton.focus();
      }, false),
    );
  }
  const canWatch = (row: number) => row >= 0 && row < entries.length && watchable(entries[row]);
  watch.disabled = true;
  closeButton.classList.add("default");
  win.defaultButton = closeButton;
  list.onCurrent = (row) => (watch.disabled = !canWatch(row));
  list.onActivate = watchSelected;
  win.onKey = (e) => list.key(e);
  watch.addEventListener("click", () => watchSelected(list.current));
  closeButton.addEventListener("click", () => finish(null));

  function watchSelected(row: number): void {
    if (canWatch(row)) finish(entries[row]);
  }
  function finish(chosen: BestScore | null): void {
    if (!win.isOpen) return;
    win.close();
    closed(chosen);
  }
  win.show(list.element);
}

export interface KeptGameRow {
  name: string;
  started: Date;
  score?: number;
  scoreText?: string; // the score as the table shows it
  level?: number;
  ticks?: number;
}

// How long a game lasted at 64 ticks a second: "m:ss", "h:mm:ss" past an hour.
function playingTime(ticks: number): string {
  const seconds = Math.floor(ticks / 64);
  const hours = Math.floor(seconds / 3600), minutes = Math.floor(seconds / 60) % 60;
  const two = (n: number) => String(n).padStart(2, "0");
  return hours === 0 ? `${minutes}:${two(seconds % 60)}` : `${hours}:${two(minutes)}:${two(seconds % 60)}`;
}

// The start in the player's own time: yyyy-MM-dd HH:mm:ss.
function startedText(d: Date): string {
  const two = (n: number) => String(n).padStart(2, "0");
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`;
}

export function showWatchList(games: KeptGameRow[], closed: (chosen: string | null) => void, download: (name: string) => void): void {
  const win = new GameWindow({ title: "Watch a Game", className: "watch-list", modal: true, closeBox: true, escape: () => finish(null) });
  // What is not known of a game (one cut short) shows as "?".
  const known = <T,>(value: T | undefined, text: (v: T) => string): Cell => [value === undefined ? "?" : text(value), true];
  const cells: Cell[][] = games.map((g) => {
    return [
      [startedText(g.started), false],
      known(g.scoreText, (t) => t),
      known(g.level, String),
      known(g.ticks, playingTime),
      // The page's own: the game's file, as the desktop keeps it.
      (td) => button(td, "Download", "download").addEventListener("click", () => download(g.name)),
    ];
  });
  // Ten rows show at once; the rest scroll.
  const list = new ListTable(win.client, ["Played", "Score", "Level", "Length", ""], cells, 10, true);
  const [watch, closeButton] = buttonRow(win.client, ["&Watch", "Close"]);
  watch.disabled = games.length === 0;
  watch.classList.add("default");
  win.defaultButton = watch;
  list.onActivate = watchSelected;
  win.onKey = (e) => list.key(e);
  watch.addEventListener("click", () => watchSelected(list.current));
  closeButton.addEventListener("click", () => finish(null));
  list.select(0);

  function watchSelected(row: number): void {
    if (row >= 0 && row < games.length) finish(games[row].name);
  }
  function finish(chosen: string | null): void {
    if (!win.isOpen) return;
    win.close();
    closed(chosen);
  }
  win.show(list.element);
}
