// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmKeys.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Fonts.h"

namespace zonkball {

// Describes the main window's keys as data and shows them in a table that cannot be edited,
// selected or scrolled. keyRows pairs key sequences with their explanations, keysText joins each
// row's keys into one phrase, and the dialog sizes itself to the result. Only the Quit keys are
// shared with the main window's menu, through quitKeys; the others are written out here and again
// where frmMDI sets its shortcuts, so a changed key must be changed in both places.
QList<QKeySequence> quitKeys() {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : keys;
}

std::vector<KeyRow> keyRows() {
    return {
        {{QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return)},
         frmKeys::tr("press the board's button: Play, or Drop for the next puck")},
        {{QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_Escape)},
         frmKeys::tr("pause the game, and take it up again (a click on the board also takes it up, and drops no "
                        "mine)")},
        {{QKeySequence(Qt::Key_M)}, frmKeys::tr("sound on or off")},
        {{QKeySequence(Qt::Key_F11)}, frmKeys::tr("full screen, and back; Esc also leaves full screen, and pauses")},
        {{QKeySequence(QKeySequence::New)}, frmKeys::tr("New Game (it asks first while a game is running)")},
        {quitKeys(), frmKeys::tr("Quit")},
        {{QKeySequence(Qt::Key_F1)}, frmKeys::tr("the Help Window, which pauses the game while it is open")},
    };
}

// The last key is joined with " or ", earlier ones with a comma: two keys read "A or B", three "A,
// B or C". One key stands alone, and an empty list gives an empty text.
QString keysText(const QList<QKeySequence>& keys) {
    QString text;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i > 0) text += i + 1 == keys.size() ? frmKeys::tr(" or ") : frmKeys::tr(", ");
        text += keys[i].toString(QKeySequence::NativeText);
    }
    return text;
}

frmKeys::frmKeys(const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Keys"));
    setWindowIcon(icon);
    setFont(dialogFont());

    const std::vector<KeyRow> rows = keyRows();
    table_ = new QTableWidget(int(rows.size()), 2, this);
    table_->setHorizontalHeaderLabels({tr("Key"), tr("What it does")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus the table leaves the keyboard to the Close button.
    table_->setFocusPolicy(Qt::NoFocus);
    // Each explanation stays on one line, so the column grows to the longest text instead of the
    // rows growing taller.
    table_->setWordWrap(false);
    for (int row = 0; row < int(rows.size()); ++row) {
        const KeyRow& keys = rows[std::size_t(row)];
        table_->setItem(row, 0, new QTableWidgetItem(keysText(keys.keys)));
        table_->setItem(row, 1, new QTableWidgetItem(keys.what));
    }
    // Every row and column whole, without scroll bars.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // Fixed sections cannot be dragged wider or taller. With no scroll bars, whatever was pushed
    // past the table's edge could not be reached.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adds up the frame on both sides, the heading, and the columns and rows as just fitted, so
    // this must come after the resizing above. The hidden vertical header adds no width.
    int width = 2 * table_->frameWidth(), height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int column = 0; column < table_->columnCount(); ++column) width += table_->columnWidth(column);
    for (int row = 0; row < table_->rowCount(); ++row) height += table_->rowHeight(row);
    table_->setFixedSize(width, height);

    cmdClose_ = new QPushButton(tr("Close"), this);
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(cmdClose_, 0, Qt::AlignRight);
    // Holds the dialog at the layout's size hint, so the player cannot resize it around the fixed
    // table.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace zonkball
