// SPDX-License-Identifier: GPL-3.0-or-later
// The page's recorded games, in IndexedDB: each game's JSON lines as the
// desktop writes them in its games folder, under the name the desktop
// gives its file (the start in universal time), with what the game came to
// once it has ended. The newest 50 are kept, and every game of the best
// ten however old.
export interface GameSummary {
  score: number;
  level: number;
  ticks: number;
}
// A kept game as the list shows it; its text is read with get().
export interface KeptGame {
  name: string;
  summary?: GameSummary;
}

const KeptGames = 50;
// The games (name and summary), and their text in the pieces it was written in.
const Store = "games";
const Pieces = "pieces";

function stamp(now: Date): string {
  // yyyy-MM-ddTHH-mm-ss-zzzZ, as the desktop names its files.
  const two = (n: number, width = 2) => String(n).padStart(width, "0");
  return (
    `${now.getUTCFullYear()}-${two(now.getUTCMonth() + 1)}-${two(now.getUTCDate())}T` +
    `${two(now.getUTCHours())}-${two(now.getUTCMinutes())}-${two(now.getUTCSeconds())}-${two(now.getUTCMilliseconds(), 3)}Z`
  );
}

// The start of a game named so, or null.
export function startOf(name: string): Date | null {
  const m = /^(\d{4})-(\d\d)-(\d\d)T(\d\d)-(\d\d)-(\d\d)-(\d{3})Z/.exec(name);
  return m ? new Date(Date.UTC(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +m[6], +m[7])) : null;
}

function request<T>(r: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

export class Games {
  private current: { game: KeptGame; pieces: number; text: string } | null = null;
  private saving: Promise<void> = Promise.resolve();
  private failed = false;

  private constructor(private readonly db: IDBDatabase | null, private names: Set<string>) {}

  // The store of this page's origin; without IndexedDB, games are kept for this visit only.
  static async open(): Promise<Games> {
    try {
      const opening = indexedDB.open("Zonkball", 1);
      opening.onupgradeneeded = () => {
        opening.result.createObjectStore(Store, { keyPath: "name" });
        opening.result.createObjectStore(Pieces, { keyPath: ["name", "index"] });
      };
      const db = await request(opening);
      const names = (await request(db.transaction(Store).objectStore(Store).getAllKeys())) as string[];
      return new Games(db, new Set(names));
    } catch {
      return new Games(null, new Set());
    }
  }

  // A recorded game begins: its name.
  begin(keptForBest: () => string[]): string {
    const base = stamp(new Date());
    let name = `${base}.jsonl`;
    for (let n = 2; this.names.has(name); n++) name = `${base}_${n}.jsonl`;
    this.names.add(name);
    this.current = { game: { name }, pieces: 0, text: "" };
    this.save(Store, { name });
    this.keepTheLast(keptForBest());
    return name;
  }

  write(text: string): void {
    if (!this.current) return;
    if (!this.db) this.current.text += text; // kept for this visit alone
    this.save(Pieces, { name: this.current.game.name, index: this.current.pieces++, text });
  }

  end(summary: GameSummary): void {
    if (!this.current) return;
    this.current.game.summary = summary;
    this.save(Store, { ...this.current.game });
    if (this.db) this.current = null;
  }

  // Every write is saved in order; a store that fails keeps no more games.
  private save(store: string, value: object): void {
    if (!this.db || this.failed) return;
    this.saving = this.saving.then(async () => {
      try {
        const t = this.db!.transaction(store, "readwrite");
        t.objectStore(store).put(value);
        await new Promise((resolve, reject) => {
          t.oncomplete = resolve;
          t.onerror = () => reject(t.error);
          t.onabort = () => reject(t.error);
        });
      } catch (error) {
        this.failed = true;
        console.warn(`zonkball: games are no longer recorded: ${error}`);
      }
    });
  }

  // Waits for every save so far (the tests, and the page going away).
  settled(): Promise<void> {
    return this.saving;
  }

  private keepTheLast(best: string[]): void {
    const names = [...this.names].sort();
    for (let i = 0; i + KeptGames < names.length; i++) {
      if (best.includes(names[i])) continue;
      this.names.delete(names[i]);
      if (!this.db || this.failed) continue;
      const name = names[i];
      this.saving = this.saving.then(() => {
        const t = this.db!.transaction([Store, Pieces], "readwrite");
        t.objectStore(Store).delete(name);
        t.objectStore(Pieces).delete(IDBKeyRange.bound([name, 0], [name, Infinity]));
        return new Promise<void>((resolve) => (t.oncomplete = t.onerror = t.onabort = () => resolve()));
      });
    }
  }

  // Every kept game, newest first.
  async list(): Promise<KeptGame[]> {
    await this.saving;
    if (!this.db) return this.current ? [this.current.game] : [];
    const all = (await request(this.db.transaction(Store).objectStore(Store).getAll())) as KeptGame[];
    return all.sort((a, b) => (a.name < b.name ? 1 : a.name > b.name ? -1 : 0));
  }

  // A kept game's text, or null.
  async get(name: string): Promise<string | null> {
    await this.saving;
    if (!this.db) return this.current && this.current.game.name === name ? this.current.text : null;
    const t = this.db.transaction([Store, Pieces]);
    if (!(await request(t.objectStore(Store).get(name)))) return null;
    const pieces = (await request(t.objectStore(Pieces).getAll(IDBKeyRange.bound([name, 0], [name, Infinity])))) as { text: string }[];
    return pieces.map((p) => p.text).join("");
  }
}
