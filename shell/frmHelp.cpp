// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmHelp.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "DesignedControls.h"
#include "Fonts.h"
#include "PictureStore.h"
#include "SettingsStore.h"
#include "Translations.h"
#include "base/Controls.h"
#include "base/Cues.h"
#include "base/Numbers.h"
#include "base/SettingsKeys.h"

namespace zonkball {

namespace {

// The game's line breaks, as the text box shows them, in the player's language.
QString shown(const char* text) { return playerText(HelpTexts, text).replace(QLatin1String("\r\n"), QLatin1String("\n")); }

// The points labels' colour.
const QColor Orange(0xFF, 0x80, 0x00);

// The label is a child widget, so Qt draws it after the dialog's own paintEvent and it lies over
// both the pictures and the shapes.
QLabel* makeHelpLabel(QWidget* parent, const QString& text, QRect rect, const QColor& colour) {
    QLabel* label = makeLabel(parent, text, rect, designedFont("MS Sans Serif", 12),
                              Qt::AlignHCenter, colour);
    // A label answers no click; the pictures it lies over do.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The shapes, drawn over the pictures. Their box is the shape's whole
// extent, border included.
struct ShapeDesign {
    QRect rect;
    bool circle;
    QColor border, fill;
    Qt::BrushStyle fillStyle;
};
// A shape of the help window's rules, where the window draws it.
QRect shapeRect(const HelpShape& shape) {
    return QRect(pixel(shape.Left), pixel(shape.Top), pixel(shape.Width), pixel(shape.Height));
}

// Drawn in this order after all the pictures. The last one shares its top-left corner with
// imgCatfish and, being solid, hides nearly all of it, yet a press there still reaches the
// catfish, because pictureAt knows nothing of the shapes.
const ShapeDesign Shapes[] = {
    {shapeRect(HelpEnergizedPuck), false, QColor(0x80, 0xFF, 0xFF), QColor(0x00, 0xC0, 0xC0), Qt::DiagCrossPattern},
    {shapeRect(HelpPuck), true, QColor(0x80, 0xFF, 0xFF), QColor(0x00, 0xC0, 0xC0), Qt::SolidPattern},
    {twipsRect(960, 6120, 1095, 1095), false, QColor(0x80, 0x80, 0xFF), QColor(0x00, 0x00, 0x80), Qt::SolidPattern},
};

}  // namespace

// Building the box already stops the game, before it is shown; closing or destroying it starts the
// game again. `setGameRunning` is called here without a check and so must not be empty, while
// `playCue` may be.
frmHelp::frmHelp(const PictureStore& pictures, SettingsStore& settings, std::function<void(bool running)> setGameRunning,
                 std::function<void(const char* cue)> playCue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      setGameRunning_(std::move(setGameRunning)) {
    setWindowTitle(tr("Help"));
    setFixedSize(354, 420);

    // Back to front as designed.
    cmdClose_ = makeButton(this, tr("Close"), twipsRect(4080, 5760, 1095, 375));
    cmdTips_ = makeButton(this, tr("Tips"), twipsRect(4080, 5280, 1095, 375));
    txtHelp_ = new QPlainTextEdit(this);
    txtHelp_->setFont(dialogFont());
    txtHelp_->setGeometry(twipsRect(120, 120, 5055, 1095));
    txtHelp_->setReadOnly(true);
    // Must follow setReadOnly, which sets these flags itself. Keyboard selection lets the player
    // move through text longer than the box, which has no scroll bars.
    txtHelp_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp_->setTabChangesFocus(true);
    QPalette textPalette = txtHelp_->palette();
    textPalette.setColor(QPalette::Base, QColor(0x00, 0x80, 0x00));
    textPalette.setColor(QPalette::Text, Qt::white);
    txtHelp_->setPalette(textPalette);
    setHelpText(helpWelcomeText());

    // The paddle shows only its bar, the top rows of the paddle picture.
    pictures_.push_back({"imgPaddle", HelpTopic::Paddle, twipsRect(360, 3000, 480, 60), pictures.image(PictureId::imgPaddle0)});
    // Sized first because the labels are filled by index, from 5 down to 0 in stacking order.
    lblPoints_.resize(6);
    lblPoints_[5] = makeHelpLabel(this, QStringLiteral("2500"), twipsRect(1920, 3480, 615, 255), Orange);
    const struct {
        const char* name;
        HelpTopic topic;
        QRect rect;
        PictureId id;
    } designed[] = {
        {"imgSeeker", HelpTopic::Seeker, twipsRect(1680, 3480, 480, 480), PictureId::imgSeeker},
        {"imgMine", HelpTopic::Mine, twipsRect(1440, 1920, 480, 480), PictureId::imgMine0},
        {"imgEnergypod", HelpTopic::Energypod, twipsRect(2640, 1800, 720, 720), PictureId::imgEnergypod0},
        {"imgCatfish", HelpTopic::Catfish, twipsRect(960, 6120, 1125, 1125), PictureId::imgCatfish},
        {"imgSidestopper", HelpTopic::Sidestopper, twipsRect(480, 3960, 150, 1125), PictureId::imgSidestopper},
        {"imgPointspod", HelpTopic::Pointspod, twipsRect(4080, 2280, 600, 600), PictureId::imgPointspod},
        {"imgClub", HelpTopic::Club, twipsRect(2880, 4320, 480, 480), PictureId::imgClub},
        {"imgQueen", HelpTopic::Queen, twipsRect(3480, 4680, 480, 480), PictureId::imgQueen},
        {"imgKnight", HelpTopic::Knight, twipsRect(3960, 4320, 360, 330), PictureId::imgKnight},
        {"imgDiamond", HelpTopic::Diamond, twipsRect(3360, 3840, 360, 330), PictureId::imgDiamond},
    };
    // The order of the list is back to front: paintEvent draws it forwards and pictureAt searches
    // it backwards. Nothing is added after the constructor, so the pointer kept in pressed_ stays
    // valid.
    for (const auto& d : designed) pictures_.push_back({d.name, d.topic, d.rect, pictures.image(d.id)});
    lblPoints_[4] = makeHelpLabel(this, QStringLiteral("1000"), twipsRect(3240, 4320, 615, 255), Orange);
    lblPoints_[3] = makeHelpLabel(this, QStringLiteral("200"), twipsRect(1200, 5760, 615, 255), Orange);
    lblPoints_[2] = makeHelpLabel(this, QStringLiteral("50"), twipsRect(720, 4440, 375, 255), Orange);
    lblPoints_[1] = makeHelpLabel(this, QStringLiteral("1500"), twipsRect(4200, 3000, 615, 255), Orange);
    lblPoints_[0] = makeHelpLabel(this, QStringLiteral("500"), twipsRect(2760, 2520, 615, 255), Orange);
    lblHelp_ = makeHelpLabel(this, tr("Click on an object."), twipsRect(120, 1320, 2055, 375), Qt::yellow);

    setTabOrder(cmdTips_, cmdClose_);
    setTabOrder(cmdClose_, txtHelp_);
    cmdTips_->setFocus();
    connect(cmdTips_, &QPushButton::clicked, this, &frmHelp::cmdTips_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmHelp::cmdClose_Click);

    // Where it was last closed (twips, on the screen).
    loadedTop_ = readSetting(settings_, Keys::HelpTop);
    // Both loaded values are kept as well as used, since closing starts from them when it works
    // out the place to save.
    loadedLeft_ = readSetting(settings_, Keys::HelpLeft);
    move(px(loadedLeft_), px(loadedTop_));
    setWindowIcon(pictures.icon());
    setGameRunning_(false);
    if (playCue) playCue(cueFile(Cue::ArseDeath));
}

// Covers a box destroyed without having been closed, which would otherwise leave the game standing
// still; closed_ prevents a second start. No position is saved on this path.
frmHelp::~frmHelp() {
    if (!closed_ && setGameRunning_) setGameRunning_(true);
}

// helpText_ keeps the text as the rules give it, while the box shows its translation with plain
// line breaks.
void frmHelp::setHelpText(const char* text) {
    helpText_ = text;
    txtHelp_->setPlainText(shown(text));
}

void frmHelp::cmdTips_Click() { setHelpText(helpTipsText()); }

// The single way out, shared by the Close button, Esc and the window's closing. These can follow
// one another, so closed_ lets only the first call save the place and restart the game.
void frmHelp::cmdClose_Click() {
    if (closed_) return;
    closed_ = true;
    float left = loadedLeft_, top = loadedTop_;
    placeAt(left, top, pos().x(), pos().y());
    hide();
    setGameRunning_(true);
    {
        // The inner braces end the batch before done() reports the dialog as finished.
        SettingsStore::Batch batch(settings_);  // one write of the file
        saveSetting(settings_, Keys::HelpTop, top);
        saveSetting(settings_, Keys::HelpLeft, left);
    }
    done(QDialog::Accepted);
}

// QDialog::reject() alone would hide the box without saving its place or restarting the game.
void frmHelp::reject() { cmdClose_Click(); }

void frmHelp::closeEvent(QCloseEvent* event) {
    cmdClose_Click();
    event->accept();
}

void frmHelp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Each picture at its natural size from its control's top-left corner,
    // cut to the control.
    for (const Picture& p : pictures_) {
        // The clip must not outlast its picture, or it would cut the shapes drawn afterwards.
        painter.save();
        painter.setClipRect(p.rect);
        painter.drawImage(p.rect.topLeft(), p.image);
        painter.restore();
    }
    for (const ShapeDesign& s : Shapes) {
        // A one-pixel pen around a QRect 10 wide covers 11 pixels, so the outline is made one
        // smaller to keep the border inside the shape's box.
        const QRect outline = s.rect.adjusted(0, 0, -1, -1);
        painter.setPen(QPen(s.border, 1));
        painter.setBrush(QBrush(s.fill, s.fillStyle));
        if (s.circle)
            painter.drawEllipse(outline);
        else
            painter.drawRect(outline);
    }
}

// Searches from the last picture to the first, so where two overlap, the one drawn on top is
// found. Null means that the point is on no picture.
const frmHelp::Picture* frmHelp::pictureAt(QPointF point) const {
    for (auto it = pictures_.rbegin(); it != pictures_.rend(); ++it)
        if (it->rect.contains(point.toPoint())) return &*it;
    return nullptr;
}

void frmHelp::mousePressEvent(QMouseEvent* event) {
    // The shapes take no clicks: a press on one is a press on what lies under it.
    const QPointF at = event->position();
    // Remembered until the release, which is where a click on the paddle is decided.
    pressed_ = pictureAt(at);
    if (pressed_) {
        // The paddle answers a click, the others any button going down.
        if (pressed_->topic == HelpTopic::Paddle) return;
        // helpPictureAccepts takes coordinates measured from the picture's own top-left corner.
        const QPointF local = at - QPointF(pressed_->rect.topLeft());
        if (helpPictureAccepts(pressed_->topic, float(local.x()), float(local.y())))
            setHelpText(helpTopicText(pressed_->topic));
        // A picture that turns the point down still uses up the press: the window's own text is
        // not tried and the present text stays.
        return;
    }
    // Reached only off the pictures; null leaves the text as it is.
    if (const char* text = helpWindowPressText(float(at.x()), float(at.y()))) setHelpText(text);
}

// Completes a click on the paddle: pressed there, then the left button released inside its
// rectangle. Dragging off before letting go changes nothing. pressed_ is cleared whatever the
// outcome, so a later release cannot count against an old press.
void frmHelp::mouseReleaseEvent(QMouseEvent* event) {
    const Picture* pressed = pressed_;
    pressed_ = nullptr;
    if (pressed && pressed->topic == HelpTopic::Paddle && event->button() == Qt::LeftButton &&
        pressed->rect.contains(event->position().toPoint()))
        setHelpText(helpTopicText(HelpTopic::Paddle));
}

}  // namespace zonkball
