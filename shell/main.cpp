// SPDX-License-Identifier: GPL-3.0-or-later
// Zonkball: start-up. Main shows the main window, which holds the score
// panel and the board; from then on everything runs on window events.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <QCommandLineParser>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ClosedPipes.h"
#include "Fonts.h"
#include "PictureStore.h"
#include "QuitSignals.h"
#include "SessionBus.h"
#include "SettingsStore.h"
#include "SoundCues.h"
#include "TickLog.h"
#ifdef ZONKBALL_LOG_REPAINTS
#include "RepaintLog.h"
#endif
#include "Translations.h"
#include "base/Module.h"
#include "frmAbout.h"
#include "frmMDI.h"

namespace {

void nameTheProgram() {
    QCoreApplication::setApplicationName(QString::fromLatin1(zonkball::AppTitle));
    QCoreApplication::setOrganizationName(QString::fromLatin1(zonkball::AppTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZONKBALL_VERSION));
}

// The desktop entry's id (org.zonkball.Zonkball.desktop), by which the
// desktop ties the running windows to their launcher and its icon.
constexpr const char* DesktopEntryId = "org.zonkball.Zonkball";

// Names the windows by the desktop entry, before the first is made: on
// Wayland the desktop file name is the windows' app_id; on X11 it is the
// instance part of their WM_CLASS, which Qt takes from RESOURCE_NAME (set
// here until the first window has its name, unless the player set one), the
// class part staying the program's name, "Zonkball" (the entry's
// StartupWMClass). The program's name stays as it is: --version, the boxes'
// captions and the settings' folder go by it.
bool nameTheWindows() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopEntryId));
    if (qEnvironmentVariableIsSet("RESOURCE_NAME")) return false;
    qputenv("RESOURCE_NAME", DesktopEntryId);
    return true;
}

// Made once the player's language is installed: its texts are translated.
QCommandLineOption watchOption() {
    return QCommandLineOption(
        QStringLiteral("watch"),
        QCoreApplication::translate("main", "Play the recorded game FILE in the board window, then go on as usual."),
        QCoreApplication::translate("main", "FILE"));
}

// The program's options: --help and --version, as desktop programs have,
// and --watch.
void describeOptions(QCommandLineParser& options) {
    options.setApplicationDescription(QCoreApplication::translate("main", "A mouse-driven bat-and-ball arcade game."));
    options.addHelpOption();
    options.addVersionOption();
    options.addOption(watchOption());
}

// The command line as --help and --version see it, before any window (or
// display) is needed. Qt's own options ("-platform xcb", "-stylesheet file")
// are not taken apart into letters.
bool parseForInformation(QCommandLineParser& options, const QStringList& arguments) {
    describeOptions(options);
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.parse(arguments);  // what is unknown here is Qt's, or refused later
    return options.isSet(QStringLiteral("help")) || options.isSet(QStringLiteral("help-all")) ||
           options.isSet(QStringLiteral("version"));
}

bool asksOnlyForInformation(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser options;
    return parseForInformation(options, arguments);
}

// Prints the help or the version and ends the program.
void answerInformation(QCoreApplication& app) {
    QCommandLineParser options;
    parseForInformation(options, app.arguments());
    if (options.isSet(QStringLiteral("version"))) options.showVersion();
    if (options.isSet(QStringLiteral("help-all"))) options.process(app);  // with Qt's options
    options.showHelp();
}

// Refuses what neither the program nor Qt knows, once Qt has taken its own;
// gives the recording to watch, if one is named.
QString takeOptions(QCoreApplication& app) {
    QCommandLineParser options;
    describeOptions(options);
    options.process(app);
    return options.value(QStringLiteral("watch"));
}

// Qt 6.4's widgets draw nothing, or only pieces, below a device-pixel
// ratio of 1 (a bare Qt window shows it: no labels, no buttons). A scale
// factor below 1 is taken as 1, and the player is told so.
void keepTheScaleDrawable() {
    bool number = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&number);
    if (!number || factor <= 0 || factor >= 1) return;
    std::fprintf(stderr, "zonkball: QT_SCALE_FACTOR=%g is drawn at 1, the smallest scale the windows draw at\n", factor);
    qputenv("QT_SCALE_FACTOR", "1");
}

