// SPDX-License-Identifier: GPL-3.0-or-later
// The About box, opened from the Help menu without stopping the game: the
// program's picture, title, version and authors, and a System Info button.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace zonkball {

// The program's title, as its windows show it.
inline constexpr const char* AppTitle = "Zonkball";

// "Version 2.0.0": the build's version.
QString versionText();

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Plays its cue: every opening is a fresh box.
    frmAbout(const QIcon& icon, std::function<void(const char* cue)> playCue, QWidget* parent = nullptr);

    QLabel* picIcon() const { return picIcon_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* lblDisclaimer() const { return lblDisclaimer_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdSysInfo() const { return cmdSysInfo_; }

    void cmdSysInfo_Click();

public Q_SLOTS:
    // Esc (and closing the window) presses OK.
    void reject() override;

private:
    QLabel* picIcon_;
    QPushButton* cmdOK_;
    QPushButton* cmdSysInfo_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QLabel* lblDisclaimer_;
};

}  // namespace zonkball
