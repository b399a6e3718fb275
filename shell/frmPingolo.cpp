// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmPingolo.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <ctime>
#include <unistd.h>
#include <string>

#include "DesignedControls.h"
#include "Fonts.h"
#include "base/NumberText.h"
#include "base/Numbers.h"

namespace zonkball {

namespace {

QColor toQColor(Colour c) { return QColor(c.r, c.g, c.b); }

QPushButton* makeButton(QWidget* parent, const ControlBox& model, double points) {
    auto* button = new QPushButton(QString::fromStdString(model.Caption), parent);
    button->setFont(designedFont("MS Sans Serif", points));
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // The pointer over a control is not over the board: the paddle stays put.
    button->setAttribute(Qt::WA_NoMousePropagation);
    return button;
}

}  // namespace

frmPingolo::~frmPingolo() {
    delete wake_;
    if (wakeFd_ >= 0) ::close(wakeFd_);
    delete tickNotifier_;
    if (tickFd_ >= 0) ::close(tickFd_);
}

frmPingolo::frmPingolo(ModuleState& module, ScorePanel& panel, const PictureStore& pictures, SettingsStore& settings,
                       SoundCues* cues, QWidget* parent)
    : QWidget(parent), host_(module, pictures, settings, cues, this), game_(host_, module, panel) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(DesignedBoardWidth, DesignedBoardHeight);
    board_.extents = BoardExtents{};

    // Back to front: Drop, Play, then the message label over them.
    cmdDrop_ = makeButton(this, board_.cmdDrop, 13.5);
    cmdPlay_ = makeButton(this, board_.cmdPlay, 18);
    label7_ = new QLabel(QString::fromStdString(board_.Label7.Caption), this);
    lblPaused_ = new QLabel(QString::fromStdString(board_.lblPaused.Caption), this);
    // Bold; the size is fitted when one of the two first shows (fitLabelFont).
    label7_->setFont(designedFont("Small Fonts", 24, true));
    setTextColour(label7_, QColor(0xFF, 0x80, 0x00));  // orange text, no background of its own
    label7_->setAttribute(Qt::WA_NoMousePropagation);
    // "Paused" looks like the message label; a click on it is a click on the board.
    lblPaused_->setFont(label7_->font());
    lblPaused_->setPalette(label7_->palette());
    lblPaused_->setAlignment(Qt::AlignCenter);
    lblPaused_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(cmdPlay_, &QPushButton::clicked, this, [this] { apply(GameEvent::play()); });
    connect(cmdDrop_, &QPushButton::clicked, this, [this] { apply(GameEvent::drop()); });
    // A watched game shows neither Play nor Drop (they could not be pressed)
    // but a Stop of its own in the top right-hand corner, over the drawing.
    cmdStop_ = new QPushButton(QStringLiteral("Stop"), this);
    cmdStop_->setFont(dialogFont());
    cmdStop_->setCursor(Qt::ArrowCursor);
    cmdStop_->setFocusPolicy(Qt::NoFocus);
    cmdStop_->setAttribute(Qt::WA_NoMousePropagation);
    cmdStop_->hide();
    connect(cmdStop_, &QPushButton::clicked, this, &frmPingolo::stopWatching);

    // The board's timer is a timerfd on the monotonic clock the host reads:
    // armed to the nanosecond, so a tick lands on its deadline, and re-armed
    // with one call (a QTimer counts whole milliseconds and is registered
    // anew at every start).
    tickFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (tickFd_ < 0) {
        std::fprintf(stderr, "zonkball: the board's timer cannot be made: %s\n", std::strerror(errno));
        std::exit(EXIT_FAILURE);
    }
    tickNotifier_ = new QSocketNotifier(tickFd_, QSocketNotifier::Read, this);
    connect(tickNotifier_, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        if (::read(tickFd_, &expirations, sizeof expirations) != sizeof expirations) return;  // re-armed meanwhile
        timerDue();
    });
    pauseEnd_.setSingleShot(true);
    pauseEnd_.setTimerType(Qt::PreciseTimer);
    connect(&pauseEnd_, &QTimer::timeout, this, &frmPingolo::endPause);
    watchMore_.setSingleShot(true);
    watchMore_.setInterval(0);
    connect(&watchMore_, &QTimer::timeout, this, [this] {
        if (watching()) watchStep();
    });
    showTimer_.setSingleShot(true);
    showTimer_.setTimerType(Qt::PreciseTimer);
    connect(&showTimer_, &QTimer::timeout, this, &frmPingolo::mirror);
    repaint_.reserve(64);
    pending_.reserve(PendingCapacity);
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ >= 0) {
        wake_ = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, this);
        connect(wake_, &QSocketNotifier::activated, this, [this] {
            std::uint64_t count = 0;
            (void)!::read(wakeFd_, &count, sizeof count);
            woken_ = false;
            handOver();
        });
    }

    setCursor(Qt::CrossCursor);
    board_.Form_Load();
    mirror();
}

