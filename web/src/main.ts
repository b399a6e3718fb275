// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the main window (its menu bar, the score panel and the board in
// a black client area), its keys, the display's frames that drive the
// board's timer, and the windows the rules wait for. What the desktop's
// main window does (shell/frmMDI.cpp) the page does here, over the same core.
import { BoardWindow } from "./board.js";
import { Cues } from "./audio.js";
import { Core, Text, WaitKind, type BestScore, type PageHost, type View } from "./core.js";
import { Games, startOf, type KeptGame } from "./games.js";
import { getSetting, saveSetting } from "./settings.js";
import * as windows from "./windows/index.js";

// The most a recording opened in the page may hold: an hour of play, and
// a file of nothing but blank lines this long holds the page some 3 s as
// it opens (the page reads it whole, where the desktop reads it in a thread).
const LargestRecording = 64 << 20;

function localDate(d: Date): string {
  const two = (n: number) => String(n).padStart(2, "0");
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}
function localMinute(d: Date): string {
  const two = (n: number) => String(n).padStart(2, "0");
  return `${localDate(d)} ${two(d.getHours())}:${two(d.getMinutes())}`;
}

async function fetchBytes(url: string): Promise<Uint8Array> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

async function main(): Promise<void> {
  const cues = new Cues();
  const games = await Games.open();
  let core!: Core;
  let caption = "Zonkball";
  let watchCaption: string | null = null;
  const showCaption = () => (document.title = watchCaption ?? caption);

  const host: PageHost = {
    now: () => performance.now(),
    playCue: (name) => cues.play(name),
    getSetting,
    saveSetting,
    caption: (text) => {
      caption = text;
      showCaption();
    },
    today: () => localDate(new Date()),
    seed: () => crypto.getRandomValues(new Uint32Array(1))[0],
    beginGame: () => games.begin(() => bestGames),
    writeGame: (text) => games.write(text),
    endGame: (score, level, ticks) => games.end({ score, level, ticks }),
  };
  // The games of the best ten, which the store keeps however old (read
  // after every game, outside the module's own calls).
  let bestGames: string[] = [];
  const readBestGames = () => (bestGames = core.bestScores().map((e) => e.game).filter((g) => g));

  const [loaded, art, soundList] = await Promise.all([
    Core.load(host),
    fetchBytes("art/art.bin"),
    fetch("sounds/sounds.json").then((r) => r.json() as Promise<string[]>),
  ]);
  core = loaded;
  void cues.load("sounds", soundList);
  if (!core.start(art)) throw new Error("art/art.bin is no art file");
  readBestGames();

  // ---- The main window ----------------------------------------------------------
  const app = document.getElementById("app")!;
  app.replaceChildren();
  const commands: windows.Commands = {
    newGame: () => core.newGame(),
    quit,
    // Each toggle reads the game as it stands now, not as the last frame
    // showed it: two presses within a frame are two toggles.
    togglePause: () => core.setPaused(!core.view().paused),
    toggleSound: () => {
      const on = !core.view().soundOn;
      core.setSound(on);
      if (!on) cues.silence();
    },
    toggleFullScreen: () => setFullScreen(!document.fullscreenElement),
    bestScores: () => void showBestScores(),
    toggleRecordGames: () => core.setRecording(!core.view().recordGames),
    watchLastGame: () => void watchLastGame(),
    watch: () => void watchFromList(),
    openRecording: () => fileInput.click(),
    helpWindow: () => holding((closed) => windows.showHelp(core, (cue) => cues.play(cue), closed)),
    keys: () => holding((closed) => windows.showKeys(closed)),
    about: () => windows.showAbout((cue) => cues.play(cue)),
  };
  const menu = windows.createMenuBar(app, commands);
  const area = document.createElement("div");
  area.className = "client-area";
  app.append(area);
  const panel = windows.createScorePanel(area);
  const board = new BoardWindow(area, core, () => core.stopWatching());

  const fileInput = document.createElement("input");
  fileInput.type = "file";
  fileInput.accept = ".jsonl,application/jsonl,text/plain";
  fileInput.hidden = true;
  app.append(fileInput);
  fileInput.addEventListener("change", () => {
    const file = fileInput.files?.[0];
    fileInput.value = "";
    if (file) void watchFile(file);
  });
  addEventListener("dragover", (e) => e.preventDefault());
  addEventListener("drop", (e) => {
    e.preventDefault();
    const file = e.dataTransfer?.files[0];
    if (file && !windows.modalOpen()) void watchFile(file);
  });

  // The page's client area is the main window's outer frame: laid out as
  // its resizes are, full screen as maximised.
  const layout = () => {
    core.layout(innerWidth, innerHeight, document.fullscreenElement ? 2 : 0);
    show();
  };
  addEventListener("resize", layout);

  // ---- Full screen, pause, focus --------------------------------------------------
  let leavingOnPurpose = false;
  function setFullScreen(on: boolean): void {
    if (on) void document.documentElement.requestFullscreen?.().catch(() => undefined);
    else if (document.fullscreenElement) {
      leavingOnPurpose = true;
      void document.exitFullscreen();
    }
  }
  document.addEventListener("fullscreenchange", () => {
    const on = !!document.fullscreenElement;
    core.setFullScreen(on);
    // Esc leaves full screen (the browser takes it) and pauses, as on the desktop.
    if (!on && !leavingOnPurpose) core.setPaused(true);
    leavingOnPurpose = false;
    layout();
  });
  // Away to another tab or program, the game waits until the player takes it up again.
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) core.setPaused(true);
  });
  addEventListener("blur", () => core.setPaused(true));

  function quit(): void {
    // A page cannot close itself: the game ends as the desktop's closes,
    // what it keeps saved, and says so.
    core.close();
    stopped = true;
    app.replaceChildren();
    const note = document.createElement("p");
    note.className = "closed";
    note.textContent = "Zonkball has closed. Reload the page to play again.";
    app.append(note);
    document.title = "Zonkball";
  }

  // ---- Keys ----------------------------------------------------------------------
  addEventListener("keydown", (e) => {
    if (stopped || windows.modalOpen() || e.altKey || e.metaKey) return;
    const ctrl = e.ctrlKey;
    const key = e.key;
    let handled = true;
    if (ctrl && (key === "n" || key === "N")) commands.newGame();
    else if (ctrl && (key === "q" || key === "Q")) commands.quit();
    else if (ctrl) handled = false;
    else if (key === " " || key === "Enter") core.pressShownButton();
    else if (key === "p" || key === "P" || key === "Pause") {
      if (core.view().canPause) commands.togglePause();
    } else if (key === "Escape") escape();
    else if (key === "m" || key === "M") commands.toggleSound();
    else if (key === "F11") commands.toggleFullScreen();
    else if (key === "F1") commands.helpWindow();
    else handled = false;
    if (handled) e.preventDefault();
  });
  function escape(): void {
    if (core.view().watching) core.stopWatching();
    else if (document.fullscreenElement) {
      setFullScreen(false);
      core.setPaused(true);
    } else commands.togglePause();
  }

  // ---- Windows that hold the game ----------------------------------------------------
  function holding(open: (closed: () => void) => void): void {
    core.hold(true);
    open(() => core.hold(false));
  }

  async function showBestScores(): Promise<void> {
    const kept = await games.list();
    core.hold(true);
    const entries = core.bestScores();
    // A game in progress is not left for a recording; a row watches the game
    // of its score, if it is still kept.
    const over = core.view().gameOver !== 0;
    const recordingOf = (e: BestScore) => (over && e.game ? kept.find((k) => k.name === e.game && (!k.summary || k.summary.score === e.score)) : undefined);
    windows.showBestScores(entries, (e) => !!recordingOf(e), (chosen) => {
      core.hold(false);
      const game = chosen && recordingOf(chosen);
      if (game) void watchKept(game.name);
    }, () => {
      // Their games are then kept as any other, the newest 50.
      core.clearBestScores();
      readBestGames();
    });
  }

  async function watchLastGame(): Promise<void> {
    const kept = await games.list();
    const game = kept.find((k) => !k.summary || core.worthWatching(k.summary.score, k.summary.ticks)) ?? kept[0];
    if (!game) windows.showMessage("No game has been recorded yet.");
    else await watchKept(game.name);
  }

  async function watchFromList(): Promise<void> {
    const kept = await games.list();
    core.hold(true);
    const rows = kept.map((k: KeptGame) => ({
      name: k.name,
      started: startOf(k.name) ?? new Date(0),
      ...k.summary,
      scoreText: k.summary && core.numberText(k.summary.score),
    }));
    windows.showWatchList(rows, (chosen) => {
      core.hold(false);
      if (chosen) void watchKept(chosen);
    }, (name) => void download(name));
  }

  async function download(name: string): Promise<void> {
    const text = await games.get(name);
    if (text === null) return;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/jsonl" }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10_000);
  }

  async function watchKept(name: string): Promise<void> {
    const text = await games.get(name);
    if (text === null) windows.showMessage("No game has been recorded yet.");
    else watch(name, text, startOf(name) ?? new Date());
  }

  async function watchFile(file: File): Promise<void> {
    if (file.size > LargestRecording) {
      windows.showMessage(`${file.name}: the file is larger than ${LargestRecording >> 20} MiB, too large for a recording`);
      return;
    }
    let text: string;
    try {
      text = await file.text();
    } catch (error) {
      windows.showMessage(`${file.name}: ${error}`);
      return;
    }
    watch(file.name, text, startOf(file.name) ?? new Date(file.lastModified));
  }

  function watch(name: string, text: string, started: Date): void {
    const error = core.watch(name, text);
    if (error !== null) {
      windows.showMessage(error);
      return;
    }
    // Until the watching ends, the caption says whose game this is.
    watchCaption = `Watching the game of ${localMinute(started)}${core.watchCutShort() ? " (its recording is cut short)" : ""}`;
    showCaption();
    show();
  }

  // ---- The display's frames ----------------------------------------------------------
  let view: View = core.view();
  let stopped = false;
  let servedWait = -1;
  let shownTexts = -1;
  let lastName = "";
  let wasWatching = false;
  let gameWasOver = view.gameOver !== 0;

  // The models onto the screen, and the windows of the rules' waits.
  function show(): void {
    view = core.view();
    board.placeFrame(view);
    board.show(view);
    panel.place(view.scoreWidth);
    if (view.textSerial !== shownTexts) {
      shownTexts = view.textSerial;
      panel.update(core.textOf(Text.Score), core.textOf(Text.Level), core.textOf(Text.Lives));
    }
    menu.update({
      canPause: view.canPause !== 0,
      paused: view.paused !== 0,
      soundOn: view.soundOn !== 0,
      fullScreen: view.fullScreen !== 0,
      recordGames: view.recordGames !== 0,
      canWatch: view.gameOver !== 0,
    });
    if (wasWatching && !view.watching) {
      watchCaption = null;
      showCaption();
      const problem = core.watchProblem();
      if (problem) {
        console.error(`zonkball: ${problem}`);
        windows.showMessage(problem);
      }
    }
    wasWatching = view.watching !== 0;
    if (view.gameOver && !gameWasOver) readBestGames();
    gameWasOver = view.gameOver !== 0;
    if (view.waitKind !== WaitKind.None && view.waitKind !== WaitKind.Pause && view.waitSerial !== servedWait) {
      servedWait = view.waitSerial;
      if (view.waitKind === WaitKind.Question) {
        windows.showQuestion(core.textOf(Text.Question), (yes) => core.answer(yes));
      } else {
        windows.showCongrats(core.enterHighScore(), lastName, (name) => {
          lastName = name;
          core.name(name);
        });
      }
    }
  }

  let wake = 0;
  function run(): void {
    if (stopped) return;
    const again = core.frame();
    clearTimeout(wake);
    // An explosion's pause ends between frames, on time.
    if (again >= 0) wake = setTimeout(run, again);
  }
  let firstFrame = true;
  function frame(): void {
    if (stopped) return;
    run();
    show();
    if (firstFrame) performance.mark("zonkball-first-frame"); // the benchmarks read it
    firstFrame = false;
    requestAnimationFrame(frame);
  }

  setInterval(() => {
    if (!stopped) core.flush();
  }, 1000);
  addEventListener("pagehide", () => {
    if (!stopped) core.close();
    stopped = true;
  });
  // Back from the browser's cache of pages, the game starts afresh.
  addEventListener("pageshow", (e) => {
    if (e.persisted) location.reload();
  });

  layout();
  requestAnimationFrame(frame);

  // What the page's tests look at and drive (tests/web/).
  Object.assign(window, {
    zonkball: {
      core,
      games,
      cues,
      show,
      layoutTo: (width: number, height: number) => {
        core.layout(width, height, 0);
        show();
      },
      watch,
      frames: () => view.ticks,
    },
  });
  document.body.dataset.ready = "1";
}

main().catch((error) => {
  console.error(error);
  const app = document.getElementById("app");
  if (app) app.textContent = `Zonkball cannot start: ${error instanceof Error ? error.message : error}`;
});

// Offline and installable: the page's files are kept by its service worker.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  void navigator.serviceWorker.register("sw.js").catch(() => undefined);
}
