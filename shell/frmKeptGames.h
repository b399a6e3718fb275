// SPDX-License-Identifier: GPL-3.0-or-later
// "Watch...": the kept games, the newest first, each with the time it
// started, its score, the level reached and how long it lasted, to pick one
// to watch (a double click, or Watch). Opened modally from the Game menu.
#pragma once

#include <QDialog>
#include <QList>

#include "GameRecording.h"

class QPushButton;
class QTableWidget;

namespace zonkball {

class frmKeptGames : public QDialog {
    Q_OBJECT
public:
    frmKeptGames(const QList<KeptGame>& games, const QIcon& icon, QWidget* parent = nullptr);

    // The file picked to watch; empty when the list was closed without one.
    const QString& chosen() const { return chosen_; }

    QTableWidget* table() const { return table_; }
    QPushButton* cmdWatch() const { return cmdWatch_; }

private:
    void watchSelected();

    QList<KeptGame> games_;
    QString chosen_;
    QTableWidget* table_;
    QPushButton* cmdWatch_;
};

// How long a game lasted at 64 ticks a second: "m:ss" ("h:mm:ss" past an hour).
QString playingTime(std::uint64_t ticks);

}  // namespace zonkball
