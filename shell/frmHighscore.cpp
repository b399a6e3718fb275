// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmHighscore.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

#include "DesignedControls.h"
#include "Fonts.h"
#include "FrameWatch.h"
#include "base/Module.h"
#include "base/NumberText.h"
#include "base/Numbers.h"

// Asks for the player's name after a new high score and stores it, in one dialog that is used
// again and again. showModal() runs it; each showing first makes the score the high score and
// displays it, and OK, Enter, Esc or closing the window all go through cmdOK_Click(), which stores
// the name and hides the dialog. This function stands outside the namespace because
// Q_INIT_RESOURCE may not be used inside one, and it has to run before the figure is loaded from
// the resources.
static void initUiResources() { Q_INIT_RESOURCE(ui); }

namespace zonkball {

frmHighscore::frmHighscore(ModuleState& module, BoardHost& host, const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      module_(module),
      host_(host),
      icon_(icon) {
    initUiResources();
    setWindowTitle(tr("Congrats!"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(5580), px(2070));
    imgQueen_ = new QSvgRenderer(QStringLiteral(":/ui/highscore.svg"), this);

    // Back to front as designed.
    cmdOK_ = makeButton(this, tr("OK"), twipsRect(2520, 1440, 1455, 375));
    // Not the default button: Enter belongs to the name box.
    cmdOK_->setAutoDefault(false);
    cmdOK_->setDefault(false);
    txtHighscorer_ = new QLineEdit(this);
    txtHighscorer_->setFont(designedFont("MS Sans Serif", 12));
    txtHighscorer_->setGeometry(twipsRect(2520, 720, 2775, 420));
    lblHighscore_ = makeLabel(this, QStringLiteral("1234567890"), twipsRect(2520, 240, 2775, 375),
                              designedFont("MS Sans Serif", 12, true), Qt::AlignLeft, QColor(0x00, 0xFF, 0x00));
    label2_ = makeLabel(this, tr("Your High Score: "), twipsRect(240, 240, 2175, 375),
                        designedFont("MS Sans Serif", 12, true), Qt::AlignHCenter, Qt::white);
    label1_ = makeLabel(this, tr("Enter Your Name Here"), twipsRect(240, 840, 2175, 255),
                        designedFont("MS Sans Serif", 9.75), Qt::AlignHCenter, Qt::white);
    setTabOrder(txtHighscorer_, cmdOK_);

    connect(cmdOK_, &QPushButton::clicked, this, &frmHighscore::cmdOK_Click);
    connect(txtHighscorer_, &QLineEdit::returnPressed, this, &frmHighscore::cmdOK_Click);
    new FrameWatch(this, [this] { frameMayHaveChanged(); });
}

frmHighscore::~frmHighscore() = default;

QRect frmHighscore::imgQueenRect() { return twipsRect(960, 1320, 480, 570); }

void frmHighscore::showEntry() {
    if (!shownBefore_) {
        shownBefore_ = true;
        setWindowIcon(icon_);
        // Centred on the screen on its first showing (again when its frame
        // comes); later showings keep the place it was left at.
        centring_ = true;
        centre();
    }
    show();
}

QMargins frmHighscore::frame() const {
    if (isVisible() && windowHandle() && !windowHandle()->frameMargins().isNull()) return windowHandle()->frameMargins();
    // Not known yet: the main window's frame stands in for it (the same
    // window manager's title bar and borders).
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    return main && main->windowHandle() ? main->windowHandle()->frameMargins() : QMargins();
}

void frmHighscore::centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QMargins margins = frame();
    centredFor_ = margins;
    QRect outer(QPoint(), size().grownBy(margins));
    outer.moveCenter(screen->geometry().center());
    // Placed by its client area, which the window manager leaves where it
    // is asked to be whatever frame it puts around it.
    setGeometry(QRect(outer.topLeft() + QPoint(margins.left(), margins.top()), size()));
}

void frmHighscore::frameMayHaveChanged() {
    if (centring_ && isVisible() && frame() != centredFor_) centre();
}

void frmHighscore::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The window manager often moves the window into its frame as it comes.
    frameMayHaveChanged();
}

void frmHighscore::showScore() {
    // Has to come first: the label shows the Highscore this call leaves in the module.
    enterNewHighScore(module_);
    lblHighscore_->setText(QString::fromStdString(doubleText(module_.Highscore)));
}

void frmHighscore::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    frameMayHaveChanged();
    showScore();
    txtHighscorer_->setFocus();
}

void frmHighscore::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The figure stretched to its control, and cut to it.
    painter.setClipRect(imgQueenRect());
    imgQueen_->render(&painter, QRectF(imgQueenRect()));
}

void frmHighscore::cmdOK_Click() {
    if (!isVisible()) return;
    acceptHighScore(module_, host_, txtHighscorer_->text().toStdString());
    hide();
    centring_ = false;
    Q_EMIT taken();
}

void frmHighscore::reject() { cmdOK_Click(); }

void frmHighscore::closeEvent(QCloseEvent* event) {
    // Stored, then only hidden: the dialog lives on for the next high score.
    cmdOK_Click();
    event->ignore();
}

}  // namespace zonkball
