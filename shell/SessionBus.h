// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's session bus (D-Bus), which Qt asks for as the menu bar is
// made, on the GUI thread, and waits on for as long as the bus takes. Where
// there is none to find (a console, ssh, a container: no
// DBUS_SESSION_BUS_ADDRESS and no bus in XDG_RUNTIME_DIR), libdbus would
// start one of its own for the game through the X server, which outlives
// the game and can keep its window waiting; where the bus takes the
// connection and never answers (a hung bus daemon), the window would never
// show. In both cases the game does without a bus.
#pragma once

#include <QProcessEnvironment>
#include <chrono>

namespace zonkball {

// How long the bus has to answer before the game does without it.
inline constexpr std::chrono::milliseconds BusPatience{250};

// Before the application object is made: names libdbus's "disabled:"
// address when there is no bus, or when the one named does not answer
// within BusPatience (saying so once on standard error).
void doWithoutAnUnusableSessionBus();

// The environment for the programs the game starts (System Info): as the
// game's own, with the bus address as it was.
QProcessEnvironment environmentForPrograms();

}  // namespace zonkball
