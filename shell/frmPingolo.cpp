// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmPingolo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "app/BestScores.h"
#include "app/NumberText.h"
#include "board/Numbers.h"
#include "Fonts.h"
#include "frmHighscore.h"

namespace zonkball {

namespace {

QColor ToQColor(Colour c) { return QColor(c.r, c.g, c.b); }

// The account's login name, for the best ten before any name was given.
QString LoginName() {
    if (const passwd* account = getpwuid(getuid()); account && account->pw_name && *account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    return qEnvironmentVariable("USER");
}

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

// With ZONKBALL_TICK_LOG=path set at start, the monotonic time of each
// delivered tick goes into a buffer made once (no allocation per tick, nothing
// printed); at the end the intervals between them are written to that path,
// one a line, in microseconds. Ticks past its ten minutes are not kept.
class TickRecorder {
public:
    explicit TickRecorder(const char* path) : path_(path), times_(Capacity) {}
    ~TickRecorder() {
        if (std::FILE* out = std::fopen(path_.c_str(), "w")) {
            for (std::size_t i = 1; i < count_; ++i)
                std::fprintf(out, "%.3f\n", double(times_[i] - times_[i - 1]) / 1000.0);
            std::fclose(out);
        }
    }
    void record(std::int64_t now) {
        if (count_ < Capacity) times_[count_++] = now;
    }

private:
    static constexpr std::size_t Capacity = 64 * 600;  // ten minutes
    std::string path_;
    std::vector<std::int64_t> times_;
    std::size_t count_ = 0;
};

frmPingolo::~frmPingolo() = default;

frmPingolo::frmPingolo(ModuleState& module, ScorePanel& panel, const PictureStore& pictures, SettingsStore& settings,
                       SoundCues* cues, QWidget* parent)
    : QWidget(parent),
      module_(module),
      pictures_(pictures),
      settings_(settings),
      cues_(cues),
      surface_(QSize(795, 604)),
      board_(*this, module, panel) {
    clock_.start();
    if (const char* path = std::getenv("ZONKBALL_TICK_LOG"); path && *path)
        tickLog_ = std::make_unique<TickRecorder>(path);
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
    if (tickLog_) tickLog_->record(clock_.nsecsElapsed());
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

void frmPingolo::click(void (Board::*handler)()) {
    (board_.*handler)();
    mirror();
}

void frmPingolo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    surface_.resize(size());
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
    QRegion dirty = surface_.takeDirty();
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

void frmPingolo::PlaySound(const std::string& fileName) {
    if (cues_) cues_->sndPlaySoundA(fileName.c_str(), SND_ASYNC);
}

float frmPingolo::Rnd() { return rnd_.Next(); }

void frmPingolo::Randomize() {
    rnd_.Seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() ^ clock_.nsecsElapsed()));
}

double frmPingolo::Timer() { return double(clock_.nsecsElapsed()) / NanosPerSecond; }

void frmPingolo::DoEvents() {
    mirror();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The explosion waits by calling this again and again until its time is
    // up; a fifth of a millisecond's rest between the calls keeps that wait
    // from burning a whole core, and events still come through at once.
    QThread::usleep(200);
}

std::string frmPingolo::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    return settings_.GetSetting(section, key, defaultValue);
}

void frmPingolo::SaveSetting(const char* section, const char* key, const std::string& value) {
    settings_.SaveSetting(section, key, value);
}

void frmPingolo::ShowHighscoreDialog() {
    // One entry for the whole run: it offers the name typed last time.
    if (!highscore_) highscore_ = new frmHighscore(module_, *this, pictures_.icon(), this);
    highscore_->showModal();
}

bool frmPingolo::AskYesNo(const std::string& question) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No, window());
    return box.exec() == QMessageBox::Yes;
}

void frmPingolo::GameFinished(double score, std::int16_t level) {
    settings_.Update([&] {
        const SettingReader read = settings_.Reader();
        const BestScore entry{BestScoreName(read, LoginName().toStdString()), score, level,
                              QDate::currentDate().toString(Qt::ISODate).toStdString()};
        RecordBestScore(read, settings_.Writer(), entry);
    });
}

void frmPingolo::ShowHighScoreCaption() { window()->setWindowTitle(QString::fromStdString(HighScoreCaption(module_))); }

}  // namespace zonkball
