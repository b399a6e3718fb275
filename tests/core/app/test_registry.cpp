// SPDX-License-Identifier: GPL-3.0-or-later
// The System Info button's lookups, against a fake registry.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "app/Registry.h"

namespace zonkball {
namespace {

// A registry of a few values, each stored as the bytes and the length that a
// read reports, which records every open and close.
class FakeRegistry : public Registry {
public:
    // The reported length is kept apart from the bytes, so a case can store more than a read
    // admits to: abc, a zero and def are seven bytes reported as 3.
    struct Value {
        std::uint32_t type;
        std::string bytes;
        std::size_t reported;
    };
    void add(const std::string& key, const std::string& name, Value value) { keys_[key][name] = std::move(value); }

    // The name is recorded before the key is looked up, so opened also lists attempts that failed.
    // Only keys under HKEY_LOCAL_MACHINE can be opened.
    std::optional<RegHandle> RegOpenKeyExA(RegRoot root, const std::string& keyName) override {
        opened.push_back(keyName);
        if (root != RegRoot::HKEY_LOCAL_MACHINE || !keys_.count(keyName)) return std::nullopt;
        // Every open gets a fresh handle, counting up from 7. Its entry in handles_ outlives the
        // close, so the set named open is what tells whether a key is still open.
        const RegHandle handle = next_++;
        handles_[handle] = keyName;
        open.insert(handle);
        return handle;
    }
    std::optional<RegValueInfo> RegQueryValueExA(RegHandle key, const std::string& valueName,
                                                 RegValueBuffer& buffer) override {
        // at() throws for a handle that was never given out, so a lookup cannot quietly go on
        // after a failed open.
        const auto& values = keys_.at(handles_.at(key));
        const auto it = values.find(valueName);
        if (it == values.end()) return std::nullopt;
        // Copies all stored bytes, including those past the reported length, so a reader that
        // ignored the length would show them. A value's bytes have to fit in the buffer.
        std::memcpy(buffer.data(), it->second.bytes.data(), it->second.bytes.size());
        return RegValueInfo{it->second.type, it->second.reported};
    }
    // erase returns 0 for a handle closed before or never opened, so a double close fails the
    // test.
    void RegCloseKey(RegHandle key) override { EXPECT_EQ(open.erase(key), 1u) << "closed a key not open"; }

