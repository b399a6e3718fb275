// SPDX-License-Identifier: GPL-3.0-or-later
// The board window on the offscreen platform: the pointer moves the paddle,
// the puck is drawn over the surface, only what changed is repainted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "RepaintLog.h"
#include "frmPingolo.h"
#include "support/Settle.h"

namespace zonkball {
namespace {

class BoardWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pictures = new PictureStore; }
    void SetUp() override {
        ASSERT_TRUE(pictures->complete()) << "the art did not load";
        // A known game: the puck drops at the same place at every run, not
        // at the clock's (which may put it partly beyond the right wall).
        window.host().seedRandom(1);
    }
    static void TearDownTestSuite() { delete pictures; }

    void moveMouse(QPointF p) {
        QMouseEvent move(QEvent::MouseMove, p, window.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
    }
    void drop() {
        QTest::mouseClick(window.playButton(), Qt::LeftButton);
        ASSERT_TRUE(window.board().shapePuck.Visible);
    }

    // Every test starts from an empty settings store.
    struct EmptyStore {
        EmptyStore() {
            QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
            stored.clear();
            stored.sync();
        }
    };

    static PictureStore* pictures;
    EmptyStore emptyStore;
    ModuleState module;
    ScorePanel panel;
    SettingsStore settings;
    frmPingolo window{module, panel, *pictures, settings};
};
PictureStore* BoardWindow::pictures = nullptr;

TEST_F(BoardWindow, OpensAtItsDesignedSizeReadyForTheAttractState) {
    EXPECT_EQ(window.size(), QSize(795, 604));
    EXPECT_EQ(window.surface().size(), QSize(795, 604));
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(window.hasMouseTracking());
    EXPECT_TRUE(module.BoardLoaded);
    EXPECT_EQ(window.surface().image().pixelColor(400, 300), QColor(Qt::black));
}

// The board's timer on a clock the test holds: its deadlines are those of a
// schedule counted from its start, whenever an event is served.
TEST_F(BoardWindow, TheTimerKeepsToItsScheduleDropsWhatItMissedAndNeverTicksStopped) {
    std::int64_t now = 1'000'000'000;
    window.host().setClockSource([&] { return now; });
    Board& b = window.board();
    const std::int64_t period = 600'000'000;  // the attract state's 600 ms
    b.Timer1.Enabled = false;
    window.mirror();
    EXPECT_EQ(window.nextDeadline(), -1);
    QSignalSpy delivered(&window, &frmPingolo::timerDelivered);
    QTest::qWait(700);  // longer than a period: a stopped timer never ticks
    EXPECT_EQ(delivered.count(), 0);

    b.Timer1.Enabled = true;  // restarted: the schedule counts from here
    window.mirror();
    const std::int64_t start = now;
    EXPECT_EQ(window.nextDeadline(), start + period);
    now = start + period + period / 4;  // served a little late
    ASSERT_TRUE(delivered.wait(3000));
    EXPECT_EQ(window.nextDeadline(), start + 2 * period);  // on the schedule, not a period from now
    now = start + 5 * period + period / 3;  // three deadlines missed: dropped, no burst
    ASSERT_TRUE(delivered.wait(3000));
    EXPECT_EQ(window.nextDeadline(), start + 6 * period);
    EXPECT_EQ(delivered.count(), 2);
}

TEST_F(BoardWindow, ATimerEventDueWhileATickWaitsIsSkipped) {
    window.show();
    drop();  // the timer now runs at the game's speed
    Board& b = window.board();
    b.Lives = 0;  // the last puck is gone: the next tick ends the game...
    module.Score = 5000;
    module.Highscore = 100;  // ...and waits in the high-score entry
    int deliveredInside = 0;
    bool tickedInside = true;
    QTimer::singleShot(0, [&] {
        QSignalSpy delivered(&window, &frmPingolo::timerDelivered);
        const std::uint8_t frame = b.FrameCounter;
        const std::uint8_t energized = b.EnergizedTicks;
        delivered.wait(2000);  // the board's own timer falls due in here
        deliveredInside = int(delivered.count());
        tickedInside = b.FrameCounter != frame || b.EnergizedTicks != energized;
        auto* entry = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(entry, nullptr);
        QTest::keyClick(entry->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    window.tick();
    ASSERT_TRUE(testing::settle(window));
    EXPECT_GE(deliveredInside, 1);
    EXPECT_FALSE(tickedInside);
    EXPECT_TRUE(module.GameOver);
}

TEST_F(BoardWindow, ThePointerDrawsThePaddleUnderIt) {
    moveMouse(QPointF(100, 200));
    const Board& b = window.board();
    EXPECT_FLOAT_EQ(b.MouseX, 100);
    EXPECT_FLOAT_EQ(b.MouseY, 200);
    const QImage& img = window.surface().image();
    const QImage& bar = pictures->image(PictureId::imgPaddle0);
    for (int y = 198; y < 202; ++y)
        for (int x = 84; x < 116; ++x)
            ASSERT_EQ(img.pixel(x, y), bar.pixel(x - 84, y - 198) | 0xff000000u) << x << "," << y;
    EXPECT_EQ(img.pixelColor(83, 199), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(116, 199), QColor(Qt::black));
    // Moving on erases the old bar.
    moveMouse(QPointF(300, 400));
    EXPECT_EQ(img.pixelColor(100, 199), QColor(Qt::black));
    EXPECT_NE(img.pixelColor(300, 398), QColor(Qt::black));
}

// The window's paints (those for which `counts` says so, when given), each with its region.
struct PaintWatch : QObject {
    explicit PaintWatch(QWidget& widget, std::function<bool()> counts = {}) : counts_(std::move(counts)) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && (!counts_ || counts_()))
            painted.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    std::vector<QRegion> painted;

private:
    std::function<bool()> counts_;
};

TEST_F(BoardWindow, AMouseMoveReachesTheScreenByItselfAndTheMovesOfOnePassAreOneRepaint) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The event loop comes round a few times, not for long: the repaint
    // queue's wake, then Qt's update request.
    const auto comeRound = [] {
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    };
    moveMouse(QPointF(100, 400));
    comeRound();
    // In the attract state, ticks 600 ms apart: no tick shows the moves.
    QSignalSpy delivered(&window, &frmPingolo::timerDelivered);
    PaintWatch watch(window);
    moveMouse(QPointF(300, 400));
    EXPECT_NE(window.surface().image().pixelColor(300, 398), QColor(Qt::black));
    EXPECT_TRUE(window.lastRepaint().contains(QPoint(300, 398)));
    comeRound();
    ASSERT_EQ(watch.painted.size(), 1u);
    EXPECT_TRUE(watch.painted[0].contains(QPoint(300, 398)));   // the new place
    EXPECT_TRUE(watch.painted[0].contains(QPoint(100, 398)));   // the old one, erased
    EXPECT_FALSE(watch.painted[0].contains(QPoint(200, 398)));  // nothing between
    // Moves that come before the event loop does are shown by one repaint:
    // the first one's old place, the last one's new place.
    watch.painted.clear();
    for (int x = 400; x <= 600; x += 50) moveMouse(QPointF(x, 300));
    comeRound();
    ASSERT_EQ(watch.painted.size(), 1u);
    EXPECT_TRUE(watch.painted[0].contains(QPoint(300, 398)));
    EXPECT_TRUE(watch.painted[0].contains(QPoint(600, 298)));
    EXPECT_EQ(delivered.count(), 0);
    // A move that paints nothing (a game paused) asks for no repaint.
    drop();
    window.apply(GameEvent::pause(true));
    ASSERT_TRUE(window.board().paused);
    comeRound();
    watch.painted.clear();
    moveMouse(QPointF(200, 200));
    comeRound();
    EXPECT_TRUE(watch.painted.empty());
}

// The fair floor's log (a build with ZONKBALL_LOG_REPAINTS): a line a paint
// of the board in play, none before.
TEST_F(BoardWindow, TheRepaintLogListsEveryPaintInPlayWithItsRectangles) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("repaints.log"));
    qputenv("ZONKBALL_REPAINT_LOG", path.toLocal8Bit());
    auto log = RepaintLog::fromEnvironment(window);
    qunsetenv("ZONKBALL_REPAINT_LOG");
    ASSERT_NE(log, nullptr);
    const auto comeRound = [] {
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    };
    PaintWatch watch(window, [&] { return !module.GameOver; });
    PaintWatch all(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    comeRound();
    EXPECT_GT(all.painted.size(), 0u);
    EXPECT_TRUE(watch.painted.empty());
    drop();
    comeRound();
    moveMouse(QPointF(300, 400));
    comeRound();
    EXPECT_TRUE(watch.painted.back().contains(QPoint(300, 398)));
    log.reset();  // written out
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    if (lines.back().isEmpty()) lines.removeLast();
    ASSERT_EQ(lines.size(), qsizetype(watch.painted.size()) + 2);
    ASSERT_GE(watch.painted.size(), 2u);  // the Play button's place, then the board cleared for play
    EXPECT_EQ(lines[0], "size 795 604");
    EXPECT_TRUE(lines[1].startsWith("# first frame at ")) << lines[1].constData();
    long long last = -1;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> words = lines[i].split(' ');
        const long long at = words[0].toLongLong();
        EXPECT_GE(at, last) << lines[i].constData();
        last = at;
        QRegion logged;
        for (qsizetype w = 1; w < words.size(); ++w) {
            const QList<QByteArray> n = words[w].split(',');
            ASSERT_EQ(n.size(), 4) << lines[i].constData();
            logged += QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        }
        EXPECT_EQ(logged, watch.painted[std::size_t(i) - 2]) << lines[i].constData();
    }
}

