// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file against QSettings itself: what the game writes reads
// back the same in QSettings (and so in any copy of the game that read the
// file with it), what QSettings wrote reads the same in the game, and a save
// keeps every other key of the file as QSettings reads it.
#include <gtest/gtest.h>

#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include "SettingsFile.h"

namespace zonkball {
namespace {

// Texts that every part of the format has a rule for.
std::vector<std::string> trickyValues() {
    std::vector<std::string> values = {
        "",
        "plain",
        " leading space",
        "trailing space ",
        "  ",
        "\ttab\t",
        "Smith, John",
        "a;b",
        "a=b",
        "; like a comment",
        "[Pingolo]",
        "\"quoted\"",
        "\"",
        "back\\slash",
        "\\",
        "ends in a backslash\\",
        "\\x41 \\101 \\n as typed",
        "new\nline",
        "carriage\rreturn",
        "\r\n",
        std::string("nul\0" "1f after it", 15),
        "\x01" "f" "\x1f" "9 control characters before hex digits",
        "\x7f" "delete",
        "Zoë Ångström",
        "日本語の名前",
        "emoji \xF0\x9F\x98\x80 beyond the BMP",
        "@",
        "@at the start",
        "@@two",
        "@ByteArray(bytes)",
        "@Invalid()",
        "@Variant(\x00\x00\x00\x02)",
        "%20 and %U00e9",
        "44650 3 2026-01-02 Ann Smith, Jr.; \"the best\"",
        std::string(10000, 'w') + "=,;",
    };
    // Every ASCII character alone and between hex digits.
    for (int c = 1; c < 0x80; ++c) {
        values.push_back(std::string(1, char(c)));
        values.push_back("a" + std::string(1, char(c)) + "f0");
    }
    return values;
}

QString keyName(std::size_t i) { return QStringLiteral("Key%1").arg(i); }

void writeFile(const QString& path, const std::string& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text.data(), qint64(text.size())), qint64(text.size()));
}

SettingsFile readFile(const QString& path) {
    SettingsFile file;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(SettingsFile::read(fd, std::uint64_t(::lseek(fd, 0, SEEK_END)), file), 0);
    ::close(fd);
    return file;
}

// All keys and values as QSettings reads the file. A line "= value" is a key
// without a name, which QSettings lists but cannot give: the game drops it.
std::map<QString, QVariant> asQSettingsReads(const QString& path) {
    QSettings settings(path, QSettings::IniFormat);
    std::map<QString, QVariant> all;
    for (const QString& key : settings.allKeys())
        if (!key.isEmpty() && !key.endsWith('/')) all[key] = settings.value(key);
    return all;
}

// The same, one key a line, for a failure to show.
std::string described(const std::map<QString, QVariant>& all) {
    std::string text;
    for (const auto& [key, value] : all) {
        QString shown = value.typeId() == QMetaType::QStringList ? value.toStringList().join("|") : value.toString();
        const char* type = value.typeName();
        text += key.toStdString() + " (" + (type ? type : "none") + ") = " + shown.toStdString() + "\n";
    }
    return text;
}

TEST(SettingsFile, WhatTheGameWritesReadsBackTheSameInQSettings) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zonkball.ini");
    const std::vector<std::string> values = trickyValues();
    SettingsFile written;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string section(GameSections[i % std::size(GameSections)]);
        written.setValue(section, keyName(i).toStdString(), values[i]);
    }
    writeFile(path, written.text());

    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.status(), QSettings::NoError);
    const SettingsFile again = readFile(path);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string section(GameSections[i % std::size(GameSections)]);
        const QString key = QString::fromStdString(section) + '/' + keyName(i);
        SCOPED_TRACE(key.toStdString() + " = " + values[i].substr(0, 60));
        const QVariant read = settings.value(key);
        EXPECT_EQ(read.typeId(), QMetaType::QString);
        EXPECT_EQ(read.toString(), QString::fromStdString(values[i]));
        EXPECT_EQ(again.value(section, keyName(i).toStdString()), values[i]);
    }
}

