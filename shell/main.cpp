// SPDX-License-Identifier: GPL-3.0-or-later
// Zonkball: start-up. Main shows the main window, which holds the score
// panel and the board; from then on everything runs on window events.
#include <QApplication>
#include <QCommandLineParser>

#include "app/Module.h"
#include "SoundCues.h"
#include "frmMDI.h"
#include "SettingsStore.h"
#include "PictureStore.h"
#include "TickLog.h"

namespace {

void nameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Zonkball"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zonkball"));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(ZONKBALL_VERSION_MAJOR).arg(ZONKBALL_VERSION_MINOR).arg(ZONKBALL_VERSION_PATCH));
}

// --help and --version, as desktop programs have: they print and end the
// program before any window (or display) is needed.
void answerOptions(QCoreApplication& app) {
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("A mouse-driven bat-and-ball arcade game."));
    options.addHelpOption();
    options.addVersionOption();
    options.process(app);
}

bool asksOnlyForInformation(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--help" || arg == "-h" || arg == "-?" || arg == "--help-all" || arg == "--version" || arg == "-v")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (asksOnlyForInformation(argc, argv)) {
        QCoreApplication info(argc, argv);
        nameTheProgram();
        answerOptions(info);  // prints and exits
        return 0;
    }
    QApplication app(argc, argv);
    nameTheProgram();
    answerOptions(app);  // Qt's own options have been taken by QApplication; anything else is refused
    zonkball::ModuleState module;
    zonkball::ScorePanel panel;
    const zonkball::PictureStore pictures;
    QApplication::setWindowIcon(pictures.icon());  // every window copies the main window's icon
    zonkball::SettingsStore settings;
    // The output opens with the first cue, the start-up's own; a player who
    // has turned the sound off plays none, so it is never opened.
    zonkball::SoundCues cues(zonkball::soundFolders(), zonkball::SoundCues::Output::DefaultDevice,
                             zonkball::SoundCues::Opening::AtFirstCue);

    zonkball::frmMDI main(module, panel, pictures, settings, &cues);
    const auto tickLog = zonkball::TickLog::fromEnvironment(main.board());
    main.showRestored();
    return app.exec();
}