TEST_F(BoardWindow, ATickRepaintsOnlyWhatMovedAndThePuckIsDrawnOverTheSurface) {
    window.show();
    moveMouse(QPointF(600, 500));
    drop();
    window.tick();
    // The puck and the paddle: a few small areas, never the whole board.
    int area = 0;
    for (const QRect& r : window.lastRepaint()) area += r.width() * r.height();
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 795 * 604 / 20);
    const QRect puck(int(window.board().shapePuck.Left), int(window.board().shapePuck.Top), 8, 8);
    EXPECT_TRUE(window.lastRepaint().intersects(puck));

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(puck.center()), QColor(Qt::white));
    // The surface beneath is untouched by the puck.
    EXPECT_EQ(window.surface().image().pixelColor(puck.center()), QColor(Qt::black));
}

TEST_F(BoardWindow, HiddenPuckIsNotDrawn) {
    window.show();
    drop();
    const QPoint centre(int(window.board().shapePuck.Left) + 4, 4);
    EXPECT_EQ(window.grab().toImage().pixelColor(centre), QColor(Qt::white));
    window.board().shapePuck.Visible = false;
    window.mirror();
    EXPECT_TRUE(window.lastRepaint().intersects(QRect(centre, QSize(1, 1))));
    EXPECT_EQ(window.grab().toImage().pixelColor(centre), QColor(Qt::black));
}

