// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's session bus (D-Bus), which Qt asks for as the menu bar is
// made. Where there is none to find (a console, ssh, a container: no
// DBUS_SESSION_BUS_ADDRESS and no bus in XDG_RUNTIME_DIR), libdbus would
// start one of its own for the game through the X server, which outlives
// the game and can keep its window waiting: the game does without one.
#pragma once

#include <QProcessEnvironment>

namespace zonkball {

// Before the application object is made.
void doWithoutAnAbsentSessionBus();

// The environment for the programs the game starts (System Info): as the
// game's own, without the game's doing without a bus.
QProcessEnvironment environmentForPrograms();

}  // namespace zonkball
