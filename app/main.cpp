// Zonkball: start-up.
#include <QApplication>

#include "app/Module.h"
#include "board/frmPingolo.h"
#include "settings/SettingsStore.h"
#include "sprites/PictureStore.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zonkball"));
    QApplication::setOrganizationName(QStringLiteral("Zonkball"));

    zonkball::ModuleState module;
    zonkball::ScorePanel panel;
    const zonkball::PictureStore pictures;
    zonkball::SettingsStore settings;

    zonkball::frmPingolo board(module, panel, pictures, settings);
    board.show();

    return app.exec();
}
