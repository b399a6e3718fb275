// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAbout.h"

#include <QLabel>
#include <QPushButton>

#include "board/Numbers.h"
#include "Fonts.h"
#include "SystemInfo.h"

static void initUiResources() { Q_INIT_RESOURCE(ui); }

namespace zonkball {

namespace {

QRect twipsRect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

QLabel* makeLabel(QWidget* parent, const QString& text, QRect rect, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

void blacken(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

}  // namespace

QString versionText() {
    return QStringLiteral("Version %1.%2.%3").arg(ZONKBALL_VERSION_MAJOR).arg(ZONKBALL_VERSION_MINOR).arg(ZONKBALL_VERSION_PATCH);
}

frmAbout::frmAbout(const QIcon& icon, std::function<void(const char* cue)> playCue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    initUiResources();
    const QString title = QString::fromLatin1(AppTitle);
    setWindowTitle(QStringLiteral("About ") + title);
    setWindowIcon(icon);
    setFixedSize(296, 255);
    move(px(2340), px(1935));

    // The picture with a sunken border, the box sized to both.
    picIcon_ = new QLabel(this);
    const QPixmap picture(QStringLiteral(":/ui/about.jpg"));
    picIcon_->setPixmap(picture);
    picIcon_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon_->setLineWidth(2);
    picIcon_->setGeometry(px(240), px(240), picture.width() + 4, picture.height() + 4);
    picIcon_->setFocusPolicy(Qt::TabFocus);

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setFont(dialogFont());
    cmdOK_->setGeometry(twipsRect(2640, 2520, 1620, 465));
    cmdOK_->setDefault(true);
    cmdSysInfo_ = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo_->setFont(dialogFont());
    cmdSysInfo_->setGeometry(twipsRect(2640, 3120, 1605, 465));
    cmdSysInfo_->setAutoDefault(false);

    lblTitle_ = makeLabel(this, title, twipsRect(2520, 360, 1845, 360), designedFont("MS Sans Serif", 18));
    blacken(lblTitle_);
    lblVersion_ = makeLabel(this, versionText(), twipsRect(2640, 840, 1605, 225), dialogFont());
    lblDisclaimer_ = makeLabel(this,
                               QStringLiteral("Zonkball is free to play and share. Made for fun by the Zonkball "
                                              "developers, with no warranty of any kind."),
                               twipsRect(2520, 1320, 1695, 1065), dialogFont());
    blacken(lblDisclaimer_);
    lblDisclaimer_->setWordWrap(true);

    setTabOrder(cmdOK_, picIcon_);
    setTabOrder(picIcon_, cmdSysInfo_);
    cmdOK_->setFocus();

    // OK is both the default and the cancel button: Enter and Esc press it.
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo_, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    if (playCue) playCue("arsedeath.wav");
}

void frmAbout::reject() { cmdOK_->click(); }

void frmAbout::cmdSysInfo_Click() {
    DesktopRegistry registry;
    DesktopFiles files;
    DetachedStarter starter;
    MessageBoxShower messages(this);
    StartSysInfo(registry, files, starter, messages, AppTitle);
}

}  // namespace zonkball
