// SPDX-License-Identifier: GPL-3.0-or-later
// The board window in the page: the back buffer on a canvas (only what was
// painted since the last frame is copied), the puck drawn over it, and the
// board's controls (Play, Drop, the message label, "Paused", and Stop while
// a recording is watched) placed as the models place them. The pointer's
// moves and presses on the canvas go to the game as the desktop's board
// window sends them.
import type { Box, Core, View } from "./core.js";
import { Text } from "./core.js";
import { drawShape } from "./shapes.js";

const DialogBorder = 3; // the board's fixed dialog frame, each side
const pt = (points: number) => (points * 96) / 72; // as the desktop's 96 dpi has them

function button(parent: HTMLElement, caption: string, points: number, className: string): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.className = `board-button ${className}`;
  b.textContent = caption;
  b.style.fontSize = `${pt(points)}px`;
  b.tabIndex = -1; // the board's buttons take no focus: Space and Return press the one that shows
  parent.append(b);
  return b;
}

// The element at the box, shown or hidden as it says; the page's style is
// touched only where something changed.
const placed = new WeakMap<HTMLElement, string>();
function place(element: HTMLElement, box: Box, shown = true): void {
  const visible = box.visible && shown;
  const key = visible ? `${box.left},${box.top},${box.width},${box.height}` : "";
  if (placed.get(element) === key) return;
  placed.set(element, key);
  element.hidden = !visible;
  if (!visible) return;
  const s = element.style;
  s.left = `${box.left}px`;
  s.top = `${box.top}px`;
  s.width = `${box.width}px`;
  s.height = `${box.height}px`;
}

export class BoardWindow {
  readonly frame: HTMLDivElement;
  readonly canvas: HTMLCanvasElement;
  private readonly context: CanvasRenderingContext2D;
  private readonly play: HTMLButtonElement;
  private readonly drop: HTMLButtonElement;
  private readonly stop: HTMLButtonElement;
  private readonly label: HTMLDivElement;
  private readonly paused: HTMLDivElement;
  private width = 0;
  private height = 0;
  private shownPuck: View["puck"] | null = null;
  private labelFitted = false;
  private textSerial = -1;

  constructor(parent: HTMLElement, private readonly core: Core, stopWatching: () => void) {
    this.frame = document.createElement("div");
    this.frame.className = "board-frame";
    this.frame.style.borderWidth = `${DialogBorder}px`;
    parent.append(this.frame);
    this.canvas = document.createElement("canvas");
    this.canvas.className = "board";
    this.frame.append(this.canvas);
    this.context = this.canvas.getContext("2d", { alpha: false })!;
    // Back to front: Drop, Play, then the message label over them.
    this.drop = button(this.frame, "Drop", 13.5, "drop");
    this.play = button(this.frame, "Play", 18, "play");
    this.stop = button(this.frame, "Stop", 8, "stop");
    this.stop.hidden = true;
    this.label = document.createElement("div");
    this.label.className = "board-label";
    this.paused = document.createElement("div");
    this.paused.className = "board-label paused";
    this.frame.append(this.label, this.paused);

    this.play.addEventListener("click", () => core.play());
    this.drop.addEventListener("click", () => core.drop());
    this.stop.addEventListener("click", stopWatching);
    // The pointer over a control is not over the board.
    const at = (e: MouseEvent) => {
      const r = this.canvas.getBoundingClientRect();
      return [e.clientX - r.left, e.clientY - r.top] as const;
    };
    this.canvas.addEventListener("pointermove", (e) => {
      // Every move the browser coalesced into this one, in order.
      const moves = typeof e.getCoalescedEvents === "function" ? e.getCoalescedEvents() : [];
      for (const m of moves.length ? moves : [e]) core.move(...at(m));
    });
    this.canvas.addEventListener("mousedown", (e) => {
      e.preventDefault(); // no text selection, no focus moved
      core.down(...at(e));
    });
    this.canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  }

