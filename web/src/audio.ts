// SPDX-License-Identifier: GPL-3.0-or-later
// The game's cues through Web Audio: every wave file decoded once, at the
// start; a cue starts at once and cuts the one still playing, as on the
// desktop. Browsers start a page's audio only after the player's first
// click or key: until then the context waits, and a cue is silence.
export class Cues {
  private readonly context: AudioContext | null;
  private readonly buffers = new Map<string, AudioBuffer>();
  private playing: AudioBufferSourceNode | null = null;

  constructor() {
    let context: AudioContext | null = null;
    try {
      context = new AudioContext({ latencyHint: "interactive" });
    } catch {
      context = null; // no audio here: the game is silent
    }
    this.context = context;
    if (!context) return;
    const unlock = () => {
      void context.resume();
      if (context.state === "running") {
        removeEventListener("pointerdown", unlock, true);
        removeEventListener("keydown", unlock, true);
      }
    };
    addEventListener("pointerdown", unlock, true);
    addEventListener("keydown", unlock, true);
  }

  // Decodes the listed files of `folder` (a file that cannot be had is silence).
  async load(folder: string, names: string[]): Promise<void> {
    const context = this.context;
    if (!context) return;
    await Promise.all(
      names.map(async (name) => {
        try {
          const response = await fetch(`${folder}/${name}`);
          if (!response.ok) return;
          this.buffers.set(name.toLowerCase(), await context.decodeAudioData(await response.arrayBuffer()));
        } catch {
          // not decodable: this cue is silence
        }
      }),
    );
  }

  // The named cue ("drop.wav"); an unknown name is silence.
  play(name: string): void {
    const context = this.context;
    const buffer = this.buffers.get(name.toLowerCase());
    this.silence();
    if (!context || !buffer || context.state !== "running") return;
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.onended = () => {
      if (this.playing === source) this.playing = null;
    };
    source.start();
    this.playing = source;
  }

  // The cue playing stops (sound turned off).
  silence(): void {
    if (!this.playing) return;
    try {
      this.playing.stop();
    } catch {
      // already ended
    }
    this.playing.disconnect();
    this.playing = null;
  }

  // Whether the player has unlocked audio yet (the tests look).
  get state(): string {
    return this.context ? this.context.state : "none";
  }
}
