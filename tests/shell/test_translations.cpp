// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the player's language: which translation a desktop's
// languages choose, and every window in every language with each of its
// texts whole inside its control (the designed windows have fixed sizes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <clocale>
#include <QFile>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include "DesignedControls.h"
#include "Translations.h"
#include "SettingsStore.h"
#include "app/BestScores.h"
#include "base/NumberText.h"
#include "base/SettingsKeys.h"
#include "frmAbout.h"
#include "frmBestScores.h"
#include "frmHelp.h"
#include "frmHighscore.h"
#include "frmKeptGames.h"
#include "frmKeys.h"
#include "frmMDI.h"
#include "support/FakeHost.h"
#include "support/MainWindowFixture.h"

namespace zonkball {
namespace {

TEST(Translations, TheFirstOfTheDesktopsLanguagesThatIsEnglishOrTranslatedIsTaken) {
    EXPECT_EQ(translatedLanguages(), (QStringList{"de", "es", "fr"}));
    const struct {
        QStringList languages;
        const char* installed;  // "" for the designed English
        const char* file;       // the File menu's title then
    } cases[] = {
        {{"de-DE", "de"}, "de", "&Datei"},
        {{"de-AT"}, "de", "&Datei"},
        {{"fr-CA", "fr"}, "fr", "&Fichier"},
        {{"es"}, "es", "&Archivo"},
        {{"pt-BR", "es-MX"}, "es", "&Archivo"},  // no Portuguese: the next one
        {{"en-GB", "de"}, "", "&File"},          // English first: the designed texts
        {{"en"}, "", "&File"},
        {{"C"}, "", "&File"},
        {{"ja-JP", "ja"}, "", "&File"},  // nothing translated: the designed texts
        {{}, "", "&File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(QLatin1Char(':')).toStdString());
        Translations translations;
        EXPECT_EQ(translations.install(c.languages), QLatin1String(c.installed));
        EXPECT_EQ(QCoreApplication::translate("zonkball::frmMDI", "&File"), QLatin1String(c.file));
    }
    // Gone with the object: English again.
    EXPECT_EQ(QCoreApplication::translate("zonkball::frmMDI", "&File"), QLatin1String("&File"));
}

TEST(Translations, TheCoresTextsAreLookedUpUnderTheirContexts) {
    Translations translations;
    ASSERT_EQ(translations.install({"de"}), QLatin1String("de"));
    EXPECT_EQ(playerText(BoardTexts, InsertCoinText), QString::fromUtf8("Münze einwerfen"));
    EXPECT_EQ(playerText(GameTexts, MdiForm::NewGameQuestion), QString::fromUtf8("Kneifen und das laufende Spiel aufgeben?"));
    // The caption's pattern is filled in by the core, the name as it was typed.
    ModuleState module;
    module.Highscorer = "%2 Ärger";
    module.Highscore = 1234567;
    EXPECT_EQ(highScoreCaption(module, playerText(GameTexts, HighScoreCaptionPattern).toStdString()),
              "Zonkball-Highscore von %2 Ärger - 1234567");
    EXPECT_EQ(highScoreCaption(module), "Zonkball High Score by %2 Ärger - 1234567");
}

// ---- Numbers where the desktop writes a comma ------------------------------------------

// The program runs in the desktop's locale (Qt takes it from LC_ALL, LANG):
// German writes a comma for the point. The settings file and the scores'
// texts keep the point, as everywhere.
class GermanNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = std::setlocale(LC_ALL, nullptr);
        qputenv("LOCPATH", ZONKBALL_TEST_LOCALES);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, before_.c_str());
        qunsetenv("LOCPATH");
    }

private:
    std::string before_;
};

TEST_F(GermanNumbers, TheSettingsFileAndTheScoresKeepThePoint) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbers.ini"));
    const double best = 1.5e15;  // shown in the exponent form
    {
        SettingsStore store(path);
        saveSetting(store, Keys::HelpLeft, 1234.5f);
        saveSetting(store, Keys::Highscore, best);
        store.update(ScoresSection, [&](SettingsUpdate& scores) {
            recordBestScore(scores, BestScore{"Ada", best, 9, "2026-12-31", ""});
        });
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("Left=1234.5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Highscore=1.5E+15"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();

    SettingsStore again(path);
    EXPECT_EQ(readSetting(again, Keys::HelpLeft), 1234.5f);
    EXPECT_EQ(readSetting(again, Keys::Highscore), best);
    std::vector<BestScore> table;
    again.update(ScoresSection, [&](SettingsUpdate& scores) { table = readBestScores(scores); });
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].score, best);
    // What the caption, the panel and the table show.
    EXPECT_EQ(doubleText(table[0].score), "1.5E+15");
    EXPECT_EQ(singleText(-0.25f), "-0.25");
}

// ---- Every text whole inside its control ------------------------------------------

