// SPDX-License-Identifier: GPL-3.0-or-later
// "Best Scores": the best ten in a small table (rank, name, score, level,
// date), opened modally from the Game menu. The game stands still while it
// is open. A row whose game is still kept can be watched (Watch, or a
// double click).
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
    // `recordingOf` gives the file of an entry's kept game, or empty.
    frmBestScores(const std::vector<BestScore>& table, const QIcon& icon,
                  const std::function<QString(const BestScore&)>& recordingOf = {}, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    QPushButton* cmdClose() const { return cmdClose_; }
    QPushButton* cmdWatch() const { return cmdWatch_; }
    // The file of the game picked to watch; empty when closed without one.
    const QString& chosen() const { return chosen_; }

private:
    void watchSelected();

    QStringList recordings_;  // by row: the kept game's file, or empty
    QString chosen_;
    QTableWidget* table_;
    QPushButton* cmdClose_;
    QPushButton* cmdWatch_;
};

}  // namespace zonkball