TEST(SettingsFile, WhatQSettingsWroteReadsTheSameAndASaveKeepsEveryKey) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zonkball.ini");
    const std::vector<std::string> values = trickyValues();
    {
        QSettings settings(path, QSettings::IniFormat);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QString text = QString::fromStdString(values[i]);
            settings.setValue(QString::fromStdString(std::string(GameSections[i % std::size(GameSections)])) + '/' +
                                  keyName(i),
                              text);
            settings.setValue("Other/" + keyName(i), text);  // another program's section
        }
        // The game's own keys, as it stores them.
        settings.setValue("Scores/Best1", "44650 3 2026-01-02 Winner");
        settings.setValue("Scores/Game1", "2026-01-02T10-00-00.123.jsonl");
        settings.setValue("Scores/EnteredName", "Ann, the \"best\"");
        settings.setValue("Pingolo/Highscore", "44650");
        settings.setValue("Options/Sound", "1");
        // Keys of every other kind QSettings writes.
        settings.setValue("rootKey", "outside any section");
        settings.setValue("General/key", "a section named General");
        settings.setValue("Other/Sub/key", "a group in a group");
        settings.setValue("Other/key with spaces", "escaped key");
        settings.setValue("Other/clé", "UTF-8 key");
        settings.setValue("Other/list", QStringList{"a", "b, c", ""});
        settings.setValue("Other/bytes", QByteArray("\x01\x02 bytes"));
        settings.setValue("Other/number", 42);
        settings.setValue("Other/rect", QRect(1, 2, 3, 4));
        settings.setValue("Pingolo/Sub/Key", "a group under the game's section");
        settings.setValue("Scores/odd key", "a key the game would escape");
        settings.setValue("Help/list", QStringList{"x", "y"});
        settings.setValue("Help/bytes", QByteArray("bytes"));
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    const std::map<QString, QVariant> before = asQSettingsReads(path);

    SettingsFile file = readFile(path);
    EXPECT_EQ(file.leftOut(), 0u);
    // Every text of the game's sections reads as QSettings reads it; a list is no text.
    for (const auto& [key, value] : before) {
        const qsizetype slash = key.indexOf('/');
        const std::string section = key.left(slash).toStdString();
        if (slash < 0 || !std::count(std::begin(GameSections), std::end(GameSections), section)) continue;
        SCOPED_TRACE(key.toStdString());
        const std::optional<std::string> read = file.value(section, key.mid(slash + 1).toStdString());
        if (value.typeId() == QMetaType::QStringList) {
            EXPECT_EQ(read, std::nullopt);
        } else {
            EXPECT_EQ(read, value.toString().toStdString());
        }
    }
    EXPECT_EQ(file.value("Scores", "Best1"), "44650 3 2026-01-02 Winner");
    EXPECT_EQ(file.value("Scores", "EnteredName"), "Ann, the \"best\"");

    // A save of one setting: QSettings reads every other key as it did.
    file.setValue("Options", "Sound", "0");
    file.setValue("Options", "FullScreen", "1");
    writeFile(path, file.text());
    std::map<QString, QVariant> after = asQSettingsReads(path);
    EXPECT_EQ(after["Options/Sound"], QVariant(QStringLiteral("0")));
    EXPECT_EQ(after["Options/FullScreen"], QVariant(QStringLiteral("1")));
    after.erase("Options/FullScreen");
    after["Options/Sound"] = QStringLiteral("1");
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [key, value] : before) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(after[key], value);
    }
}

