// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecording.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimeZone>
#include <algorithm>
#include <QStandardPaths>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

#include "frmPingolo.h"

namespace zonkball {

// ---- Reading a recording ---------------------------------------------------------

namespace {

QString where(const QString& path, long line) {
    const QString shown = QDir::toNativeSeparators(path);
    return line > 0 ? QStringLiteral("%1:%2").arg(shown).arg(line) : shown;
}

}  // namespace

// Opens the file, notes whether its last line is whole, then lets the reader take the header. The
// path is kept first because problem() needs it long after this has returned.
bool RecordingToWatch::open(const QString& path, QString& error) {
    path_ = path;
    std::string why;
    if (!file_.open(QFile::encodeName(path).toStdString(), why)) {
        error = where(path, 0) + QStringLiteral(": ") + QString::fromStdString(why);
        return false;
    }
    // The recorder ends every line with its newline: a file that does not
    // end with one was cut short.
    QFile tail(path);
    // A second handle looks at the last byte, so the reader's own position is untouched. The size
    // test keeps an empty file from seeking to -1; such a file leaves cutShort_ false and is left
    // for the reader to judge.
    if (tail.open(QIODevice::ReadOnly) && tail.size() > 0 && tail.seek(tail.size() - 1)) cutShort_ = tail.read(1) != "\n";
    if (reader_.start(header_)) return true;
    error = where(path, reader_.line()) + QStringLiteral(": ") + QString::fromStdString(reader_.error());
    return false;
}

// Asks the reader, not cutShort_, so the answer covers just the lines read so far and is final
// once events() has run out. A bad line is reported ahead of a cut-off one.
std::string RecordingToWatch::problem() const {
    if (reader_.failed()) return (where(path_, reader_.line()) + QStringLiteral(": ")).toStdString() + reader_.error();
    if (reader_.cutShort())
        return (where(path_, reader_.line()) + QStringLiteral(": ")).toStdString() + CutShortMessage;
    return {};
}

namespace {

// What the opening's thread hands over: the eventfd it writes once done, and
// the result, read once the eventfd has been seen.
struct Opening {
    // Runs when the last shared_ptr goes, whether the waiter or the thread holds it. After an
    // abandoned wait the thread can therefore still write to an open descriptor.
    ~Opening() {
        if (done >= 0) ::close(done);
    }
    int done = -1;
    // Guards `recording` and `error`, which the thread fills in and the waiter takes out.
    std::mutex mutex;
    std::unique_ptr<RecordingToWatch> recording;
    QString error;
};

}  // namespace

// Starts a detached thread that opens the file and signals an eventfd, and runs a local event loop
// until that signal or `abandon`. Both sides share the Opening through a shared_ptr, so neither
// has to outlive the other.
std::unique_ptr<RecordingToWatch> openWhileEventsRun(const QString& path, QString& error,
                                                     std::function<void()>& abandon) {
    auto opening = std::make_shared<Opening>();
    opening->done = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Here the open blocks the caller, and `abandon` is not set at all.
    if (opening->done < 0) {  // no thread to be had: at once, then
        auto recording = std::make_unique<RecordingToWatch>();
        return recording->open(path, error) ? std::move(recording) : nullptr;
    }
    QEventLoop wait;
    // The eventfd is not read back, so it stays readable once written: a thread that finishes
    // before the loop starts still wakes it.
    QSocketNotifier finished(opening->done, QSocketNotifier::Read);
    QObject::connect(&finished, &QSocketNotifier::activated, &wait, &QEventLoop::quit);
    bool abandoned = false;
    // Captures this function's locals by reference, which is why it must be cleared before they go
    // out of scope.
    abandon = [&] {
        abandoned = true;
        wait.quit();
    };
    // Captures the shared_ptr and the path by value, since the thread may run on after this
    // function has returned.
    std::thread([opening, path] {
        auto recording = std::make_unique<RecordingToWatch>();
        QString why;
        // A null recording is what tells the waiter that the open failed; the reason travels
        // beside it in `why`.
        if (!recording->open(path, why)) recording.reset();
        {
            // The lock is released before the eventfd is written, so the woken waiter does not
            // find the mutex still held for the hand-over.
            const std::lock_guard<std::mutex> lock(opening->mutex);
            opening->recording = std::move(recording);
            opening->error = why;
        }
        // An eventfd takes an eight-byte integer and adds it to its counter; a counter above zero
        // makes it readable.
        const std::uint64_t one = 1;
        (void)!::write(opening->done, &one, sizeof one);
    }).detach();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    abandon = nullptr;
    // Tested before the result is looked at, so an abandoned opening is dropped even if it has
    // just finished. Null with an empty error means abandoned; null with a message means the open
    // failed.
    if (abandoned) {
        error.clear();
        return nullptr;
    }
    const std::lock_guard<std::mutex> lock(opening->mutex);
    error = opening->error;
    return std::move(opening->recording);
}

// Reads the events through the same reader that watching uses, appending them to `recording`. On a
// bad or cut-off line the events before it are already in `recording` when this returns false.
bool readRecordingFile(const QString& path, Recording& recording, QString& error) {
    RecordingToWatch file;
    if (!file.open(path, error)) return false;
    // Assigns the header part alone; the events are added by the loop below.
    static_cast<RecordingHeader&>(recording) = file.header();
    while (const GameEvent* e = file.events().next()) recording.events.push_back(*e);
    // Asked after the loop, because next() returning null means either the end or a line that
    // stopped the reading.
    error = QString::fromStdString(file.problem());
    return error.isEmpty();
}

// ---- The files -------------------------------------------------------------------

namespace {
QStringList recordedGames(const QString& folder);
}  // namespace

// `folder` is copied here, not moved: the two arguments are evaluated in no fixed order, and a
// move could empty it before isEmpty() looks.
GameFiles::GameFiles(QString folder) : GameFiles(folder, folder.isEmpty()) {}

GameFiles::GameFiles(QString folder, bool adoptFormer) : folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {
    if (adoptFormer && QFileInfo(formerFolder()).isDir()) moveGames(formerFolder(), folder_);
}

// A game still open is closed without a summary, so its file stays but gets no index entry.
// onGameKept runs then too, so what it captures must still be alive.
GameFiles::~GameFiles() { close(std::nullopt); }

QString GameFiles::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zonkball/games");
}