// What the player reads of a control's text (a mnemonic's "&" is not drawn).
QString drawn(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// Records every text that does not fit its control, with where it is.
class Fit {
public:
    // A text as the painter lays it out in `room`. A single line is as
    // high as its control was designed (the language changes only its
    // width); wrapped, every line is whole inside the control.
    void text(const QString& where, const QFont& font, const QString& text, QRect room, int flags) {
        if (text.isEmpty()) return;
        const QFontMetrics metrics(font);
        const QRect needed = metrics.boundingRect(room, flags, text);
        const bool wrapped = flags & Qt::TextWordWrap;
        if (needed.width() > room.width() || (wrapped && needed.height() > room.height()))
            failures_ << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                             .arg(where, text)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(room.width())
                             .arg(room.height());
    }

    void label(const QString& where, const QLabel* label) {
        if (label->text().isEmpty() || label->geometry().isEmpty()) return;
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        text(where + QStringLiteral(" label"), label->font(), label->text(), label->contentsRect(), flags);
    }

    // Where a label's text lies in its parent.
    static QRect drawnAt(const QLabel* label) {
        if (label->text().isEmpty()) return {};
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        return QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text()).translated(label->pos());
    }

    void button(const QString& where, const QPushButton* button) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        text(where + QStringLiteral(" button"), button->font(), drawn(button->text()), contents,
             Qt::AlignCenter | Qt::TextSingleLine);
    }

    // Every label and button of a window, and no two labels' texts over
    // each other (the score panel's captions reach under their numbers).
    void window(const QString& where, const QWidget* window) {
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        for (const QLabel* l : labels) label(where, l);
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype j = i + 1; j < labels.size(); ++j)
                if (labels[i]->parentWidget() == labels[j]->parentWidget() && labels[i]->isVisibleTo(window) &&
                    labels[j]->isVisibleTo(window) && drawnAt(labels[i]).intersects(drawnAt(labels[j])))
                    failures_ << QStringLiteral("%1 labels \"%2\" and \"%3\" over each other (to x %4, from x %5)")
                                     .arg(where, labels[i]->text(), labels[j]->text())
                                     .arg(std::max(drawnAt(labels[i]).left(), drawnAt(labels[j]).left()) - 1)
                                     .arg(std::min(drawnAt(labels[i]).right(), drawnAt(labels[j]).right()) + 1);
        for (const QPushButton* b : window->findChildren<QPushButton*>()) button(where, b);
        for (const QTableWidget* t : window->findChildren<QTableWidget*>()) table(where, t);
    }

    // A table: every header and every column's cells within its column,
    // every column within the table.
    void table(const QString& where, const QTableWidget* table) {
        const QHeaderView* header = table->horizontalHeader();
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.font = table->font();
        option.fontMetrics = QFontMetrics(option.font);
        int width = 0;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString name = table->horizontalHeaderItem(column)->text();
            // The cells as the table's delegate sizes them.
            int cells = 0;
            for (int row = 0; row < table->rowCount(); ++row)
                cells = std::max(cells, table->itemDelegate()->sizeHint(option, table->model()->index(row, column)).width());
            if (header->sectionSizeHint(column) > header->sectionSize(column) || cells > table->columnWidth(column))
                failures_ << QStringLiteral("%1 column \"%2\": needs %3 (cells %4), has %5")
                                 .arg(where, name)
                                 .arg(header->sectionSizeHint(column))
                                 .arg(cells)
                                 .arg(header->sectionSize(column));
            width += table->columnWidth(column);
        }
        if (width > table->viewport()->width())
            failures_ << QStringLiteral("%1 table: columns %2 wide in %3").arg(where).arg(width).arg(table->viewport()->width());
    }

    // A text box without scroll bars: the whole text within its page.
    void textBox(const QString& where, const QPlainTextEdit* box) {
        const int margin = int(box->document()->documentMargin());
        const QRect page = box->viewport()->rect().adjusted(margin, margin, -margin, -margin);
        text(where + QStringLiteral(" text box"), box->font(), box->toPlainText(), page, Qt::TextWordWrap);
    }

    // A menu bar shows every menu, none pushed into its overflow.
    void menuBar(const QString& where, const QMenuBar* bar) {
        for (const QAction* menu : bar->actions())
            if (!bar->rect().contains(bar->actionGeometry(const_cast<QAction*>(menu))))
                failures_ << QStringLiteral("%1 menu \"%2\" beyond the menu bar").arg(where, menu->text());
    }

    const QStringList& failures() const { return failures_; }

private:
    QStringList failures_;
};

class EveryWindow : public MainWindow, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const QString language = QLatin1String(GetParam());
        if (language != QLatin1String("en")) {
            ASSERT_EQ(translations.install({language}), language);
        }
    }
    Translations translations;
    Fit fit;
};

