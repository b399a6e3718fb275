// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store over a real INI file.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <fstream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SettingsStore.h"
#include "frmMDI.h"

namespace zonkball {
namespace {

// Counts the writes of one file in a folder, as the kernel sees them: a save
// writes a new file and gives it the name (a rename over the old file, or
// a link when there was none).
class FileWrites {
public:
    FileWrites(const QString& folder, const QString& name) : name_(name.toStdString()) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(::inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_MOVED_TO | IN_CREATE), 0);
    }
    ~FileWrites() { ::close(fd_); }
    // The writes since the last call.
    int take() {
        int writes = 0;
        alignas(inotify_event) char buf[64 * 1024];
        for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) {
            for (char* p = buf; p < buf + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0 && (event->mask & (IN_MOVED_TO | IN_CREATE)) && name_ == event->name) ++writes;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return writes;
    }

private:
    int fd_;
    std::string name_;
};

class SettingsStoreTest : public ::testing::Test {
protected:
    QString iniPath() const { return dir.filePath("Zonkball.ini"); }
    void write(const QByteArray& text) {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheirDefaults) {
    SettingsStore store(iniPath());
    EXPECT_EQ(store.GetSetting("Pingolo", "Highscorer", "Tumblewick"), "Tumblewick");
    EXPECT_EQ(store.GetSetting("MDI", "Top", "300"), "300");
}

TEST_F(SettingsStoreTest, WritesAreStoredAtOnceAndReadBackUnchanged) {
    const std::string names[] = {"  Ada  Lovelace ", "Zoë Ångström", "Smith, John", "semi;colon = \"quoted\"", "#1"};
    for (const std::string& name : names) {
        SettingsStore store(iniPath());
        store.SaveSetting("Pingolo", "Highscorer", name);
        store.SaveSetting("Pingolo", "Highscore", "1234567");
        EXPECT_TRUE(store.writable());
        // A program ended right after the write still finds it at the next start.
        SettingsStore next(iniPath());
        EXPECT_EQ(next.GetSetting("Pingolo", "Highscorer", "Tumblewick"), name);
        EXPECT_EQ(next.GetSetting("Pingolo", "Highscore", "0"), "1234567");
    }
}

TEST_F(SettingsStoreTest, AWriteReplacesTheFileWholeNeverInPlace) {
    // Each write goes to a new file that then takes the old one's name, so a
    // crash at any moment leaves the old file or the new one, never half of one.
    SettingsStore store(iniPath());
    store.SaveSetting("Pingolo", "Highscore", "1");
    struct stat before {};
    ASSERT_EQ(::stat(iniPath().toLocal8Bit().constData(), &before), 0);
    store.SaveSetting("Pingolo", "Highscore", "2");
    struct stat after {};
    ASSERT_EQ(::stat(iniPath().toLocal8Bit().constData(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    QStringList leftovers = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(leftovers, QStringList{"Zonkball.ini"});  // no temporary file left behind
    EXPECT_EQ(SettingsStore(iniPath()).GetSetting("Pingolo", "Highscore", "0"), "2");
}

TEST_F(SettingsStoreTest, AFileWithOddValuesGivesTheirTextsToTheGame) {
    // The game converts the texts (and falls back to its defaults); the
    // store hands them over as they stand, and a broken file is no reason
    // to stop.
    write("[MDI]\nTop=-450\nLeft=twelve\nWidth=1e39\nHeight=\n\n[Pingolo\ngarbage line\n[Help]\nTop=400\n");
    SettingsStore store(iniPath());
    EXPECT_EQ(store.GetSetting("MDI", "Top", "300"), "-450");
    EXPECT_EQ(store.GetSetting("MDI", "Left", "300"), "twelve");
    EXPECT_EQ(store.GetSetting("MDI", "Width", "7000"), "1e39");
    EXPECT_EQ(store.GetSetting("Help", "Top", "400"), "400");
    EXPECT_EQ(store.GetSetting("Help", "Left", "200"), "200");
}

TEST_F(SettingsStoreTest, AnUnwritableStoreKeepsTheValuesForTheRun) {
    // A regular file where the store's folder should be: nothing can be
    // written below it, even by root.
    write("not a folder");
    SettingsStore store(iniPath() + "/Zonkball.ini");
    store.SaveSetting("Pingolo", "Highscore", "9000");
    EXPECT_FALSE(store.writable());
    EXPECT_EQ(store.GetSetting("Pingolo", "Highscore", "0"), "9000");
}

TEST_F(SettingsStoreTest, AnUpdateDecidesOnWhatAnotherCopySavedSinceAndKeepsTheOthersKeys) {
    SettingsStore store(iniPath());
    store.SaveSetting("MDI", "Top", "300");
    EXPECT_EQ(store.GetSetting("Pingolo", "Highscore", "0"), "0");
    // Another copy of the game saves, in its own process: here, straight into the file.
    write("[MDI]\nTop=310\nLeft=77\n\n[Pingolo]\nHighscore=44650\nHighscorer=Winner\n");
    std::string seen;
    store.update("Pingolo", [&](SettingsUpdate& stored) {
        seen = stored.read("Highscore", "");
        stored.write("Highscorer", "Me");
    });
    EXPECT_EQ(seen, "44650");
    QSettings file(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("MDI/Top").toString(), "310");  // its keys, saved after this copy's, stay
    EXPECT_EQ(file.value("MDI/Left").toString(), "77");
    EXPECT_EQ(file.value("Pingolo/Highscore").toString(), "44650");
    EXPECT_EQ(file.value("Pingolo/Highscorer").toString(), "Me");  // only what the update wrote is replaced
}

TEST_F(SettingsStoreTest, EverySaveIsOneWriteOfTheFile) {
    SettingsStore store(iniPath());
    FileWrites writes(dir.path(), "Zonkball.ini");
    store.SaveSetting("Help", "Top", "400");
    store.update("Pingolo", [](SettingsUpdate& stored) { stored.write("Highscore", "10"); });
    EXPECT_EQ(writes.take(), 2);  // each at once
    {
        SettingsStore::Batch batch(store);
        for (const char* key : {"Top", "Left", "Width", "Height", "Windowstate"}) store.SaveSetting("MDI", key, "1");
        store.update("Pingolo", [](SettingsUpdate& stored) { stored.write("Highscore", "20"); });
        EXPECT_EQ(store.GetSetting("MDI", "Left", "300"), "1");  // read back before it is written
        EXPECT_EQ(writes.take(), 0);
    }
    EXPECT_EQ(writes.take(), 1);
    QSettings file(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("MDI/Windowstate").toString(), "1");
    EXPECT_EQ(file.value("Pingolo/Highscore").toString(), "20");
}

// What this process has read and written through the kernel so far, in bytes.
struct ProcessIo {
    long long read = 0;
    long long written = 0;
};
ProcessIo processIo() {
    std::ifstream io("/proc/self/io");
    ProcessIo now;
    for (std::string name; io >> name;) {
        if (name == "rchar:") io >> now.read;
        if (name == "wchar:") io >> now.written;
    }
    return now;
}

TEST_F(SettingsStoreTest, AFileTheGameDidNotMakeLargeIsReadOnceWithoutItsHoleAndSavedSmall) {
    // The game's keys around 3 MiB of another program's keys and a hole of
    // 256 MiB (a file extended and never written): the start reads the file
    // once and not the hole, and a save writes the game's keys and the first
    // MiB of the rest, not the whole file again.
    constexpr long long Hole = 256LL << 20;
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[MDI]\nTop=310\n\n[Other]\n");
        QByteArray block;
        for (int line = 0; line < 32 * 1024; ++line)
            block += QByteArray::number(line).rightJustified(10, '0') + '=' + QByteArray(88, 'x') + '\n';
        file.write(block);
        file.write("[Pingolo]\nHighscore=44650\nHighscorer=Winner\n");
        ASSERT_TRUE(file.resize(file.size() + Hole));
        ASSERT_TRUE(file.seek(file.size()));
        file.write("\n[Help]\nTop=555\n");
    }
    const ProcessIo start = processIo();
    ::testing::internal::CaptureStderr();
    std::optional<SettingsStore> store(std::in_place, iniPath());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(store->GetSetting("MDI", "Top", "300"), "310");
    EXPECT_EQ(store->GetSetting("Pingolo", "Highscore", "0"), "44650");
    EXPECT_EQ(store->GetSetting("Help", "Top", "400"), "555");
    const ProcessIo read = processIo();
    EXPECT_LT(read.read - start.read, 8LL << 20);  // the 3 MiB of text, not the hole
    EXPECT_NE(said.find("left out"), std::string::npos) << said;  // the player is told what goes

    store->SaveSetting("Options", "Sound", "0");
    EXPECT_TRUE(store->writable());
    const ProcessIo saved = processIo();
    EXPECT_LT(saved.written - read.written, 3LL << 20);
    EXPECT_LT(QFileInfo(iniPath()).size(), 3LL << 20);
    store.reset();

    QSettings file(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Options/Sound").toString(), "0");
    EXPECT_EQ(file.value("MDI/Top").toString(), "310");
    EXPECT_EQ(file.value("Pingolo/Highscore").toString(), "44650");
    EXPECT_EQ(file.value("Pingolo/Highscorer").toString(), "Winner");
    EXPECT_EQ(file.value("Help/Top").toString(), "555");
    EXPECT_EQ(file.value("Other/0000000000").toString(), QString(88, 'x'));  // the first of the rest is kept
    EXPECT_FALSE(file.contains("Other/0000032767"));  // what was past the bound is not
    // The file is now as large as the game made it: nothing more is left out.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SettingsStore(iniPath()).GetSetting("Help", "Top", "400"), "555");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(SettingsStoreClose, ClosingTheGameWritesTheFileOnce) {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Zonkball");
    QDir().mkpath(folder);
    const PictureStore pictures;
    ModuleState module;
    ScorePanel panel;
    SettingsStore settings;
    frmMDI window(module, panel, pictures, settings, nullptr);
    window.showRestored();
    QCoreApplication::processEvents();
    FileWrites writes(folder, "Zonkball.ini");
    window.close();
    EXPECT_EQ(writes.take(), 1) << settings.path().toStdString() << " " << folder.toStdString();
    QSettings file(settings.path(), QSettings::IniFormat);
    for (const char* key : {"MDI/Top", "MDI/Windowstate", "Pingolo/Width", "Pingolo/Highscore", "Pingolo/Highscorer"})
        EXPECT_TRUE(file.contains(key)) << key;
}

}  // namespace
}  // namespace zonkball
