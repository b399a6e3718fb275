// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zonkball {

namespace {

std::string keyOf(std::string_view section, std::string_view key) {
    return std::string(section) + '/' + std::string(key);
}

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

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a save writes: through links, so that a settings file kept
// elsewhere behind a link stays there and the link stays a link.
QString fileBehind(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Writes `text` as the file at `path`: a new file in the same folder that
// then takes the name, so that a crash at any moment leaves the old file or
// the new one, never half of one. Returns why it failed, or nothing.
// A file this large that a save replaces is let go of aside.
constexpr off_t ReleaseAside = off_t(64) << 20;

std::optional<QString> writeWhole(const QString& path, const std::string& text) {
    const QByteArray target = QFile::encodeName(fileBehind(path));
    struct stat old {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    // A name of its own beside the file; the umask applies, as to any new file.
    QByteArray temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target + '.' + QByteArray::number(qlonglong(::getpid())) + '.' +
                    QByteArray::number(qulonglong(std::random_device{}()), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return errorText(errno);
    }
    if (fd < 0) return errorText(EEXIST);
    int error = 0;
    for (std::size_t done = 0; done < text.size() && error == 0;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n >= 0) {
            done += std::size_t(n);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    // The old file's permissions; a new one is its owner's to write and everyone's to read, as QSettings makes it.
    struct stat made {};
    if (error == 0 && ::fstat(fd, &made) != 0) error = errno;
    const mode_t mode = existed ? (old.st_mode & 07777) : ((made.st_mode & 07777) | 0644);
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    // The old file goes when its last reference does: for a large one the
    // file system takes a while to free its blocks, which the save need not
    // wait for. Held here (O_PATH reads nothing), it is let go on a thread of its own.
    const int oldFile = existed && old.st_size >= ReleaseAside
                            ? ::open(target.constData(), O_PATH | O_CLOEXEC)
                            : -1;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    if (oldFile >= 0) {
        if (error == 0) {
            std::thread([oldFile] { ::close(oldFile); }).detach();
        } else {
            ::close(oldFile);
        }
    }
    if (error == 0) return std::nullopt;
    ::unlink(temporary.constData());
    return errorText(error);
}

}  // namespace

// An update's view of one section: the file as it is now, then this run's
// writes that never reached it.
class StoreUpdate final : public SettingsUpdate {
public:
    StoreUpdate(SettingsFile* file, std::map<std::string, std::string>& written, const std::string& section)
        : file_(file), written_(written), section_(section) {}
    std::string read(const char* key, const std::string& defaultValue) override {
        if (file_) {
            if (std::optional<std::string> value = file_->value(section_, key)) return *value;
        }
        const auto it = written_.find(keyOf(section_, key));
        return it == written_.end() ? defaultValue : it->second;
    }
    void write(const char* key, const std::string& value) override {
        written_[keyOf(section_, key)] = value;
        if (file_) file_->setValue(section_, key, value);
        wrote_ = true;
    }
    bool wrote() const { return wrote_; }

private:
    bool wrote_ = false;
    SettingsFile* file_;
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
    file_.emplace();
    if (const int error = read(path_, *file_, stamp_); error != 0 && error != ENOENT) {
        // The defaults; a save reads it again, and does not write over what it cannot read.
        *file_ = SettingsFile();
        stamp_ = {};
    }
    if (file_->leftOut() > 0) {
        std::fprintf(stderr, "zonkball: %s holds more settings than the game keeps of what is not its own "
                             "(%zu KiB): the %llu bytes past that are left out when it next saves the file\n",
                     qPrintable(QDir::toNativeSeparators(path_)), SettingsFile::OtherBound / 1024,
                     static_cast<unsigned long long>(file_->leftOut()));
    }
}

SettingsStore::~SettingsStore() { commit(); }

SettingsStore::Stamp SettingsStore::stampOf(const struct stat& st) {
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
}

SettingsStore::Stamp SettingsStore::stampAt(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return stampOf(st);
}

int SettingsStore::read(const QString& path, SettingsFile& file, Stamp& stamp) {
    stamp = {};
    const QByteArray name = QFile::encodeName(path);
    // Anything but a regular file is never opened: a FIFO would wait for a writer.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    // Not blocking, all the same: a FIFO put in the file's place meanwhile does not wait.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(st.st_mode)) error = EINVAL;
    if (error == 0) {
        stamp = stampOf(st);
        error = SettingsFile::read(fd, std::uint64_t(st.st_size), file);
    }
    ::close(fd);
    return error;
}

namespace {

// A section the file is not read for, key by key, would not read back at
// the next start: a new one comes with its keys in the table of keys
// (base/SettingsKeys.h), which GameSections is made from.
void mustBeTheGames(const char* section) {
    if (!isGameSection(section)) qFatal("the settings section \"%s\" is not in GameSections", section);
}

}  // namespace

std::string SettingsStore::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    mustBeTheGames(section);
    if (auto it = written_.find(keyOf(section, key)); it != written_.end()) return it->second;
    if (!file_) return defaultValue;
    return file_->value(section, key).value_or(defaultValue);
}

void SettingsStore::SaveSetting(const char* section, const char* key, const std::string& value) {
    mustBeTheGames(section);
    written_[keyOf(section, key)] = value;
    save(Pending{section, key, value, {}});
}

void SettingsStore::update(const char* section, const std::function<void(SettingsUpdate&)>& update) {
    mustBeTheGames(section);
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
    // The updates decide on this run's writes alone, and nothing is written.
    const auto inMemoryOnly = [&](const QString& reason) {
        for (const Pending& p : pending) {
            if (!p.update) continue;
            StoreUpdate view(nullptr, written_, p.section);
            p.update(view);
        }
        failed(reason);
    };
    if (const QString kind = specialKind(path_); !file_ || !kind.isEmpty()) {
        // Left as it is; the values stay in memory.
        inMemoryOnly(kind.isEmpty() ? QStringLiteral("it was not a regular file when the game started")
                                    : QStringLiteral("it is %1").arg(kind));
        return;
    }
    // No copy saves until this one is done; the file as it is now, another
    // copy's saves included.
    const FolderLock lock(QFileInfo(path_).absolutePath());
    if (stampAt(path_) != stamp_) {
        SettingsFile now;
        Stamp stamp;
        if (const int error = read(path_, now, stamp); error != 0 && error != ENOENT) {
            inMemoryOnly(QStringLiteral("it could not be read: %1").arg(errorText(error)));
            return;
        }
        *file_ = std::move(now);
        stamp_ = stamp;
    }
    bool changed = false;
    for (const Pending& p : pending) {
        if (p.update) {
            StoreUpdate view(&*file_, written_, p.section);
            p.update(view);
            changed = changed || view.wrote();
        } else {
            file_->setValue(p.section, p.key, p.value);
            changed = true;
        }
    }
    // An update that only read leaves the file as it is.
    if (!changed) return;
    if (const std::optional<QString> error = writeWhole(path_, file_->text())) {
        failed(*error);
        return;
    }
    stamp_ = stampAt(path_);
    writable_ = true;
}

void SettingsStore::failed(const QString& reason) {
    writable_ = false;
    if (watch_) {
        watch_->failure_ = Failure{path_, reason};
    } else if (!toldStderr_) {
        reportOnStderr(Failure{path_, reason});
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
