// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the whole-program figures: an empty Qt main window with a
// menu and a timer firing 64 times a second that repaints one 16 x 16 square,
// doing nothing else. measure.sh starts it next to the game and reports the
// game's figures against it.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdint>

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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zonkball yardstick"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"), &app, &QCoreApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    auto* square = new Square;
    square->setAttribute(Qt::WA_OpaquePaintEvent);
    window.setCentralWidget(square);

    // 64 Hz on deadlines counted from the start, re-armed after each event,
    // as the game's own clock does; QTimer alone takes whole milliseconds.
    constexpr std::int64_t Period = 1'000'000'000 / 64;
    QElapsedTimer clock;
    clock.start();
    std::int64_t deadline = Period;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto arm = [&] {
        const std::int64_t wait = deadline - clock.nsecsElapsed();
        timer.start(wait <= 0 ? 0 : int((wait + 999'999) / 1'000'000));
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const std::int64_t now = clock.nsecsElapsed();
        while (deadline <= now) deadline += Period;
        square->step();
        arm();
    });
    arm();

    window.resize(640, 480);
    window.show();
    return app.exec();
}
