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

#include "app/Module.h"
#include "app/NumberText.h"
#include "board/Numbers.h"
#include "DesignedControls.h"
#include "Fonts.h"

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
    setWindowTitle(QStringLiteral("Congrats!"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(5580), px(2070));
    imgQueen_ = new QSvgRenderer(QStringLiteral(":/ui/highscore.svg"), this);

    // Back to front as designed.
    cmdOK_ = makeButton(this, QStringLiteral("OK"), twipsRect(2520, 1440, 1455, 375));
    // Not the default button: Enter belongs to the name box.
    cmdOK_->setAutoDefault(false);
    cmdOK_->setDefault(false);
    txtHighscorer_ = new QLineEdit(this);
    txtHighscorer_->setFont(designedFont("MS Sans Serif", 12));
    txtHighscorer_->setGeometry(twipsRect(2520, 720, 2775, 420));
    // The digits only fill the label until showScore() writes the real score.
    lblHighscore_ = makeLabel(this, QStringLiteral("1234567890"), twipsRect(2520, 240, 2775, 375),
                              designedFont("MS Sans Serif", 12, true), Qt::AlignLeft, QColor(0x00, 0xFF, 0x00));
    label2_ = makeLabel(this, QStringLiteral("Your High Score: "), twipsRect(240, 240, 2175, 375),
                        designedFont("MS Sans Serif", 12, true), Qt::AlignHCenter, Qt::white);
    label1_ = makeLabel(this, QStringLiteral("Enter Your Name Here"), twipsRect(240, 840, 2175, 255),
                        designedFont("MS Sans Serif", 9.75), Qt::AlignHCenter, Qt::white);
    setTabOrder(txtHighscorer_, cmdOK_);

    connect(cmdOK_, &QPushButton::clicked, this, &frmHighscore::cmdOK_Click);
    // The only way Enter reaches cmdOK_Click() from the name box, as OK is not the default button.
    connect(txtHighscorer_, &QLineEdit::returnPressed, this, &frmHighscore::cmdOK_Click);
}

frmHighscore::~frmHighscore() = default;

QRect frmHighscore::imgQueenRect() { return twipsRect(960, 1320, 480, 570); }

void frmHighscore::showModal() {
    // Later showings skip this, so the dialog is not centred again.
    if (!shownBefore_) {
        shownBefore_ = true;
        setWindowIcon(icon_);
        // Centred on the screen.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect room = screen->geometry();
            // On a 1920 by 1080 screen at the origin the centre is (959, 539), so a window of 400
            // by 100 would go to (759, 489).
            move(room.center() - QPoint(width() / 2, height() / 2));
        }
    }
    exec();
}

void frmHighscore::showScore() {
    // Has to come first: the label shows the Highscore this call leaves in the module.
    enterNewHighScore(module_);
    lblHighscore_->setText(QString::fromStdString(doubleText(module_.Highscore)));
}

void frmHighscore::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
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
    // Stores once for each showing; a call while the dialog is hidden must not store the name
    // again.
    if (!isVisible()) return;
    acceptHighScore(module_, host_, txtHighscorer_->text().toStdString());
    // Hiding ends the exec() in showModal(), so the name is already stored when that returns.
    hide();
}

void frmHighscore::reject() { cmdOK_Click(); }

void frmHighscore::closeEvent(QCloseEvent* event) {
    // Stored, then only hidden: the dialog lives on for the next high score.
    cmdOK_Click();
    event->ignore();
}

}  // namespace zonkball
