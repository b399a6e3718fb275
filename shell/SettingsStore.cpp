// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

namespace zonkball {

namespace {

std::string keyOf(const char* section, const char* key) { return std::string(section) + '/' + key; }

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zonkball"),
                                            QStringLiteral("Zonkball"))) {}

SettingsStore::SettingsStore(const QString& path) : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

std::string SettingsStore::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    const std::string name = keyOf(section, key);
    if (auto it = written_.find(name); it != written_.end()) return it->second;
    const QVariant value = settings_->value(QString::fromStdString(name));
    // A value that is not text (a list, a group) is as good as missing.
    if (!value.isValid() || !value.canConvert<QString>()) return defaultValue;
    return value.toString().toStdString();
}

void SettingsStore::SaveSetting(const char* section, const char* key, const std::string& value) {
    const std::string name = keyOf(section, key);
    written_[name] = value;
    settings_->setValue(QString::fromStdString(name), QString::fromStdString(value));
    // Written at once, so that a new high score survives a crash right after.
    settings_->sync();
    writable_ = settings_->status() == QSettings::NoError;
}

}  // namespace zonkball
