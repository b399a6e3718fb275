// The per-user settings store: text values under a section and a key of
// application "Zonkball", kept by QSettings in an INI file.
#pragma once

#include <QSettings>
#include <string>

namespace zonkball {

class SettingsStore {
public:
    SettingsStore();

    // The stored text, or `defaultValue` when the key is not there.
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue);
    // Creates or replaces the value and writes it out at once.
    void SaveSetting(const char* section, const char* key, const std::string& value);

private:
    QSettings settings_;
};

}  // namespace zonkball