QString GameFiles::formerFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zonkball/Zonkball/games");
}

// Tries one rename of the whole folder, which takes the index along. If `to` exists or that rename
// fails, it moves the games singly and merges their summaries. A game whose own rename fails stays
// in `from`.
bool GameFiles::moveGames(const QString& from, const QString& to) {
    const QDir source(from);
    if (!source.exists()) return false;
    bool moved = false;
    if (!QFileInfo::exists(to)) {
        // The folder whole, in one step.
        QDir().mkpath(QFileInfo(to).path());
        // The parent was made just before because a rename does not create missing folders.
        moved = QDir().rename(from, to);
    }
    if (!moved) {
        if (!QDir().mkpath(to)) return false;
        // Passing false matters: with true, these constructors would call moveGames again.
        const GameFiles former(from, false), here(to, false);
        const QMap<QString, GameSummary> summaries = former.readIndex();
        QMap<QString, GameSummary> kept = here.readIndex();
        for (const QString& name : recordedGames(from)) {
            if (QFileInfo::exists(QDir(to).filePath(name))) continue;  // the same game: it stays where it was
            if (!QFile::rename(source.filePath(name), QDir(to).filePath(name))) continue;
            moved = true;
            // A summary `to` already has for the name wins. The file has to be moved before this,
            // since index() drops entries whose file is not in the folder.
            if (const auto s = summaries.constFind(name); s != summaries.cend() && !kept.contains(name)) {
                GameFiles(to, false).index(name, *s);
                kept.insert(name, *s);
            }
        }
        // The old index goes once no game is left to need it; left behind, it would keep the
        // folder from counting as empty below.
        if (recordedGames(from).isEmpty()) QFile::remove(former.indexFile());
    }
    // The folders left empty go: games/, then Zonkball/ inside Zonkball/.
    const auto empty = [](const QString& dir) {
        // Hidden files count too, so a folder holding one is not treated as empty.
        return QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QString parent = QFileInfo(from).path();
    if (QFileInfo(from).isDir() && empty(from)) QDir().rmdir(from);
    if (QFileInfo(parent).isDir() && empty(parent)) QDir().rmdir(parent);
    return moved;
}

namespace {

// Recorded games' names sort by the time they started.
QStringList recordedGames(const QString& folder) {
    // The pattern leaves out index.json. Oldest comes first, an order that newestFile, keptGames
    // and keepTheLast rely on.
    return QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name);
}

// The index holds a few dozen entries; anything much larger is no index of ours.
constexpr qint64 LargestIndex = 1 << 20;

}  // namespace

QDateTime GameFiles::startOf(const QString& file) {
    // The name is the start in universal time (yyyy-MM-ddTHH-mm-ss-zzzZ).
    const QString name = QFileInfo(file).completeBaseName();
    // The first 24 characters are the whole stamp, as in 2024-05-01T12-30-45-123Z, so a suffix
    // such as _2 is ignored.
    QDateTime started = QDateTime::fromString(name.left(24), QStringLiteral("yyyy-MM-ddTHH-mm-ss-zzz'Z'"));
    if (started.isValid()) {
        // Parsing gives the digits as local time; this relabels them as universal time without
        // shifting them, and toLocalTime then does the real conversion.
        started.setTimeZone(QTimeZone::utc());
        return started.toLocalTime();
    }
    return QFileInfo(file).lastModified();
}