  // The board's frame at its place in the main window's client area.
  placeFrame(v: View): void {
    // The frame's box, its border inside it.
    place(this.frame, { visible: true, left: v.boardLeft, top: v.boardTop, width: Math.max(1, v.boardWidth - 2 * DialogBorder), height: Math.max(1, v.boardHeight - 2 * DialogBorder) });
  }

  // The models onto the screen: what was painted, the puck, the controls.
  show(v: View): void {
    const resized = v.surfaceWidth !== this.width || v.surfaceHeight !== this.height;
    if (resized) {
      this.width = this.canvas.width = v.surfaceWidth;
      this.height = this.canvas.height = v.surfaceHeight;
      this.shownPuck = null;
    }
    const pixels = new ImageData(this.core.pixels(this.width, this.height), this.width, this.height);
    const dirty = this.core.takeDirty();
    if (resized) dirty.push({ x: 0, y: 0, width: this.width, height: this.height });
    const puck = v.puck.visible ? v.puck : null;
    const moved = !same(puck, this.shownPuck);
    const restyled = !moved && !!puck && (puck.fill !== this.shownPuck!.fill || puck.border !== this.shownPuck!.border || puck.shape !== this.shownPuck!.shape || puck.fillStyle !== this.shownPuck!.fillStyle);
    if (moved && this.shownPuck) dirty.push({ x: this.shownPuck.left, y: this.shownPuck.top, width: this.shownPuck.width, height: this.shownPuck.height });
    // The puck is a shape over the surface, drawn again wherever the
    // surface under it was copied.
    if (restyled) dirty.push({ x: puck.left, y: puck.top, width: puck.width, height: puck.height });
    for (const r of dirty) this.context.putImageData(pixels, 0, 0, r.x, r.y, r.width, r.height);
    if (puck && (moved || restyled || dirty.some((r) => overlaps(r, puck)))) this.drawPuck(v);
    this.shownPuck = puck ? { ...puck } : null;

    const watched = v.watching !== 0;
    place(this.drop, v.drop);
    place(this.play, v.play);
    this.stop.hidden = !watched;
    if ((v.label.visible || v.pausedLabel.visible) && !this.labelFitted) this.fitLabelFont(v.label.width);
    place(this.label, v.label);
    place(this.paused, v.pausedLabel);
    if (v.textSerial !== this.textSerial) {
      this.textSerial = v.textSerial;
      this.label.textContent = this.core.textOf(Text.Label);
      this.paused.textContent = this.core.textOf(Text.Paused);
    }
  }

  private drawPuck(v: View): void {
    const p = v.puck;
    const c = this.context;
    c.save();
    c.beginPath();
    c.rect(p.left, p.top, p.width, p.height);
    c.clip();
    drawShape(c, {
      left: p.left,
      top: p.top,
      width: p.width,
      height: p.height,
      circle: p.shape === 2 || p.shape === 3, // oval, circle
      border: p.border,
      fill: p.fillStyle === 0 || p.fillStyle === 7 ? p.fill : null, // solid, diagonal cross
      hatched: p.fillStyle === 7,
    });
    c.restore();
  }

  private fitLabelFont(width: number): void {
    // As large as 24 pt as long as "Insert Coin" fits the label, in half points.
    this.labelFitted = true;
    const measure = document.createElement("canvas").getContext("2d")!;
    const fits = (half: number) => {
      measure.font = `bold ${pt(half / 2)}px "Liberation Sans"`;
      return measure.measureText("Insert Coin").width <= width;
    };
    let low = 16, high = 48;
    if (fits(high)) low = high;
    while (high - low > 1) {
      const mid = (low + high) >> 1;
      if (fits(mid)) low = mid;
      else high = mid;
    }
    for (const l of [this.label, this.paused]) l.style.fontSize = `${pt(low / 2)}px`;
  }
}

function same(a: Box | null, b: Box | null): boolean {
  if (!a || !b) return a === b;
  return a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height;
}

function overlaps(r: { x: number; y: number; width: number; height: number }, b: Box): boolean {
  return r.x < b.left + b.width && b.left < r.x + r.width && r.y < b.top + b.height && b.top < r.y + r.height;
}
