// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QLockFile>

namespace zonkball {

namespace {

std::string KeyOf(const char* section, const char* key) { return std::string(section) + '/' + key; }

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zonkball"),
                                            QStringLiteral("Zonkball"))) {}

SettingsStore::SettingsStore(const QString& path) : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

std::string SettingsStore::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    const std::string name = KeyOf(section, key);
    if (auto it = written_.find(name); it != written_.end()) return it->second;
    const QVariant value = settings_->value(QString::fromStdString(name));
    // A value that is not text (a list, a group) is as good as missing.
    if (!value.isValid() || !value.canConvert<QString>()) return defaultValue;
    return value.toString().toStdString();
}

void SettingsStore::SaveSetting(const char* section, const char* key, const std::string& value) {
    const std::string name = KeyOf(section, key);
    written_[name] = value;
    settings_->setValue(QString::fromStdString(name), QString::fromStdString(value));
    // Written at once, so that a new high score survives a crash right after.
    settings_->sync();
    writable_ = settings_->status() == QSettings::NoError;
}

void SettingsStore::Update(const std::function<void()>& change) {
    // A lock of our own beside the file: QSettings locks only while it syncs.
    QLockFile lock(settings_->fileName() + QStringLiteral(".update.lock"));
    lock.setStaleLockTime(10'000);
    // Should the lock not come, the change is made all the same.
    lock.tryLock(2'000);
    settings_->sync();
    // Once the file holds everything this run wrote, it is the one to read:
    // another copy may have written since.
    if (settings_->status() == QSettings::NoError) written_.clear();
    change();
}

SettingReader SettingsStore::Reader() {
    return [this](const char* section, const char* key, const std::string& defaultValue) {
        return GetSetting(section, key, defaultValue);
    };
}

SettingWriter SettingsStore::Writer() {
    return [this](const char* section, const char* key, const std::string& value) { SaveSetting(section, key, value); };
}

}  // namespace zonkball
