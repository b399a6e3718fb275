// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store over a real INI file.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "SettingsStore.h"

namespace zonkball {
namespace {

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

}  // namespace
}  // namespace zonkball
