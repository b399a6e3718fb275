// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmKeptGames.h"

#include <QHeaderView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "DesignedControls.h"
#include "Fonts.h"
#include "base/NumberText.h"
#include "board/TickSchedule.h"

namespace zonkball {

// Fills a table from a list of recorded games and hands back the file of the row the player picks.
// The constructor copies the list, writes one table row per game in the same order, and sizes the
// table to its text. A double click and the Watch button both end in watchSelected, which turns
// the current row into an index into the copied list, stores that game's file and accepts the
// dialog. The caller reads the choice once the dialog has closed.
QString playingTime(std::uint64_t ticks) {
    // Multiplied before dividing: a tick is shorter than a second, so dividing first would give 0.
    // The division drops any part second.
    const std::uint64_t seconds = ticks * std::uint64_t(MinimumTimerPeriod) / std::uint64_t(NanosPerSecond);
    const std::uint64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // Minutes stay unpadded below an hour and take two digits above it: 75 seconds give "1:15",
    // 3725 give "1:02:05".
    if (hours == 0) return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
}

frmKeptGames::frmKeptGames(const QList<KeptGame>& games, const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      games_(games) {
    setWindowTitle(tr("Watch a Game"));
    setWindowIcon(icon);
    setFont(dialogFont());

    table_ = makeListTable(this, int(games.size()),
                           {tr("Played"), tr("Score"), tr("Level"),
                            tr("Length")});
    const auto cell = [this](int row, int column, const QString& text, Qt::Alignment alignment) {
        setCell(table_, row, column, text, alignment);
    };
    // What the folder's index does not know (a game cut short) shows as "?".
    const QString unknown = QStringLiteral("?");
    // Row n must stay games_[n], because watchSelected uses the row number as the index; sorting
    // the table alone would pick the wrong file.
    for (int row = 0; row < int(games.size()); ++row) {
        const KeptGame& game = games[row];
        cell(row, 0, game.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), Qt::AlignLeft);
        const std::optional<GameSummary>& s = game.summary;
        cell(row, 1, s ? QString::fromStdString(doubleText(s->score)) : unknown, Qt::AlignRight);
        cell(row, 2, s ? QString::fromStdString(integerText(s->level)) : unknown, Qt::AlignRight);
        cell(row, 3, s ? playingTime(s->ticks) : unknown, Qt::AlignRight);
    }
    const int rowHeight = table_->verticalHeader()->defaultSectionSize();
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the vertical scroll bar is always counted, so a long list does not cover the last
    // column.
    int width = 2 * table_->frameWidth() + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The 4 matches the headings above. Each column gets 12 pixels to spare, and the stretched
    // last one takes up what is left over.
    for (int column = 0; column < 4; ++column) width += table_->columnWidth(column) + 12;
    // Ten rows show at once; the rest scroll.
    table_->setMinimumSize(width, table_->horizontalHeader()->sizeHint().height() + 10 * rowHeight + 2 * table_->frameWidth());
    // Makes the newest game the current row, so Watch works without a click first. An empty list
    // has no current row, and Watch is disabled below.
    if (!games.isEmpty()) table_->selectRow(0);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { watchSelected(); });

    cmdWatch_ = new QPushButton(tr("&Watch"), this);
    cmdWatch_->setDefault(true);
    cmdWatch_->setEnabled(!games.isEmpty());
    connect(cmdWatch_, &QPushButton::clicked, this, &frmKeptGames::watchSelected);
    auto* cmdClose = new QPushButton(tr("Close"), this);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdWatch_);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
}

void frmKeptGames::watchSelected() {
    const int row = table_->currentRow();
    // With no current row the table reports -1; the dialog then stays open and nothing is chosen.
    if (row < 0 || row >= games_.size()) return;
    // Set before accept(), since the caller reads chosen() as soon as exec() returns.
    chosen_ = games_[row].file;
    accept();
}

}  // namespace zonkball
