// SPDX-License-Identifier: GPL-3.0-or-later
// What the help window says: its texts, and which click asks for which one.
// Plain C++, so the rules are tested without a window.
#pragma once

namespace zonkball {

// The things of the game that the help window shows and explains.
enum class HelpTopic {
    Paddle,
    Club,
    Diamond,
    Queen,
    Knight,
    Seeker,
    Mine,
    Energypod,
    Pointspod,
    Catfish,
    Sidestopper,
    Puck,
    EnergizedPuck,
};

// The text box's text when the window opens, and after Tips.
const char* helpWelcomeText();
const char* helpTipsText();

// The explanation of one topic.
const char* helpTopicText(HelpTopic topic);

// A press at (x, y) px inside a picture's control counts only on the part
// the picture draws: the arses' and the mine's 24 x 22 body, the Seeker's
// 15 x 15; the other pictures count everywhere.
bool helpPictureAccepts(HelpTopic topic, float x, float y);

// A shape on the help window, in the window's pixels.
struct HelpShape {
    float Left, Top, Width, Height;
};

// The two pucks the help window draws: the puck (a circle) and the
// energized puck (a hatched square).
inline constexpr HelpShape HelpPuck{24, 160, 6, 6};
inline constexpr HelpShape HelpEnergizedPuck{48, 144, 10, 10};

// Strictly inside the shape's box (its edges do not count).
bool helpShapeHit(const HelpShape& shape, float x, float y);

// A mouse down on the window itself at (x, y) px: the text it puts in the
// text box, or nullptr when it missed both pucks (the text stays).
const char* helpWindowPressText(float x, float y);

}  // namespace zonkball