bool KeptGame::worthWatching() const {
    return !summary || zonkball::worthWatching(*summary);
}

QString GameFiles::newestFile() const {
    const QStringList games = recordedGames(folder_);
    return games.isEmpty() ? QString() : QDir(folder_).filePath(games.last());
}

QString GameFiles::nameOf(const QString& file) { return QFileInfo(file).fileName(); }

QString GameFiles::fileOf(const QString& name) const {
    // A bare name of the folder's own: nothing that reaches outside it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || !name.endsWith(QLatin1String(".jsonl"))) return {};
    const QString file = QDir(folder_).filePath(name);
    return QFileInfo(file).isFile() ? file : QString();
}

// The folder's listing decides which games appear and the index merely adds to them: a file
// without an entry is listed without a summary, and an entry without a file is not listed.
QList<KeptGame> GameFiles::keptGames() const {
    const QMap<QString, GameSummary> summaries = readIndex();
    QList<KeptGame> games;
    const QStringList names = recordedGames(folder_);
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        KeptGame game;
        game.file = QDir(folder_).filePath(*name);
        game.started = startOf(game.file);
        if (const auto found = summaries.constFind(*name); found != summaries.cend()) game.summary = *found;
        games.append(game);
    }
    return games;
}

// A game without a summary counts as worth watching, so a newer cut-short game is chosen over an
// older one that scored.
QString GameFiles::lastWorthWatching() const {
    const QList<KeptGame> games = keptGames();
    for (const KeptGame& game : games)
        if (game.worthWatching()) return game.file;
    return games.isEmpty() ? QString() : games.first().file;
}

QString GameFiles::indexFile() const { return QDir(folder_).filePath(QStringLiteral("index.json")); }

QMap<QString, GameSummary> GameFiles::readIndex() const {
    QMap<QString, GameSummary> summaries;
    QFile file(indexFile());
    // A missing, oversized or unopenable index gives an empty map, and the games are then listed
    // without summaries.
    if (!QFileInfo(file).isFile() || file.size() > LargestIndex || !file.open(QIODevice::ReadOnly)) return summaries;
    // Each step yields an empty object when the JSON is malformed or of another type, so no
    // separate checks are needed.
    const QJsonObject games = QJsonDocument::fromJson(file.read(LargestIndex)).object().value(QLatin1String("games")).toObject();
    for (auto entry = games.constBegin(); entry != games.constEnd(); ++entry) {
        const QJsonObject game = entry.value().toObject();
        const QJsonValue score = game.value(QLatin1String("score")), level = game.value(QLatin1String("level")),
                         ticks = game.value(QLatin1String("ticks"));
        if (!score.isDouble() || !level.isDouble() || !ticks.isDouble()) continue;
        // toInt takes whole numbers, so a level of 2.5 reads as 0. Negative ticks are raised to 0
        // first, because converting a negative double to an unsigned integer is undefined.
        summaries.insert(entry.key(), GameSummary{score.toDouble(), std::int16_t(level.toInt()),
                                                  std::uint64_t(std::max(0.0, ticks.toDouble()))});
    }
    return summaries;
}

