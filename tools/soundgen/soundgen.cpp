// SPDX-License-Identifier: GPL-3.0-or-later
// zonkball-soundgen: synthesises the game's fourteen sound cues from tones,
// sweeps, noise and envelopes, and writes them as 16-bit mono 22050 Hz wave
// files.
//
//   zonkball-soundgen OUTDIR            writes OUTDIR/<cue>.wav
//   zonkball-soundgen --check DIR       exit 1 when a file in DIR is missing or
//                                       differs from what this program makes
//
// Everything is deterministic (the noise comes from our own generator), so
// the files in sounds/ can be checked against this source. The check allows
// one step of rounding per sample: a different maths library may round a
// sine the other way.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "base/Cues.h"

namespace {

constexpr int SampleRate = 22050;
constexpr double TwoPi = 2 * std::numbers::pi;

using Buffer = std::vector<float>;

std::size_t samples(double seconds) { return std::size_t(std::lround(seconds * SampleRate)); }

// An envelope: an attack to 1, then an exponential fall with the given
// half-life, faded to nothing over `release` before `length`.
struct Envelope {
    double attack = 0.003;
    double halfLife = 1e9;  // seconds; "never" by default
    double release = 0.01;  // a linear fade over the last part of the note

    double at(double t, double length) const {
        if (t < 0 || t >= length) return 0;
        // Raised-cosine edges: a straight ramp's corners splash a faint click
        // across the whole spectrum.
        auto smooth = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); };
        double level = t < attack ? smooth(t / attack) : std::exp2(-(t - attack) / halfLife);
        if (t > length - release) level *= smooth((length - t) / release);
        return level;
    }
};

// Timbres made of a few partials, kept under the Nyquist frequency so a
// sweep never folds back into a whistle.
enum class Wave { Sine, Soft, Square, Bell };

double partials(Wave wave, double phase, double freq) {
    auto add = [&](double sum, int k, double gain) {
        return k * freq < SampleRate * 0.45 ? sum + gain * std::sin(k * phase) : sum;
    };
    switch (wave) {
    case Wave::Sine: return std::sin(phase);
    case Wave::Soft: return add(add(std::sin(phase), 2, 0.3), 3, 0.12);
    case Wave::Square: {
        double sum = 0;
        for (int k = 1; k <= 9; k += 2) sum = add(sum, k, 1.0 / k);
        return sum * 0.8;
    }
    case Wave::Bell: return add(add(add(std::sin(phase), 2, 0.5), 3, 0.25), 5, 0.12);
    }
    return 0;
}

// A note at `start` seconds for `length` seconds whose pitch glides
// exponentially from `from` to `to` Hz, with optional vibrato (depth in
// semitones, rate in Hz) and tremolo (depth 0..1, rate in Hz).
struct Note {
    double start = 0, length = 0.1;
    double from = 440, to = 440;
    double gain = 1;
    Wave wave = Wave::Sine;
    Envelope env{};
    double vibratoDepth = 0, vibratoRate = 0;
    double tremoloDepth = 0, tremoloRate = 0;
};

void play(Buffer& out, const Note& n) {
    const std::size_t first = samples(n.start);
    const std::size_t count = samples(n.length);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        double freq = n.from * std::pow(n.to / n.from, t / n.length);
        if (n.vibratoDepth > 0) freq *= std::exp2(n.vibratoDepth / 12 * std::sin(TwoPi * n.vibratoRate * t));
        phase += TwoPi * freq / SampleRate;
        double level = n.gain * n.env.at(t, n.length);
        if (n.tremoloDepth > 0) level *= 1 - n.tremoloDepth * 0.5 * (1 - std::cos(TwoPi * n.tremoloRate * t));
        out[first + i] += float(level * partials(n.wave, phase, freq));
    }
}

// Noise through a one-pole low-pass whose corner glides from `from` to `to`
// Hz: a hiss that darkens, a crunch, a rumble.
struct Noise {
    double start = 0, length = 0.1;
    double from = 4000, to = 4000;
    double gain = 1;
    Envelope env{};
};

