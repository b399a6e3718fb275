// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' controls at their designed places. Places and sizes were
// designed in twips (15 to the pixel), labels in a font, a colour and an
// alignment; every font of the designs is shown in Liberation Sans, as the
// desktop shows it.

// A measure in twips as the window's pixels show it.
export const px = (twips: number): number => Math.round(twips / 15);
// Points at the desktop's 96 dots an inch.
export const pt = (points: number): number => (points * 96) / 72;

export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className: string,
  parent?: HTMLElement,
  text?: string,
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  parent?.append(e);
  return e;
}

// Left, top, width, height in twips.
export type TwipsRect = readonly [number, number, number, number];

export function placeTwips(e: HTMLElement, [left, top, width, height]: TwipsRect): void {
  placePixels(e, px(left), px(top), px(width), px(height));
}

export function placePixels(e: HTMLElement, left: number, top: number, width: number, height: number): void {
  const s = e.style;
  s.left = `${left}px`;
  s.top = `${top}px`;
  s.width = `${width}px`;
  s.height = `${height}px`;
}

export interface Font {
  points: number;
  bold?: boolean;
}
// The default dialog font: MS Sans Serif, 8 pt.
export const DialogFont: Font = { points: 8 };

export function setFont(e: HTMLElement, font: Font): void {
  e.style.fontSize = `${pt(font.points)}px`;
  e.style.fontWeight = font.bold ? "bold" : "normal";
}

// A label at its designed place, its text at the top, across as `align`
// says; text wider than the label is cut off at its right edge unless it wraps.
export function designedLabel(
  parent: HTMLElement,
  text: string,
  rect: TwipsRect,
  font: Font,
  align: "left" | "center",
  colour?: string,
  wrap = false,
): HTMLDivElement {
  const label = el("div", wrap ? "zb-label wrap" : "zb-label", parent, text);
  placeTwips(label, rect);
  setFont(label, font);
  label.style.textAlign = align;
  if (colour) label.style.color = colour;
  return label;
}

// "&Watch": the text with its access key underlined, and the key.
export function mnemonic(text: string): { nodes: Node[]; key: string | null } {
  const at = text.indexOf("&");
  if (at < 0 || at + 1 >= text.length) return { nodes: [document.createTextNode(text)], key: null };
  const u = document.createElement("u");
  u.textContent = text[at + 1];
  return {
    nodes: [document.createTextNode(text.slice(0, at)), u, document.createTextNode(text.slice(at + 2))],
    key: text[at + 1].toLowerCase(),
  };
}

// A dialog's push button, in the dialog font; its access key, if any, in data-key.
export function button(parent: HTMLElement, text: string, className = ""): HTMLButtonElement {
  const b = el("button", className ? `zb-button ${className}` : "zb-button", parent);
  b.type = "button";
  const { nodes, key } = mnemonic(text);
  b.append(...nodes);
  if (key) b.dataset.key = key;
  return b;
}