    std::vector<std::string> opened;
    std::set<RegHandle> open;

private:
    std::map<std::string, std::map<std::string, Value>> keys_;
    std::map<RegHandle, std::string> handles_;
    RegHandle next_ = 7;
};

// The length is passed because a std::string made from the bare literal would end at its first
// zero byte.
std::string bytes(const char* text, std::size_t n) { return std::string(text, n); }

TEST(GetKeyValue, ReadsEachKindOfValue) {
    struct Case {
        const char* name;
        FakeRegistry::Value value;
        const char* before;
        const char* expected;
    };
    // The number's bytes are stored lowest first: 39 30 00 00 is 0x3039, which is 12345. In the
    // next case 0x84030201 has its top bit set and must come out as the unsigned 2214789633, not
    // as a negative number.
    const Case cases[] = {
        {"a string with its terminating zero", {REG_SZ, bytes("C:\\msinfo.exe\0", 14), 14}, "", "C:\\msinfo.exe"},
        {"a string without one", {REG_SZ, "C:\\msinfo.exe", 13}, "", "C:\\msinfo.exe"},
        {"only the reported length counts", {REG_SZ, bytes("abc\0def", 7), 3}, "", "abc"},
        {"an empty string", {REG_SZ, bytes("\0", 1), 1}, "old", ""},
        {"a 32-bit number", {REG_DWORD, bytes("\x39\x30\x00\x00", 4), 4}, "", "12345"},
        {"a 32-bit number with every byte set", {REG_DWORD, "\x01\x02\x03\x84", 4}, "", "2214789633"},
        {"another type keeps what was there", {3, "\x01\x02", 2}, "kept", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry reg;
        reg.add("Key", "Value", c.value);
        std::string value = c.before;
        // True even for the type that is neither string nor 32-bit number: the value was found,
        // and only the text is left as it was.
        EXPECT_TRUE(GetKeyValue(reg, RegRoot::HKEY_LOCAL_MACHINE, "Key", "Value", value));
        EXPECT_EQ(value, c.expected);
        EXPECT_TRUE(reg.open.empty()) << "the key stays open";
    }
}

TEST(GetKeyValue, AMissingKeyOrValueFailsAndEmptiesTheText) {
    FakeRegistry reg;
    reg.add("Key", "Value", {REG_SZ, "x", 1});
    std::string value = "old";
    EXPECT_FALSE(GetKeyValue(reg, RegRoot::HKEY_LOCAL_MACHINE, "Other", "Value", value));
    EXPECT_EQ(value, "");
    // Filled again so that the second failure has to empty the text by itself.
    value = "old";
    // Here the key does open and only the value is missing, so this is the failure path that has a
    // handle to close.
    EXPECT_FALSE(GetKeyValue(reg, RegRoot::HKEY_LOCAL_MACHINE, "Key", "Missing", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(reg.open.empty()) << "a key whose value could not be read stays open";
    // The same key and value exist under the other root, so this fails only if the root is passed
    // on to the open.
    EXPECT_FALSE(GetKeyValue(reg, RegRoot::HKEY_CURRENT_USER, "Key", "Value", value));
}

// The fixture plays all three helpers of StartSysInfo itself. Each one records its call; existing
// and startWorks decide the answers, so a test sets them and the registry before run().
class SysInfo : public ::testing::Test, public FileProbe, public ProgramStarter, public MessageShower {
protected:
    bool fileExists(const std::string& path) override {
        probed.push_back(path);
        return existing.count(path) > 0;
    }
    bool startProgram(const std::string& path, const std::vector<std::string>& arguments) override {
        started.push_back(path);
        // Arguments are joined to the path with blanks, so comparing with a bare path also proves
        // that none were passed.
        for (const std::string& argument : arguments) started.back() += " " + argument;
        return startWorks;
    }
    void showMessage(const std::string& text, const std::string& title) override {
        messages.push_back(title + ": " + text);
    }
    // The fixture goes in three times: as file probe, program starter and message shower.
    void run() { StartSysInfo(reg, *this, *this, *this, "Zonkball"); }

    const std::string unavailable = "Zonkball: System Information Is Unavailable At This Time";
    FakeRegistry reg;
    std::set<std::string> existing;
    bool startWorks = true;
    std::vector<std::string> probed, started, messages;
};

// Nothing is put into existing, so the start also shows that a registered path does not depend on
// the file probe.
TEST_F(SysInfo, StartsTheRegisteredProgramWithoutLookingFurther) {
    reg.add(SysInfoKey, "PATH", {REG_SZ, bytes("C:\\Tools\\msinfo32.exe\0", 22), 22});
    // Present only as a decoy: the check of reg.opened proves that this second key is not even
    // tried.
    reg.add(SysInfoLocationKey, "MSINFO", {REG_SZ, "C:\\Other", 8});
    run();
    EXPECT_EQ(started, std::vector<std::string>{"C:\\Tools\\msinfo32.exe"});
    EXPECT_EQ(reg.opened, std::vector<std::string>{SysInfoKey});
    EXPECT_TRUE(messages.empty());
}

TEST_F(SysInfo, FallsBackToTheRegisteredFolderOnlyWhenThePathIsMissing) {
    reg.add(SysInfoLocationKey, "MSINFO", {REG_SZ, bytes("C:\\Shared\0", 10), 10});
    // The registered folder gets a backslash and MSINFO32.EXE added, and the result must exist
    // before it is started.
    existing.insert("C:\\Shared\\MSINFO32.EXE");
    run();
    EXPECT_EQ(reg.opened, (std::vector<std::string>{SysInfoKey, SysInfoLocationKey}));
    EXPECT_EQ(started, std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"});
    EXPECT_TRUE(messages.empty());
}

// Unlike a registered path, the path built from the folder is probed first, so a missing file
// means no start attempt at all.
TEST_F(SysInfo, AFolderWithoutTheProgramGivesTheMessage) {
    reg.add(SysInfoLocationKey, "MSINFO", {REG_SZ, "C:\\Shared", 9});
    run();
    EXPECT_EQ(probed, std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"});
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(messages, std::vector<std::string>{unavailable});
}

// With no folder there is no path to build, hence no probe either.
TEST_F(SysInfo, NothingRegisteredGivesTheMessageAndStartsNothing) {
    run();
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(probed.empty());
    EXPECT_EQ(messages, std::vector<std::string>{unavailable});
}

// The starter records the path before it reports failure, so started holds the attempt while the
// user gets the one message.
TEST_F(SysInfo, AStartThatFailsGivesTheMessage) {
    reg.add(SysInfoKey, "PATH", {REG_SZ, "C:\\Gone.exe", 11});
    startWorks = false;
    run();
    EXPECT_EQ(started, std::vector<std::string>{"C:\\Gone.exe"});
    EXPECT_EQ(messages, std::vector<std::string>{unavailable});
}

TEST(SysInfoTools, TheFirstFoundInTheirOrderWithItsOwnArguments) {
    struct Case {
        std::set<std::string> installed;
        std::string found;
        std::vector<std::string> arguments;
    };
    // Each case drops the first tool of the case before, so the next in order must win although
    // later ones are installed too.
    const Case cases[] = {
        {{"kinfocenter", "gnome-control-center", "xfce4-about", "hardinfo"}, "/usr/bin/kinfocenter", {}},
        {{"gnome-control-center", "xfce4-about", "hardinfo"}, "/usr/bin/gnome-control-center", {"info-overview"}},
        {{"xfce4-about", "hardinfo"}, "/usr/bin/xfce4-about", {}},
        {{"hardinfo"}, "/usr/bin/hardinfo", {}},
        {{}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        std::vector<std::string> asked;
        // The lookup answers with a full path, or with an empty string for a tool that is not
        // installed.
        const std::string found = findSysInfoTool([&](const std::string& name) {
            asked.push_back(name);
            return c.installed.count(name) ? "/usr/bin/" + name : std::string();
        });
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(sysInfoArguments(found), c.arguments);
        if (found.empty()) {  // every one was looked for, in this order
            EXPECT_EQ(asked, (std::vector<std::string>{"kinfocenter", "gnome-control-center", "xfce4-about", "hardinfo"}));
        }
    }
    // Only a tool's own file name carries arguments.
    EXPECT_TRUE(sysInfoArguments("C:\\Tools\\msinfo32.exe").empty());
    // The tool's name occurs in a folder here, but the file name is other, so it gets no
    // arguments.
    EXPECT_TRUE(sysInfoArguments("/opt/gnome-control-center-2/bin/other").empty());
    // The folder does not matter, and the blank in it does not cut the path short.
    EXPECT_EQ(sysInfoArguments("/home/a b/gnome-control-center"), std::vector<std::string>{"info-overview"});
}

}  // namespace
}  // namespace zonkball
