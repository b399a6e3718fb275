// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemInfo.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace zonkball {

std::optional<RegHandle> DesktopRegistry::RegOpenKeyExA(RegRoot, const std::string&) { return std::nullopt; }

std::optional<RegValueInfo> DesktopRegistry::RegQueryValueExA(RegHandle, const std::string&, RegValueBuffer&) {
    return std::nullopt;
}

void DesktopRegistry::RegCloseKey(RegHandle) {}

bool DesktopFiles::fileExists(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() && info.isFile();
}

bool DetachedStarter::startProgram(const std::string& path) {
    return !path.empty() && QProcess::startDetached(QString::fromStdString(path), {});
}

void MessageBoxShower::showMessage(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

}  // namespace zonkball