// The puck as the window shows it is the puck as Qt draws it in place, in
// every size, fill and colour it takes, however it was shown before (a small
// round one is copied from a picture of its own, which must follow its look).
TEST_F(BoardWindow, ThePuckIsShownAsItIsDrawnInEveryLookItTakes) {
    window.show();
    drop();
    ShapeControl& puck = window.board().shapePuck;
    puck.Shape = ShapeCode::Circle;
    const Colour white{255, 255, 255}, red{255, 0, 0}, yellow{255, 255, 0};
    struct Look {
        int size;
        FillStyleCode fill;
        Colour border, inside;
    };
    const Look looks[] = {{8, FillStyleCode::Solid, white, white},   {8, FillStyleCode::Solid, white, red},
                          {8, FillStyleCode::Transparent, yellow, red}, {3, FillStyleCode::Solid, red, yellow},
                          {13, FillStyleCode::Solid, yellow, red},     {24, FillStyleCode::Transparent, red, red},
                          {25, FillStyleCode::Solid, white, red},      {8, FillStyleCode::Solid, white, white}};
    const auto colour = [](Colour c) { return QColor(c.r, c.g, c.b); };
    for (const Look& look : looks) {
        puck.Width = puck.Height = float(look.size);
        puck.FillStyle = look.fill;
        puck.BorderColor = look.border;
        puck.FillColor = look.inside;
        puck.Visible = false;
        window.mirror();
        const QRect place(int(puck.Left), int(puck.Top), look.size, look.size);
        QImage expected = window.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            painter.setPen(QPen(colour(look.border), 1));
            if (look.fill == FillStyleCode::Solid) painter.setBrush(colour(look.inside));
            painter.drawEllipse(QRectF(0.5, 0.5, look.size - 1.0, look.size - 1.0));
        }
        puck.Visible = true;
        window.mirror();
        EXPECT_EQ(window.grab(place).toImage().convertToFormat(QImage::Format_RGB32), expected)
            << "a puck of " << look.size << " px, fill " << int(look.fill);
    }
}

