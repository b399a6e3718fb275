// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store: text values under a section and a key of
// application "Zonkball", kept by QSettings in an INI file
// (~/.config/Zonkball/Zonkball.ini).
//
// The store never stands in the game's way: a file that cannot be read
// gives the defaults, a file that cannot be written leaves the values in
// memory for the rest of the run, and every value written reads back.
#pragma once

#include <QSettings>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/Options.h"

namespace zonkball {

class SettingsStore {
public:
    // The user's store; `path` names another INI file instead (tests).
    SettingsStore();
    explicit SettingsStore(const QString& path);

    // The stored text, or `defaultValue` when the key is not there.
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue);
    // Creates or replaces the value and writes it out at once.
    void SaveSetting(const char* section, const char* key, const std::string& value);

    // Runs `change` (reads and writes of this store) with no other copy of
    // the game changing the store meanwhile, and with what other copies have
    // written taken in first, so that nothing they wrote is lost.
    void Update(const std::function<void()>& change);

    // The same two, for the rules that take a reader and a writer.
    SettingReader Reader();
    SettingWriter Writer();

    // The last write reached the file.
    bool writable() const { return writable_; }

private:
    std::unique_ptr<QSettings> settings_;
    std::map<std::string, std::string> written_;  // this run's writes, "Section/Key"
    bool writable_ = true;
};

}  // namespace zonkball
