// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its layout, its version, its keys and its System Info button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include "Fonts.h"
#include "SystemInfo.h"
#include "frmAbout.h"

namespace zonkball {
namespace {

// Drives the real About box through Qt events, then checks the registry and file lookups behind
// its System Info button without a window. Each box comes from open(), whose cue callback appends
// to the fixture's list, so a box must not outlive its fixture. The System Info tests first point
// PATH at a folder of their own, then open the box and click, since the click looks the tool up
// there.
class AboutBox : public ::testing::Test {
protected:
    std::unique_ptr<frmAbout> open() {
        auto about = std::make_unique<frmAbout>(QIcon(QPixmap(16, 16)), [this](const char* cue) { cues.push_back(cue); });
        about->show();
        QCoreApplication::processEvents();
        return about;
    }
    std::vector<std::string> cues;
};

// Designed places are in twips, 15 to a pixel at 96 dots per inch: 2340 / 15 = 156 and 1935 / 15 =
// 129.
TEST_F(AboutBox, ItsControlsStandWhereTheyWereDesigned) {
    auto about = open();
    EXPECT_EQ(about->windowTitle(), "About Zonkball");
    EXPECT_EQ(about->size(), QSize(296, 255));
    // Equal minimum and maximum sizes keep the user from resizing the box.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    // The client area opens at its designed place on the screen, 2340 and
    // 1935 twips; the window's frame lies around it.
    EXPECT_EQ(about->geometry().topLeft(), QPoint(156, 129));
    // Were both corners the same point, the check above would also pass for a box that put its
    // frame, not its client area, at the designed place.
    EXPECT_NE(about->frameGeometry().topLeft(), about->geometry().topLeft()) << "no frame to tell the two apart";
    EXPECT_FALSE(about->isModal());
    const Qt::WindowFlags flags = about->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(about->windowIcon().isNull());

    // The picture, in a sunken border that the box is sized to.
    const QLabel* pic = about->picIcon();
    ASSERT_FALSE(pic->pixmap().isNull());
    EXPECT_EQ(pic->pixmap().size(), QSize(139, 214));
    // The border takes two pixels on each side: 139 + 4 = 143 across and 214 + 4 = 218 down.
    EXPECT_EQ(pic->geometry(), QRect(16, 16, 143, 218));
    EXPECT_EQ(pic->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(pic->contentsRect().size(), QSize(139, 214));

    const struct {
        const char* name;
        QPushButton* button;
        const char* text;
        QRect rect;
    } buttons[] = {
        {"cmdOK", about->cmdOK(), "OK", QRect(176, 168, 108, 31)},
        {"cmdSysInfo", about->cmdSysInfo(), "&System Info...", QRect(176, 208, 107, 31)},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.button->text(), b.text);
        EXPECT_EQ(b.button->geometry(), b.rect);
        EXPECT_EQ(b.button->font(), dialogFont());
    }
    EXPECT_TRUE(about->cmdOK()->isDefault());
    EXPECT_TRUE(about->cmdOK()->hasFocus());

    const struct {
        const char* name;
        QLabel* label;
        QRect rect;
        QFont font;
    } labels[] = {
        {"lblTitle", about->lblTitle(), QRect(168, 24, 123, 24), designedFont("MS Sans Serif", 18)},
        {"lblVersion", about->lblVersion(), QRect(176, 56, 107, 15), dialogFont()},
        {"lblDisclaimer", about->lblDisclaimer(), QRect(168, 88, 113, 71), dialogFont()},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.label->geometry(), l.rect);
        EXPECT_EQ(l.label->font(), l.font);
        EXPECT_TRUE(l.label->alignment() & Qt::AlignHCenter);
    }
    EXPECT_EQ(about->lblTitle()->text(), "Zonkball");
    EXPECT_EQ(about->lblTitle()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(about->lblDisclaimer()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(about->lblDisclaimer()->wordWrap());
    EXPECT_TRUE(about->lblDisclaimer()->text().contains("the Zonkball developers"));
    // The whole disclaimer fits its box.
    const QLabel* d = about->lblDisclaimer();
    // heightForWidth gives the height the text needs when wrapped at the label's 113 pixels; above
    // 71 its last lines would be cut off.
    EXPECT_LE(d->heightForWidth(d->width()), d->height());
}

TEST_F(AboutBox, ItShowsTheBuildsVersion) {
    auto about = open();
    EXPECT_EQ(about->lblVersion()->text(), QStringLiteral("Version " ZONKBALL_VERSION));
    // Pins the major version as well, so a move to another one has to change this line.
    EXPECT_TRUE(about->lblVersion()->text().startsWith("Version 2."));
}

TEST_F(AboutBox, EachOpeningPlaysTheCue) {
    // The returned box is dropped at once, so each is destroyed before the next opens, and its cue
    // must have been asked for by the time open() returns.
    open();
    open();
    EXPECT_EQ(cues, (std::vector<std::string>{"arsedeath.wav", "arsedeath.wav"}));
}

TEST_F(AboutBox, EnterAndEscPressOk) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        auto about = open();
        QSignalSpy pressed(about->cmdOK(), &QPushButton::clicked);
        // The key goes to the box, not the button. The click count tells a press of OK from a box
        // that merely hides itself.
        QTest::keyClick(about.get(), key);
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_FALSE(about->isVisible());
    }
}

// PATH for as long as it lives: one folder of our own.
class PathOf {
public:
    // Replaces PATH instead of adding to it, so tools installed on the machine are not found. The
    // old value is saved before the body overwrites it.
    explicit PathOf(const QString& folder) : saved_(qgetenv("PATH")) { qputenv("PATH", folder.toLocal8Bit()); }
    ~PathOf() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

TEST_F(AboutBox, SystemInfoSaysItIsUnavailableAndTheBoxStaysOpen) {
    QTemporaryDir none;  // no desktop's system information tool on PATH
    const PathOf path(none.path());
    auto about = open();
    QString title, text;
    int buttons = 0;
    // The click below does not return while the message is up, so this must be queued first; it
    // then runs inside the message's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        // Closing the message is what lets the click return.
        box->button(QMessageBox::Ok)->click();
    });
    about->cmdSysInfo()->click();
    EXPECT_EQ(title, "Zonkball");
    EXPECT_EQ(text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutBox, SystemInfoStartsTheDesktopsToolFoundOnPath) {
    // A stand-in for GNOME's tool that writes down how it was started.
    QTemporaryDir bin;
    const QString said = bin.filePath("said");
    QFile tool(bin.filePath("gnome-control-center"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    // Writes its own path and arguments, each followed by a bar, to a .part file and then renames
    // it, so the awaited file is complete once it exists. mv needs its full path because PATH
    // holds only this folder.
    tool.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > '%1.part' && /bin/mv '%1.part' '%1'\n").arg(said).toUtf8());
    // Closed before it is started: Linux refuses to run a file that is still open for writing.
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const PathOf path(bin.path());
    auto about = open();
    bool asked = false;
    // Should the message appear after all, this dismisses it, so the test fails instead of
    // hanging.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    about->cmdSysInfo()->click();
    EXPECT_FALSE(asked) << "the message was shown";
    // The tool is a separate process, so its file may appear some time after the click returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(said); }, 5000)) << "the tool did not start";
    QFile written(said);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), bin.filePath("gnome-control-center") + "|info-overview|");
    EXPECT_TRUE(about->isVisible());
}

TEST(DesktopRegistry, OpensTheSystemInformationKeyOnlyWhenAToolIsFound) {
    const auto onlyXfce = [](const std::string& name) { return name == "xfce4-about" ? "/usr/bin/xfce4-about" : ""; };
    struct Case {
        ProgramFinder find;
        const char* key;
        bool opens;
        const char* value;
    };
    const Case cases[] = {
        {onlyXfce, SysInfoKey, true, "/usr/bin/xfce4-about"},
        {[](const std::string&) { return std::string(); }, SysInfoKey, false, ""},
        {onlyXfce, SysInfoLocationKey, false, ""},
        {[](const std::string&) { return std::string(2000, 'x'); }, SysInfoKey, false, ""},  // no room for it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DesktopRegistry registry(c.find);
        std::string value = "old";
        // The value starts as "old", so a failed lookup must also empty it, not just return false.
        EXPECT_EQ(GetKeyValue(registry, RegRoot::HKEY_LOCAL_MACHINE, c.key, SysInfoValue, value), c.opens);
        EXPECT_EQ(value, c.value);
    }
    DesktopRegistry registry(onlyXfce);
    std::string value;
    // This finder succeeded in the first case above, so these two refusals can only come from the
    // root and from the value's name.
    EXPECT_FALSE(GetKeyValue(registry, RegRoot::HKEY_CURRENT_USER, SysInfoKey, SysInfoValue, value));
    EXPECT_FALSE(GetKeyValue(registry, RegRoot::HKEY_LOCAL_MACHINE, SysInfoKey, "Other", value));
}

TEST(DesktopFiles, OnlyARegularFileExists) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("MSINFO32.EXE"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Nothing was written, so an empty file has to count as existing too.
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    DesktopFiles files;
    EXPECT_TRUE(files.fileExists(dir.filePath("MSINFO32.EXE").toStdString()));
    EXPECT_FALSE(files.fileExists(dir.filePath("folder").toStdString()));
    EXPECT_FALSE(files.fileExists(dir.filePath("missing").toStdString()));
    EXPECT_FALSE(files.fileExists(""));
}

}  // namespace
}  // namespace zonkball