void GameFiles::index(const QString& name, const GameSummary& summary) {
    // Read afresh, so that what another copy of the game kept meanwhile stays.
    QMap<QString, GameSummary> summaries = readIndex();
    summaries.insert(name, summary);
    QJsonObject games;
    for (auto entry = summaries.cbegin(); entry != summaries.cend(); ++entry) {
        if (!QFileInfo(QDir(folder_).filePath(entry.key())).isFile()) continue;
        // JSON numbers are doubles, so ticks are exact up to 2^53.
        games.insert(entry.key(), QJsonObject{{QStringLiteral("score"), entry->score},
                                              {QStringLiteral("level"), entry->level},
                                              {QStringLiteral("ticks"), double(entry->ticks)}});
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the former index intact.
    QSaveFile out(indexFile());
    if (!out.open(QIODevice::WriteOnly)) return fail(indexFile(), out.errorString());
    out.write(QJsonDocument(QJsonObject{{QStringLiteral("games"), games}}).toJson(QJsonDocument::Compact));
    if (!out.commit()) fail(indexFile(), out.errorString());
}

// Reports the first failure and stays silent after it. failed_ is not reset, and beginGame checks
// it, so an index that cannot be written also stops later games from being recorded.
void GameFiles::fail(const QString& what, const QString& reason) {
    if (failed_) return;
    failed_ = true;
    std::fprintf(stderr, "zonkball: games are no longer recorded: %s: %s\n", qPrintable(QDir::toNativeSeparators(what)),
                 qPrintable(reason));
}

// Closes a game left open, without a summary, then opens a new file. lastFile_ is set before
// onGameBegun runs, since its handler reads the name from there.
void GameFiles::beginGame() {
    close(std::nullopt);
    if (failed_) return;
    if (!QDir().mkpath(folder_)) return fail(folder_, QStringLiteral("the folder cannot be made"));
    // Named by the start time, in universal time so that the names sort as
    // the games were played; a second game in the same millisecond gets a
    // suffix that sorts after the first ('_' after '.').
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss-zzz'Z'"));
    QString path = QDir(folder_).filePath(stamp + QStringLiteral(".jsonl"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder_).filePath(stamp + QStringLiteral("_%1.jsonl").arg(n));
    // The x makes fopen fail if the file exists, so one that appeared after the check above is not
    // overwritten.
    file_ = std::fopen(QFile::encodeName(path).constData(), "wbx");
    if (!file_) return fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    lastFile_ = path;
    // Pruning comes after the new file is made, so that file counts among those kept.
    keepTheLast();
    if (onGameBegun) onGameBegun();
}

// Does nothing without an open file, as after a failure. Flushing on each call makes a full disk
// show up here and not at the close.
void GameFiles::write(const char* data, std::size_t size) {
    if (!file_) return;
    if (std::fwrite(data, 1, size, file_) != size || std::fflush(file_) != 0) {
        // Saved at once because fclose may change errno.
        const int error = errno;
        std::fclose(file_);
        file_ = nullptr;
        fail(lastFile_, QString::fromLocal8Bit(std::strerror(error)));
    }
}

void GameFiles::endGame(const GameSummary& summary) { close(summary); }

// Does nothing when no game is open, so beginGame and the destructor can call it freely. fclose
// can still report a write error, and then the game is neither indexed nor announced.
void GameFiles::close(const std::optional<GameSummary>& summary) {
    if (!file_) return;
    const bool closed = std::fclose(file_) == 0;
    const int error = errno;
    // Cleared before the callback, so a handler that leads back here finds nothing to close.
    file_ = nullptr;
    if (!closed) return fail(lastFile_, QString::fromLocal8Bit(std::strerror(error)));
    // Indexed before onGameKept runs, so a listener that reads the list of games finds the summary
    // there.
    if (summary) index(nameOf(lastFile_), *summary);
    if (onGameKept) onGameKept();
}

void GameFiles::keepTheLast() {
    // The newest 50, and every game of the best ten however old.
    const QStringList games = recordedGames(folder_);
    const QStringList best = keptForBest ? keptForBest() : QStringList();
    // The oldest come first: with Kept at 50 and 53 games, i takes 0, 1 and 2, and those three go
    // unless the best ten name them.
    for (qsizetype i = 0; i + Kept < games.size(); ++i)
        if (!best.contains(games[i])) QFile::remove(QDir(folder_).filePath(games[i]));
}

// ---- Recording the board window's games ------------------------------------------

GameRecording::GameRecording(frmPingolo& board, QString folder, QObject* parent)
    : QObject(parent), board_(board), files_(std::move(folder)), recorder_(files_) {
    // The buffer is written out once a second while a game is recorded;
    // between games nothing wakes.
    // The game in progress names its recording, for the best ten.
    files_.onGameBegun = [this] {
        // Started here and not in setEnabled, so the timer runs while a file is open.
        flushTimer_.start();
        board_.host().setRecordedGame(GameFiles::nameOf(files_.lastFile()).toStdString());
    };
    files_.onGameKept = [this] {
        flushTimer_.stop();
        board_.host().setRecordedGame({});
        Q_EMIT gameKept(files_.lastFile());
    };
    flushTimer_.setInterval(1000);
    connect(&flushTimer_, &QTimer::timeout, this, &GameRecording::flush);
}

GameRecording::~GameRecording() { finish(); }

// Game and host get the same recorder, so the clock readings the host hands out go into the same
// recording as the game's events.
void GameRecording::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Recorder* recorder = on ? &recorder_ : nullptr;
    board_.game().setRecorder(recorder);
    board_.host().setRecorder(recorder);
    if (!on) flushTimer_.stop();
}

// A timeout that falls inside a tick is skipped; the lines stay in the buffer for a later one.
void GameRecording::flush() {
    // Never from inside a tick (the explosion's wait runs the event loop).
    if (!board_.game().inTick()) recorder_.flush();
}

// Detaches the recorder from game and host before ending the game, so nothing more is sent to it.
// The destructor calls this as well, so it can run a second time after an explicit call.
void GameRecording::finish() {
    setEnabled(false);
    recorder_.endGame();
}

}  // namespace zonkball
