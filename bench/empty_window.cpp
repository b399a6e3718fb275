// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks for the whole-program figures, which measure.sh starts next
// to the game and reports the game's figures against:
//   zonkball_empty_window              the floor: an empty Qt main window with
//       a menu and a timer firing 64 times a second that repaints one 16 x 16
//       square, doing nothing else;
//   zonkball_empty_window REPAINT-LOG  the fair floor: the same window, its
//       central widget the size of the logged board, repainting the rectangles
//       of each frame of a log of the game's repaints in play (shell/RepaintLog.h,
//       a build with ZONKBALL_LOG_REPAINTS) at the frame's time, over and over.
//       The pixels are copied from a band of rows made once, 32 rows at a
//       time, as the game's board draws its back buffer, alternately from two
//       bands so that each repaint really changes them.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The square changes colour at every tick, so each repaint really paints.
class Square : public QWidget {
public:
    void step() {
        ++frame_;
        update(QRect(16, 16, 16, 16));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), frame_ % 2 ? Qt::white : Qt::black);
    }

private:
    unsigned frame_ = 0;
};

// A logged frame: its time since the log's first, and its rectangles.
struct Frame {
    std::int64_t at;
    std::vector<QRect> rects;
};

// Reads a repaint log: the frames, and the largest board size it names.
bool readLog(const char* path, std::vector<Frame>& frames, QSize& size) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().trimmed().split(' ');
        if (words.isEmpty() || words[0].isEmpty() || words[0].startsWith('#')) continue;
        if (words[0] == "size" && words.size() == 3) {
            size = size.expandedTo(QSize(words[1].toInt(), words[2].toInt()));
            continue;
        }
        bool ok = false;
        Frame frame{words[0].toLongLong(&ok) * 1000, {}};
        if (!ok) return false;
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QList<QByteArray> n = words[i].split(',');
            if (n.size() != 4) return false;
            frame.rects.emplace_back(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        }
        frames.push_back(std::move(frame));
    }
    return !frames.empty() && !size.isEmpty();
}

// The fair floor's board: each frame's rectangles repainted from one of two bands.
class Replay : public QWidget {
public:
    explicit Replay(QSize size) {
        setFixedSize(size);
        for (int k = 0; k < 2; ++k) {
            bands_[k] = QImage(size.width(), Rows, QImage::Format_RGB32);
            for (int y = 0; y < Rows; ++y)
                for (int x = 0; x < size.width(); ++x)
                    bands_[k].setPixel(x, y, qRgb((x * 7 + k * 90) & 255, (y * 13 + k * 40) & 255, (x ^ y) & 255));
        }
    }
    void show(const Frame& frame) {
        ++frame_;
        for (const QRect& r : frame.rects) update(r);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QImage& band = bands_[frame_ % 2];
        for (const QRect& r : event->region())
            for (int top = r.top(); top <= r.bottom(); top += Rows)
                painter.drawImage(QPoint(r.left(), top), band,
                                  QRect(r.left(), 0, r.width(), std::min(Rows, r.bottom() + 1 - top)));
    }

private:
    static constexpr int Rows = 32;
    QImage bands_[2];
    unsigned frame_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::vector<Frame> frames;
    QSize board;
    if (argc > 1 && !readLog(argv[1], frames, board)) {
        std::fprintf(stderr, "zonkball_empty_window: %s is not a repaint log\n", argv[1]);
        return 2;
    }
    const bool fair = !frames.empty();
    QMainWindow window;
    window.setWindowTitle(fair ? QStringLiteral("Zonkball fair yardstick") : QStringLiteral("Zonkball yardstick"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"), &app, &QCoreApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    Square* square = nullptr;
    Replay* replay = nullptr;
    if (fair) {
        replay = new Replay(board);
        window.setCentralWidget(replay);
    } else {
        square = new Square;
        window.setCentralWidget(square);
    }
    window.centralWidget()->setAttribute(Qt::WA_OpaquePaintEvent);

    // 64 Hz on deadlines counted from the start, re-armed after each event,
    // as the game's own clock does; QTimer alone takes whole milliseconds.
    // The fair floor's deadlines are the log's frames, the log played again
    // from its start one 64th of a second after its last frame.
    constexpr std::int64_t Period = 1'000'000'000 / 64;
    const std::int64_t span = fair ? frames.back().at + Period : Period;
    QElapsedTimer clock;
    clock.start();
    std::size_t next = 0;      // the fair floor's next frame
    std::int64_t lap = 0;      // when the log's present playing began
    std::int64_t deadline = fair ? frames[0].at : Period;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto arm = [&] {
        const std::int64_t wait = deadline - clock.nsecsElapsed();
        timer.start(wait <= 0 ? 0 : int((wait + 999'999) / 1'000'000));
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const std::int64_t now = clock.nsecsElapsed();
        if (!fair) {
            while (deadline <= now) deadline += Period;
            square->step();
        } else {
            // Every frame whose time has come: a late event shows them at once.
            while (deadline <= now) {
                replay->show(frames[next]);
                if (++next == frames.size()) {
                    next = 0;
                    lap += span;
                }
                deadline = lap + frames[next].at;
            }
        }
        arm();
    });
    arm();

    if (!fair) window.resize(640, 480);
    window.show();
    return app.exec();
}
