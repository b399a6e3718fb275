// SPDX-License-Identifier: GPL-3.0-or-later
// "Best Scores": the best ten in a small table (rank, name, score, level,
// date), opened modally from the Game menu. The game stands still while it
// is open. A row whose game is still kept can be watched (Watch, or a
// double click). Clear empties the ten once the player has said Yes.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/BestScores.h"

class QPushButton;
class QTableWidget;

namespace zonkball {

class frmBestScores : public QDialog {
    Q_OBJECT
public:
    // `recordingOf` gives the file of an entry's kept game, or empty;
    // `clear` empties the stored ten (no Clear button without it).
    frmBestScores(const std::vector<BestScore>& table, const QIcon& icon,
                  const std::function<QString(const BestScore&)>& recordingOf = {}, QWidget* parent = nullptr,
                  std::function<void()> clear = {});

    QTableWidget* table() const { return table_; }
    QPushButton* cmdClose() const { return cmdClose_; }
    QPushButton* cmdWatch() const { return cmdWatch_; }
    QPushButton* cmdClear() const { return cmdClear_; }
    // The file of the game picked to watch; empty when closed without one.
    const QString& chosen() const { return chosen_; }

private:
    void watchSelected();
    // Asks, and on Yes empties the ten, stored and shown.
    void clearAsked();

    QStringList recordings_;  // by row: the kept game's file, or empty
    QString chosen_;
    QTableWidget* table_;
    QPushButton* cmdClose_;
    QPushButton* cmdWatch_;
    QPushButton* cmdClear_ = nullptr;
    std::function<void()> clear_;
};

}  // namespace zonkball
