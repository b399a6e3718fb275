/*
 * Turns a section and a key into one QSettings path and converts the text between std::string and
 * QString. Reading and saving build the path through the same helper, so a saved value is found
 * again.
 */
#include "settings/SettingsStore.h"

namespace zonkball {

namespace {

// QSettings takes the slash as its group separator, so the section becomes a group in the INI
// file.
QString KeyOf(const char* section, const char* key) {
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(key);
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zonkball"), QStringLiteral("Zonkball")) {}

std::string SettingsStore::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    const QVariant value = settings_.value(KeyOf(section, key));
    return value.isValid() ? value.toString().toStdString() : defaultValue;
}

void SettingsStore::SaveSetting(const char* section, const char* key, const std::string& value) {
    settings_.setValue(KeyOf(section, key), QString::fromStdString(value));
    // Without this the write would wait for QSettings' own later sync.
    settings_.sync();
}

}  // namespace zonkball
