// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace zonkball::artgen {

namespace {

// One entry of a colour key: nullopt is transparent.
using Key = std::map<char, std::optional<Rgb>>;

// One `image` block as read. Its rows stay as text until the whole file is parsed, because a
// colour key may come after the grid that uses it. rowLines runs parallel to rows, so an error can
// name the exact row.
struct Grid {
    int canvasWidth = 0, canvasHeight = 0;
    int x = 0, y = 0;
    int line = 0;  // where its `image` line is
    std::vector<std::string> rows;
    std::vector<int> rowLines;
};

// Drops the carriage return too, so text with Windows line ends parses the same. Spaces after a
// row never count as pixels.
std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs exactly '#' and six hex digits in either case: "#d02828" gives digits 13,0, 2,8, 2,8 and
// so 208, 40, 40.
std::optional<Rgb> parseRgb(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = hexDigit(s[i + 1])) < 0) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
               static_cast<std::uint8_t>(v[4] * 16 + v[5])};
}

// "32x32" -> 32, 32
bool parseSize(const std::string& s, int& w, int& h) {
    char x = 0;
    std::istringstream in(s);
    // eof() holds only if the last number ran to the end of the word, so "32x32a" is refused.
    return (in >> w >> x >> h) && x == 'x' && in.eof() && w > 0 && h > 0;
}

// "2,1" -> 2, 1
bool parsePoint(const std::string& s, int& px, int& py) {
    char comma = 0;
    std::istringstream in(s);
    return (in >> px >> comma >> py) && comma == ',' && in.eof() && px >= 0 && py >= 0;
}

}  // namespace

