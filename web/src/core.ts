// SPDX-License-Identifier: GPL-3.0-or-later
// The game's core in WebAssembly (web/wasm/WebGame.cpp), as the page sees
// it: the calls that turn the page's events into the game's, and the view
// the page reads after each of them. Every rule is in the module; the page
// shows what the view says.
// @ts-ignore: made by emscripten at build time (web/wasm/CMakeLists.txt)
import createZonkball from "./zonkball-web.mjs";

// What the module asks of the page (web/src/host.ts answers).
export interface PageHost {
  now(): number; // the clock, in milliseconds (performance.now)
  playCue(name: string): void; // a wave file's bare name, "drop.wav"
  getSetting(section: string, key: string): string | null;
  saveSetting(section: string, key: string, value: string): void;
  caption(text: string): void; // the main window's caption
  today(): string; // YYYY-MM-DD, the player's own date
  seed(): number; // 32 random bits, to seed the game's random source
  beginGame(): string; // a recording begins: its name
  writeGame(text: string): void; // more of it
  endGame(score: number, level: number, ticks: number): void; // it has ended
}

export const enum WaitKind {
  None = 0,
  Pause = 1, // an explosion's pause: the page calls frame() again when told
  Question = 2, // the Yes/No question (text: Text.Question); answer()
  Name = 3, // the high-score entry; enterHighScore(), then name()
}

export interface Box {
  visible: boolean;
  left: number;
  top: number;
  width: number;
  height: number;
}

// The view's words in order, as web/wasm/WebGame.cpp numbers them.
const fields = [
  "textSerial", "waitKind", "waitSerial",
  "playVisible", "playLeft", "playTop", "playWidth", "playHeight",
  "dropVisible", "dropLeft", "dropTop", "dropWidth", "dropHeight",
  "labelVisible", "labelLeft", "labelTop", "labelWidth", "labelHeight",
  "pausedVisible", "pausedLeft", "pausedTop", "pausedWidth", "pausedHeight",
  "puckVisible", "puckLeft", "puckTop", "puckWidth", "puckHeight", "puckShape", "puckFillStyle", "puckFill", "puckBorder",
  "paused", "canPause", "fullScreen", "gameOver", "watching", "soundOn", "recordGames", "timerRuns",
  "scoreWidth", "boardLeft", "boardTop", "boardWidth", "boardHeight",
  "surfaceWidth", "surfaceHeight", "ticks",
] as const;
type Field = (typeof fields)[number];
export type Words = Record<Field, number>;

// The texts of the view.
export const enum Text {
  Label = 0, // Label7's caption
  Score = 1,
  Level = 2,
  Lives = 3,
  Caption = 4, // the main window's caption
  Question = 5,
  Paused = 6, // the paused label's caption
}

export interface View extends Words {
  play: Box;
  drop: Box;
  label: Box;
  pausedLabel: Box;
  puck: Box & { shape: number; fillStyle: number; fill: string; border: string };
}

export interface BestScore {
  name: string;
  score: number;
  scoreText: string; // as the table shows it
  level: number;
  date: string;
  game: string; // its recording's name, or empty
}

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

// The help window's topics, in HelpTopic's order.
export const helpTopics = [
  "Paddle", "Club", "Diamond", "Queen", "Knight", "Seeker", "Mine",
  "Energypod", "Pointspod", "Catfish", "Sidestopper", "Puck", "EnergizedPuck",
] as const;

interface Module {
  HEAPU8: Uint8Array;
  HEAP32: Int32Array;
  HEAPF32: Float32Array;
  UTF8ToString(ptr: number): string;
  lengthBytesUTF8(text: string): number;
  stringToUTF8(text: string, ptr: number, size: number): void;
  [name: string]: any;
}

const colour = (rgb: number) => "#" + rgb.toString(16).padStart(6, "0");

export class Core {
  private constructor(private readonly m: Module) {
    const size = this.call("zb_view_size");
    if (size !== fields.length) throw new Error(`the module's view has ${size} words, the page knows ${fields.length}`);
  }

  // Loads the module from the page's folder.
  static async load(host: PageHost, wasmUrl = new URL("zonkball-web.wasm", document.baseURI).href): Promise<Core> {
    const m: Module = await createZonkball({ host, locateFile: () => wasmUrl });
    return new Core(m);
  }

  private call(name: string, ...args: number[]): number {
    return this.m["_" + name](...args);
  }
  private text(ptr: number): string {
    return ptr ? this.m.UTF8ToString(ptr) : "";
  }
  // Runs `use` with `text` as a C string of the module's.
  private withString<T>(text: string, use: (ptr: number, size: number) => T): T {
    const size = this.m.lengthBytesUTF8(text);
    const ptr = this.call("malloc", size + 1);
    try {
      this.m.stringToUTF8(text, ptr, size + 1);
      return use(ptr, size);
    } finally {
      this.call("free", ptr);
    }
  }