TEST_P(EveryWindow, ShowsEachTextWholeInsideItsControl) {
    {
        // The main window at its smallest: the menus, the score panel, the
        // board's buttons and each message the message label shows.
        auto w = open();
        w->resize(px(MinimumMdiWidth), px(MinimumMdiHeight));
        QCoreApplication::processEvents();
        fit.menuBar(QStringLiteral("main window"), w->menuBar());
        fit.window(QStringLiteral("score panel"), &w->score());
        frmPingolo& board = w->board();
        for (const char* message : {InsertCoinText, YouWinText}) {
            board.board().Label7.Caption = message;
            board.board().Label7.Visible = true;
            board.mirror();
            fit.window(QStringLiteral("board"), &board);  // Play, Drop, the message, "Paused"
        }
        for (const QMenu* menu : w->menuBar()->findChildren<QMenu*>())
            if (menu->sizeHint().width() > w->screen()->availableGeometry().width())
                ADD_FAILURE() << "menu " << menu->title().toStdString() << " wider than the screen";
    }
    {
        // The help window with each of its texts.
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("help.ini"));
        frmHelp help(*pictures, store, [](bool) {}, nullptr);
        help.show();
        QCoreApplication::processEvents();
        fit.window(QStringLiteral("help window"), &help);
        fit.textBox(QStringLiteral("help window, welcome"), help.txtHelp());
        help.cmdTips()->click();
        fit.textBox(QStringLiteral("help window, tips"), help.txtHelp());
        // A press on each picture, where the picture answers it (the
        // paddle's a click), and on each puck.
        const struct {
            HelpTopic topic;
            QRect control;
        } pictures[] = {
            {HelpTopic::Paddle, twipsRect(360, 3000, 480, 60)},     {HelpTopic::Seeker, twipsRect(1680, 3480, 480, 480)},
            {HelpTopic::Mine, twipsRect(1440, 1920, 480, 480)},     {HelpTopic::Energypod, twipsRect(2640, 1800, 720, 720)},
            {HelpTopic::Catfish, twipsRect(960, 6120, 1125, 1125)}, {HelpTopic::Sidestopper, twipsRect(480, 3960, 150, 1125)},
            {HelpTopic::Pointspod, twipsRect(4080, 2280, 600, 600)}, {HelpTopic::Club, twipsRect(2880, 4320, 480, 480)},
            {HelpTopic::Queen, twipsRect(3480, 4680, 480, 480)},    {HelpTopic::Knight, twipsRect(3960, 4320, 360, 330)},
            {HelpTopic::Diamond, twipsRect(3360, 3840, 360, 330)},
        };
        for (const auto& p : pictures) {
            const QPoint at = p.control.topLeft() + QPoint(2, 2);
            QTest::mouseClick(&help, Qt::LeftButton, {}, at);
            ASSERT_EQ(help.helpText(), helpTopicText(p.topic)) << int(p.topic);
            fit.textBox(QStringLiteral("help window, topic %1").arg(int(p.topic)), help.txtHelp());
        }
        for (const HelpShape& puck : {HelpPuck, HelpEnergizedPuck}) {
            const QPoint at(int(puck.Left + puck.Width / 2), int(puck.Top + puck.Height / 2));
            QTest::mouseClick(&help, Qt::LeftButton, {}, at);
            ASSERT_EQ(help.helpText(), helpWindowPressText(float(at.x()), float(at.y())));
            fit.textBox(QStringLiteral("help window, puck"), help.txtHelp());
        }
    }
    {
        frmAbout about(QIcon(QPixmap(16, 16)), nullptr);
        about.show();
        QCoreApplication::processEvents();
        fit.window(QStringLiteral("About"), &about);
    }
    {
        testing::FakeHost host;
        module.Score = module.Highscore = 1234567890;
        frmHighscore congrats(module, host, QIcon(QPixmap(16, 16)));
        congrats.show();
        QCoreApplication::processEvents();
        fit.window(QStringLiteral("Congrats"), &congrats);
        congrats.hide();
    }
    {
        // A full table, the longest name the entry takes and the highest score.
        std::vector<BestScore> best;
        for (int i = 0; i < 10; ++i) best.push_back({std::string(20, 'W'), 9876543210.0 - i, 9, "2026-12-31", ""});
        frmBestScores table(best, QIcon(QPixmap(16, 16)), nullptr);
        table.show();
        QCoreApplication::processEvents();
        fit.window(QStringLiteral("Best Scores"), &table);
    }
    {
        frmKeys keys(QIcon(QPixmap(16, 16)));
        keys.show();
        QCoreApplication::processEvents();
        fit.window(QStringLiteral("Keys"), &keys);
    }
    {
        QList<KeptGame> games;
        games << KeptGame{QStringLiteral("a.jsonl"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)),
                          GameSummary{9876543210.0, 9, 64 * 3600 * 10}};
        games << KeptGame{QStringLiteral("b.jsonl"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), std::nullopt};
        frmKeptGames list(games, QIcon(QPixmap(16, 16)));
        list.show();
        QCoreApplication::processEvents();
        fit.window(QStringLiteral("Watch list"), &list);
    }
    EXPECT_TRUE(fit.failures().isEmpty()) << fit.failures().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryWindow, ::testing::Values("en", "de", "fr", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace zonkball
