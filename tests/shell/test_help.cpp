// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: what each click explains, and that the game stands still
// exactly as long as the window is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "SettingsStore.h"
#include "PictureStore.h"
#include "ui/HelpTexts.h"
#include "frmHelp.h"

namespace zonkball {
namespace {

// Checks the help texts at two levels: first the functions that turn a point into a text or accept
// it for a picture, then the window itself, clicked at points inside it. The fixture gives the
// window two callbacks that record its calls to the game's switch and its sound cues, so a test
// can compare whole sequences, such as off at opening and on once at closing. The window's place
// is kept in a temporary settings file in twips, 15 to a pixel.
TEST(HelpTexts, APressOnTheWindowExplainsAPuckOnlyStrictlyInsideItsBox) {
    const char* puck = helpTopicText(HelpTopic::Puck);
    const char* energized = helpTopicText(HelpTopic::EnergizedPuck);
    // The puck's box runs from 24 to 30 across and 160 to 166 down, the energized one's from 48 to
    // 58 and 144 to 154. The edges do not count: 24.5 answers, 24 does not.
    const struct {
        float x, y;
        const char* expected;
    } cases[] = {
        {27, 163, puck},        {24.5f, 160.5f, puck},  {29.9f, 165.9f, puck},
        {24, 163, nullptr},     {30, 163, nullptr},     {27, 160, nullptr},  {27, 166, nullptr},
        {53, 149, energized},   {48.1f, 144.1f, energized}, {57.9f, 153.9f, energized},
        {48, 149, nullptr},     {58, 149, nullptr},     {53, 154, nullptr},
        {200, 300, nullptr},    {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        // Both sides are const char*, so this compares addresses, not letters. The function has to
        // return the very text helpTopicText() gives, or nullptr where nothing is explained.
        EXPECT_EQ(helpWindowPressText(c.x, c.y), c.expected);
    }
}

TEST(HelpTexts, TheArsesTheMineAndTheSeekerAnswerOnlyOnTheirDrawnPart) {
    // Points are measured from the picture's own top left corner. The Club answers below 24 across
    // and 22 down although its picture is 32 by 32, and the Seeker below 15 both ways. The
    // Energypod still answers at 47, 47, the last pixel of its 48 by 48 picture.
    const struct {
        HelpTopic topic;
        float x, y;
        bool accepted;
    } cases[] = {
        {HelpTopic::Club, 23.9f, 21.9f, true},  {HelpTopic::Club, 24, 5, false},  {HelpTopic::Club, 5, 22, false},
        {HelpTopic::Queen, 0, 0, true},         {HelpTopic::Queen, 30, 30, false},
        {HelpTopic::Mine, 12, 12, true},        {HelpTopic::Mine, 12, 25, false},
        {HelpTopic::Seeker, 14.9f, 14.9f, true}, {HelpTopic::Seeker, 15, 2, false}, {HelpTopic::Seeker, 2, 15, false},
        {HelpTopic::Energypod, 47, 47, true},   {HelpTopic::Pointspod, 39, 39, true},
        {HelpTopic::Diamond, 23, 21, true},     {HelpTopic::Catfish, 74, 11, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.topic) << " at " << c.x << ", " << c.y);
        EXPECT_EQ(helpPictureAccepts(c.topic, c.x, c.y), c.accepted);
    }
}

class HelpWindow : public ::testing::Test {
protected:
    // One store serves the whole suite: made before its first test and deleted after its last, so
    // the pictures are not loaded again for every window.
    static void SetUpTestSuite() { pictures = new PictureStore; }
    static void TearDownTestSuite() { delete pictures; }

    // Both callbacks hold the fixture's this, so the window must be gone before the fixture is.
    // Events are handled after show(), so the tests meet a window that has already been shown.
    std::unique_ptr<frmHelp> open() {
        auto help = std::make_unique<frmHelp>(
            *pictures, settings, [this](bool on) { running.push_back(on); },
            [this](const char* cue) { cues.push_back(cue); });
        help->show();
        QCoreApplication::processEvents();
        return help;
    }
    static std::string text(const frmHelp& help) { return help.helpText(); }

