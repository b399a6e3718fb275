// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAbout.h"

#include <QLabel>
#include <QPushButton>

#include "DesignedControls.h"
#include "Fonts.h"
#include "SystemInfo.h"
#include "base/Cues.h"
#include "base/Numbers.h"

// Builds the About box once, in its constructor, from fixed twips rectangles; the other methods
// only answer its buttons. Every way out runs through OK: reject() clicks it and its click
// accepts. System Info hands a fresh set of desktop helpers to StartSysInfo. This function sits
// outside the namespace because Q_INIT_RESOURCE declares a symbol that must be global, and it has
// to run before the picture is loaded from ":/ui".
static void initUiResources() { Q_INIT_RESOURCE(ui); }

namespace zonkball {

QString versionText() {
    return frmAbout::tr("Version %1").arg(QStringLiteral(ZONKBALL_VERSION));
}

frmAbout::frmAbout(const QIcon& icon, std::function<void(const char* cue)> playCue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    initUiResources();
    const QString title = QString::fromLatin1(AppTitle);
    setWindowTitle(tr("About %1").arg(title));
    setWindowIcon(icon);
    // The client area at its designed place on the screen (a top-level
    // window's geometry is its client area's; the frame goes around it).
    const QRect client = twipsRect(2340, 1935, 4440, 3825);
    setFixedSize(client.size());
    setGeometry(client);

    // The picture with a sunken border, the box sized to both.
    picIcon_ = new QLabel(this);
    const QPixmap picture(QStringLiteral(":/ui/about.jpg"));
    picIcon_->setPixmap(picture);
    picIcon_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon_->setLineWidth(2);
    // The frame is 2 pixels wide on each side, so 4 more in each direction leaves the picture its
    // full size.
    picIcon_->setGeometry(px(240), px(240), picture.width() + 4, picture.height() + 4);
    picIcon_->setFocusPolicy(Qt::TabFocus);

    cmdOK_ = makeButton(this, tr("OK"), twipsRect(2640, 2520, 1620, 465));
    cmdOK_->setDefault(true);
    cmdSysInfo_ = makeButton(this, tr("&System Info..."), twipsRect(2640, 3120, 1605, 465));
    // Without this, the button would become the default whenever it had the focus, and Enter would
    // open System Info instead of pressing OK.
    cmdSysInfo_->setAutoDefault(false);

    lblTitle_ = makeLabel(this, title, twipsRect(2520, 360, 1845, 360), designedFont("MS Sans Serif", 18),
                          Qt::AlignHCenter, Qt::black);
    lblVersion_ = makeLabel(this, versionText(), twipsRect(2640, 840, 1605, 225), dialogFont(), Qt::AlignHCenter);
    lblDisclaimer_ = makeLabel(this,
                               tr("Zonkball is free to play and share. Made for fun by the Zonkball "
                                  "developers, with no warranty of any kind."),
                               twipsRect(2520, 1320, 1695, 1065), dialogFont(), Qt::AlignHCenter, Qt::black);
    lblDisclaimer_->setWordWrap(true);

    setTabOrder(cmdOK_, picIcon_);
    setTabOrder(picIcon_, cmdSysInfo_);
    cmdOK_->setFocus();

    // OK is both the default and the cancel button: Enter and Esc press it.
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo_, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // Played while the box is being built, not when it is shown; an empty function means silence.
    if (playCue) playCue(cueFile(Cue::ArseDeath));
}

// Does not call QDialog::reject(), so Esc also ends the dialog with the Accepted result.
void frmAbout::reject() { cmdOK_->click(); }

void frmAbout::cmdSysInfo_Click() {
    DesktopRegistry registry;
    DesktopFiles files;
    DetachedStarter starter;
    MessageBoxShower messages(this);
    StartSysInfo(registry, files, starter, messages, AppTitle);
}

}  // namespace zonkball
