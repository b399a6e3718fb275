// SPDX-License-Identifier: GPL-3.0-or-later
// "Best Scores": the best ten in a small table (rank, name, score, level,
// date), opened modally from the Game menu. The game stands still while it
// is open.
#pragma once

#include <QDialog>
#include <vector>

#include "app/BestScores.h"

class QPushButton;
class QTableWidget;

namespace zonkball {

class frmBestScores : public QDialog {
    Q_OBJECT
public:
    frmBestScores(const std::vector<BestScore>& table, const QIcon& icon, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    QPushButton* cmdClose() const { return cmdClose_; }

private:
    QTableWidget* table_;
    QPushButton* cmdClose_;
};

}  // namespace zonkball
