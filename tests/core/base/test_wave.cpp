// SPDX-License-Identifier: GPL-3.0-or-later
// The game's wave reader on files built byte by byte: the cues' own format
// read as it is, and every malformed or unknown file refused, or read only
// as far as its bytes go, never past them. (Files of every kind written by
// libsndfile are read in tests/shell/test_sound.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Wave.h"

namespace zonkball {
namespace {

using Bytes = std::vector<unsigned char>;

void put(Bytes& b, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) b.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
void put(Bytes& b, const std::string& text) { b.insert(b.end(), text.begin(), text.end()); }

struct Format {
    std::uint16_t tag = 1, channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t blockAlign = 2, bits = 16;
};

Bytes chunk(const std::string& id, const Bytes& body, std::uint32_t length) {
    Bytes b;
    put(b, id);
    put(b, length, 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}
Bytes chunk(const std::string& id, const Bytes& body) { return chunk(id, body, std::uint32_t(body.size())); }

Bytes fmtBody(const Format& f) {
    Bytes b;
    put(b, f.tag, 2);
    put(b, f.channels, 2);
    put(b, f.rate, 4);
    put(b, f.rate * f.blockAlign, 4);
    put(b, f.blockAlign, 2);
    put(b, f.bits, 2);
    return b;
}

Bytes samples16(const std::vector<std::int16_t>& samples) {
    Bytes b;
    for (const std::int16_t s : samples) put(b, std::uint16_t(s), 2);
    return b;
}

Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    put(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return chunk("RIFF", body);
}

std::vector<std::int16_t> decode(const Bytes& b) { return decodeWave(b.data(), b.size()); }

const std::vector<std::int16_t> Cue{0, 1, -1, 32767, -32768, 1234, -4321};

TEST(Wave, TheCuesOwnFormatIsReadSampleForSample) {
    EXPECT_EQ(decode(riff({chunk("fmt ", fmtBody({})), chunk("data", samples16(Cue))})), Cue);
    // Chunks the reader does not know, before and after, an odd one padded;
    // the fmt chunk with the extensible header's extra bytes.
    Bytes longFmt = fmtBody({});
    put(longFmt, 0, 2);
    Bytes odd{'x', 'y', 'z', 0};
    EXPECT_EQ(decode(riff({chunk("LIST", {1, 2, 3, 4}), chunk("fmt ", longFmt), chunk("junk", odd, 3),
                           chunk("data", samples16(Cue)), chunk("cue ", {0, 0, 0, 0})})),
              Cue);
    // A data chunk before its fmt chunk.
    EXPECT_EQ(decode(riff({chunk("data", samples16(Cue)), chunk("fmt ", fmtBody({}))})), Cue);
}

TEST(Wave, AFileCutShortIsReadAsFarAsItGoes) {
    Bytes whole = riff({chunk("fmt ", fmtBody({})), chunk("data", samples16(Cue))});
    // The data chunk says more than there is, and the file ends on half a sample.
    Bytes cut(whole.begin(), whole.end() - 3);
    EXPECT_EQ(decode(cut), std::vector<std::int16_t>(Cue.begin(), Cue.end() - 2));
    // A chunk length that runs far past the end: what is there is read.
    Bytes lying = riff({chunk("fmt ", fmtBody({})), chunk("data", samples16(Cue), 0xFFFFFFF0u)});
    EXPECT_EQ(decode(lying), Cue);
}

TEST(Wave, WhatIsNotACueFileIsRefused) {
    const Bytes data = chunk("data", samples16(Cue));
    auto withFormat = [&](Format f) { return riff({chunk("fmt ", fmtBody(f)), data}); };
    Bytes shortFmt = fmtBody({});
    shortFmt.resize(14);
    Bytes extensibleWithoutSubformat = fmtBody({0xFFFE});
    Bytes notWave = riff({chunk("fmt ", fmtBody({})), data});
    notWave[8] = 'A';
    const struct {
        const char* what;
        Bytes file;
    } refused[] = {
        {"nothing", {}},
        {"the header alone", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"not RIFF", Bytes(64, 'R')},
        {"RIFF but not WAVE", notWave},
        {"no fmt chunk", riff({data})},
        {"no data chunk", riff({chunk("fmt ", fmtBody({}))})},
        {"an empty data chunk", riff({chunk("fmt ", fmtBody({})), chunk("data", {})})},
        {"a fmt chunk too short", riff({chunk("fmt ", shortFmt), data})},
        {"compressed (ADPCM)", withFormat({2})},
        {"extensible without its subformat", riff({chunk("fmt ", extensibleWithoutSubformat), data})},
        {"no channels", withFormat({1, 0, 22050, 0, 16})},
        {"a block that does not hold its samples", withFormat({1, 2, 22050, 2, 16})},
        {"12-bit", withFormat({1, 1, 22050, 2, 12})},
        {"64-bit float", withFormat({3, 1, 22050, 8, 64})},
        {"a rate of 0", withFormat({1, 1, 0, 2, 16})},
        {"a rate of 4 GHz", withFormat({1, 1, 4000000000u, 2, 16})},
        {"longer than any cue", riff({chunk("fmt ", fmtBody({1, 1, 48000, 2, 16})), chunk("data", Bytes(2 * 480001))})},
    };
    for (const auto& file : refused) EXPECT_TRUE(decode(file.file).empty()) << file.what;
    EXPECT_TRUE(decodeWave(nullptr, 100).empty());
}

}  // namespace
}  // namespace zonkball