TEST_F(BoardWindow, TheButtonsAndTheLabelMirrorTheirModels) {
    window.show();
    QPushButton* play = window.playButton();
    EXPECT_TRUE(play->isVisible());
    EXPECT_EQ(play->text(), "Play");
    EXPECT_EQ(play->geometry(), QRect(325, 282, 145, 41));  // 281.5 shown on the even pixel
    EXPECT_FALSE(window.dropButton()->isVisible());
    EXPECT_FALSE(window.messageLabel()->isVisible());
    EXPECT_EQ(play->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_FALSE(play->isVisible());
    EXPECT_FALSE(module.GameOver);
    EXPECT_TRUE(window.board().Timer1.Enabled);

    // The game over shows the message over the Play button.
    window.board().Lives = 0;
    window.tick();
    EXPECT_TRUE(window.messageLabel()->isVisible());
    EXPECT_EQ(window.messageLabel()->text(), "Insert Coin");
    EXPECT_EQ(window.messageLabel()->geometry().topLeft(), QPoint(313, 238));
    EXPECT_TRUE(play->isVisible());
    // In the largest bold size, by half points up to 24, at which it fits.
    QFont font = window.messageLabel()->font();
    EXPECT_TRUE(font.bold());
    const auto advance = [&](double points) {
        font.setPointSizeF(points);
        return QFontMetrics(font).horizontalAdvance(QStringLiteral("Insert Coin"));
    };
    const double size = window.messageLabel()->font().pointSizeF();
    EXPECT_LE(size, 24);
    EXPECT_LE(advance(size), window.messageLabel()->width());
    if (size < 24) {
        EXPECT_GT(advance(size + 0.5), window.messageLabel()->width());
    }
}

TEST_F(BoardWindow, ThePointerOverAButtonDoesNotMoveThePaddle) {
    window.show();
    moveMouse(QPointF(100, 100));
    QMouseEvent over(QEvent::MouseMove, QPointF(10, 10), window.playButton()->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.playButton(), &over);
    EXPECT_FLOAT_EQ(window.board().MouseX, 100);
    EXPECT_FLOAT_EQ(window.board().MouseY, 100);
}

TEST_F(BoardWindow, AResizeMovesTheWallsAndRecentresTheControls) {
    window.show();
    window.resize(400, 300);
    QCoreApplication::processEvents();
    const Board& b = window.board();
    EXPECT_EQ(b.BoardWidth(), 400);
    EXPECT_EQ(b.BoardHeight(), 300);
    EXPECT_EQ(window.surface().size(), QSize(400, 300));
    EXPECT_FLOAT_EQ(b.cmdPlay.Left, 127.5f);
    EXPECT_EQ(window.playButton()->geometry().topLeft(), QPoint(128, 130));
    EXPECT_FLOAT_EQ(b.CatfishY, 287.5f);
    EXPECT_EQ(b.placement.WindowState, 0);
    EXPECT_EQ(b.NormalWidth, b.placement.Width);
}

TEST_F(BoardWindow, AClickOnTheBoardDropsAMineThatTheNextTickDraws) {
    window.show();
    drop();
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(400, 100));
    const SpriteRecord& mine = window.board().Mines[0];
    ASSERT_TRUE(mine.Visible);
    EXPECT_FLOAT_EQ(mine.Y, 89);
    EXPECT_NEAR(mine.X, 388, 170);
    window.tick();
    // The mine lies within the board (the scatter is at most 170 px) and is
    // painted at its new place: compare its opaque pixels.
    const QImage& img = window.surface().image();
    const QImage& picture = pictures->image(PictureId::imgMine0);
    const int x = pixel(mine.X), y = pixel(mine.Y);
    int compared = 0;
    for (int py = 0; py < 22; ++py)
        for (int px = 0; px < 24; ++px)
            if (qAlpha(picture.pixel(px, py)) == 255) {
                ASSERT_EQ(img.pixel(x + px, y + py), picture.pixel(px, py)) << px << "," << py;
                ++compared;
            }
    EXPECT_GT(compared, 100);
}

