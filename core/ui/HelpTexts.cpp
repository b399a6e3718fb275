// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpTexts.h"

#include "base/Numbers.h"
#include "base/PlayerText.h"

namespace zonkball {

// Supplies the help window's wording and decides which mouse press asks for which text. The
// functions keep no state: each answer follows from the arguments and the fixed puck boxes in the
// header. A press on the window itself goes through helpWindowPressText, which tests both puck
// boxes with helpShapeHit and fetches the wording from helpTopicText. helpPictureAccepts only says
// whether a press on a picture counts, so fetching that topic's text is a separate call.
const char* helpWelcomeText() { return PLAYER_TEXT("Help", "Welcome to Zonk Ball, the mindless video game.\r\n"); }

// Four tips, parted by CR LF pairs; the last has no line break after it, unlike the welcome text.
const char* helpTipsText() {
    return PLAYER_TEXT("Help", "Vary the window size to change the game's feel.\r\n"
           "The energized time grows shorter at higher levels.\r\n"
           "Use the very tip of the paddle to quickly shoot the puck sideways.\r\n"
           "Kill all the arses on level 9 to win the game.");
}

// The switch has a case for each HelpTopic and no default, so a compiler that checks enum switches
// can point out a topic added without a text.
const char* helpTopicText(HelpTopic topic) {
    switch (topic) {
        case HelpTopic::Paddle:
            return PLAYER_TEXT("Help", "Paddle: Use the mouse to move this wacky paddle around to hit the puck.");
        case HelpTopic::Club:
            return PLAYER_TEXT("Help", "Arse: Killing these enemies is the goal of the game. Each level has a set amount various arses to "
                   "be killed. Be careful - hitting the deadly arse kills the puck unless energized.");
        case HelpTopic::Diamond:
            return PLAYER_TEXT("Help", "Gray Arse: Killing these enemies is the goal of the game. Each level has a set amount various "
                   "arses to be killed. Be careful - hitting the deadly arse kills the puck unless energized.");
        case HelpTopic::Queen:
            return PLAYER_TEXT("Help", "Queen Arse: When killed, this special arse will uncloak a swarm of other arses, including a "
                   "Knight Arse");
        case HelpTopic::Knight:
            return PLAYER_TEXT("Help", "Knight Arse: This special arse will uncloak a swarm of other arses when killed.");
        case HelpTopic::Seeker:
            return PLAYER_TEXT("Help", "Seeker Arse: After a while, these annoying pests come in from the left and hunt you down.");
        case HelpTopic::Mine:
            return PLAYER_TEXT("Help", "Jester: Click to drop these fluffy mines nearby the paddle. They kill arses on contact, but "
                   "disappear when they reach the bottom. There can be only 3 jester mines visible at any one time.");
        case HelpTopic::Energypod:
            return PLAYER_TEXT("Help", "Energypod:  Hit this to energize the puck an uncloak the Pointspod. Always wandering around "
                   "somewhere.");
        case HelpTopic::Pointspod:
            return PLAYER_TEXT("Help", "Pointspod:  Hit this to energize the puck and cloak the Pointspod. Hit an Energypod to uncloak "
                   "this friendly points getter.");
        case HelpTopic::Catfish:
            return PLAYER_TEXT("Help", "Catfish: This will shoot any puck straight upward.");
        case HelpTopic::Sidestopper:
            return PLAYER_TEXT("Help", "Sidestopper: This magnetic iron rod will stop a puck in its tracks.");
        case HelpTopic::Puck:
            return PLAYER_TEXT("Help", "The Puck: Knock the puck around with the paddle and try to hit Energypods and Pointspods to get "
                   "energized. Hitting an arse with a unenergized puck kills both arse and puck, but when energized "
                   "the puck enjoys immunity.");
        case HelpTopic::EnergizedPuck:
            return PLAYER_TEXT("Help", "The energized puck: Hitting an arse with a unenergized puck kills both arse and puck, but when "
                   "energized the puck enjoys immunity to all arses.");
    }
    // Reached only with a value outside the enumerators. The result is an empty string, not
    // nullptr, which helpWindowPressText uses to mean a miss.
    return "";
}

// Only the right and bottom limits are tested, so x and y must be measured from the picture's own
// top left corner. The limits are exclusive: for Club, (23, 21) counts and (24, 21) does not.
bool helpPictureAccepts(HelpTopic topic, float x, float y) {
    switch (topic) {
        case HelpTopic::Club:
        case HelpTopic::Queen:
        case HelpTopic::Mine:
            return x < 24 && y < 22;
        case HelpTopic::Seeker:
            return x < 15 && y < 15;
        default:
            return true;
    }
}

// The far edges are summed in double and passed through Sng before the comparison with the float
// coordinates. For HelpPuck (left 24, width 6) an x of 25 or 29 can hit, while 24 and 30 both
// miss.
bool helpShapeHit(const HelpShape& shape, float x, float y) {
    return x > shape.Left && x < Sng(double(shape.Left) + shape.Width) && y > shape.Top &&
           y < Sng(double(shape.Top) + shape.Height);
}

// With the present boxes at most one test succeeds: the puck spans x 24 to 30, the energized puck
// 48 to 58. The order of the two tests matters only if the boxes are moved to overlap.
const char* helpWindowPressText(float x, float y) {
    // The puck first, then the energized puck: a press on both would leave
    // the second's text.
    const char* text = nullptr;
    if (helpShapeHit(HelpPuck, x, y)) text = helpTopicText(HelpTopic::Puck);
    if (helpShapeHit(HelpEnergizedPuck, x, y)) text = helpTopicText(HelpTopic::EnergizedPuck);
    return text;
}

}  // namespace zonkball
