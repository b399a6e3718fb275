// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zonkball {

namespace {

constexpr std::size_t LongestFileFrames = 10 * 48000;
constexpr std::uint16_t PcmTag = 1, FloatTag = 3, ExtensibleTag = 0xFFFE;

std::uint32_t le(const unsigned char* at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

// One sample of `bits` bits at `at` (of the kind `tag`), -1..1.
float sampleAt(const unsigned char* at, std::uint16_t tag, int bits) {
    if (tag == FloatTag) {
        float value;
        const std::uint32_t raw = le(at, 4);
        std::memcpy(&value, &raw, sizeof value);
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    switch (bits) {
    case 8: return (float(at[0]) - 128.0f) / 128.0f;  // 8-bit wave samples are unsigned
    case 16: return float(std::int16_t(le(at, 2))) / 32768.0f;
    case 24: return float(std::int32_t(le(at, 3) << 8) >> 8) / 8388608.0f;
    default: return float(double(std::int32_t(le(at, 4))) / 2147483648.0);
    }
}

// The samples taken at `from` Hz, at `to` Hz. Linear interpolation: plenty
// for short effects.
std::vector<float> resample(std::vector<float> samples, std::uint32_t from, std::uint32_t to) {
    if (from == to || samples.size() < 2) return samples;
    const double step = double(from) / to;
    std::vector<float> out(std::size_t(std::floor(double(samples.size() - 1) / step)) + 1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double at = double(i) * step;
        const auto left = std::size_t(at);
        const std::size_t right = std::min(left + 1, samples.size() - 1);
        out[i] = samples[left] + (samples[right] - samples[left]) * float(at - double(left));
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> decodeWave(const unsigned char* bytes, std::size_t size) {
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return {};
    std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    // The chunks, each an id, a length and that many bytes (padded to even);
    // a length past the end is cut to what is there.
    for (std::size_t at = 12; size - at >= 8;) {
        const unsigned char* chunk = bytes + at;
        const std::size_t length = std::min<std::size_t>(le(chunk + 4, 4), size - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            tag = std::uint16_t(le(chunk + 8, 2));
            channels = std::uint16_t(le(chunk + 10, 2));
            rate = le(chunk + 12, 4);
            blockAlign = std::uint16_t(le(chunk + 20, 2));
            bits = std::uint16_t(le(chunk + 22, 2));
            // The extensible header names the real kind in its subformat's first two bytes.
            if (tag == ExtensibleTag) tag = length >= 40 ? std::uint16_t(le(chunk + 32, 2)) : 0;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            data = chunk + 8;
            dataSize = length;
        }
        at += 8 + length + (length & 1);
        if (at > size) break;
    }
    const bool known = (tag == PcmTag && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                       (tag == FloatTag && bits == 32);
    if (!known || !data || channels == 0 || rate < 1000 || rate > 384000 || blockAlign != channels * (bits / 8))
        return {};
    const std::size_t frames = dataSize / blockAlign;
    if (frames == 0 || frames > LongestFileFrames) return {};
    std::vector<std::int16_t> out;
    if (tag == PcmTag && bits == 16 && channels == 1 && rate == std::uint32_t(CueRate)) {
        // The cues' own format: the samples as they are.
        out.resize(frames);
        for (std::size_t i = 0; i < frames; ++i) out[i] = std::int16_t(le(data + 2 * i, 2));
        return out;
    }
    std::vector<float> mono(frames);
    const int width = bits / 8;
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += sampleAt(data + i * blockAlign + std::size_t(c) * std::size_t(width), tag, bits);
        mono[i] = sum / float(channels);
    }
    mono = resample(std::move(mono), rate, std::uint32_t(CueRate));
    out.resize(mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i)
        out[i] = std::int16_t(std::clamp(std::lround(mono[i] * 32768.0f), -32768L, 32767L));
    return out;
}

}  // namespace zonkball
