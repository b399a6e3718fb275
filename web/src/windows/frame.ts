// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows over the page: each in a frame drawn as a desktop
// window's (a title bar with its caption, and a close box where the window
// has one), placed in the middle of the page, moved by its title bar. A
// modal window lies on an element that covers the page: until it closes
// the main window takes no clicks, and every key is the window's.
import { el } from "./dom.js";

export interface WindowDesign {
  title: string;
  className: string; // names the window for its styles, and for the tests
  modal: boolean;
  closeBox: boolean;
  // Client size in pixels; without it, the size the contents want.
  width?: number;
  height?: number;
  // Esc, and the close box: what the desktop's window does for them.
  escape(): void;
}

// Where windows go (the main window's element, so that they go with it),
// and the Quit command, which works in every window of the game.
let host: HTMLElement | null = null;
let quitCommand: (() => void) | null = null;
export function setWindowHost(element: HTMLElement, quit: () => void): void {
  host = element;
  quitCommand = quit;
}

const open: GameWindow[] = [];
let nextId = 0;

function shown(): GameWindow[] {
  return open.filter((w) => w.element.isConnected);
}
function topModal(): GameWindow | undefined {
  return shown().filter((w) => w.modal).pop();
}
export function modalOpen(): boolean {
  return topModal() !== undefined;
}
// Every window goes: the game is quitting.
function quitAll(): void {
  for (const w of open) w.remove();
  open.length = 0;
  quitCommand?.();
}

const Focusable = "button, input, textarea, [tabindex]";

export class GameWindow {
  readonly element: HTMLDivElement; // the frame
  readonly client: HTMLDivElement;
  readonly modal: boolean;
  // Pressed by Enter where the focus is on no button of its own.
  defaultButton: HTMLButtonElement | null = null;
  // The window's own keys (arrows in a list): true when handled.
  onKey: ((e: KeyboardEvent) => boolean) | null = null;
  private readonly cover: HTMLDivElement | null;
  private readonly design: WindowDesign;
  private focusBefore: Element | null = null;

  constructor(design: WindowDesign) {
    this.design = design;
    this.modal = design.modal;
    this.element = el("div", `zb-window ${design.className}`);
    this.element.setAttribute("role", "dialog");
    if (design.modal) this.element.setAttribute("aria-modal", "true");
    const bar = el("div", "zb-titlebar", this.element);
    const title = el("span", "zb-title", bar, design.title);
    title.id = `zb-title-${++nextId}`;
    this.element.setAttribute("aria-labelledby", title.id);
    if (design.closeBox) {
      const close = el("button", "zb-closebox", bar, "\u00d7");
      close.type = "button";
      close.tabIndex = -1;
      close.setAttribute("aria-label", "Close");
      close.addEventListener("click", () => design.escape());
    }
    // A client of a designed size has its controls at designed places.
    this.client = el("div", design.width === undefined ? "zb-client" : "zb-client designed", this.element);
    if (design.width !== undefined) this.client.style.width = `${design.width}px`;
    if (design.height !== undefined) this.client.style.height = `${design.height}px`;
    this.cover = design.modal ? el("div", "zb-cover") : null;
    // A press on the cover keeps the focus where it is, in the window.
    this.cover?.addEventListener("mousedown", (e) => {
      if (e.target === this.cover) e.preventDefault();
    });
    this.dragBy(bar);
  }

  // Shows the window, its client area at `at` (page pixels) or in the
  // middle of the page, the focus on `focus` (else its first control).
  show(focus?: HTMLElement, at?: { left: number; top: number }): void {
    listen();
    this.focusBefore = document.activeElement;
    const parent = host?.isConnected ? host : document.body;
    if (this.cover) {
      this.cover.append(this.element);
      parent.append(this.cover);
    } else parent.append(this.element);
    open.push(this);
    const frame = this.element.getBoundingClientRect();
    const client = this.client.getBoundingClientRect();
    const left = at ? at.left - (client.left - frame.left) : (innerWidth - frame.width) / 2;
    const top = at ? at.top - (client.top - frame.top) : (innerHeight - frame.height) / 2;
    this.moveTo(left, top);
    (focus ?? this.focusables()[0])?.focus();
  }