class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    double next() {  // uniform in [-1, 1)
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

void play(Buffer& out, const Noise& n, std::uint32_t seed) {
    const std::size_t first = samples(n.start);
    const std::size_t count = samples(n.length);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    Random random(seed);
    double low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        const double corner = n.from * std::pow(n.to / n.from, t / n.length);
        const double a = 1 - std::exp(-TwoPi * corner / SampleRate);
        low += a * (random.next() - low);
        out[first + i] += float(n.gain * n.env.at(t, n.length) * low * 2.0);
    }
}

// Scales the cue to the given peak (in dB below full scale) and fades its
// first and last few milliseconds, so it neither clips nor clicks.
Buffer finish(Buffer b, double peakDb) {
    float peak = 0;
    for (float s : b) peak = std::max(peak, std::abs(s));
    const double scale = peak > 0 ? std::pow(10.0, peakDb / 20) / peak : 0;
    const std::size_t fadeIn = samples(0.002), fadeOut = samples(0.006);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double g = scale;
        if (i < fadeIn) g *= double(i) / fadeIn;
        if (b.size() - i <= fadeOut) g *= double(b.size() - 1 - i) / fadeOut;
        b[i] = float(b[i] * g);
    }
    return b;
}

double semitone(double base, int steps) { return base * std::exp2(steps / 12.0); }

// ---------------------------------------------------------------------------
// The cues.

// The board waits for a player: a bright rising chime, C E G C.
Buffer begin() {
    Buffer b;
    const double c5 = 523.25;
    const int steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i)
        play(b, Note{.start = 0.07 * i, .length = 0.2 + (i == 3 ? 0.12 : 0), .from = semitone(c5, steps[i]),
                     .to = semitone(c5, steps[i]), .gain = 0.6, .wave = Wave::Bell,
                     .env = {.attack = 0.004, .halfLife = 0.07, .release = 0.03}});
    return finish(b, -3);
}

// A puck falls in: a quick falling whistle that lands with a soft knock.
Buffer drop() {
    Buffer b;
    play(b, Note{.length = 0.2, .from = 1400, .to = 500, .gain = 0.5, .wave = Wave::Soft,
                 .env = {.attack = 0.01, .halfLife = 0.2, .release = 0.03}});
    play(b, Note{.start = 0.19, .length = 0.09, .from = 180, .to = 110, .gain = 0.9, .wave = Wave::Sine,
                 .env = {.attack = 0.004, .halfLife = 0.025, .release = 0.02}});
    return finish(b, -3);
}

// The last puck is gone: a slow falling minor phrase ending on a low wobble.
Buffer gameOver() {
    Buffer b;
    const double g4 = 392.0;
    const int steps[] = {0, -4, -7};
    for (int i = 0; i < 3; ++i)
        play(b, Note{.start = 0.17 * i, .length = 0.2, .from = semitone(g4, steps[i]), .to = semitone(g4, steps[i]),
                     .gain = 0.5, .wave = Wave::Square, .env = {.attack = 0.006, .halfLife = 0.15, .release = 0.04}});
    play(b, Note{.start = 0.51, .length = 0.42, .from = semitone(g4, -12), .to = semitone(g4, -14), .gain = 0.55,
                 .wave = Wave::Square, .env = {.attack = 0.008, .halfLife = 0.2, .release = 0.15}, .vibratoDepth = 0.4,
                 .vibratoRate = 6});
    return finish(b, -3);
}

// Off a side wall or the top: a short dry tick.
Buffer sideBounce() {
    Buffer b;
    play(b, Note{.length = 0.06, .from = 1050, .to = 950, .gain = 0.8, .wave = Wave::Soft,
                 .env = {.attack = 0.001, .halfLife = 0.012, .release = 0.01}});
    play(b, Noise{.length = 0.012, .from = 6000, .to = 3000, .gain = 0.25, .env = {.attack = 0.0005, .halfLife = 0.003}},
         11);
    return finish(b, -6);
}

// Off the bottom: a lower, rounder thump.
Buffer bottomBounce() {
    Buffer b;
    play(b, Note{.length = 0.11, .from = 260, .to = 150, .gain = 0.9, .wave = Wave::Soft,
                 .env = {.attack = 0.002, .halfLife = 0.025, .release = 0.02}});
    play(b, Noise{.length = 0.02, .from = 2000, .to = 600, .gain = 0.3, .env = {.attack = 0.001, .halfLife = 0.005}},
         12);
    return finish(b, -5);
}

