#include "board/frmPingolo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "board/Numbers.h"

namespace zonkball {

namespace {

QColor ToQColor(Colour c) { return QColor(c.r, c.g, c.b); }

// The mouse handlers' button and shift arguments: 1 left, 2 right, 4 middle;
// 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t ButtonState(Qt::MouseButtons buttons) {
    return std::int16_t((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                        (buttons & Qt::MiddleButton ? 4 : 0));
}

std::int16_t ShiftState(Qt::KeyboardModifiers mods) {
    return std::int16_t((mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
                        (mods & Qt::AltModifier ? 4 : 0));
}

}  // namespace

frmPingolo::frmPingolo(ModuleState& module, ScorePanel& panel, const PictureStore& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures), surface_(QSize(795, 604)), board_(*this, module, panel) {
    clock_.start();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(795, 604);
    board_.extents = BoardExtents{0, 0, 795, 604};

    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &frmPingolo::timerDue);

    setCursor(Qt::CrossCursor);
    board_.Form_Load();
    mirror();
}

// ---- Events ------------------------------------------------------------------

void frmPingolo::timerDue() {
    tick();
    if (!timerRunning_) return;
    // The next deadline of the schedule after the one just served; deadlines
    // that passed while the tick ran (or while a nested loop held it) are
    // dropped, not made up for.
    const std::int64_t now = clock_.nsecsElapsed();
    armTimer(schedule_.NextDeadline(std::max(now, nextDue_)));
}

void frmPingolo::armTimer(std::int64_t deadline) {
    nextDue_ = deadline;
    const std::int64_t wait = deadline - clock_.nsecsElapsed();
    // Whole milliseconds, rounded up so that no event comes before its deadline.
    timer_.start(wait <= 0 ? 0 : int((wait + 999'999) / 1'000'000));
}

void frmPingolo::tick() {
    // A tick that falls due while a tick waits in a nested event loop is
    // skipped, never run inside it.
    if (inTick_) return;
    inTick_ = true;
    board_.Timer1_Timer();
    inTick_ = false;
    mirror();
}

void frmPingolo::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    board_.Form_MouseMove(ButtonState(event->buttons()), ShiftState(event->modifiers()), Sng(p.x()), Sng(p.y()));
    mirror();
}

// ---- Mirroring the models ------------------------------------------------------

QRect frmPingolo::puckRect() const {
    const ShapeControl& puck = board_.shapePuck;
    if (!puck.Visible) return {};
    return QRect(Pixel(puck.Left), Pixel(puck.Top), Pixel(puck.Width), Pixel(puck.Height));
}

void frmPingolo::mirror() {
    QRegion dirty = surface_.takeDirty();
    const QRect puck = puckRect();
    if (puck != shownPuck_) {
        dirty += shownPuck_;
        dirty += puck;
        shownPuck_ = puck;
    }
    lastRepaint_ = dirty;
    if (!dirty.isEmpty()) update(dirty);
    syncTimer();
}

void frmPingolo::syncTimer() {
    const TimerControl& model = board_.Timer1;
    if (model.Enabled == timerRunning_ && (!model.Enabled || model.Interval == timerInterval_)) return;
    timerRunning_ = model.Enabled;
    timerInterval_ = model.Interval;
    if (!timerRunning_) {
        timer_.stop();
        return;
    }
    const std::int64_t now = clock_.nsecsElapsed();
    schedule_.Start(now, DeliveredPeriod(model.Interval));
    armTimer(schedule_.NextDeadline(now));
}

void frmPingolo::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), surface_.image(), r);

    // The puck is a shape control over the surface.
    const ShapeControl& puck = board_.shapePuck;
    const QRect rect = puckRect();
    if (rect.isEmpty() || !event->region().intersects(rect)) return;
    painter.setPen(QPen(ToQColor(puck.BorderColor), 1));
    switch (puck.FillStyle) {
    case FillStyleCode::Solid:
        painter.setBrush(ToQColor(puck.FillColor));
        break;
    case FillStyleCode::DiagonalCross:
        painter.setBrush(QBrush(ToQColor(puck.FillColor), Qt::DiagCrossPattern));
        break;
    default:
        painter.setBrush(Qt::NoBrush);
        break;
    }
    const QRect outline = rect.adjusted(0, 0, -1, -1);
    if (puck.Shape == ShapeCode::Circle || puck.Shape == ShapeCode::Oval)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}

// ---- The host ------------------------------------------------------------------

void frmPingolo::PaintPicture(PictureRef picture, float x, float y) {
    if (!picture) return;
    surface_.paint(pictures_.image(picture.id), Pixel(x), Pixel(y));
}

void frmPingolo::Cls() { surface_.clear(); }

void frmPingolo::SetBackColor(Colour colour) { surface_.setBackColor(ToQColor(colour)); }

void frmPingolo::PlaySound(const std::string& /*fileName*/) {
    // The cues become audible with the sound layer; until then the board is silent.
}

float frmPingolo::Rnd() { return rnd_.Next(); }

void frmPingolo::Randomize() {
    rnd_.Seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() ^ clock_.nsecsElapsed()));
}

double frmPingolo::Timer() { return double(clock_.nsecsElapsed()) / NanosPerSecond; }

void frmPingolo::DoEvents() {
    mirror();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace zonkball
