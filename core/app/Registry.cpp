// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Registry.h"

#include <algorithm>

namespace zonkball {

// Looks up a system information program in a registry and starts it, or shows a message.
// StartSysInfo tries the registered path first, then the registered folder, each through
// GetKeyValue, and launches with what sysInfoArguments gives. findSysInfoTool and sysInfoArguments
// share the SysInfoTools table, one choosing a program from it and the other matching a path back
// to it.
bool GetKeyValue(Registry& reg, RegRoot KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal) {
    const std::optional<RegHandle> key = reg.RegOpenKeyExA(KeyRoot, KeyName);
    if (!key) {
        KeyVal.clear();
        return false;
    }
    RegValueBuffer buffer{};
    const std::optional<RegValueInfo> info = reg.RegQueryValueExA(*key, SubKeyRef, buffer);
    if (!info) {
        KeyVal.clear();
        reg.RegCloseKey(*key);
        return false;
    }
    // The reported length, less a terminating zero.
    std::size_t n = std::min(info->length, buffer.size());
    if (n > 0 && buffer[n - 1] == '\0') --n;
    switch (info->type) {
        case REG_SZ:
            KeyVal.assign(buffer.data(), n);
            break;
        case REG_DWORD: {
            std::uint32_t value = 0;
            // Lowest byte first: 10 27 00 00 in hex gives 10000. The step above drops the last
            // zero byte here, which leaves the number the same.
            for (std::size_t i = 0; i < std::min<std::size_t>(n, 4); ++i)
                value |= std::uint32_t(static_cast<unsigned char>(buffer[i])) << (8 * i);
            KeyVal = std::to_string(value);
            break;
        }
        default:
            break;
    }
    reg.RegCloseKey(*key);
    return true;
}

void StartSysInfo(Registry& reg, FileProbe& files, ProgramStarter& starter, MessageShower& messages,
                  const std::string& title) {
    std::string path;
    bool found = false;
    if (GetKeyValue(reg, RegRoot::HKEY_LOCAL_MACHINE, SysInfoKey, SysInfoValue, path)) {
        found = true;
    } else if (GetKeyValue(reg, RegRoot::HKEY_LOCAL_MACHINE, SysInfoLocationKey, SysInfoLocationValue, path)) {
        // A folder: the program must be in it.
        path += SysInfoProgram;
        found = files.fileExists(path);
    }
    // Only one path is tried: if the program registered by path fails to start, the folder is not
    // looked up.
    if (found && starter.startProgram(path, sysInfoArguments(path))) return;
    messages.showMessage(SysInfoUnavailable, title);
}

std::string findSysInfoTool(const ProgramFinder& find) {
    for (const SysInfoTool& tool : SysInfoTools)
        if (std::string path = find(tool.program); !path.empty()) return path;
    return {};
}

std::vector<std::string> sysInfoArguments(const std::string& path) {
    // "/usr/bin/gnome-control-center" is matched by its last part and gets "info-overview"; a path
    // without '/' is compared whole.
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const SysInfoTool& tool : SysInfoTools)
        if (name == tool.program) return tool.argument ? std::vector<std::string>{tool.argument} : std::vector<std::string>{};
    return {};
}

}  // namespace zonkball
