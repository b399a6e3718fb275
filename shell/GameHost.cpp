// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHost.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

#include "app/BestScores.h"
#include "base/Numbers.h"
#include "board/TickSchedule.h"
#include "frmHighscore.h"
#include "play/Recorder.h"
#include "play/Recording.h"

namespace zonkball {

namespace {

QColor toQColor(Colour c) { return QColor(c.r, c.g, c.b); }

// The account's login name, for the best ten before any name was given.
QString loginName() {
    if (const passwd* account = getpwuid(getuid()); account && account->pw_name && *account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    return qEnvironmentVariable("USER");
}

}  // namespace

GameHost::GameHost(ModuleState& module, const PictureStore& pictures, SettingsStore& settings, SoundCues* cues,
                   QWidget* view)
    : module_(module), pictures_(pictures), settings_(settings), cues_(cues), view_(view), surface_(QSize(DesignedBoardWidth, DesignedBoardHeight)) {
    clock_.start();
    restTimer_.setSingleShot(true);
    restTimer_.setTimerType(Qt::PreciseTimer);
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

void GameHost::follow(Playback* playback) {
    playback_ = playback;
    watchClock_ = 0;
    lastReading_ = -1;
}

float GameHost::Rnd() { return playback_ ? playback_->nextDraw() : rnd_.next(); }

void GameHost::Randomize() {
    if (playback_) return;  // the recording decides every draw
    rnd_.seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() ^ nanos()));
}

bool GameHost::reseedRandom(std::uint32_t& seed) {
    if (playback_) return false;
    // From the stream so far: a test that seeded the source decides the
    // recorded game's seed too, and two games begun on one clock reading
    // differ.
    seed = rnd_.nextSeed();
    rnd_.seed(seed);
    return true;
}

double GameHost::Timer() {
    if (playback_) {
        if (!playback_->live()) return watchClock_ += 0.001;
        const double reading = playback_->readClock();
        // Handed over at the recorded pace: as long after the last reading
        // as it came then (a long gap is a new wait, not slept through).
        if (lastReading_ >= 0 && reading > lastReading_ && reading - lastReading_ < 0.25) {
            const std::int64_t due = std::int64_t((reading - lastReading_) * double(NanosPerSecond)) -
                                     sinceReading_.nsecsElapsed();
            if (due > 0) QThread::usleep(std::uint64_t(due / 1000));
        }
        lastReading_ = reading;
        sinceReading_.start();
        return reading;
    }
    const double now = double(nanos()) / NanosPerSecond;
    if (recorder_) recorder_->record(GameEvent::clock(now));
    return now;
}

void GameHost::DoEvents(double until) {
    if (closing_) return;
    ++nestedWaits_;
    if (beforeEvents_) beforeEvents_();
    if (playback_) {
        // The window goes on showing (and hears Esc); the events the player
        // handled in this wait come from the recording.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (playback_ && playback_->live()) playback_->handlePending();
        return;
    }
    // The explosion waits by calling this again and again until its time is
    // up: each call handles what is pending, or sleeps until the next event
    // arrives or the wait is up, whichever comes first. The event loop's
    // timers count whole milliseconds, never past the deadline; what is left
    // of the last one is slept.
    const std::int64_t left = std::int64_t(until * double(NanosPerSecond)) - nanos();
    if (left >= 1'000'000) {
        restTimer_.start(int(left / 1'000'000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        restTimer_.stop();
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (left > 0) QThread::usleep(std::uint64_t(left / 1000));
    }
}

std::string GameHost::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    return settings_.GetSetting(section, key, defaultValue);
}

void GameHost::SaveSetting(const char* section, const char* key, const std::string& value) {
    if (playback_) return;
    settings_.SaveSetting(section, key, value);
}

void GameHost::updateSettings(const char* section, const std::function<void(SettingsUpdate&)>& update) {
    if (playback_) return;
    settings_.update(section, update);
}

void GameHost::showHighscoreDialog() {
    // Closing, nobody is left to give a name: the best as the close saved it.
    if (closing_) return;
    ++nestedWaits_;
    if (playback_) {
        // The name as it was entered; a watched score is no one's best.
        const std::optional<GameEvent> entered = playback_->live() ? playback_->readName() : std::nullopt;
        module_.Highscore = entered ? entered->best : module_.Score;
        if (entered) module_.Highscorer = entered->text;
        return;
    }
    if (beforeEvents_) beforeEvents_();  // the final score and Play behind the entry
    // One entry for the whole run: it offers the name typed last time.
    if (!highscore_) {
        highscore_ = new frmHighscore(module_, *this, pictures_.icon(), view_);
        highscore_->addActions(dialogActions_);
    }
    SettingsStore::Watch watch(settings_);
    highscore_->showModal();
    if (recorder_) recorder_->record(GameEvent::name(module_.Highscorer, module_.Highscore));
    const std::optional<SettingsStore::Failure>& failure = watch.failure();
    if (!failure) return;
    // A high score that did not reach the disk: the player is told, once a
    // run, and the game goes on.
    if (toldUnsavedHighScore_) {
        settings_.reportOnStderr(*failure);
        return;
    }
    toldUnsavedHighScore_ = true;
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    QStringLiteral("The high score could not be saved in %1: %2.\n\n"
                                   "It is kept until the game is closed.")
                        .arg(QDir::toNativeSeparators(failure->file), failure->reason),
                    QMessageBox::Ok, view_ ? view_->window() : nullptr);
    box.addActions(dialogActions_);
    box.exec();
}

void GameHost::closeHighscoreEntry() {
    if (highscore_ && highscore_->isVisible()) highscore_->close();
}

bool GameHost::askYesNo(const std::string& question) {
    if (closing_) return false;  // nobody is left to answer: the game stays as it is
    ++nestedWaits_;
    if (playback_) return playback_->live() ? playback_->readAnswer() : true;
    if (beforeEvents_) beforeEvents_();
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No, view_ ? view_->window() : nullptr);
    box.addActions(dialogActions_);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (recorder_) recorder_->record(GameEvent::answer(yes));
    return yes;
}

void GameHost::gameFinished(double score, std::int16_t level) {
    if (playback_) return;  // a watched game is no one's score
    const std::string login = loginName().toStdString();
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    settings_.update(ScoresSection, [&](SettingsUpdate& scores) {
        recordBestScore(scores, BestScore{bestScoreName(scores, login), score, level, today, recordedGame_});
    });
}

void GameHost::ShowHighScoreCaption() {
    if (playback_) return;
    caption_ = highScoreCaption(module_);
    if (showCaption_) showCaption_(caption_);
}

void GameHost::setCaptionShower(std::function<void(const std::string& caption)> show) {
    showCaption_ = std::move(show);
    if (showCaption_ && !caption_.empty()) showCaption_(caption_);
}

}  // namespace zonkball
