// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side of the About box's System Info button: what the rules
// of app/Registry.h look things up in and start things with. This desktop
// keeps no registry, so no key opens and the button says that system
// information is unavailable.
#pragma once

#include "app/Registry.h"

class QWidget;

namespace zonkball {

// A registry in which no key ever opens.
class DesktopRegistry final : public Registry {
public:
    std::optional<RegHandle> RegOpenKeyExA(RegRoot root, const std::string& keyName) override;
    std::optional<RegValueInfo> RegQueryValueExA(RegHandle key, const std::string& valueName,
                                                 RegValueBuffer& buffer) override;
    void RegCloseKey(RegHandle key) override;
};

// The files of this machine.
class DesktopFiles final : public FileProbe {
public:
    bool fileExists(const std::string& path) override;
};

// Starts a program and lets it run on its own.
class DetachedStarter final : public ProgramStarter {
public:
    bool startProgram(const std::string& path) override;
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