    static PictureStore* pictures;
    QTemporaryDir dir;
    // Declared after dir, whose path it needs when it is built.
    SettingsStore settings{dir.filePath("help.ini")};
    std::vector<bool> running;  // every call to the game's switch
    std::vector<std::string> cues;
};
PictureStore* HelpWindow::pictures = nullptr;

TEST_F(HelpWindow, ItsControlsStandWhereTheyWereDesigned) {
    auto help = open();
    EXPECT_EQ(help->windowTitle(), "Help");
    EXPECT_EQ(help->size(), QSize(354, 420));
    // Equal smallest and largest sizes mean that the window cannot be resized, which the fixed
    // positions below depend on.
    EXPECT_EQ(help->minimumSize(), help->maximumSize());
    const Qt::WindowFlags flags = help->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowSystemMenuHint));
    EXPECT_FALSE(help->windowIcon().isNull());

    EXPECT_EQ(help->cmdTips()->geometry(), QRect(272, 352, 73, 25));
    EXPECT_EQ(help->cmdClose()->geometry(), QRect(272, 384, 73, 25));
    EXPECT_EQ(help->cmdTips()->text(), "Tips");
    EXPECT_EQ(help->cmdClose()->text(), "Close");
    EXPECT_TRUE(help->cmdTips()->hasFocus());
    QPlainTextEdit* txt = help->txtHelp();
    EXPECT_EQ(txt->geometry(), QRect(8, 8, 337, 73));
    EXPECT_TRUE(txt->isReadOnly());
    EXPECT_EQ(txt->palette().color(QPalette::Base), QColor(0, 128, 0));
    EXPECT_EQ(txt->palette().color(QPalette::Text), QColor(255, 255, 255));
    // helpText() keeps the line end as \r\n, while the text box hands the same text back with a
    // plain \n. Comparisons of whole texts therefore go through helpText().
    EXPECT_EQ(text(*help), "Welcome to Zonk Ball, the mindless video game.\r\n");
    EXPECT_EQ(txt->toPlainText(), "Welcome to Zonk Ball, the mindless video game.\n");

    const struct {
        int index;
        const char* text;
        QRect rect;
    } points[] = {
        {0, "500", QRect(184, 168, 41, 17)},  {1, "1500", QRect(280, 200, 41, 17)}, {2, "50", QRect(48, 296, 25, 17)},
        {3, "200", QRect(80, 384, 41, 17)},   {4, "1000", QRect(216, 288, 41, 17)}, {5, "2500", QRect(128, 232, 41, 17)},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.index);
        const QLabel* label = help->lblPoints(p.index);
        EXPECT_EQ(label->text(), p.text);
        EXPECT_EQ(label->geometry(), p.rect);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x00));
        EXPECT_EQ(label->font().pointSizeF(), 12);
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    }
    EXPECT_EQ(help->lblHelp()->text(), "Click on an object.");
    EXPECT_EQ(help->lblHelp()->geometry(), QRect(8, 88, 137, 25));
    EXPECT_EQ(help->lblHelp()->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));

    // The pictures, back to front.
    const struct {
        const char* name;
        QRect rect;
    } pictures[] = {
        {"imgPaddle", QRect(24, 200, 32, 4)},      {"imgSeeker", QRect(112, 232, 32, 32)},
        {"imgMine", QRect(96, 128, 32, 32)},       {"imgEnergypod", QRect(176, 120, 48, 48)},
        {"imgCatfish", QRect(64, 408, 75, 75)},    {"imgSidestopper", QRect(32, 264, 10, 75)},
        {"imgPointspod", QRect(272, 152, 40, 40)}, {"imgClub", QRect(192, 288, 32, 32)},
        {"imgQueen", QRect(232, 312, 32, 32)},     {"imgKnight", QRect(264, 288, 24, 22)},
        {"imgDiamond", QRect(224, 256, 24, 22)},
    };
    // The sizes are compared first because the loop uses one index for both lists. The Catfish's
    // rectangle starts at 408 and is 75 high in a window of 420, so just its top 12 rows can be
    // seen or clicked.
    ASSERT_EQ(help->pictures().size(), std::size(pictures));
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        SCOPED_TRACE(pictures[i].name);
        EXPECT_STREQ(help->pictures()[i].name, pictures[i].name);
        EXPECT_EQ(help->pictures()[i].rect, pictures[i].rect);
        EXPECT_FALSE(help->pictures()[i].image.isNull());
    }
}

