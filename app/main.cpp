// Zonkball: start-up. Main shows the main window, which holds the score
// panel and the board; from then on everything runs on window events.
#include <QApplication>

#include "app/Module.h"
#include "app/SoundCues.h"
#include "app/frmMDI.h"
#include "settings/SettingsStore.h"
#include "sprites/PictureStore.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zonkball"));
    QApplication::setOrganizationName(QStringLiteral("Zonkball"));

    zonkball::ModuleState module;
    zonkball::ScorePanel panel;
    const zonkball::PictureStore pictures;
    QApplication::setWindowIcon(pictures.icon());  // every window copies the main window's icon
    zonkball::SettingsStore settings;
    zonkball::SoundCues cues;

    zonkball::frmMDI main(module, panel, pictures, settings, &cues);
    main.showRestored();
    return app.exec();
}