// Off the paddle: a bright wooden pock.
Buffer paddleBounce() {
    Buffer b;
    play(b, Note{.length = 0.08, .from = 700, .to = 640, .gain = 0.8, .wave = Wave::Bell,
                 .env = {.attack = 0.001, .halfLife = 0.016, .release = 0.012}});
    play(b, Note{.length = 0.04, .from = 1900, .to = 1700, .gain = 0.25, .wave = Wave::Sine,
                 .env = {.attack = 0.001, .halfLife = 0.006, .release = 0.01}});
    return finish(b, -4);
}

// The catfish flicks the puck skywards: a watery bloop that shoots up.
Buffer catfish() {
    Buffer b;
    play(b, Note{.length = 0.32, .from = 180, .to = 1500, .gain = 0.7, .wave = Wave::Sine,
                 .env = {.attack = 0.01, .halfLife = 0.15, .release = 0.06}, .vibratoDepth = 1.2, .vibratoRate = 22});
    return finish(b, -3);
}

// The puck is energized: a shimmering rising sweep with a fifth above it.
Buffer energyPod() {
    Buffer b;
    Note low{.length = 0.48, .from = 300, .to = 1200, .gain = 0.5, .wave = Wave::Soft,
             .env = {.attack = 0.03, .halfLife = 0.5, .release = 0.12}, .tremoloDepth = 0.6, .tremoloRate = 18};
    play(b, low);
    Note high = low;
    high.from *= 1.5;
    high.to *= 1.5;
    high.gain = 0.3;
    high.tremoloRate = 23;
    play(b, high);
    return finish(b, -3);
}

// The points pod: a coin-like two-step ding.
Buffer pointsPod() {
    Buffer b;
    play(b, Note{.length = 0.08, .from = 987.77, .to = 987.77, .gain = 0.6, .wave = Wave::Bell,
                 .env = {.attack = 0.003, .halfLife = 0.05, .release = 0.01}});
    play(b, Note{.start = 0.07, .length = 0.28, .from = 1318.5, .to = 1318.5, .gain = 0.6, .wave = Wave::Bell,
                 .env = {.attack = 0.004, .halfLife = 0.07, .release = 0.08}});
    return finish(b, -3);
}

// The iron rod stops the puck dead: a metallic clank of unrelated partials.
Buffer sideStopper() {
    Buffer b;
    const double partials[] = {420, 1087, 1702, 2630};
    const double gains[] = {0.6, 0.45, 0.3, 0.2};
    for (int i = 0; i < 4; ++i)
        play(b, Note{.length = 0.24, .from = partials[i], .to = partials[i] * 0.99, .gain = gains[i], .wave = Wave::Sine,
                     .env = {.attack = 0.001, .halfLife = 0.03 + 0.015 * (3 - i), .release = 0.05}});
    play(b, Noise{.length = 0.02, .from = 8000, .to = 3000, .gain = 0.4, .env = {.attack = 0.0005, .halfLife = 0.004}},
         13);
    return finish(b, -3);
}

// A seeker homes in: three quick two-tone warbles.
Buffer seeker() {
    Buffer b;
    for (int i = 0; i < 3; ++i)
        play(b, Note{.start = 0.13 * i, .length = 0.11, .from = 620.0 + 60 * i, .to = 940.0 + 60 * i, .gain = 0.45,
                     .wave = Wave::Square, .env = {.attack = 0.004, .halfLife = 0.2, .release = 0.03}});
    return finish(b, -4);
}

// The puck explodes: a burst of noise that darkens, over a falling rumble.
Buffer blowUp() {
    Buffer b;
    play(b, Noise{.length = 0.7, .from = 5000, .to = 200, .gain = 0.9, .env = {.attack = 0.002, .halfLife = 0.12, .release = 0.15}},
         14);
    play(b, Note{.length = 0.6, .from = 90, .to = 40, .gain = 0.6, .wave = Wave::Sine,
                 .env = {.attack = 0.004, .halfLife = 0.15, .release = 0.15}});
    return finish(b, -2);
}

