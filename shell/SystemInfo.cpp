// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemInfo.h"

#include "SessionBus.h"
#include "Translations.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cstring>

namespace zonkball {

namespace {

// Answers look-ups of one system information key with a program found on this desktop, and checks
// files, starts programs and shows messages. Opening the key searches for the tool and keeps its
// path, querying copies that path out, and closing empties it. A query therefore belongs between
// the other two.
constexpr RegHandle SysInfoHandle = 1;

}  // namespace

std::string findOnPath(const std::string& name) {
    // Empty when no executable of that name is found.
    return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

std::optional<RegHandle> DesktopRegistry::RegOpenKeyExA(RegRoot root, const std::string& keyName) {
    if (root != RegRoot::HKEY_LOCAL_MACHINE || keyName != SysInfoKey) return std::nullopt;
    tool_ = findSysInfoTool(find_);
    // A path the value's buffer cannot hold, with its terminating zero, is as good as none.
    if (tool_.empty() || tool_.size() >= RegValueBufferSize) return std::nullopt;
    return SysInfoHandle;
}

std::optional<RegValueInfo> DesktopRegistry::RegQueryValueExA(RegHandle key, const std::string& valueName,
                                                              RegValueBuffer& buffer) {
    if (key != SysInfoHandle || valueName != SysInfoValue) return std::nullopt;
    // The extra byte is the terminating zero: a 15-character path copies and reports 16 bytes. It
    // fits because RegOpenKeyExA turns away longer paths.
    std::memcpy(buffer.data(), tool_.c_str(), tool_.size() + 1);
    return RegValueInfo{REG_SZ, tool_.size() + 1};
}

void DesktopRegistry::RegCloseKey(RegHandle) { tool_.clear(); }

bool DesktopFiles::fileExists(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    // A directory exists too, so isFile() is needed to rule it out.
    return info.exists() && info.isFile();
}

bool DetachedStarter::startProgram(const std::string& path, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    if (path.empty()) return false;
    QProcess tool;
    tool.setProgram(QString::fromStdString(path));
    tool.setArguments(list);
    tool.setProcessEnvironment(environmentForPrograms());
    // The program outlives `tool`; the result says whether it started, not how it ended.
    return tool.startDetached();
}

void MessageBoxShower::showMessage(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), playerText(GameTexts, text), QMessageBox::Ok,
                    parent_);
    // Returns only once the box is closed.
    box.exec();
}

}  // namespace zonkball