  close(): void {
    if (!this.element.isConnected) return;
    this.remove();
    const at = open.indexOf(this);
    if (at >= 0) open.splice(at, 1);
    // The focus goes back where it was before the window came.
    const before = this.focusBefore;
    if (before instanceof HTMLElement && before.isConnected) before.focus();
  }

  remove(): void {
    (this.cover ?? this.element).remove();
  }

  get isOpen(): boolean {
    return this.element.isConnected;
  }

  // The focus into the window, as a window is activated. (The modal
  // windows lie in front of the one that is not, the latest in front.)
  activate(): void {
    if (!this.element.contains(document.activeElement)) this.focusables()[0]?.focus();
  }

  private moveTo(left: number, top: number): void {
    // Its title bar stays on the page.
    const width = this.element.offsetWidth;
    const x = Math.round(Math.max(0, Math.min(left, innerWidth - width)));
    const y = Math.round(Math.max(0, Math.min(top, innerHeight - 24)));
    this.element.style.left = `${x}px`;
    this.element.style.top = `${y}px`;
  }

  private dragBy(bar: HTMLElement): void {
    bar.addEventListener("mousedown", (down) => {
      if (down.button !== 0 || (down.target as Element).closest("button")) return;
      down.preventDefault();
      const startX = down.clientX - this.element.offsetLeft;
      const startY = down.clientY - this.element.offsetTop;
      const move = (e: MouseEvent) => this.moveTo(e.clientX - startX, e.clientY - startY);
      const up = () => {
        removeEventListener("mousemove", move);
        removeEventListener("mouseup", up);
      };
      addEventListener("mousemove", move);
      addEventListener("mouseup", up);
    });
  }

  // The controls that take the focus, in tab order.
  private focusables(): HTMLElement[] {
    return [...this.client.querySelectorAll<HTMLElement>(Focusable)].filter(
      (e) => e.tabIndex >= 0 && !(e as HTMLButtonElement).disabled && e.getClientRects().length > 0,
    );
  }

  key(e: KeyboardEvent): void {
    const key = e.key;
    const target = e.target instanceof HTMLElement && this.element.contains(e.target) ? e.target : null;
    if (e.ctrlKey && !e.altKey && (key === "q" || key === "Q")) {
      e.preventDefault();
      quitAll();
    } else if (key === "Escape") {
      e.preventDefault();
      this.design.escape();
    } else if (key === "Tab" && !e.ctrlKey && !e.altKey) {
      // Round the window's own controls.
      e.preventDefault();
      const list = this.focusables();
      if (!list.length) return;
      const at = target ? list.indexOf(target) : -1;
      const next = at < 0 ? (e.shiftKey ? list.length - 1 : 0) : (at + (e.shiftKey ? list.length - 1 : 1)) % list.length;
      list[next].focus();
    } else if (key === "Enter" && !e.ctrlKey && !e.altKey) {
      // A focused button presses itself; a text box keeps its Enter.
      if (target instanceof HTMLButtonElement || target instanceof HTMLTextAreaElement) return;
      e.preventDefault();
      if (this.defaultButton && !this.defaultButton.disabled) this.defaultButton.click();
    } else if (e.altKey && !e.ctrlKey && key.length === 1) {
      const b = this.client.querySelector<HTMLButtonElement>(`button[data-key="${CSS.escape(key.toLowerCase())}"]`);
      if (b && !b.disabled) {
        e.preventDefault();
        b.focus();
        b.click();
      }
    } else if (this.onKey?.(e)) {
      e.preventDefault();
    }
  }
}

// The keys go to the modal window in front, or to the window that has the
// focus: then the page's own keys do not see them.
let listening = false;
function listen(): void {
  if (listening) return;
  listening = true;
  document.addEventListener(
    "keydown",
    (e) => {
      const active = document.activeElement;
      const w = topModal() ?? shown().find((w) => active && w.element.contains(active));
      if (!w) return;
      e.stopPropagation();
      w.key(e);
    },
    true,
  );
  // A press outside a window that is not modal takes the focus from it (the
  // board's presses move no focus of their own), so the page's keys are the
  // main window's again.
  document.addEventListener(
    "mousedown",
    (e) => {
      const active = document.activeElement;
      const w = shown().find((w) => !w.modal && active && w.element.contains(active));
      if (w && !w.element.contains(e.target as Node) && active instanceof HTMLElement) active.blur();
    },
    true,
  );
}
