// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmBestScores.h"

#include <QHeaderView>
#include <algorithm>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "DesignedControls.h"
#include "Fonts.h"
#include "base/NumberText.h"

namespace zonkball {

// Fills a table from the best scores and keeps, row for row, the file of each entry's recorded
// game. The constructor does all the layout; afterwards the current row decides whether Watch is
// enabled. Watching stores the row's file in chosen_ and accepts the dialog, and since Close
// accepts too, the caller must look at chosen() and not at the result code. Clear exists only when
// a `clear` function was passed, and it empties the store, the table and the recordings together.
frmBestScores::frmBestScores(const std::vector<BestScore>& table, const QIcon& icon,
                             const std::function<QString(const BestScore&)>& recordingOf, QWidget* parent,
                             std::function<void()> clear)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      clear_(std::move(clear)) {
    setWindowTitle(tr("Best Scores"));
    setWindowIcon(icon);
    setFont(dialogFont());

    table_ = makeListTable(this, int(table.size()),
                           {tr("Rank"), tr("Name"), tr("Score"),
                            tr("Level"), tr("Date")});
    const auto cell = [this](int row, int column, const QString& text, Qt::Alignment alignment) {
        setCell(table_, row, column, text, alignment);
    };
    for (int row = 0; row < int(table.size()); ++row) {
        const BestScore& entry = table[std::size_t(row)];
        cell(row, 0, QString::number(row + 1), Qt::AlignRight);
        cell(row, 1, QString::fromStdString(entry.name), Qt::AlignLeft);
        cell(row, 2, QString::fromStdString(doubleText(entry.score)), Qt::AlignRight);
        cell(row, 3, QString::fromStdString(integerText(entry.level)), Qt::AlignRight);
        cell(row, 4, QString::fromStdString(entry.date), Qt::AlignLeft);
        // One element is added for each row, empty or not, so that the row number can serve as the
        // index.
        recordings_ << (recordingOf ? recordingOf(entry) : QString());
    }
    // Rows as high as the text wants, columns as wide; room for all ten
    // rows and every column without scroll bars.
    const int rowHeight = table_->verticalHeader()->defaultSectionSize();
    // Measured once, with the cells filled, and then fixed; the total width below relies on the
    // columns not changing afterwards.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setColumnWidth(1, std::max(table_->columnWidth(1), 160));  // room for a name typed later
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * table_->frameWidth();
    for (int column = 0; column < 5; ++column) width += table_->columnWidth(column);
    // The height counts BestScoreCount rows however many are filled, so a short or cleared table
    // keeps the same size.
    table_->setFixedSize(width, table_->horizontalHeader()->sizeHint().height() + int(BestScoreCount) * rowHeight +
                                    2 * table_->frameWidth());

    cmdWatch_ = new QPushButton(tr("&Watch"), this);
    cmdWatch_->setEnabled(false);
    connect(cmdWatch_, &QPushButton::clicked, this, &frmBestScores::watchSelected);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // The row is -1 when no cell is current, which also disables the button.
        cmdWatch_->setEnabled(row >= 0 && row < recordings_.size() && !recordings_[row].isEmpty());
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { watchSelected(); });
    cmdClose_ = new QPushButton(tr("Close"), this);
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    if (clear_) {
        // At the left, away from Watch and Close.
        cmdClear_ = new QPushButton(tr("&Clear"), this);
        // Keeps Enter from pressing Clear while it has the focus; Enter goes to Close, the
        // default.
        cmdClear_->setAutoDefault(false);
        cmdClear_->setEnabled(!table.empty());
        connect(cmdClear_, &QPushButton::clicked, this, &frmBestScores::clearAsked);
        buttons->addWidget(cmdClear_);
    }
    buttons->addStretch();
    buttons->addWidget(cmdWatch_);
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    // The dialog takes its size from the layout, and the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// A double click comes here without passing the Watch button, so the row is checked again: a row
// without a recording does nothing and the dialog stays open.
void frmBestScores::watchSelected() {
    const int row = table_->currentRow();
    if (row < 0 || row >= recordings_.size() || recordings_[row].isEmpty()) return;
    chosen_ = recordings_[row];
    accept();
}

void frmBestScores::clearAsked() {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), tr("Clear the best ten scores?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Enter pressed without thought keeps the scores.
    box.setDefaultButton(QMessageBox::No);
    box.addActions(actions());  // the Quit keys, as in this window
    if (box.exec() != QMessageBox::Yes || !clear_) return;
    clear_();
    table_->clearContents();
    table_->setRowCount(0);
    // Emptied along with the rows; a file left here would be matched to a row that is gone.
    recordings_.clear();
    cmdWatch_->setEnabled(false);
    cmdClear_->setEnabled(false);
    // Clear has just been disabled and can no longer hold the focus.
    cmdClose_->setFocus();
}

}  // namespace zonkball
