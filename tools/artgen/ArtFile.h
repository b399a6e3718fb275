// SPDX-License-Identifier: GPL-3.0-or-later
// The art is kept as text: each file under art/ draws one or more pictures
// as grids of characters, one character per pixel, with a small colour key.
//
//   # A line whose first non-blank character is '#' is a comment.
//   draws imgMine0 imgMine1 imgMine2   -- the pictures this file draws
//
//   colours                           -- the colour key for all of them
//   . none                            -- a transparent pixel (icons only)
//   r #d02828  cap                    -- a character, its colour, a note
//
//   colours imgMine1                  -- changes to the key for one picture
//   r #2850d0                            (same pixels, other colours)
//
//   image 32x32 at 0,0                -- an image of that size; the rows
//   ..rrr..                              below are placed at x,y in it and
//   .rrrrr.                              a blank line ends them; pixels
//                                        outside the rows are transparent
//
// A second `image` adds a second image to an icon (a smaller version).
#pragma once

#include "Image.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zonkball::artgen {

struct ArtError {
    std::string what;  // "file:line: message"
};

struct ArtFile {
    std::filesystem::path path;
    std::vector<std::string> draws;                     // in the order given
    std::map<std::string, std::vector<Image>> pictures;  // one entry per name in `draws`
};

ArtFile parseArtFile(const std::filesystem::path& path, const std::string& text);
ArtFile readArtFile(const std::filesystem::path& path);

}  // namespace zonkball::artgen