// ---- Events ------------------------------------------------------------------

void frmPingolo::timerDue() {
    // Early by the host's clock (a clock the tests hold): wait on.
    if (timerRunning_ && nextDue_ > host_.nanos()) {
        armTimer(nextDue_);
        return;
    }
    Q_EMIT timerDelivered();
    if (watching()) {
        // A watched game that waits goes on as its recording paces it.
        if (!game_.waiting()) watchStep();
    } else {
        tick();
    }
    if (!timerRunning_) return;
    // The next deadline of the schedule after the one just served; deadlines
    // that passed while the tick ran (or while a nested loop held it) are
    // dropped, not made up for.
    const std::int64_t now = host_.nanos();
    armTimer(schedule_.nextDeadline(std::max(now, nextDue_)));
}

void frmPingolo::armTimer(std::int64_t deadline) {
    nextDue_ = deadline;
    // A deadline already passed is due at once (a zero would disarm).
    const std::int64_t wait = std::max<std::int64_t>(deadline - host_.nanos(), 1);
    itimerspec due{};
    due.it_value.tv_sec = time_t(wait / 1'000'000'000);
    due.it_value.tv_nsec = long(wait % 1'000'000'000);
    timerfd_settime(tickFd_, 0, &due, nullptr);
}

void frmPingolo::disarmTimer() {
    const itimerspec off{};
    timerfd_settime(tickFd_, 0, &off, nullptr);
}

void frmPingolo::tick() {
    // A tick that falls due while a tick waits (its explosion, the
    // high-score entry) is skipped; a watched recording brings its own.
    if (watching() || !game_.apply(GameEvent::tick())) return;
    serveWait();
    mirror();
}

void frmPingolo::apply(const GameEvent& event) {
    // While a recording is watched, it alone moves the game.
    if (!watching()) {
        game_.apply(event);
        serveWait();
    }
    mirror();
}

// ---- What the game waits for ------------------------------------------------------

void frmPingolo::serveWait() {
    while (game_.waiting() && !watching()) {
        const Wait& wait = game_.wait();
        // Closing, nobody is left to answer: the tick runs out at once.
        if (host_.closing()) {
            game_.resume();
            continue;
        }
        if (wait.serial == servedWait_) {
            // Events came in the explosion's pause: once they are handled,
            // the pause looks at the clock again.
            if (wait.kind == WaitKind::Events) pauseEnd_.start(0);
            return;
        }
        servedWait_ = wait.serial;
        host_.countWait();
        // What the player sees while the rules wait is what they hold: the
        // explosion's frame, the final score and Play behind the entry.
        mirror();
        switch (wait.kind) {
        case WaitKind::Events: {
            // The event loop's timers count whole milliseconds, never past
            // the end of the pause; what is left of the last one is slept.
            const std::int64_t left = std::int64_t(wait.until * double(NanosPerSecond)) - host_.nanos();
            pauseEnd_.start(left >= 1'000'000 ? int(left / 1'000'000) : 0);
            return;
        }
        case WaitKind::Answer:
            host_.ask(wait.question, [this](bool yes) { apply(GameEvent::answer(yes)); });
            return;
        case WaitKind::Name:
            host_.showHighscoreEntry([this] {
                apply(GameEvent::name(game_.module.Highscorer, game_.module.Highscore));
            });
            return;
        }
    }
}

void frmPingolo::endPause() {
    if (watching() || !game_.waiting() || game_.wait().kind != WaitKind::Events) return;
    const std::int64_t left = std::int64_t(game_.wait().until * double(NanosPerSecond)) - host_.nanos();
    if (left > 0 && left < 1'000'000) QThread::usleep(std::uint64_t(left / 1000));
    game_.resume();
    serveWait();
    mirror();
}

void frmPingolo::endWaits() {
    host_.dropQuestion();
    pauseEnd_.stop();
    while (game_.waiting()) game_.resume();
}

void frmPingolo::pressShownButton() {
    // A watched recording alone moves the game (the buttons' own path,
    // apply, says so too).
    if (watching()) return;
    if (cmdPlay_->isVisibleTo(this))
        cmdPlay_->click();
    else if (cmdDrop_->isVisibleTo(this))
        cmdDrop_->click();
}

// ---- Watching a recorded game ------------------------------------------------------

bool frmPingolo::watch(std::unique_ptr<PlayableRecording> recording, std::string& error) {
    if (watching()) {
        stopWatching();
        if (watching()) {
            error = "a recording is still being watched";
            return false;
        }
    }
    // The live game's recording ends here; the watched game is not recorded.
    liveRecorder_ = game_.recorder();
    game_.setRecorder(nullptr);
    host_.setRecorder(nullptr);
    liveHighscore_ = game_.module.Highscore;
    liveHighscorer_ = game_.module.Highscorer;
    watched_ = std::move(recording);
    playback_ = std::make_unique<Playback>(watched_->header(), watched_->events());
    host_.follow(playback_.get());
    stopRequested_ = escaped_ = false;
    if (!playback_->start(game_, error)) {
        escaped_ = true;
        endWatching();
        return false;
    }
    mirror();
    return true;
}

void frmPingolo::stopWatching() {
    if (!watching()) return;
    escaped_ = stopRequested_ = true;
    // Inside a step of the recording (a signal of the board's) the playback
    // is still in use: it ends when the step has returned.
    if (!inWatchStep_) endWatching();
}

void frmPingolo::watchStep() {
    watchMore_.stop();
    inWatchStep_ = true;
    // One tick of the recording at a time, with what it handled in its
    // waits. A pause of its explosion shows its frame first and goes on once
    // the event loop has come round (the clock readings keep the recorded
    // pace). A long run of events without a tick (a recording of nothing but
    // moves, say) is played a slice at a time: the window repaints, and a
    // signal to end or a click on Stop is taken at once.
    QElapsedTimer slice;
    slice.start();
    bool more = false, ticked = false;
    for (int played = 1; !stopRequested_; ++played) {
        if (game_.waiting() && game_.wait().kind == WaitKind::Events && game_.wait().serial != servedWait_) {
            servedWait_ = game_.wait().serial;
            host_.countWait();
            more = true;
            break;
        }
        const Playback::Step step = playback_->step();
        if (step == Playback::Step::End) {
            stopRequested_ = true;
            break;
        }
        ticked = ticked || step == Playback::Step::Ticked;
        if (ticked && !game_.waiting()) break;
        if (played % 256 == 0 && slice.elapsed() >= WatchSliceMs) {
            more = true;
            break;
        }
    }
    inWatchStep_ = false;
    if (more && !stopRequested_) watchMore_.start();
    if (stopRequested_)
        endWatching();
    else
        mirror();
}

void frmPingolo::endWatching() {
    watchMore_.stop();
    // A recording stopped in the middle of its waits: they end at once, the
    // recording's clock running out.
    while (game_.waiting()) game_.resume();
    ModuleState& module = game_.module;
    // A recording that ends with its game leaves the board as it ended;
    // Esc, or a recording that stops in the middle of a game, starts over.
    const bool finished = module.GameOver && !escaped_;
    // What ended the recording early, unless the player or a failed start did.
    const QString problem = watched_ && !escaped_ ? QString::fromStdString(watched_->problem()) : QString();
    host_.follow(nullptr);
    playback_.reset();
    watched_.reset();
    stopRequested_ = escaped_ = false;
    // A score reached in a recording is not a new best; the live game
    // plays by the newest rules, whatever the recording was played by.
    module.Highscore = liveHighscore_;
    module.Highscorer = liveHighscorer_;
    board_.rules = Rules{};
    if (!finished) board_.ResetGame();
    // The attract state, on this window's own board.
    board_.Timer1.Enabled = true;
    if (board_.BoardWidth() != float(width()) || board_.BoardHeight() != float(height()))
        game_.apply(GameEvent::resize(float(width()), float(height())));
    host_.ShowHighScoreCaption();
    game_.setRecorder(liveRecorder_);
    host_.setRecorder(liveRecorder_);
    mirror();
    Q_EMIT watchEnded(problem);
}

void frmPingolo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    host_.surface().resize(size());
    // Inside the main window the board's frame is its child window (the
    // dialog border and all), placed in the main window's client area; on
    // its own it is the window itself.
    const QWidget* frameWidget = this;
    for (const QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(up)) {
            frameWidget = up;
            break;
        }
    const QRect frame = frameWidget->isWindow() ? frameWidget->frameGeometry() : frameWidget->geometry();
    WindowPlacement& p = board_.placement;
    // Twips that still land on the window's pixels are kept as they were set.
    placeAtFrame(p, frame.x(), frame.y(), frame.width(), frame.height());
    p.WindowState = windowStateCode(frameWidget->windowState());
    apply(GameEvent::resize(float(width()), float(height())));
}

void frmPingolo::closeEvent(QCloseEvent* event) {
    host_.setClosing();
    board_.Form_QueryUnload();
    endWaits();
    event->accept();
}

void frmPingolo::keyPressEvent(QKeyEvent* event) {
    // Esc ends the watching (in the main window, its Esc does it).
    if (watching() && event->key() == Qt::Key_Escape) {
        stopWatching();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmPingolo::mouseMoveEvent(QMouseEvent* event) {
    // The paddle is painted into the back buffer at once; the screen shows
    // it with the next tick (a pointer sends moves far more often than the
    // board ticks), or within 1/64 s when no tick is due that soon.
    if (watching()) return;  // a watched recording alone moves the game
    const QPointF p = event->position();
    game_.apply(GameEvent::move(Sng(p.x()), Sng(p.y())));
    serveWait();
    showSoon();
}

void frmPingolo::showSoon() {
    if (showTimer_.isActive()) return;
    if (timerRunning_ && nextDue_ - host_.nanos() <= MinimumTimerPeriod) return;
    showTimer_.start(int(MinimumTimerPeriod / 1'000'000));
}

void frmPingolo::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    apply(GameEvent::down(Sng(p.x()), Sng(p.y())));
}

// ---- Mirroring the models ------------------------------------------------------

QRect frmPingolo::puckRect() const {
    const ShapeControl& puck = board_.shapePuck;
    if (!puck.Visible) return {};
    return QRect(pixel(puck.Left), pixel(puck.Top), pixel(puck.Width), pixel(puck.Height));
}

void frmPingolo::mirror() {
    showTimer_.stop();
    // The back buffer's few dirty bands and the puck's old and new places,
    // each handed to Qt as it is.
    const std::vector<QRect>& bands = host_.surface().takeDirty();
    repaint_.assign(bands.begin(), bands.end());
    const QRect puck = puckRect();
    if (puck != shownPuck_) {
        if (!shownPuck_.isEmpty()) repaint_.push_back(shownPuck_);
        if (!puck.isEmpty()) repaint_.push_back(puck);
        shownPuck_ = puck;
    }
    // Should the event loop not come round for many ticks, they are handed
    // over at once rather than let the list grow.
    if (pending_.size() + repaint_.size() > PendingCapacity) handOver();
    pending_.insert(pending_.end(), repaint_.begin(), repaint_.end());
    if (!pending_.empty() && !woken_) {
        const std::uint64_t one = 1;
        woken_ = wakeFd_ >= 0 && ::write(wakeFd_, &one, sizeof one) == sizeof one;
        if (!woken_) handOver();
    }
    mirrorControls();
    syncTimer();
    Q_EMIT mirrored();
}

void frmPingolo::handOver() {
    for (const QRect& r : pending_) update(r);
    pending_.clear();
}

QRegion frmPingolo::lastRepaint() const {
    QRegion region;
    for (const QRect& r : repaint_) region += r;
    return region;
}

void frmPingolo::fitLabelFont() {
    // As large as 24 pt as long as the longest message fits the label ("Paused"
    // looks the same). A
    // bisection over half points, 8 to 24: a handful of measurements, each
    // a font made at its size, which is why it waits until the label shows
    // rather than hold up the start.
    labelFitted_ = true;
    QFont labelFont = label7_->font();
    const auto fits = [&](int halfPoints) {
        labelFont.setPointSizeF(halfPoints / 2.0);
        return QFontMetrics(labelFont).horizontalAdvance(QStringLiteral("Insert Coin")) <= pixel(board_.Label7.Width);
    };
    int low = 16, high = 48;  // in half points; `low` is taken to fit
    if (fits(high)) low = high;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    labelFont.setPointSizeF(low / 2.0);
    label7_->setFont(labelFont);
    lblPaused_->setFont(labelFont);
}

void frmPingolo::mirrorControls() {
    const auto show = [](QWidget* widget, const ControlBox& model, bool shown = true) {
        const QRect geometry(pixel(model.Left), pixel(model.Top), pixel(model.Width), pixel(model.Height));
        if (widget->geometry() != geometry) widget->setGeometry(geometry);
        const bool visible = model.Visible && shown;
        if (widget->isVisibleTo(widget->parentWidget()) != visible) widget->setVisible(visible);
    };
    // While a recorded game is watched its buttons stay hidden: the recording
    // presses them. Stop stands in the top right-hand corner instead.
    const bool watched = watching();
    show(cmdDrop_, board_.cmdDrop, !watched);
    show(cmdPlay_, board_.cmdPlay, !watched);
    if (cmdStop_->isVisibleTo(this) != watched) cmdStop_->setVisible(watched);
    if (watched) {
        const QSize size = cmdStop_->sizeHint();
        const QRect corner(width() - size.width() - 6, 6, size.width(), size.height());
        if (cmdStop_->geometry() != corner) cmdStop_->setGeometry(corner);
    }
    if ((board_.Label7.Visible || board_.lblPaused.Visible) && !labelFitted_) fitLabelFont();
    show(label7_, board_.Label7);
    show(lblPaused_, board_.lblPaused);
    // Compared as it stands: a QString made at every mirror would allocate.
    const std::string& caption = board_.Label7.Caption;
    if (!QAnyStringView::equal(label7_->text(), QUtf8StringView(caption.data(), qsizetype(caption.size()))))
        label7_->setText(QString::fromStdString(caption));
}

void frmPingolo::syncTimer() {
    // A watched recording runs at the game's speed of play, whatever the
    // recorded game did with its timer (its ticks are in the recording).
    const std::int32_t interval = watching() ? 1 : board_.Timer1.Interval;
    const bool runs = watching() || board_.timerRuns();  // a pause holds the timer off
    if (runs == timerRunning_ && (!runs || interval == timerInterval_)) return;
    timerRunning_ = runs;
    timerInterval_ = interval;
    if (!timerRunning_) {
        disarmTimer();
        return;
    }
    const std::int64_t now = host_.nanos();
    schedule_.start(now, deliveredPeriod(interval));
    armTimer(schedule_.nextDeadline(now));
}

void frmPingolo::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) host_.surface().draw(painter, r);

    // The puck is a shape control over the surface.
    const ShapeControl& puck = board_.shapePuck;
    const QRect rect = puckRect();
    if (rect.isEmpty() || !event->region().intersects(rect)) return;
    painter.setPen(QPen(toQColor(puck.BorderColor), 1));
    switch (puck.FillStyle) {
    case FillStyleCode::Solid:
        painter.setBrush(toQColor(puck.FillColor));
        break;
    case FillStyleCode::DiagonalCross:
        painter.setBrush(QBrush(toQColor(puck.FillColor), Qt::DiagCrossPattern));
        break;
    default:
        painter.setBrush(Qt::NoBrush);
        break;
    }
    // The border's line runs half a pixel inside the shape's box, so that
    // at any pixel ratio all of it lies inside the box (which is what the
    // window repaints when the puck moves on).
    const QRectF outline = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (puck.Shape == ShapeCode::Circle || puck.Shape == ShapeCode::Oval)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}

}  // namespace zonkball
