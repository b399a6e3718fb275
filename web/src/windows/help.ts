// SPDX-License-Identifier: GPL-3.0-or-later
// The help window, modal: the game's things as pictures, each explained in
// the green text box when clicked, the two pucks drawn as shapes (a press
// on one shows its text), and Tips. The game stands still while it is open
// (the caller holds it). The texts and which press asks for which are the
// core's.
import { helpTopics, type Core } from "../core.js";
import { button, DialogFont, designedLabel, el, placeTwips, px, setFont, type TwipsRect } from "./dom.js";
import { GameWindow } from "./frame.js";
import { drawShape, type Shape } from "../shapes.js";

// The pictures, back to front: the control's name and place (twips), and
// the picture it shows. Each shows at its natural size from the control's
// top-left corner, cut to the control: the paddle only its bar, the
// Catfish only its top 12 rows, as they lie inside the window.
const Pictures: readonly [string, string, ...TwipsRect][] = [
  ["imgPaddle", "imgPaddle0", 360, 3000, 480, 60],
  ["imgSeeker", "imgSeeker", 1680, 3480, 480, 480],
  ["imgMine", "imgMine0", 1440, 1920, 480, 480],
  ["imgEnergypod", "imgEnergypod0", 2640, 1800, 720, 720],
  ["imgCatfish", "imgCatfish", 960, 6120, 1125, 1125],
  ["imgSidestopper", "imgSidestopper", 480, 3960, 150, 1125],
  ["imgPointspod", "imgPointspod", 4080, 2280, 600, 600],
  ["imgClub", "imgClub", 2880, 4320, 480, 480],
  ["imgQueen", "imgQueen", 3480, 4680, 480, 480],
  ["imgKnight", "imgKnight", 3960, 4320, 360, 330],
  ["imgDiamond", "imgDiamond", 3360, 3840, 360, 330],
];

// The points labels, back to front, in orange.
const Points: readonly [string, ...TwipsRect][] = [
  ["2500", 1920, 3480, 615, 255],
  ["1000", 3240, 4320, 615, 255],
  ["200", 1200, 5760, 615, 255],
  ["50", 720, 4440, 375, 255],
  ["1500", 4200, 3000, 615, 255],
  ["500", 2760, 2520, 615, 255],
];
const Orange = "#ff8000";

// The shapes over the pictures (pixels): the energized puck (a hatched
// square) and the puck (a circle), where the game's help puts them, and the
// rectangle over the Catfish.
function shapes(core: Core): Shape[] {
  return [
    { ...core.helpPuck(true), circle: false, border: "#80ffff", fill: "#00c0c0", hatched: true },
    { ...core.helpPuck(false), circle: true, border: "#80ffff", fill: "#00c0c0", hatched: false },
    { left: px(960), top: px(6120), width: px(1095), height: px(1095), circle: false, border: "#8080ff", fill: "#000080", hatched: false },
  ];
}

const Width = 354;
const Height = 420;

function drawShapes(canvas: HTMLCanvasElement, core: Core): void {
  const c = canvas.getContext("2d")!;
  for (const s of shapes(core)) drawShape(c, s);
}

export function showHelp(core: Core, playCue: (cue: string) => void, closed: () => void): void {
  const win = new GameWindow({ title: "Help", className: "help", modal: true, closeBox: false, width: Width, height: Height, escape: close });
  const client = win.client;

  interface Picture {
    topic: number;
    left: number;
    top: number;
    width: number;
    height: number;
  }
  const pictures: Picture[] = [];
  for (const [name, art, ...rect] of Pictures) {
    const box = el("div", "help-picture", client);
    box.dataset.name = name;
    placeTwips(box, rect);
    const img = el("img", "", box);
    img.src = `art/${art}.png`;
    img.alt = "";
    img.draggable = false;
    const topic = helpTopics.indexOf(name.slice(3) as (typeof helpTopics)[number]);
    pictures.push({ topic, left: px(rect[0]), top: px(rect[1]), width: px(rect[2]), height: px(rect[3]) });
  }
  const shapeCanvas = el("canvas", "help-shapes", client);
  shapeCanvas.width = Width;
  shapeCanvas.height = Height;
  drawShapes(shapeCanvas, core);

  for (const [text, ...rect] of Points) designedLabel(client, text, rect, { points: 12 }, "center", Orange).classList.add("points");
  designedLabel(client, "Click on an object.", [120, 1320, 2055, 375], { points: 12 }, "center", "#ffff00").classList.add("help-label");

  // In tab order: Tips, Close, the text box.
  const tips = button(client, "Tips", "tips");
  placeTwips(tips, [4080, 5280, 1095, 375]);
  const closeButton = button(client, "Close", "close");
  placeTwips(closeButton, [4080, 5760, 1095, 375]);
  const text = el("textarea", "help-text", client);
  placeTwips(text, [120, 120, 5055, 1095]);
  setFont(text, DialogFont);
  text.readOnly = true;
  text.spellcheck = false;
  const setText = (t: string) => (text.value = t.replace(/\r\n/g, "\n"));
  setText(core.helpWelcome());

  tips.addEventListener("click", () => setText(core.helpTips()));
  closeButton.addEventListener("click", close);

  // Presses on the window: the frontmost picture under the pointer takes
  // it, else the window itself (the pucks). The labels and the shapes take
  // no presses; the buttons and the text box take their own.
  const paddle = helpTopics.indexOf("Paddle");
  const contains = (p: Picture, x: number, y: number) => {
    const X = Math.round(x), Y = Math.round(y);
    return X >= p.left && X < p.left + p.width && Y >= p.top && Y < p.top + p.height;
  };
  const at = (e: MouseEvent) => {
    const r = client.getBoundingClientRect();
    return [e.clientX - r.left, e.clientY - r.top] as const;
  };
  let pressed: Picture | null = null;
  client.addEventListener("contextmenu", (e) => e.preventDefault());
  client.addEventListener("mousedown", (e) => {
    if ((e.target as Element).closest("button, textarea")) return;
    e.preventDefault();
    const [x, y] = at(e);
    pressed = [...pictures].reverse().find((p) => contains(p, x, y)) ?? null;
    if (pressed) {
      // The paddle answers a click, the others any button going down.
      if (pressed.topic !== paddle && core.helpAccepts(pressed.topic, x - pressed.left, y - pressed.top))
        setText(core.helpTopic(pressed.topic));
      return;
    }
    const said = core.helpWindowPress(x, y);
    if (said !== null) setText(said);
  });
  const released = (e: MouseEvent) => {
    const p = pressed;
    pressed = null;
    if (p && p.topic === paddle && e.button === 0 && contains(p, ...at(e))) setText(core.helpTopic(paddle));
  };
  addEventListener("mouseup", released);

  function close(): void {
    if (!win.isOpen) return;
    removeEventListener("mouseup", released);
    win.close();
    closed();
  }

  win.show(tips);
  playCue("arsedeath.wav");
}
