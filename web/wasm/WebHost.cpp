// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebHost.h"

#include <emscripten.h>

#include <cstring>
#include <vector>

#include "app/BestScores.h"
#include "base/Numbers.h"
#include "play/Recorder.h"

// The page's side (web/src/host.ts: the object handed to the module as
// `host`). A text comes back through the buffer given: its length in bytes
// (then written there if it fits), or -1 for none.
EM_JS(double, zb_host_now, (), { return Module.host.now(); });
EM_JS(void, zb_host_play_cue, (const char* name), { Module.host.playCue(UTF8ToString(name)); });
// The test is strict because stringToUTF8 also writes a terminating zero, which lengthBytesUTF8
// leaves out. A text that doesn't fit leaves the buffer alone, but its length still goes back so
// that pageText can grow and ask again.
EM_JS(int, zb_host_get_setting, (char* buffer, int size, const char* section, const char* key), {
    const value = Module.host.getSetting(UTF8ToString(section), UTF8ToString(key));
    if (value === null || value === undefined) return -1;
    const length = lengthBytesUTF8(value);
    if (length < size) stringToUTF8(value, buffer, size);
    return length;
});
EM_JS(void, zb_host_save_setting, (const char* section, const char* key, const char* value), {
    Module.host.saveSetting(UTF8ToString(section), UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, zb_host_caption, (const char* caption), { Module.host.caption(UTF8ToString(caption)); });
// The two unused parameters give this the same signature as zb_host_get_setting, so pageText can
// call either through one pointer type.
EM_JS(int, zb_host_today, (char* buffer, int size, const char* unused1, const char* unused2), {
    const today = Module.host.today();
    const length = lengthBytesUTF8(today);
    if (length < size) stringToUTF8(today, buffer, size);
    return length;
});
EM_JS(double, zb_host_seed, (), { return Module.host.seed(); });

namespace zonkball::web {

// The buffer is kept between calls and stays as large as the longest text so far needed; each
// answer is copied out of it. A text of 300 bytes fails the first test (300 < 256), grows the
// buffer to 301 and is fetched by a second call.
std::string pageText(int (*ask)(char*, int, const char*, const char*), const char* a, const char* b, bool* missing) {
    static std::vector<char> buffer(256);
    for (;;) {
        const int length = ask(buffer.data(), int(buffer.size()), a, b);
        if (missing) *missing = length < 0;
        if (length < 0) return {};
        if (std::size_t(length) < buffer.size()) return std::string(buffer.data(), std::size_t(length));
        buffer.resize(std::size_t(length) + 1);
    }
}

bool WebHost::loadArt(const std::uint8_t* data, std::size_t size) {
    // "ZBART1\0\0", the count, then each picture: its id, width and height,
    // and its premultiplied words (tools/webart writes it, little-endian).
    const auto word = [&](std::size_t at) {
        std::uint32_t w;
        std::memcpy(&w, data + at, 4);
        return w;
    };
    // Twelve bytes are the mark's eight and the count's four. The size is tested first, so neither
    // memcmp nor word(8) reads past the end.
    if (size < 12 || std::memcmp(data, "ZBART1\0\0", 8) != 0) return false;
    const std::uint32_t count = word(8);
    std::size_t at = 12;
    for (std::uint32_t i = 0; i < count; ++i) {
        // `at` never passes `size`, so this subtraction can't wrap below zero.
        if (size - at < 12) return false;
        const std::uint32_t id = word(at), width = word(at + 4), height = word(at + 8);
        at += 12;
        // The id is checked before it indexes pictures_. The limits on the sides keep the product
        // at 4096 * 4096 = 16777216 words at most, so it can't overflow even a 32-bit size_t, nor
        // can its byte count below.
        if (id >= pictures_.size() || width > 4096 || height > 4096 || (size - at) / 4 < std::size_t(width) * height)
            return false;
        Picture& picture = pictures_[id];
        picture.width = int(width);
        picture.height = int(height);
        picture.pixels.resize(std::size_t(width) * height);
        std::memcpy(picture.pixels.data(), data + at, picture.pixels.size() * 4);
        at += picture.pixels.size() * 4;
    }
    // Bytes after the last counted picture are ignored, and an id met twice keeps the later
    // picture.
    return true;
}

double WebHost::now() const { return zb_host_now() / 1000; }

void WebHost::PaintPicture(PictureRef picture, float x, float y) {
    if (!picture) return;
    surface_.paint(pictures_[std::size_t(picture.id)], pixel(x), pixel(y));
}

void WebHost::PlaySound(const std::string& fileName) { zb_host_play_cue(fileName.c_str()); }

void WebHost::Randomize() { rnd_.seed(std::uint32_t(zb_host_seed())); }

bool WebHost::reseedRandom(std::uint32_t& seed) {
    // As the desktop's host: from the stream so far.
    seed = rnd_.nextSeed();
    rnd_.seed(seed);
    return true;
}

// The clock is read once, so the recorder gets exactly the value the rules get; now() alone
// records nothing.
double WebHost::Timer() {
    const double reading = now();
    if (recorder_) recorder_->record(GameEvent::clock(reading));
    return reading;
}

std::string WebHost::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    bool missing = false;
    std::string value = pageText(zb_host_get_setting, section, key, &missing);
    // Only a missing setting takes the default: one stored as an empty text has length 0, not -1,
    // and comes back empty.
    return missing ? defaultValue : value;
}

void WebHost::SaveSetting(const char* section, const char* key, const std::string& value) {
    zb_host_save_setting(section, key, value.c_str());
}

void WebHost::ShowHighScoreCaption() { zb_host_caption(highScoreCaption(module_).c_str()); }

// The entry takes recordedGame_ as it stands, so setRecordedGame has to come before the game
// finishes.
void WebHost::gameFinished(double score, std::int16_t level) {
    // The page has no login name: before any name was given, games go in
    // as the player's.
    const std::string today = pageText(zb_host_today);
    updateSettings(ScoresSection, [&](SettingsUpdate& scores) {
        recordBestScore(scores, BestScore{bestScoreName(scores, "Player"), score, level, today, recordedGame_});
    });
}

}  // namespace zonkball::web
