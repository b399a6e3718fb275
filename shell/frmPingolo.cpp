// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmPingolo.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QThread>
#include <algorithm>
#include <string>

#include "DesignedControls.h"
#include "RepaintQueue.h"
#include "TickTimer.h"
#include "Watching.h"
#include "Fonts.h"
#include "Translations.h"
#include "base/NumberText.h"
#include "base/Numbers.h"

namespace zonkball {

namespace {

QColor toQColor(Colour c) { return QColor(c.r, c.g, c.b); }

QPushButton* makeButton(QWidget* parent, const ControlBox& model, double points) {
    auto* button = new QPushButton(playerText(BoardTexts, model.Caption), parent);
    button->setFont(designedFont("MS Sans Serif", points));
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // The pointer over a control is not over the board: the paddle stays put.
    button->setAttribute(Qt::WA_NoMousePropagation);
    return button;
}

}  // namespace

frmPingolo::~frmPingolo() = default;

frmPingolo::frmPingolo(ModuleState& module, ScorePanel& panel, const PictureStore& pictures, SettingsStore& settings,
                       SoundCues* cues, QWidget* parent)
    : QWidget(parent),
      host_(module, pictures, settings, cues, this),
      game_(host_, module, panel),
      timer_(new TickTimer([this] { return host_.nanos(); }, [this] { timerDue(); }, this)),
      repaints_(new RepaintQueue(*this)),
      watching_(new Watching(game_, host_, {[this] { mirror(); }, [this] { return size(); }}, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(DesignedBoardWidth, DesignedBoardHeight);
    board_.extents = BoardExtents{};

    // Back to front: Drop, Play, then the message label over them.
    cmdDrop_ = makeButton(this, board_.cmdDrop, 13.5);
    cmdPlay_ = makeButton(this, board_.cmdPlay, 18);
    label7Caption_ = board_.Label7.Caption;
    label7_ = new QLabel(playerText(BoardTexts, label7Caption_), this);
    lblPaused_ = new QLabel(playerText(BoardTexts, board_.lblPaused.Caption), this);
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
    cmdStop_ = new QPushButton(tr("Stop"), this);
    cmdStop_->setFont(dialogFont());
    cmdStop_->setCursor(Qt::ArrowCursor);
    cmdStop_->setFocusPolicy(Qt::NoFocus);
    cmdStop_->setAttribute(Qt::WA_NoMousePropagation);
    cmdStop_->hide();
    connect(cmdStop_, &QPushButton::clicked, this, &frmPingolo::stopWatching);

    pauseEnd_.setSingleShot(true);
    pauseEnd_.setTimerType(Qt::PreciseTimer);
    connect(&pauseEnd_, &QTimer::timeout, this, &frmPingolo::endPause);
    connect(watching_, &Watching::ended, this, &frmPingolo::watchEnded);
    repaint_.reserve(64);

    setCursor(Qt::CrossCursor);
    board_.Form_Load();
    mirror();
}

// ---- Events ------------------------------------------------------------------

void frmPingolo::timerDue() {
    Q_EMIT timerDelivered();
    if (watching()) {
        // A watched game that waits goes on as its recording paces it.
        if (!game_.waiting()) watching_->step();
    } else {
        tick();
    }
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
    return watching_->start(std::move(recording), error);
}

void frmPingolo::stopWatching() { watching_->stop(); }

bool frmPingolo::watching() const { return watching_->active(); }

std::int64_t frmPingolo::nextDeadline() const { return timer_->nextDeadline(); }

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
    // The paddle is painted into the back buffer at once and shown at once:
    // its old and new places go to the repaint queue, which hands them to
    // Qt when the event loop comes round, so the moves of one pass (Qt
    // delivers the last of the pointer's queued moves only) make one repaint.
    if (watching()) return;  // a watched recording alone moves the game
    const QPointF p = event->position();
    game_.apply(GameEvent::move(Sng(p.x()), Sng(p.y())));
    serveWait();
    showPaint();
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
    showPaint();
    mirrorControls();
    syncTimer();
    Q_EMIT mirrored();
}

void frmPingolo::showPaint() {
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
    repaints_->request(repaint_);
}

QRegion frmPingolo::lastRepaint() const {
    QRegion region;
    for (const QRect& r : repaint_) region += r;
    return region;
}

void frmPingolo::fitLabelFont() {
    // As large as 24 pt as long as the longest message, in the player's
    // language, fits the label ("Paused" looks the same). A bisection over
    // half points, 8 to 24: a handful of measurements, each a font made at
    // its size, which is why it waits until the label shows rather than
    // hold up the start.
    labelFitted_ = true;
    const QFont labelFont = fittedFont(label7_->font(),
                                       {playerText(BoardTexts, InsertCoinText), playerText(BoardTexts, YouWinText),
                                        playerText(BoardTexts, board_.lblPaused.Caption)},
                                       pixel(board_.Label7.Width), 8);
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
    // Compared with the caption last shown: a QString made at every mirror would allocate.
    if (board_.Label7.Caption != label7Caption_) {
        label7Caption_ = board_.Label7.Caption;
        label7_->setText(playerText(BoardTexts, label7Caption_));
    }
}

void frmPingolo::syncTimer() {
    // A watched recording runs at the game's speed of play, whatever the
    // recorded game did with its timer (its ticks are in the recording).
    const std::int32_t interval = watching() ? 1 : board_.Timer1.Interval;
    const bool runs = watching() || board_.timerRuns();  // a pause holds the timer off
    if (runs == timer_->running() && (!runs || interval == timer_->interval())) return;
    if (runs)
        timer_->start(interval);
    else
        timer_->stop();
}

void frmPingolo::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) host_.surface().draw(painter, r);

    // The puck is a shape control over the surface.
    const ShapeControl& puck = board_.shapePuck;
    const QRect rect = puckRect();
    if (rect.isEmpty() || !event->region().intersects(rect)) return;
    // A small round puck in one colour or none is drawn once into a picture
    // of its own and copied from there at every paint: at a pixel ratio of 1
    // and up to 24 px Qt draws it there pixel for pixel as it would draw it
    // in place (tried at every size at two million places), and a copy costs
    // a fraction of the drawing.
    const bool round = puck.Shape == ShapeCode::Circle || puck.Shape == ShapeCode::Oval;
    const bool oneColour = puck.FillStyle == FillStyleCode::Solid || puck.FillStyle == FillStyleCode::Transparent;
    if (round && oneColour && devicePixelRatio() == 1 && rect.width() >= 3 && rect.height() >= 3 &&
        rect.width() <= 24 && rect.height() <= 24) {
        const PuckLook look{rect.size(), puck.FillStyle, puck.BorderColor, puck.FillColor};
        if (!(look == puckLook_) || puckPicture_.isNull()) {
            puckLook_ = look;
            puckPicture_ = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
            puckPicture_.fill(Qt::transparent);
            QPainter cache(&puckPicture_);
            drawPuck(cache, QRect(QPoint(0, 0), rect.size()));
        }
        painter.drawImage(rect.topLeft(), puckPicture_);
        return;
    }
    drawPuck(painter, rect);
}

void frmPingolo::drawPuck(QPainter& painter, const QRect& rect) const {
    const ShapeControl& puck = board_.shapePuck;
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