// Works in three steps: one pass over the lines collects keys and grids, then the grids and keys
// are checked against each other, then every picture is built. Any error throws an ArtError, so a
// caller never gets a half-filled ArtFile.
ArtFile parseArtFile(const std::filesystem::path& path, const std::string& text) {
    ArtFile art;
    art.path = path;
    const std::string where = path.filename().string();
    auto fail = [&](int line, const std::string& message) -> ArtError {
        return ArtError{where + ":" + std::to_string(line) + ": " + message};
    };

    Key common;
    std::map<std::string, Key> changes;  // per picture
    std::vector<Grid> grids;

    enum class In { Top, Colours, Rows } state = In::Top;
    // Where colour entries go while state is Colours: `common` or an element of `changes`.
    // std::map doesn't move its elements on insertion, so the pointer stays good.
    Key* key = nullptr;
    int drawsLine = 0;

    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        const std::string line = trimRight(raw);
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos) {  // a blank line ends a key or a grid
            state = In::Top;
            continue;
        }
        // A comment leaves the state alone, so it may stand inside a key or a grid without ending
        // it.
        if (line[first] == '#') continue;
        const std::vector<std::string> w = words(line);

        // A row starts in the first column and has no blanks inside. A bare "colours" is the
        // exception: it starts a key even right after a grid.
        if (state == In::Rows && first == 0 && w.size() == 1 && w[0] != "colours") {
            grids.back().rows.push_back(line);
            grids.back().rowLines.push_back(lineNo);
            continue;
        }
        // The keywords are longer than one character, so a keyword line also ends a key. Words
        // after the value are ignored as a note.
        if (state == In::Colours && w[0].size() == 1) {
            const char c = w[0][0];
            if (w.size() < 2) throw fail(lineNo, "a colour needs a value: #rrggbb or none");
            if (c == '#' || c == ' ') throw fail(lineNo, "'#' and space cannot stand for a pixel");
            std::optional<Rgb> value;
            if (w[1] != "none") {
                value = parseRgb(w[1]);
                if (!value) throw fail(lineNo, "bad colour '" + w[1] + "'");
            }
            // Only the common key refuses a repeated character; in a picture's changes the later
            // value replaces the earlier one.
            if (key->count(c) && key == &common) throw fail(lineNo, std::string("'") + c + "' given twice");
            (*key)[c] = value;
            continue;
        }

        state = In::Top;
        if (w[0] == "draws") {
            if (!art.draws.empty()) throw fail(lineNo, "a second 'draws' line");
            art.draws.assign(w.begin() + 1, w.end());
            if (art.draws.empty()) throw fail(lineNo, "'draws' names no picture");
            drawsLine = lineNo;
        } else if (w[0] == "colours") {
            if (w.size() == 1) {
                key = &common;
            } else if (w.size() == 2) {
                // The name is looked up in what `draws` has given so far, so the `draws` line must
                // come before any picture's own key.
                if (std::find(art.draws.begin(), art.draws.end(), w[1]) == art.draws.end())
                    throw fail(lineNo, "'" + w[1] + "' is not one of the pictures this file draws");
                // Creates the picture's changes on first use; a second block for the same picture
                // adds to them.
                key = &changes[w[1]];
            } else {
                throw fail(lineNo, "usage: colours [PICTURE]");
            }
            state = In::Colours;
        } else if (w[0] == "image") {
            Grid g;
            g.line = lineNo;
            // Two words give just the size and leave the rows at 0,0; four words give a position
            // as well.
            if (!(w.size() == 2 || (w.size() == 4 && w[2] == "at")) ||
                !parseSize(w[1], g.canvasWidth, g.canvasHeight) ||
                (w.size() == 4 && !parsePoint(w[3], g.x, g.y)))
                throw fail(lineNo, "usage: image WxH [at X,Y]");
            grids.push_back(g);
            state = In::Rows;
        } else {
            throw fail(lineNo, "unexpected line: " + line);
        }
    }

    if (art.draws.empty()) throw fail(lineNo, "no 'draws' line");
    if (grids.empty()) throw fail(drawsLine, "no image");

    std::set<char> used;
    for (const Grid& g : grids) {
        if (g.rows.empty()) throw fail(g.line, "image without rows");
        // The first row sets the width that all other rows of this grid must match.
        const std::size_t width = g.rows.front().size();
        for (std::size_t r = 0; r < g.rows.size(); ++r)
            if (g.rows[r].size() != width)
                throw fail(g.rowLines[r], "row of " + std::to_string(g.rows[r].size()) + " pixels; the image's first row has " +
                                              std::to_string(width));
        // With a 32x32 canvas at 2,1, rows may be at most 30 wide and 31 high. This check keeps
        // the image.at() calls below within the canvas.
        if (g.x + static_cast<int>(width) > g.canvasWidth || g.y + static_cast<int>(g.rows.size()) > g.canvasHeight)
            throw fail(g.line, "rows of " + std::to_string(width) + "x" + std::to_string(g.rows.size()) +
                                   " do not fit the image");
        for (std::size_t r = 0; r < g.rows.size(); ++r)
            for (char c : g.rows[r]) {
                // Checked against the common key alone, even if a picture's changes name the
                // character.
                if (!common.count(c)) throw fail(g.rowLines[r], std::string("pixel '") + c + "' is not in the colour key");
                used.insert(c);
            }
    }
    // `used` gathers characters from all grids, so a colour needed only by a second, smaller image
    // still counts.
    for (const auto& [c, value] : common)
        if (!used.count(c)) throw fail(drawsLine, std::string("colour '") + c + "' is never used");
    // Changes may replace an entry but not add one, so all pictures of the file share one set of
    // characters.
    for (const auto& [name, change] : changes)
        for (const auto& [c, value] : change)
            if (!common.count(c))
                throw fail(drawsLine, "the colours of " + name + " change '" + std::string(1, c) +
                                          "', which is not in the common key");

    for (const std::string& name : art.draws) {
        // A fresh copy for each picture keeps one picture's changes out of the next.
        Key k = common;
        if (auto it = changes.find(name); it != changes.end())
            for (const auto& [c, value] : it->second) k[c] = value;
        std::vector<Image> images;
        for (const Grid& g : grids) {
            Image image(g.canvasWidth, g.canvasHeight);
            for (std::size_t ry = 0; ry < g.rows.size(); ++ry)
                for (std::size_t rx = 0; rx < g.rows[ry].size(); ++rx) {
                    // at() finds every character, because the rows were checked against the common
                    // key and `k` starts as a copy of it.
                    const std::optional<Rgb>& value = k.at(g.rows[ry][rx]);
                    // A "none" pixel is skipped and keeps the transparent default, as do pixels
                    // outside the rows.
                    if (value) image.at(g.x + static_cast<int>(rx), g.y + static_cast<int>(ry)) = Pixel{true, *value};
                }
            images.push_back(std::move(image));
        }
        // emplace refuses a name already present, which is how a repeat in `draws` is found.
        if (!art.pictures.emplace(name, std::move(images)).second)
            throw fail(drawsLine, "'" + name + "' named twice");
    }
    return art;
}

// Binary mode hands the bytes over unchanged, and trimRight deals with carriage returns. A failed
// open reports the full path, while parse errors give only the file name.
ArtFile readArtFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError{path.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseArtFile(path, text.str());
}

}  // namespace zonkball::artgen
