// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store: text values under a section and a key of
// application "Zonkball", kept in an INI file of QSettings' format
// (~/.config/Zonkball/Zonkball.ini), read and written by SettingsFile.
//
// The store never stands in the game's way: a file that cannot be read
// gives the defaults, a file that cannot be written leaves the values in
// memory for the rest of the run, and every value written reads back.
// A path that is not a regular file (a FIFO, a socket, a device, a folder)
// is never opened: the game starts on the defaults and the special file is
// left as it is. A file that the game did not make large costs it no more
// than its own: the store keeps a bounded part of what is not the game's
// (SettingsFile), so the start reads the file once and each save writes a
// small one.
//
// Two copies of the game may run on the same file. Each save takes a lock on
// the settings folder and re-reads the file if another copy saved since, so
// an update (the high score) decides on what the other copy stored, and only
// the keys this copy wrote replace the other's.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "SettingsFile.h"
#include "base/BoardHost.h"

namespace zonkball {

class SettingsStore {
public:
    // The user's store; `path` names another INI file instead (tests).
    SettingsStore();
    explicit SettingsStore(const QString& path);
    ~SettingsStore();

    // The stored text, or `defaultValue` when the key is not there. The
    // sections are the game's (GameSections).
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue);
    // Creates or replaces the value and writes it out at once (when the
    // batch open, if any, ends).
    void SaveSetting(const char* section, const char* key, const std::string& value);
    // Runs `update` on the section as the file holds it now and saves what
    // it writes, at once (when the batch open, if any, ends).
    void update(const char* section, const std::function<void(SettingsUpdate&)>& update);

    // While a batch is open the saves wait; when the outermost one ends,
    // they are written with one write of the file.
    class Batch {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& store_;
    };

    // Why a save did not reach the file.
    struct Failure {
        QString file;
        QString reason;
    };
    // While a watch is open, failed saves are its to report (the player is
    // told of a high score that was not saved); otherwise the first failed
    // save of the run is reported on stderr.
    class Watch {
    public:
        explicit Watch(SettingsStore& store);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        const std::optional<Failure>& failure() const { return failure_; }

    private:
        friend class SettingsStore;
        SettingsStore& store_;
        Watch* outer_;
        std::optional<Failure> failure_;
    };

    // The file the store keeps.
    const QString& path() const { return path_; }
    // The last save reached the file.
    bool writable() const { return writable_; }
    // One line on stderr, the first time in the run only.
    void reportOnStderr(const Failure& failure);

private:
    struct Pending {
        std::string section;
        std::string key;  // empty for an update
        std::string value;
        std::function<void(SettingsUpdate&)> update;
    };
    // Which file stood at the path when the store last read or wrote it.
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0;  // ns
        long long changed = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static Stamp stampOf(const struct stat& st);
    static Stamp stampAt(const QString& path);
    // Reads the file into `file`: 0, or the errno of why it could not be read
    // (ENOENT: there is none).
    static int read(const QString& path, SettingsFile& file, Stamp& stamp);
    void save(Pending pending);
    void commit();
    void failed(const QString& reason);

    QString path_;
    std::optional<SettingsFile> file_;  // none when the path is not a regular file
    Stamp stamp_;
    std::map<std::string, std::string> written_;  // this run's writes, "Section/Key"
    std::vector<Pending> pending_;
    int batches_ = 0;
    Watch* watch_ = nullptr;
    bool writable_ = true;
    bool toldStderr_ = false;
};

}  // namespace zonkball
