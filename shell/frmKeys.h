// SPDX-License-Identifier: GPL-3.0-or-later
// "Keys", from the Help menu: every key of the main window and what it
// does, in a small read-only table. The game stands still while it is open.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <vector>

class QPushButton;
class QTableWidget;

namespace zonkball {

// The desktop's own Quit keys; Ctrl+Q where the platform names none.
QList<QKeySequence> quitKeys();

// One row of the table: the keys, and what they do.
struct KeyRow {
    QList<QKeySequence> keys;
    QString what;
};
// The game's keys, as the README's table names them.
std::vector<KeyRow> keyRows();
// The keys of a row as the player reads them: "P, Pause or Esc".
QString keysText(const QList<QKeySequence>& keys);

class frmKeys : public QDialog {
    Q_OBJECT
public:
    frmKeys(const QIcon& icon, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    QPushButton* cmdClose() const { return cmdClose_; }

private:
    QTableWidget* table_;
    QPushButton* cmdClose_;
};

}  // namespace zonkball