TEST_F(HelpWindow, ItDrawsThePicturesAndTheShapesOverThem) {
    auto help = open();
    // grab() draws the window into an image of its own, so nothing lying over it on the screen can
    // change the pixels read below.
    const QImage shot = help->grab().toImage();
    // The puck: solid inside a light border; the energized puck: a hatched
    // square whose border is light; the Catfish's blue box over its picture.
    EXPECT_EQ(shot.pixelColor(27, 163), QColor(0x00, 0xC0, 0xC0));
    // 48 is the first column of the energized puck's box and 57 the last, so both points lie on
    // its border and the hatching inside cannot affect them.
    EXPECT_EQ(shot.pixelColor(48, 149), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(shot.pixelColor(57, 149), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(shot.pixelColor(100, 415), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(shot.pixelColor(64, 412), QColor(0x80, 0x80, 0xFF));
    // The paddle's bar is its picture's top rows, and nothing below them.
    const QImage paddle = pictures->image(PictureId::imgPaddle0).convertToFormat(QImage::Format_RGB32);
    // Guards against an empty loop: were every pixel of the bar black, nothing would be compared
    // and the test would pass without proof.
    bool drawn = false;
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 4; ++y)
            if (QColor(paddle.pixel(x, y)) != Qt::black) {
                drawn = true;
                EXPECT_EQ(shot.pixelColor(24 + x, 200 + y), QColor(paddle.pixel(x, y))) << x << ", " << y;
            }
    EXPECT_TRUE(drawn) << "the paddle's bar is empty";
    // The bar covers rows 200 to 203, so 204 is the first row below it. Were the picture drawn at
    // its full height, it would show here.
    for (int x = 24; x < 56; ++x) EXPECT_EQ(shot.pixelColor(x, 204), QColor(Qt::black)) << x;
}

TEST_F(HelpWindow, OpeningStopsTheGamePlaysItsCueAndPlacesItWhereItWasLeft) {
    {
        auto help = open();
        EXPECT_EQ(running, std::vector<bool>{false});
        EXPECT_EQ(cues, std::vector<std::string>{"arsedeath.wav"});
        // Rounded to the nearest pixel at 15 twips each: 200 gives 13.3 and so 13, 400 gives 26.7
        // and so 27.
        EXPECT_EQ(help->pos(), QPoint(13, 27));  // 200, 400 twips
        help->cmdClose()->click();
    }
    // Left where it opened, it stores the designed place itself, not the
    // twips of its pixels.
    EXPECT_EQ(settings.GetSetting("Help", "Top", ""), "400");
    EXPECT_EQ(settings.GetSetting("Help", "Left", ""), "200");
    settings.SaveSetting("Help", "Top", "1500");
    settings.SaveSetting("Help", "Left", "3000");
    auto help = open();
    // Left is the x and Top the y: 3000 / 15 is 200 and 1500 / 15 is 100.
    EXPECT_EQ(help->pos(), QPoint(200, 100));
    settings.SaveSetting("Help", "Left", "far");
    // The two values are judged apart: Left falls back to its default of 200 twips, 13 pixels,
    // while the valid Top of 1500 still gives 100.
    EXPECT_EQ(open()->pos(), QPoint(13, 100)) << "a stored text that is no number gives the default";
}

TEST_F(HelpWindow, EachPictureAndEachPuckExplainsItself) {
    // Points are in the window's pixels. The Club's picture starts at 192, 288, so 200, 300 is 8,
    // 12 within it and answers, while 216 is 24 across and just outside its part. Likewise 130,
    // 240 is 18 across in the Seeker, beyond its 15.
    const struct {
        QPoint at;
        Qt::MouseButton button;
        const char* expected;  // nullptr: the text stays
    } cases[] = {
        {{200, 300}, Qt::LeftButton, "Arse: Killing these enemies is the goal of the game. Each level has a set amount "
                                     "various arses to be killed. Be careful - hitting the deadly arse kills the puck "
                                     "unless energized."},
        {{200, 300}, Qt::RightButton, helpTopicText(HelpTopic::Club)},
        {{216, 300}, Qt::LeftButton, nullptr},  // beside the Club's body
        {{230, 260}, Qt::LeftButton, helpTopicText(HelpTopic::Diamond)},
        {{240, 320}, Qt::LeftButton, "Queen Arse: When killed, this special arse will uncloak a swarm of other arses, "
                                     "including a Knight Arse"},
        {{270, 295}, Qt::LeftButton, "Knight Arse: This special arse will uncloak a swarm of other arses when killed."},
        {{118, 238}, Qt::LeftButton, "Seeker Arse: After a while, these annoying pests come in from the left and hunt "
                                     "you down."},
        {{130, 240}, Qt::LeftButton, nullptr},  // the Seeker's empty part, under a points label
        {{100, 140}, Qt::MiddleButton, helpTopicText(HelpTopic::Mine)},
        {{200, 140}, Qt::LeftButton, "Energypod:  Hit this to energize the puck an uncloak the Pointspod. Always "
                                     "wandering around somewhere."},
        {{290, 170}, Qt::LeftButton, "Pointspod:  Hit this to energize the puck and cloak the Pointspod. Hit an "
                                     "Energypod to uncloak this friendly points getter."},
        {{36, 300}, Qt::LeftButton, "Sidestopper: This magnetic iron rod will stop a puck in its tracks."},
        {{138, 410}, Qt::LeftButton, "Catfish: This will shoot any puck straight upward."},
        {{100, 415}, Qt::LeftButton, helpTopicText(HelpTopic::Catfish)},  // through the Catfish's box
        {{27, 163}, Qt::LeftButton, "The Puck: Knock the puck around with the paddle and try to hit Energypods and "
                                    "Pointspods to get energized. Hitting an arse with a unenergized puck kills both "
                                    "arse and puck, but when energized the puck enjoys immunity."},
        {{52, 148}, Qt::RightButton, "The energized puck: Hitting an arse with a unenergized puck kills both arse and "
                                     "puck, but when energized the puck enjoys immunity to all arses."},
        {{24, 163}, Qt::LeftButton, nullptr},  // on the puck's edge
        {{100, 95}, Qt::LeftButton, nullptr},   // a label
        {{300, 250}, Qt::LeftButton, nullptr},  // the empty window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x() << ", " << c.at.y() << " button " << int(c.button));
        // A new window for each point starts from the welcome text, so a click that explains
        // nothing cannot be confused with a text left by the case before.
        auto help = open();
        const std::string before = text(*help);
        QTest::mousePress(help.get(), c.button, {}, c.at);
        // Checked before the release: these objects answer the press itself, and with any of the
        // buttons tried. The paddle, tested next, waits for the release.
        EXPECT_EQ(text(*help), c.expected ? c.expected : before);
        QTest::mouseRelease(help.get(), c.button, {}, c.at);
        help->cmdClose()->click();
    }
}

TEST_F(HelpWindow, ThePaddleAnswersAWholeLeftClickOnly) {
    auto help = open();
    const std::string welcome = text(*help);
    QTest::mousePress(help.get(), Qt::LeftButton, {}, QPoint(40, 201));
    EXPECT_EQ(text(*help), welcome) << "the press alone is no click";
    QTest::mouseRelease(help.get(), Qt::LeftButton, {}, QPoint(40, 201));
    EXPECT_EQ(text(*help), "Paddle: Use the mouse to move this wacky paddle around to hit the puck.");

    // Puts another text in the box first. The paddle's text is already there, so a wrong answer to
    // the right click would otherwise go unnoticed.
    help->cmdTips()->click();
    QTest::mouseClick(help.get(), Qt::RightButton, {}, QPoint(40, 201));
    EXPECT_EQ(text(*help), helpTipsText()) << "a right click";
    QTest::mousePress(help.get(), Qt::LeftButton, {}, QPoint(40, 201));
    // The paddle covers y from 200 to 203, so a release at 150 is off it and the press before it
    // must not count as a click.
    QTest::mouseRelease(help.get(), Qt::LeftButton, {}, QPoint(40, 150));
    EXPECT_EQ(text(*help), helpTipsText()) << "released off the paddle";
}

TEST_F(HelpWindow, TipsReplacesTheText) {
    auto help = open();
    // An object's text is shown first, so the check below proves that Tips replaces what is there
    // and does not add to it.
    QTest::mousePress(help.get(), Qt::LeftButton, {}, QPoint(200, 300));
    help->cmdTips()->click();
    EXPECT_EQ(text(*help),
              "Vary the window size to change the game's feel.\r\n"
              "The energized time grows shorter at higher levels.\r\n"
              "Use the very tip of the paddle to quickly shoot the puck sideways.\r\n"
              "Kill all the arses on level 9 to win the game.");
    // Four lines with three breaks: every \r\n counts as one line end in the box, and unlike the
    // welcome the tips have none after the last line.
    EXPECT_EQ(help->txtHelp()->toPlainText().count('\n'), 3);
}

TEST_F(HelpWindow, EveryWayOfClosingResumesTheGameOnceAndStoresThePlace) {
    // The last way closes twice. The second close must neither switch the game on again nor upset
    // the stored place.
    const struct {
        const char* name;
        void (*close)(frmHelp&);
    } ways[] = {
        {"Close", [](frmHelp& h) { h.cmdClose()->click(); }},
        {"Esc", [](frmHelp& h) { QTest::keyClick(&h, Qt::Key_Escape); }},
        {"the window's own close", [](frmHelp& h) { h.close(); }},
        {"Close, then the window's close", [](frmHelp& h) {
             h.cmdClose()->click();
             h.close();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way leaves its calls and the moved place behind, so the record and both settings
        // are put back before the next one.
        running.clear();
        settings.SaveSetting("Help", "Top", "400");
        settings.SaveSetting("Help", "Left", "200");
        auto help = open();
        // At 15 twips a pixel, x 100 is stored as Left 1500 and y 50 as Top 750.
        help->move(100, 50);
        way.close(*help);
        EXPECT_FALSE(help->isVisible());
        EXPECT_EQ(running, (std::vector<bool>{false, true}));
        EXPECT_EQ(settings.GetSetting("Help", "Top", ""), "750");
        EXPECT_EQ(settings.GetSetting("Help", "Left", ""), "1500");
        // Destroying the window also resumes a game that is still held, as the last test shows.
        // Here the close has already done so, and the count must stay at two: one off, one on.
        help.reset();
        EXPECT_EQ(running.size(), 2u) << "the game is switched on once";
    }
}

TEST_F(HelpWindow, AWindowLeftWhereItOpenedKeepsItsStoredPlaceExactly) {
    settings.SaveSetting("Help", "Top", "400");
    // No whole number of pixels gives 212.5 twips, since pixels turn back into multiples of 15.
    // The exact text can survive only if an unmoved window keeps what was stored.
    settings.SaveSetting("Help", "Left", "212.5");
    auto help = open();
    help->cmdClose()->click();
    EXPECT_EQ(settings.GetSetting("Help", "Top", ""), "400");
    EXPECT_EQ(settings.GetSetting("Help", "Left", ""), "212.5");
}

TEST_F(HelpWindow, OpenedModallyItReturnsWhenClosedWithTheGameRunning) {
    // Built here and not through open(), which would show the window without blocking; exec() is
    // to show it as a modal one.
    frmHelp help(*pictures, settings, [this](bool on) { running.push_back(on); }, [](const char*) {});
    // Queued before exec(), which does not return until the window closes. The lambda then runs
    // inside its event loop, where the window must be the active modal one.
    QTimer::singleShot(0, [&help] {
        EXPECT_EQ(QApplication::activeModalWidget(), &help);
        help.cmdClose()->click();
    });
    EXPECT_EQ(help.exec(), QDialog::Accepted);
    EXPECT_EQ(running, (std::vector<bool>{false, true}));
}

TEST_F(HelpWindow, AWindowThatGoesWithoutClosingStillResumesTheGame) {
    // Destroyed with no close() before it, so the call that switches the game on has to come from
    // the window's destruction. Without it the game would stand still for good.
    open().reset();
    EXPECT_EQ(running, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace zonkball
