// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score entry: shown, in front of every window of the game, while
// the game's tick waits for a name after a game that ends above the high
// score. It is only hidden after each entry, so
// the next showing offers the name typed last time.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QMargins>

class QLabel;
class QLineEdit;
class QPushButton;
class QSvgRenderer;

namespace zonkball {

struct ModuleState;
class BoardHost;

class frmHighscore : public QDialog {
    Q_OBJECT
public:
    frmHighscore(ModuleState& module, BoardHost& host, const QIcon& icon, QWidget* parent = nullptr);
    ~frmHighscore() override;

    // Shows the entry, in front of every window of the game, and returns at
    // once; `taken` follows when the name is stored and the entry hidden.
    void showEntry();

    QLineEdit* txtHighscorer() const { return txtHighscorer_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QLabel* lblHighscore() const { return lblHighscore_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    // The crowned figure's place.
    static QRect imgQueenRect();

    void cmdOK_Click();

Q_SIGNALS:
    void taken();

public Q_SLOTS:
    // Esc, or the window closed by other means: the name is stored as with OK.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The score on show becomes the high score on show.
    void showScore();
    // The window, frame and all, centred on the screen. The window manager's
    // frame is known only once the window is shown, sometimes later: until
    // then the main window's stands in for it.
    void centre();
    QMargins frame() const;
    // Centred again, during the first showing, when the frame is not the one
    // it was centred with.
    void frameMayHaveChanged();

    ModuleState& module_;
    BoardHost& host_;
    QIcon icon_;
    QSvgRenderer* imgQueen_;
    QPushButton* cmdOK_;
    QLineEdit* txtHighscorer_;
    QLabel* lblHighscore_;
    QLabel* label2_;
    QLabel* label1_;
    bool shownBefore_ = false;
    bool centring_ = false;  // the first showing, until it is hidden
    QMargins centredFor_;    // the frame it was last centred with
};

}  // namespace zonkball