// An arse dies: a descending zap with a crackle.
Buffer arseDeath() {
    Buffer b;
    play(b, Note{.length = 0.28, .from = 1600, .to = 160, .gain = 0.5, .wave = Wave::Square,
                 .env = {.attack = 0.002, .halfLife = 0.1, .release = 0.05}});
    play(b, Noise{.length = 0.12, .from = 5000, .to = 1500, .gain = 0.35, .env = {.attack = 0.001, .halfLife = 0.03}}, 15);
    return finish(b, -3);
}

// The game is won: a little fanfare up to a held major chord.
Buffer goodJob() {
    Buffer b;
    const double c5 = 523.25;
    const int steps[] = {0, 4, 7};
    for (int i = 0; i < 3; ++i)
        play(b, Note{.start = 0.1 * i, .length = 0.12, .from = semitone(c5, steps[i]), .to = semitone(c5, steps[i]),
                     .gain = 0.5, .wave = Wave::Square, .env = {.attack = 0.004, .halfLife = 0.2, .release = 0.03}});
    for (int step : {0, 4, 7, 12})
        play(b, Note{.start = 0.32, .length = 0.6, .from = semitone(c5, step), .to = semitone(c5, step), .gain = 0.3,
                     .wave = Wave::Square, .env = {.attack = 0.008, .halfLife = 0.35, .release = 0.2},
                     .vibratoDepth = 0.15, .vibratoRate = 5.5});
    return finish(b, -3);
}

// The generator of each cue, in the order of zonkball::Cue.
using Generator = Buffer (*)();
const std::array<Generator, zonkball::CueFiles.size()>& generators() {
    static const std::array<Generator, zonkball::CueFiles.size()> made = {
        begin,     drop,        gameOver, sideBounce, bottomBounce, paddleBounce, catfish,
        energyPod, pointsPod, sideStopper, seeker,   blowUp,       arseDeath,    goodJob,
    };
    return made;
}

// ---------------------------------------------------------------------------
// The wave file: RIFF, a PCM format chunk, the data chunk.

std::vector<std::int16_t> toPcm(const Buffer& b) {
    std::vector<std::int16_t> pcm(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        pcm[i] = std::int16_t(std::clamp(std::lround(double(b[i]) * 32767.0), -32767L, 32767L));
    return pcm;
}

void putU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
void putU16(std::string& s, std::uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}

std::string waveFile(const std::vector<std::int16_t>& pcm) {
    const auto dataBytes = std::uint32_t(pcm.size() * 2);
    std::string s = "RIFF";
    putU32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    putU32(s, 16);
    putU16(s, 1);  // PCM
    putU16(s, 1);  // mono
    putU32(s, SampleRate);
    putU32(s, SampleRate * 2);
    putU16(s, 2);
    putU16(s, 16);
    s += "data";
    putU32(s, dataBytes);
    for (std::int16_t v : pcm) putU16(s, std::uint16_t(v));
    return s;
}

bool readFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    contents.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// Same header, and every sample within one step of ours.
bool matches(const std::string& made, const std::string& found) {
    constexpr std::size_t HeaderSize = 44;
    if (made.size() != found.size() || made.compare(0, HeaderSize, found, 0, HeaderSize) != 0) return false;
    for (std::size_t i = HeaderSize; i + 1 < made.size(); i += 2) {
        auto sample = [](const std::string& s, std::size_t at) {
            return int(std::int16_t(std::uint16_t(std::uint8_t(s[at])) | std::uint16_t(std::uint8_t(s[at + 1]) << 8)));
        };
        if (std::abs(sample(made, i) - sample(found, i)) > 1) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (!check && argc != 2) {
        std::cerr << "usage: zonkball-soundgen OUTDIR | --check DIR\n";
        return 2;
    }
    const std::string dir = argv[argc - 1];
    int stale = 0;
    for (std::size_t i = 0; i < zonkball::CueFiles.size(); ++i) {
        const std::string made = waveFile(toPcm(generators()[i]()));
        const std::string path = dir + "/" + zonkball::CueFiles[i];
        if (check) {
            std::string found;
            if (!readFile(path, found) || !matches(made, found)) {
                std::cerr << path << " is missing or out of date: rebuild target zonkball-sounds-regenerate\n";
                ++stale;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(made.data(), std::streamsize(made.size()));
        if (!out) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return stale ? 1 : 0;
}