// Qt's own event loop rather than GLib's, for this program's Qt alone: the
// game wakes a few hundred times a second (the ticks, their repaints, the X
// server's replies, the sound), which Qt's loop does for less, and it needs
// nothing of GLib's (no GTK dialogs, no GLib sources). A QT_NO_GLIB the
// player set is left as it is. Qt reads it while the application object is
// made; it is taken out of the environment again after that (hence the
// answer: whether it was set here), so that a program the game starts
// (System Info) runs as it would anyway.
//
// (Qt's X11 backing store stays in shared memory: sending the pixels
// through the connection instead, QT_XCB_NO_MITSHM, spared the program some
// CPU at the board's default size but cost the X server more and the game
// a second backing store's worth of memory when maximised.)
bool chooseQtsOwnEventLoop() {
    if (qEnvironmentVariableIsSet("QT_NO_GLIB")) return false;
    qputenv("QT_NO_GLIB", "1");
    return true;
}

// One malloc arena for the whole program. glibc gives each thread that
// allocates while another does an arena of its own, and the game's start-up
// has several at once (the font list, the pictures, the sound server's
// probe, later libpulse's thread): each arena keeps its own free space and
// its own half-used pages, some 0.3 MB resident in all. The threads allocate
// little once started (the tick none at all), so sharing one costs nothing
// that shows. A limit the player set (MALLOC_ARENA_MAX, GLIBC_TUNABLES) stays.
void keepOneMallocArena() {
#ifdef __GLIBC__
    if (std::getenv("MALLOC_ARENA_MAX") || std::getenv("GLIBC_TUNABLES")) return;
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    keepOneMallocArena();  // before any thread is started
    zonkball::surviveClosedPipes();
    if (asksOnlyForInformation(argc, argv)) {
        QCoreApplication info(argc, argv);
        nameTheProgram();
        zonkball::Translations translations;
        translations.installForSystem();
        answerInformation(info);  // prints and exits
        return 0;
    }
    keepTheScaleDrawable();
    zonkball::doWithoutAnUnusableSessionBus();
    const bool ownEventLoop = chooseQtsOwnEventLoop();
    QApplication app(argc, argv);
    if (ownEventLoop) qunsetenv("QT_NO_GLIB");
    nameTheProgram();
    // The desktop's language, from here on: the windows and the messages.
    zonkball::Translations translations;
    translations.installForSystem();
    const bool resourceNameSet = nameTheWindows();
    const QString watched = takeOptions(app);
    const zonkball::FontListReader fontList;
    zonkball::ModuleState module;
    zonkball::ScorePanel panel;
    // Decoded while the windows are being built; the board's first paint waits for them.
    const zonkball::PictureStore pictures(zonkball::PictureStore::Loading::InBackground);
    QApplication::setWindowIcon(pictures.icon());  // every window copies the main window's icon
    // The output opens with the first cue, the start-up's own; a player who
    // has turned the sound off plays none, so it is never opened. The cues
    // are decoded once the window is on its way: the first cue waits for them.
    zonkball::SoundCues cues(zonkball::soundFolders(), zonkball::SoundCues::Output::DefaultDevice,
                             zonkball::SoundCues::Opening::AtFirstCue, zonkball::SoundCues::Loading::Later);
    int code = 0;
    {
        zonkball::SettingsStore settings;
        zonkball::frmMDI main(module, panel, pictures, settings, &cues);
        const auto tickLog = zonkball::TickLog::fromEnvironment(main.board());
#ifdef ZONKBALL_LOG_REPAINTS
        const auto repaintLog = zonkball::RepaintLog::fromEnvironment(main.board());
#endif
        // A signal to end closes the game as its window's close does (the
        // session's end does so by itself: quitting closes the windows first).
        const zonkball::QuitSignals quitSignals(main);
        if (!watched.isEmpty()) {
            // Opened while the event loop runs: a signal to end meanwhile
            // closes the window (its settings saved) and the game ends.
            QString error;
            if (!main.watch(watched, error) && !main.closed()) {
                std::fprintf(stderr, "zonkball: %s\n", qPrintable(error));
                return 2;
            }
        }
        if (!main.closed()) {
            main.showRestored();
            // Qt keeps the name its first window got for every later one;
            // a program the game starts (System Info) is not given it.
            if (resourceNameSet) qunsetenv("RESOURCE_NAME");
            QTimer::singleShot(0, [&cues] { cues.load(); });
            code = app.exec();
        }
    }
    // The windows are gone and all the player keeps is on the disk: the
    // settings, a recording, the tick log. The program ends here, at once:
    // the audio system's teardown (the stream, the connection to its server,
    // its threads) and the rest of the clean-up are left to the system, so
    // that closing never waits on a sound server that is slow to let go.
    std::fflush(nullptr);
    std::_Exit(code);
}