TEST(SettingsFile, HandWrittenFilesReadAsQSettingsReadsThemAndKeepTheirKeys) {
    // Files a person or another program wrote: whatever QSettings reads in
    // them, the game reads the same in its sections, and a save of the file
    // keeps every key that QSettings reads.
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"spaces round '=' and a comment after the value", "[MDI]\n  Top = 300 ; moved by hand\nLeft\t=\t-20\t\n"},
        {"comment lines", "; made by hand\n[Pingolo]\n;Highscore=1\nHighscore=2\n# not a comment=3\n"},
        {"Windows line ends", "[MDI]\r\nTop=1\r\nLeft=2\r\n\r\n[Other]\r\nkey=x\r\n"},
        {"old Mac line ends", "[MDI]\rTop=1\rLeft=2\r"},
        {"a byte order mark", "\xEF\xBB\xBF[Options]\nSound=0\n"},
        {"no '\\n' at the end", "[Options]\nSound=0"},
        {"the root keys, before and after sections",
         "; a comment first\nrootA=1\n[MDI]\nTop=5\n[General]\nrootB=2\n[Other]\nk=v\n"},
        {"General in any case, and a section named General", "[general]\nr=1\n[%General]\ng=2\n[GENERAL]\ns=3\n"},
        {"escaped keys and section names", "[Ping%6Flo]\nHigh%73core=77\nSub\\Key=x\n[Scores]\nodd%20key=y\n"},
        {"the same key twice, the last counts", "[Pingolo]\nHighscore=1\nHighscore=2\n[MDI]\nTop=1\n[Pingolo]\nHighscore=3\n"},
        {"a section's name left open", "[Other\nk=1\n[MDI\nTop=4\n[Help] trailing\nTop=6\n"},
        {"a ';' in a section's name", "[MDI;x]\nTop=4\n"},
        {"quotes, escapes and lists", "[Scores]\nEnteredName=\"Ann; \\\"B\\\"\"  \nBest1=1 2 3 \\x41\\102\nlist=a, b\n"
                                      "empty=\nspaces=   \nq=\"  \"\n"},
        {"the game's sections in another case are another program's", "[mdi]\nTop=9\n[MDI]\nTop=1\n"},
        {"junk lines", "[Options]\nno equals sign\n= no key\nSound=1\n[Other]\njunk\nk=v\n"},
        {"typed values", "[Help]\nTop=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nLeft=@ByteArray(200)\nr=@Rect(1 2 3 4)\n"
                         "i=@Invalid()\nat=@@x\n[Other]\nr=@Rect(1 2 3 4)\n"},
    };
    QTemporaryDir dir;
    const QString original = dir.filePath("original.ini");
    const QString saved = dir.filePath("saved.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(original, c.text);
        const std::map<QString, QVariant> before = asQSettingsReads(original);
        const SettingsFile file = readFile(original);
        for (const auto& [key, value] : before) {
            const qsizetype slash = key.indexOf('/');
            const std::string section = key.left(slash).toStdString();
            if (slash < 0 || !std::count(std::begin(GameSections), std::end(GameSections), section)) continue;
            SCOPED_TRACE(key.toStdString());
            const std::optional<std::string> read = file.value(section, key.mid(slash + 1).toStdString());
            if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
                EXPECT_EQ(read, value.toString().toStdString());
            } else {
                EXPECT_EQ(read, std::nullopt);  // a list, a typed value or none: no text
            }
        }
        writeFile(saved, file.text());
        EXPECT_EQ(asQSettingsReads(saved), before)
            << "saved:\n" << described(asQSettingsReads(saved)) << "before:\n" << described(before);
        // And what the game wrote reads the same in the game.
        const SettingsFile again = readFile(saved);
        EXPECT_EQ(again.text(), file.text());
    }
}

TEST(SettingsFile, LinesThatWouldRunOnAreWrittenSoThatTheNextKeysStayTheirOwn) {
    // An open quote or a backslash at a line's end: QSettings reads on into
    // the next line. A value of the game's so written is written anew on its
    // own line, and another program's such line is dropped, so that the keys
    // after it read in QSettings as they do in the game.
    QTemporaryDir dir;
    const QString path = dir.filePath("Zonkball.ini");
    writeFile(path, "[Other]\nopen=\"abc\nafter=1\n[Scores]\nEnteredName=\"Ann\nBest1=1 2 3 x\\\n"
                    "[Options]\nSound=0\n");
    SettingsFile file = readFile(path);
    EXPECT_EQ(file.value("Scores", "EnteredName"), "Ann");
    EXPECT_EQ(file.value("Scores", "Best1"), "1 2 3 x");
    EXPECT_EQ(file.value("Options", "Sound"), "0");
    file.setValue("Options", "Sound", "1");
    writeFile(path, file.text());
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Scores/EnteredName").toString(), "Ann");
    EXPECT_EQ(settings.value("Scores/Best1").toString(), "1 2 3 x");
    EXPECT_EQ(settings.value("Options/Sound").toString(), "1");
    EXPECT_EQ(settings.value("Other/after").toString(), "1");
    EXPECT_FALSE(settings.contains("Other/open"));
}

}  // namespace
}  // namespace zonkball