  // The art file's bytes; false when they are no art file.
  start(art: Uint8Array): boolean {
    const ptr = this.call("malloc", art.length);
    this.m.HEAPU8.set(art, ptr);
    const ok = this.call("zb_start", ptr, art.length) === 0;
    this.call("free", ptr);
    return ok;
  }
  // The page's client area (the main window's outer frame), and its state:
  // 0 normal, 2 full screen (laid out as maximised).
  layout(width: number, height: number, state: 0 | 2): void {
    this.call("zb_layout", width, height, state);
  }
  // A frame of the display: the ticks due, the waits served. Returns in how
  // many ms to call again before the next frame (a pause ends), or -1.
  frame(): number {
    return this.call("zb_frame");
  }
  move(x: number, y: number): void { this.call("zb_move", x, y); }
  down(x: number, y: number): void { this.call("zb_down", x, y); }
  play(): void { this.call("zb_play"); }
  drop(): void { this.call("zb_drop"); }
  pressShownButton(): void { this.call("zb_press_shown_button"); }
  newGame(): void { this.call("zb_new_game"); }
  // A window that holds the game (help, Best Scores, Keys, Watch...) opened or closed.
  hold(open: boolean): void { this.call("zb_help", open ? 1 : 0); }
  setPaused(on: boolean): void { this.call("zb_set_paused", on ? 1 : 0); }
  setSound(on: boolean): void { this.call("zb_set_sound", on ? 1 : 0); }
  setFullScreen(on: boolean): void { this.call("zb_set_full_screen", on ? 1 : 0); }
  setRecording(on: boolean): void { this.call("zb_set_recording", on ? 1 : 0); }
  flush(): void { this.call("zb_flush"); }
  close(): void { this.call("zb_close"); }
  answer(yes: boolean): void { this.call("zb_answer", yes ? 1 : 0); }
  // The high-score entry shows: the score text it shows.
  enterHighScore(): string { return this.text(this.call("zb_enter_high_score")); }
  name(name: string): void { this.withString(name, (ptr) => this.call("zb_name", ptr)); }

  // A recording to watch; null, or what is wrong with it.
  watch(name: string, text: string): string | null {
    const failed = this.withString(name, (namePtr) =>
      this.withString(text, (textPtr, size) => this.call("zb_watch", namePtr, textPtr, size)),
    );
    return failed ? this.text(this.call("zb_error")) : null;
  }
  watchCutShort(): boolean { return this.call("zb_watch_cut_short") !== 0; }
  stopWatching(): void { this.call("zb_stop_watching"); }
  // Plays ticks of the watched recording at once (the tests).
  watchTicks(count: number): void { this.call("zb_watch_ticks", count); }
  watchProblem(): string { return this.text(this.call("zb_watch_problem")); }
  // Where the board stood as the last watching ended (the state line).
  watchEnd(): string { return this.text(this.call("zb_watch_end")); }

  bestScores(): BestScore[] { return JSON.parse(this.text(this.call("zb_best_scores"))); }
  // Empties the best ten; the best of the caption and its holder stay.
  clearBestScores(): void { this.call("zb_clear_best_scores"); }
  // The board's state as the replay tool prints it after a tick, its cues left out.
  stateLine(): string { return this.text(this.call("zb_state_line")); }
  // A number as the game's windows show it.
  numberText(value: number): string { return this.text(this.call("zb_number_text", value)); }
  worthWatching(score: number, ticks: number): boolean { return this.call("zb_worth_watching", score, ticks) !== 0; }

  helpWelcome(): string { return this.text(this.call("zb_help_welcome")); }
  helpTips(): string { return this.text(this.call("zb_help_tips")); }
  helpTopic(topic: number): string { return this.text(this.call("zb_help_topic", topic)); }
  helpAccepts(topic: number, x: number, y: number): boolean { return this.call("zb_help_accepts", topic, x, y) !== 0; }
  // The box of the help window's puck (or its energized puck), px.
  helpPuck(energized: boolean): { left: number; top: number; width: number; height: number } {
    const at = this.call("zb_help_puck", energized ? 1 : 0) >> 2;
    const f = this.m.HEAPF32;
    return { left: f[at], top: f[at + 1], width: f[at + 2], height: f[at + 3] };
  }
  // A press on the help window itself: the text it shows, or null.
  helpWindowPress(x: number, y: number): string | null {
    const ptr = this.call("zb_help_window_press", x, y);
    return ptr ? this.text(ptr) : null;
  }

  private readonly words = {} as Words;
  // The view, brought up to date.
  view(): View {
    const at = this.call("zb_view") >> 2;
    const heap = this.m.HEAP32;
    const w = this.words;
    fields.forEach((name, i) => (w[name] = heap[at + i]));
    const box = (p: "play" | "drop" | "label" | "paused" | "puck"): Box => ({
      visible: w[`${p}Visible`] !== 0,
      left: w[`${p}Left`],
      top: w[`${p}Top`],
      width: w[`${p}Width`],
      height: w[`${p}Height`],
    });
    return {
      ...w,
      play: box("play"),
      drop: box("drop"),
      label: box("label"),
      pausedLabel: box("paused"),
      puck: { ...box("puck"), shape: w.puckShape, fillStyle: w.puckFillStyle, fill: colour(w.puckFill), border: colour(w.puckBorder) },
    };
  }
  textOf(which: Text): string { return this.text(this.call("zb_text", which)); }

  // The back buffer's pixels (red, green, blue, alpha), surfaceWidth by
  // surfaceHeight: a view of the module's memory, valid until the next call.
  pixels(width: number, height: number): Uint8ClampedArray {
    return new Uint8ClampedArray(this.m.HEAPU8.buffer, this.call("zb_pixels"), width * height * 4);
  }
  // The rectangles painted since the last call.
  takeDirty(): Rect[] {
    const at = this.call("zb_take_dirty") >> 2;
    const heap = this.m.HEAP32;
    const rects: Rect[] = [];
    for (let i = 0; i < heap[at]; i++) {
      const r = at + 1 + 4 * i;
      rects.push({ x: heap[r], y: heap[r + 1], width: heap[r + 2], height: heap[r + 3] });
    }
    return rects;
  }
}
