// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's System Info button: where the system information program
// is looked up, and how it is started. The lookups go through a small
// registry interface of our own: the shell gives the desktop's (on Linux the
// one key it opens names the desktop's own system information tool, the
// first of SysInfoTools found on PATH), the tests a fake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/PlayerText.h"

namespace zonkball {

// The registry's root keys.
enum class RegRoot : std::uint32_t {
    HKEY_CLASSES_ROOT = 0x80000000u,
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
    HKEY_USERS = 0x80000003u,
};

// Value types.
inline constexpr std::uint32_t REG_SZ = 1;     // a zero-terminated string
inline constexpr std::uint32_t REG_DWORD = 4;  // a 32-bit number, little-endian

// Every value is read into a buffer of this many characters.
inline constexpr std::size_t RegValueBufferSize = 1024;
using RegValueBuffer = std::array<char, RegValueBufferSize>;

using RegHandle = std::uint64_t;

// What a read reports besides the bytes it wrote into the buffer.
struct RegValueInfo {
    std::uint32_t type = 0;
    std::size_t length = 0;  // the number of bytes reported
};

class Registry {
public:
    virtual ~Registry() = default;
    // An open key, or nothing when the key cannot be opened.
    virtual std::optional<RegHandle> RegOpenKeyExA(RegRoot root, const std::string& keyName) = 0;
    // Reads the named value of an open key into `buffer`; nothing on failure.
    virtual std::optional<RegValueInfo> RegQueryValueExA(RegHandle key, const std::string& valueName,
                                                         RegValueBuffer& buffer) = 0;
    virtual void RegCloseKey(RegHandle key) = 0;
};

// The rest of the world the button needs.
class FileProbe {
public:
    virtual ~FileProbe() = default;
    virtual bool fileExists(const std::string& path) = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program at `path` with `arguments`, as they are (no shell),
    // without waiting for it; false if it could not start.
    virtual bool startProgram(const std::string& path, const std::vector<std::string>& arguments) = 0;
};

class MessageShower {
public:
    virtual ~MessageShower() = default;
    // A message box with an OK button only.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
};

// Reads a value of a key. False, with KeyVal emptied, when the key does not
// open or the value cannot be read. A string value loses its terminating
// zero; a 32-bit number becomes its decimal text; a value of any other type
// leaves KeyVal as it was. The key is always closed again.
bool GetKeyValue(Registry& reg, RegRoot KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal);

// Where the system information program is registered.
inline constexpr const char* SysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* SysInfoValue = "PATH";
inline constexpr const char* SysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* SysInfoLocationValue = "MSINFO";
inline constexpr const char* SysInfoProgram = "\\MSINFO32.EXE";
inline constexpr const char* SysInfoUnavailable = PLAYER_TEXT("Game", "System Information Is Unavailable At This Time");

// Starts the system information program from the path registered for it,
// else from the folder registered for it if the program is there; anything
// else (nothing registered, no program in the folder, a start that fails)
// shows SysInfoUnavailable titled `title`.
void StartSysInfo(Registry& reg, FileProbe& files, ProgramStarter& starter, MessageShower& messages,
                  const std::string& title);

// The Linux desktops' own system information tools, in the order they are
// looked for: each program by its name, with the fixed arguments it is
// started with.
struct SysInfoTool {
    const char* program;
    const char* argument;  // null: none
};
inline constexpr SysInfoTool SysInfoTools[] = {
    {"kinfocenter", nullptr},
    {"gnome-control-center", "info-overview"},
    {"xfce4-about", nullptr},
    {"hardinfo", nullptr},
};

// Finds a program by its name, as the desktop looks it up on PATH: its full
// path, or empty when it is not there.
using ProgramFinder = std::function<std::string(const std::string& name)>;

// The full path of the first of SysInfoTools that `find` finds; empty for none.
std::string findSysInfoTool(const ProgramFinder& find);
// The fixed arguments of the tool at `path`, told by its file name; none
// for any other program.
std::vector<std::string> sysInfoArguments(const std::string& path);

}  // namespace zonkball
