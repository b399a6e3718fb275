// SPDX-License-Identifier: GPL-3.0-or-later
// A shape control drawn as the desktop's painter draws it: a circle or a
// rectangle, its border's line half a pixel inside its box, filled solid,
// with Qt's diagonal cross brush, or not at all.
export interface Shape {
  left: number;
  top: number;
  width: number;
  height: number;
  circle: boolean;
  border: string;
  fill: string | null; // null: transparent
  hatched: boolean; // the fill as a diagonal cross
}

// Qt's diagonal cross brush: an X in every 8 x 8 tile, in the fill colour.
function diagonalCross(context: CanvasRenderingContext2D, colour: string): CanvasPattern | null {
  const tile = document.createElement("canvas");
  tile.width = tile.height = 8;
  const t = tile.getContext("2d")!;
  t.fillStyle = colour;
  for (let i = 0; i < 8; i++) {
    t.fillRect(i, i, 1, 1);
    t.fillRect(7 - i, i, 1, 1);
  }
  return context.createPattern(tile, "repeat");
}

export function drawShape(c: CanvasRenderingContext2D, s: Shape): void {
  const x = s.left + 0.5, y = s.top + 0.5, w = Math.max(s.width - 1, 0), h = Math.max(s.height - 1, 0);
  c.beginPath();
  if (s.circle) c.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
  else c.rect(x, y, w, h);
  const fill = s.fill === null ? null : s.hatched ? diagonalCross(c, s.fill) : s.fill;
  if (fill) {
    c.fillStyle = fill;
    c.fill();
  }
  c.strokeStyle = s.border;
  c.lineWidth = 1;
  c.stroke();
}
