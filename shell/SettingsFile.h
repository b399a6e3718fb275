// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the store holds it: the game's sections key by key,
// and the rest of the file (other programs' sections, comments) as its text,
// each up to a bound. The file is read in one pass that keeps no more than
// that, whatever its size, and skips its holes without reading them; what is
// past a bound is left out of the next save, so a file that the game did not
// make large (junk appended to it, another program's keys, a hole) costs the
// start little more and a save no more than the game's own small file.
//
// The format is QSettings' INI format, read and written as QSettings reads
// and writes it, so that any copy of the game and QSettings itself read the
// file alike: sections in brackets, `key=value` lines, values escaped and
// quoted by QSettings' rules (a text with ',', ';' or '=' in quotes, control
// characters as backslash escapes, UTF-8 as it is), keys and section names
// with "%XX" escapes. Lines that are no settings (no '=', a NUL byte, longer
// than LineBound) and comments are dropped, as QSettings drops them when it
// rewrites a file. A line ends at a '\n' or a '\r': QSettings never writes
// a value over two lines, and a line of another program's that it would read
// on into the next (an open quote) is dropped too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/SettingsKeys.h"

namespace zonkball {

// The sections the game keeps its settings in: those of its table of keys.
inline constexpr const auto& GameSections = SettingSections;

inline bool isGameSection(std::string_view name) {
    for (std::string_view section : GameSections)
        if (section == name) return true;
    return false;
}

class SettingsFile {
public:
    // What is kept of a file: the lines of the game's sections (the game
    // writes a few dozen short keys), and the rest of the file.
    static constexpr std::size_t GameBound = std::size_t(1) << 20;
    static constexpr std::size_t OtherBound = std::size_t(1) << 20;
    // A longer line is no setting.
    static constexpr std::size_t LineBound = std::size_t(64) << 10;

    // The text under `key` in one of the game's sections; none when it is
    // missing or its value is not text (a list, or one of Qt's typed values).
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view text);

    // The file's text: the game's sections in the order they came, then the
    // rest of the file as it was.
    std::string text() const;

    // The bytes of settings that were past a bound when the file was read:
    // they are not in text().
    std::uint64_t leftOut() const { return leftOut_; }

    // Reads the file open at `fd` (a regular file of `size` bytes) in one
    // pass, holes skipped. Returns 0, or the errno of a failed read.
    static int read(int fd, std::uint64_t size, SettingsFile& into);

    // Takes a file's bytes as they come, in any pieces.
    class Parser {
    public:
        explicit Parser(SettingsFile& into) : file_(into) {}
        void feed(std::string_view bytes);
        // A stretch of NUL bytes (a hole): the line it is in is no setting.
        void junk();
        // The last line, if the file does not end with a '\n'.
        void finish();

    private:
        // Where the line is: before any section or under "[General]" (the
        // root keys), in another program's section, in one of the game's, past
        // the bound of what is kept, or after a section's name that is junk.
        enum class Context { Root, Other, Game, Dropped, Junk };
        void line(std::string_view line);
        void header(std::string_view line);
        void keepOther(std::string_view line);

        SettingsFile& file_;
        std::string partial_;  // the line so far, when it began in an earlier piece
        bool skipping_ = false;  // the rest of this line is no setting
        bool atStart_ = true;
        Context context_ = Context::Root;
        std::size_t section_ = 0;  // while in a game section, its index
        bool otherFull_ = false;
    };

private:
    // A key and its value as the file writes them (escaped, quoted).
    struct Entry {
        std::string key;
        std::string raw;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;  // in the file's order
        std::map<std::string, std::size_t, std::less<>> index;  // by the key as it reads
    };
    Section& section(std::string_view name);
    const Section* findSection(std::string_view name) const;
    // A key and value as a file had them, within GameBound; false when they did not fit.
    bool keepValue(Section& section, std::string_view writtenKey, std::string_view raw);

    std::vector<Section> sections_;
    std::string other_;  // whole lines, each with its '\n'
    bool rootHeader_ = false;  // other_ ends in the root keys, under their "[General]"
    std::size_t gameBytes_ = 0;
    std::uint64_t leftOut_ = 0;
};

// A text as a value of QSettings' INI format, and back: none when the
// value is not text.
std::string escapedSettingsValue(std::string_view text);
std::optional<std::string> unescapedSettingsValue(std::string_view value);

}  // namespace zonkball
