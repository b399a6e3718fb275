// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmPingolo.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <string>

#include "app/NumberText.h"
#include "board/Numbers.h"
#include "Fonts.h"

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

QPushButton* MakeButton(QWidget* parent, const ControlBox& model, double points) {
    auto* button = new QPushButton(QString::fromStdString(model.Caption), parent);
    button->setFont(DesignedFont("MS Sans Serif", points));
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
    : QWidget(parent), host_(module, pictures, settings, cues, this), board_(host_, module, panel) {
    // The explosion's frames show while it waits.
    host_.setBeforeEvents([this] { mirror(); });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(795, 604);
    board_.extents = BoardExtents{0, 0, 795, 604};

    // Back to front: Drop, Play, then the message label over them.
    cmdDrop_ = MakeButton(this, board_.cmdDrop, 13.5);
    cmdPlay_ = MakeButton(this, board_.cmdPlay, 18);
    label7_ = new QLabel(QString::fromStdString(board_.Label7.Caption), this);
    lblPaused_ = new QLabel(QString::fromStdString(board_.lblPaused.Caption), this);
    // Bold, as large as 24 pt as long as the longest message fits the label.
    QFont labelFont = DesignedFont("Small Fonts", 24, true);
    // A bisection over half points, 8 to 24: a handful of measurements.
    const auto fits = [&](int halfPoints) {
        labelFont.setPointSizeF(halfPoints / 2.0);
        return QFontMetrics(labelFont).horizontalAdvance(QStringLiteral("Insert Coin")) <= Pixel(board_.Label7.Width);
    };
    int low = 16, high = 48;  // in half points; `low` is taken to fit
    if (fits(high)) low = high;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    labelFont.setPointSizeF(low / 2.0);
    label7_->setFont(labelFont);
    QPalette labelColours = label7_->palette();  // orange text, no background of its own
    labelColours.setColor(QPalette::WindowText, QColor(0xFF, 0x80, 0x00));
    label7_->setPalette(labelColours);
    label7_->setAttribute(Qt::WA_NoMousePropagation);
    // "Paused" looks like the message label; a click on it is a click on the board.
    lblPaused_->setFont(labelFont);
    lblPaused_->setPalette(labelColours);
    lblPaused_->setAlignment(Qt::AlignCenter);
    lblPaused_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(cmdPlay_, &QPushButton::clicked, this, [this] { click(&Board::cmdPlay_Click); });
    connect(cmdDrop_, &QPushButton::clicked, this, [this] { click(&Board::cmdDrop_Click); });

    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &frmPingolo::timerDue);

    setCursor(Qt::CrossCursor);
    board_.Form_Load();
    mirror();
}

// ---- Events ------------------------------------------------------------------

void frmPingolo::timerDue() {
    Q_EMIT timerDelivered();
    tick();
    if (!timerRunning_) return;
    // The next deadline of the schedule after the one just served; deadlines
    // that passed while the tick ran (or while a nested loop held it) are
    // dropped, not made up for.
    const std::int64_t now = host_.nanos();
    armTimer(schedule_.NextDeadline(std::max(now, nextDue_)));
}

void frmPingolo::armTimer(std::int64_t deadline) {
    nextDue_ = deadline;
    const std::int64_t wait = deadline - host_.nanos();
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

void frmPingolo::click(void (Board::*handler)()) {
    (board_.*handler)();
    mirror();
}

void frmPingolo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    host_.surface().resize(size());
    board_.extents = BoardExtents{0, 0, float(width()), float(height())};
    // Inside the main window the board's frame is its sub-window, placed in
    // the main window's client area; on its own it is the window itself.
    const QWidget* frameWidget = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    const QRect frame = frameWidget->isWindow() ? frameWidget->frameGeometry() : frameWidget->geometry();
    WindowPlacement& p = board_.placement;
    p.Left = Sng(PixelsToTwips(frame.x()));
    p.Top = Sng(PixelsToTwips(frame.y()));
    p.Width = Sng(PixelsToTwips(frame.width()));
    p.Height = Sng(PixelsToTwips(frame.height()));
    const Qt::WindowStates state = frameWidget->windowState();
    p.WindowState = state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0;
    board_.Form_Resize();
    mirror();
}

void frmPingolo::closeEvent(QCloseEvent* event) {
    board_.Form_QueryUnload();
    event->accept();
}

void frmPingolo::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    board_.Form_MouseMove(ButtonState(event->buttons()), ShiftState(event->modifiers()), Sng(p.x()), Sng(p.y()));
    mirror();
}

void frmPingolo::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    board_.Form_MouseDown(ButtonState(event->button()), ShiftState(event->modifiers()), Sng(p.x()), Sng(p.y()));
    mirror();
}

// ---- Mirroring the models ------------------------------------------------------

QRect frmPingolo::puckRect() const {
    const ShapeControl& puck = board_.shapePuck;
    if (!puck.Visible) return {};
    return QRect(Pixel(puck.Left), Pixel(puck.Top), Pixel(puck.Width), Pixel(puck.Height));
}

void frmPingolo::mirror() {
    QRegion dirty = host_.surface().takeDirty();
    const QRect puck = puckRect();
    if (puck != shownPuck_) {
        dirty += shownPuck_;
        dirty += puck;
        shownPuck_ = puck;
    }
    lastRepaint_ = dirty;
    if (!dirty.isEmpty()) update(dirty);
    mirrorControls();
    syncTimer();
    Q_EMIT mirrored();
}

void frmPingolo::mirrorControls() {
    const auto show = [](QWidget* widget, const ControlBox& model) {
        const QRect geometry(Pixel(model.Left), Pixel(model.Top), Pixel(model.Width), Pixel(model.Height));
        if (widget->geometry() != geometry) widget->setGeometry(geometry);
        if (widget->isVisibleTo(widget->parentWidget()) != model.Visible) widget->setVisible(model.Visible);
    };
    show(cmdDrop_, board_.cmdDrop);
    show(cmdPlay_, board_.cmdPlay);
    show(label7_, board_.Label7);
    show(lblPaused_, board_.lblPaused);
    const QString caption = QString::fromStdString(board_.Label7.Caption);
    if (label7_->text() != caption) label7_->setText(caption);
}

void frmPingolo::syncTimer() {
    const TimerControl& model = board_.Timer1;
    const bool runs = board_.TimerRuns();  // a pause holds the timer off
    if (runs == timerRunning_ && (!runs || model.Interval == timerInterval_)) return;
    timerRunning_ = runs;
    timerInterval_ = model.Interval;
    if (!timerRunning_) {
        timer_.stop();
        return;
    }
    const std::int64_t now = host_.nanos();
    schedule_.Start(now, DeliveredPeriod(model.Interval));
    armTimer(schedule_.NextDeadline(now));
}

void frmPingolo::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), host_.surface().image(), r);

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

}  // namespace zonkball
