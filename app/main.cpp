// Zonkball: start-up.
#include <QApplication>

#include "app/Module.h"
#include "board/frmPingolo.h"
#include "sprites/PictureStore.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zonkball"));
    QApplication::setOrganizationName(QStringLiteral("Zonkball"));

    zonkball::ModuleState module;
    zonkball::ScorePanel panel;
    const zonkball::PictureStore pictures;

    zonkball::frmPingolo board(module, panel, pictures);
    board.setWindowTitle(QStringLiteral("Zonkball"));
    board.show();

    // Until the Play button arrives, a puck is dropped as soon as the board is up.
    zonkball::Board& b = board.board();
    b.setvars();
    b.setdropvars();
    b.shapePuck.Visible = true;
    board.mirror();

    return app.exec();
}
