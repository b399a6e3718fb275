// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side of the About box's System Info button: what the rules
// of app/Registry.h look things up in and start things with. This desktop
// keeps no registry: the one key that opens is the system information
// program's, whose PATH names the first of the desktops' own tools found on
// PATH. With none of them installed no key opens, and the button says that
// system information is unavailable.
#pragma once

#include <string>
#include <utility>

#include "app/Registry.h"

class QWidget;

namespace zonkball {

// PATH, as QStandardPaths looks a program up on it.
std::string findOnPath(const std::string& name);

class DesktopRegistry final : public Registry {
public:
    explicit DesktopRegistry(ProgramFinder find = findOnPath) : find_(std::move(find)) {}
    std::optional<RegHandle> RegOpenKeyExA(RegRoot root, const std::string& keyName) override;
    std::optional<RegValueInfo> RegQueryValueExA(RegHandle key, const std::string& valueName,
                                                 RegValueBuffer& buffer) override;
    void RegCloseKey(RegHandle key) override;

private:
    ProgramFinder find_;
    std::string tool_;  // the key's PATH while it is open
};

// The files of this machine.
class DesktopFiles final : public FileProbe {
public:
    bool fileExists(const std::string& path) override;
};

// Starts a program and lets it run on its own.
class DetachedStarter final : public ProgramStarter {
public:
    bool startProgram(const std::string& path, const std::vector<std::string>& arguments) override;
};

// A message box with an OK button, over `parent`.
class MessageBoxShower final : public MessageShower {
public:
    explicit MessageBoxShower(QWidget* parent) : parent_(parent) {}
    void showMessage(const std::string& text, const std::string& title) override;

private:
    QWidget* parent_;
};

}  // namespace zonkball