// The board drawn onto a device of the given pixel ratio, as a screen of
// that ratio shows it: only the given region repainted (the whole board
// when empty), onto what the device showed before.
QImage renderAt(QWidget& board, qreal ratio, const QRegion& region = {}, QImage onto = {}) {
    if (onto.isNull()) {
        onto = QImage((QSizeF(board.size()) * ratio).toSize(), QImage::Format_RGB32);
        onto.fill(Qt::magenta);  // what no paint reaches stays magenta
        onto.setDevicePixelRatio(ratio);
    }
    const QRegion painted = region.isEmpty() ? QRegion(board.rect()) : region;
    board.render(&onto, painted.boundingRect().topLeft(), painted, QWidget::RenderFlags());
    return onto;
}

TEST_F(BoardWindow, AtAnyPixelRatioEveryDevicePixelShowsTheBoardPixelUnderItAndAMovedPuckLeavesNothing) {
    // A known board: single pixels in a checker of red and blue, the puck on it.
    window.resize(120, 90);
    window.show();  // the resize reaches the board (and clears it) now
    QImage checker(120, 90, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < checker.height(); ++y)
        for (int x = 0; x < checker.width(); ++x) checker.setPixel(x, y, (x + y) % 2 ? 0xFFFF0000 : 0xFF0000FF);
    window.host().surface().paint(checker, 0, 0, 9999);  // an id no picture of the store has
    ShapeControl& puck = window.board().shapePuck;
    puck.Visible = true;
    puck.Left = 40;
    puck.Top = 30;
    window.mirror();
    const QRect first = QRect(40, 30, int(puck.Width), int(puck.Height));
    for (const qreal ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        puck.Left = 40;
        window.mirror();
        QImage shown = renderAt(window, ratio);
        // Away from the puck each device pixel takes the board pixel it lies
        // in: whole board pixels, unsmoothed, no seams.
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint board(int(x / ratio), int(y / ratio));
                if (first.adjusted(-2, -2, 2, 2).contains(board)) continue;
                wrong += shown.pixel(x, y) != checker.pixel(board);
            }
        EXPECT_EQ(wrong, 0);
        // Repainted in pieces whose edges fall between device pixels, it is
        // the same picture: no seam between the pieces.
        QRegion odd, even;
        for (int y = 0; y < 90; y += 5)
            for (int x = 0; x < 120; x += 7) ((x / 7 + y / 5) % 2 ? odd : even) += QRect(x, y, 7, 5);
        EXPECT_EQ(renderAt(window, ratio, even, renderAt(window, ratio, odd)), shown);
        // The puck moves on; only what the window asks to repaint is painted
        // again, over what was shown: it must look as a whole repaint does.
        puck.Left = 70;
        window.mirror();
        shown = renderAt(window, ratio, window.lastRepaint(), shown);
        EXPECT_EQ(shown, renderAt(window, ratio));
    }
}

TEST_F(BoardWindow, ClosingStoresTheBoardsSettings) {
    window.show();
    module.Highscore = 4242;
    module.Highscorer = "Closer";
    window.close();
    EXPECT_FALSE(module.BoardLoaded);
    QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
    EXPECT_EQ(stored.value("Pingolo/Highscore").toString(), "4242");
    EXPECT_EQ(stored.value("Pingolo/Highscorer").toString(), "Closer");
    EXPECT_EQ(stored.value("Pingolo/Windowstate").toString(), "0");
    EXPECT_TRUE(stored.contains("Pingolo/Width"));
}

}  // namespace
}  // namespace zonkball
