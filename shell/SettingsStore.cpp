// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zonkball {

namespace {

std::string keyOf(const std::string& section, const char* key) { return section + '/' + key; }

// What the path is when it is there and not a regular file: "a FIFO", ...;
// empty for a regular file or for nothing at all (links are followed).
QString specialKind(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("a FIFO");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("a socket");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

// The settings folder, locked for as long as this lives. The lock is the
// kernel's (flock), so a copy of the game that dies holding it frees it.
class FolderLock {
public:
    explicit FolderLock(const QString& folder) {
        QDir().mkpath(folder);
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        // Another copy holds it only while it saves: wait for it, a while.
        for (int i = 0; i < 500; ++i) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;  // a folder that cannot be locked: save anyway
            ::usleep(10'000);
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // and with it the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// Which file stands at the path: a save puts a new one there.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity identityOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino};
}

// Why the file cannot be written: the same steps as a save, with a file of
// the same size that is thrown away at the end.
QString whyNotWritten(const QString& path) {
    if (const QString kind = specialKind(path); !kind.isEmpty()) return QStringLiteral("it is %1").arg(kind);
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
    const qint64 size = std::max<qint64>(QFileInfo(path).size(), 0) + 4096;
    const QByteArray block(64 * 1024, '\n');
    for (qint64 done = 0; done < size; done += block.size())
        if (probe.write(block) < 0) return probe.errorString();
    const bool flushed = probe.flush();
    const QString error = probe.errorString();
    probe.cancelWriting();
    return flushed ? QStringLiteral("the file could not be written") : error;
}

}  // namespace

// An update's view of one section: the file as it is now, then this run's
// writes that never reached it.
class StoreUpdate final : public SettingsUpdate {
public:
    StoreUpdate(QSettings* settings, std::map<std::string, std::string>& written, const std::string& section)
        : settings_(settings), written_(written), section_(section) {}
    std::string read(const char* key, const std::string& defaultValue) override {
        const std::string name = keyOf(section_, key);
        if (settings_) {
            const QVariant value = settings_->value(QString::fromStdString(name));
            if (value.isValid() && value.canConvert<QString>()) return value.toString().toStdString();
        }
        const auto it = written_.find(name);
        return it == written_.end() ? defaultValue : it->second;
    }
    void write(const char* key, const std::string& value) override {
        const std::string name = keyOf(section_, key);
        written_[name] = value;
        if (settings_) settings_->setValue(QString::fromStdString(name), QString::fromStdString(value));
    }

private:
    QSettings* settings_;
    std::map<std::string, std::string>& written_;
    const std::string& section_;
};

SettingsStore::SettingsStore()
    : SettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/Zonkball/Zonkball.ini")) {}

SettingsStore::SettingsStore(const QString& path) : path_(path) {
    // Opening a FIFO would wait for a writer that never comes.
    if (const QString kind = specialKind(path_); !kind.isEmpty()) {
        std::fprintf(stderr, "zonkball: %s is %s, not a settings file: the game starts on its defaults "
                             "and leaves it as it is\n",
                     qPrintable(QDir::toNativeSeparators(path_)), qPrintable(kind));
        toldStderr_ = true;
        writable_ = false;
        return;
    }
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

SettingsStore::~SettingsStore() { commit(); }

std::string SettingsStore::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    const std::string name = keyOf(section, key);
    if (auto it = written_.find(name); it != written_.end()) return it->second;
    if (!settings_) return defaultValue;
    const QVariant value = settings_->value(QString::fromStdString(name));
    // A value that is not text (a list, a group) is as good as missing.
    if (!value.isValid() || !value.canConvert<QString>()) return defaultValue;
    return value.toString().toStdString();
}

void SettingsStore::SaveSetting(const char* section, const char* key, const std::string& value) {
    written_[keyOf(section, key)] = value;
    save(Pending{section, key, value, {}});
}

void SettingsStore::update(const char* section, const std::function<void(SettingsUpdate&)>& update) {
    save(Pending{section, {}, {}, update});
}

void SettingsStore::save(Pending pending) {
    pending_.push_back(std::move(pending));
    // Written at once, so that a new high score survives a crash right after.
    if (batches_ == 0) commit();
}

void SettingsStore::commit() {
    if (pending_.empty()) return;
    std::vector<Pending> pending;
    pending.swap(pending_);
    const bool special = !settings_ || !specialKind(path_).isEmpty();
    // The file as it is now, another copy's saves included; no copy saves
    // until this one is done.
    std::unique_ptr<FolderLock> lock;
    if (!special) {
        lock = std::make_unique<FolderLock>(QFileInfo(path_).absolutePath());
        settings_->sync();
    }
    for (const Pending& p : pending) {
        if (p.update) {
            StoreUpdate view(special ? nullptr : settings_.get(), written_, p.section);
            p.update(view);
        } else if (!special) {
            settings_->setValue(QString::fromStdString(keyOf(p.section, p.key.c_str())),
                                QString::fromStdString(p.value));
        }
    }
    if (special) {
        // Left as it is; the values stay in memory.
        failed();
        return;
    }
    const FileIdentity before = identityOf(path_);
    settings_->sync();
    // The save is done: no second, later one from Qt's own event.
    QCoreApplication::removePostedEvents(settings_.get(), QEvent::UpdateRequest);
    // QSettings keeps its first error, and a file with lines it could not
    // read is a format error for good: the save reached the disk when a new
    // file took the name while the folder was ours (a write that fails
    // leaves the old file where it was).
    if (settings_->status() == QSettings::NoError || identityOf(path_) != before) {
        writable_ = true;
        return;
    }
    lock.reset();
    // A QSettings keeps its first error: a fresh one tells of the next save.
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    failed();
}

void SettingsStore::failed() {
    writable_ = false;
    // The reason is looked for only when someone is to be told.
    if (watch_) {
        watch_->failure_ = Failure{path_, whyNotWritten(path_)};
    } else if (!toldStderr_) {
        reportOnStderr(Failure{path_, whyNotWritten(path_)});
    }
}

void SettingsStore::reportOnStderr(const Failure& failure) {
    if (toldStderr_) return;
    toldStderr_ = true;
    std::fprintf(stderr, "zonkball: the settings could not be saved in %s: %s\n",
                 qPrintable(QDir::toNativeSeparators(failure.file)), qPrintable(failure.reason));
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(store) { ++store_.batches_; }

SettingsStore::Batch::~Batch() {
    if (--store_.batches_ == 0) store_.commit();
}

SettingsStore::Watch::Watch(SettingsStore& store) : store_(store), outer_(store.watch_) { store_.watch_ = this; }

SettingsStore::Watch::~Watch() { store_.watch_ = outer_; }

}  // namespace zonkball
