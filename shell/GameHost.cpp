// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHost.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

#include "Translations.h"
#include "app/BestScores.h"
#include "base/Numbers.h"
#include "board/TickSchedule.h"
#include "frmHighscore.h"
#include "play/Recorder.h"

namespace zonkball {

namespace {

QColor toQColor(Colour c) { return QColor(c.r, c.g, c.b); }

// The account's login name, for the best ten before any name was given.
QString loginName() {
    if (const passwd* account = getpwuid(getuid()); account && account->pw_name && *account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    return qEnvironmentVariable("USER");
}

// Shows a message box in front of every window of the game and returns at
// once; `closed` gets the button it was closed with. The box is deleted as
// soon as the event loop comes round (as a box on the stack went with its
// dialog): hidden, it would stay the application's active window.
void showBox(QMessageBox* box, const QList<QAction*>& actions, std::function<void(int result)> closed) {
    box->setWindowModality(Qt::ApplicationModal);
    box->addActions(actions);
    QObject::connect(box, &QMessageBox::finished, box, [box, closed = std::move(closed)](int result) {
        QMetaObject::invokeMethod(box, [box] { delete box; }, Qt::QueuedConnection);
        closed(result);
    });
    box->show();
}

}  // namespace

GameHost::GameHost(ModuleState& module, const PictureStore& pictures, SettingsStore& settings, SoundCues* cues,
                   QWidget* view)
    : module_(module), pictures_(pictures), settings_(settings), cues_(cues), view_(view), surface_(QSize(DesignedBoardWidth, DesignedBoardHeight)) {
    clock_.start();
}

void GameHost::PaintPicture(PictureRef picture, float x, float y) {
    if (!picture) return;
    // By the picture's id: its runs are kept under it, found without a search.
    surface_.paint(pictures_.image(picture.id), pixel(x), pixel(y), int(picture.id));
}

void GameHost::Cls() { surface_.clear(); }

void GameHost::SetBackColor(Colour colour) { surface_.setBackColor(toQColor(colour)); }

void GameHost::PlaySound(const std::string& fileName) {
    if (cues_) cues_->sndPlaySoundA(fileName.c_str(), SND_ASYNC);
}

float GameHost::Rnd() { return rnd_.next(); }

void GameHost::Randomize() {
    rnd_.seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() ^ nanos()));
}

bool GameHost::reseedRandom(std::uint32_t& seed) {
    // From the stream so far: a test that seeded the source decides the
    // recorded game's seed too, and two games begun on one clock reading
    // differ.
    seed = rnd_.nextSeed();
    rnd_.seed(seed);
    return true;
}

double GameHost::Timer() {
    const double now = double(nanos()) / NanosPerSecond;
    if (recorder_) recorder_->record(GameEvent::clock(now));
    return now;
}

void GameHost::startPacing() { lastReading_ = -1; }

void GameHost::paceReading(double reading) {
    // As long after the last reading as it came then (a long gap is a new
    // wait, not slept through).
    if (lastReading_ >= 0 && reading > lastReading_ && reading - lastReading_ < 0.25) {
        const std::int64_t due =
            std::int64_t((reading - lastReading_) * double(NanosPerSecond)) - sinceReading_.nsecsElapsed();
        if (due > 0) QThread::usleep(std::uint64_t(due / 1000));
    }
    lastReading_ = reading;
    sinceReading_.start();
}

std::string GameHost::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    return settings_.GetSetting(section, key, defaultValue);
}

void GameHost::SaveSetting(const char* section, const char* key, const std::string& value) {
    settings_.SaveSetting(section, key, value);
}

void GameHost::updateSettings(const char* section, const std::function<void(SettingsUpdate&)>& update) {
    settings_.update(section, update);
}

void GameHost::showHighscoreEntry(std::function<void()> taken) {
    // One entry for the whole run: it offers the name typed last time.
    if (!highscore_) {
        highscore_ = new frmHighscore(module_, *this, pictures_.icon(), view_);
        highscore_->addActions(dialogActions_);
        QObject::connect(highscore_, &frmHighscore::taken, [this] { highscoreClosed(); });
    }
    highscoreTaken_ = std::move(taken);
    highscoreSave_.emplace(settings_);
    highscore_->showEntry();
}

void GameHost::highscoreClosed() {
    const std::optional<SettingsStore::Failure> failure = highscoreSave_ ? highscoreSave_->failure() : std::nullopt;
    highscoreSave_.reset();
    const std::function<void()> taken = std::exchange(highscoreTaken_, nullptr);
    if (!taken) return;
    // A high score that did not reach the disk: the player is told, once a
    // run, and the game goes on when the message has been read.
    if (!failure || toldUnsavedHighScore_ || closing_) {
        if (failure) settings_.reportOnStderr(*failure);
        taken();
        return;
    }
    toldUnsavedHighScore_ = true;
    auto* box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                QCoreApplication::translate("GameHost", "The high score could not be saved in %1: %2.\n\n"
                                                                        "It is kept until the game is closed.")
                                    .arg(QDir::toNativeSeparators(failure->file), failure->reason),
                                QMessageBox::Ok, view_ ? view_->window() : nullptr);
    showBox(box, dialogActions_, [taken](int) { taken(); });
}

void GameHost::closeHighscoreEntry() {
    if (highscore_ && highscore_->isVisible()) highscore_->close();
}

void GameHost::ask(const char* question, std::function<void(bool yes)> answered) {
    dropQuestion();
    auto* box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                playerText(GameTexts, question), QMessageBox::Yes | QMessageBox::No,
                                view_ ? view_->window() : nullptr);
    question_ = box;
    showBox(box, dialogActions_, [answered = std::move(answered)](int result) { answered(result == QMessageBox::Yes); });
}

void GameHost::dropQuestion() {
    if (!question_) return;
    QMessageBox* box = question_;
    question_ = nullptr;
    box->disconnect();
    box->hide();
    box->deleteLater();
}

void GameHost::gameFinished(double score, std::int16_t level) {
    const std::string login = loginName().toStdString();
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // Copies: inside a batch of saves (a game that ends as the program
    // closes) the update runs when the batch ends.
    settings_.update(ScoresSection, [login, today, score, level, game = recordedGame_](SettingsUpdate& scores) {
        recordBestScore(scores, BestScore{bestScoreName(scores, login), score, level, today, game});
    });
}

void GameHost::ShowHighScoreCaption() {
    caption_ = highScoreCaption(module_, playerText(GameTexts, HighScoreCaptionPattern).toStdString());
    if (showCaption_) showCaption_(caption_);
}

void GameHost::setCaptionShower(std::function<void(const std::string& caption)> show) {
    showCaption_ = std::move(show);
    if (showCaption_ && !caption_.empty()) showCaption_(caption_);
}

}  // namespace zonkball
