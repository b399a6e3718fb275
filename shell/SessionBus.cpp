// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBus.h"

#include <QFileInfo>

namespace zonkball {

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// libdbus's own address for "no bus, and do not start one".
constexpr const char* NoBus = "disabled:";

bool& doingWithout() {
    static bool without = false;
    return without;
}

}  // namespace

void doWithoutAnAbsentSessionBus() {
    if (qEnvironmentVariableIsSet(AddressVariable)) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The user's bus where the desktop keeps it, which libdbus finds itself.
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    qputenv(AddressVariable, NoBus);
    doingWithout() = true;
}

QProcessEnvironment environmentForPrograms() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (doingWithout()) environment.remove(QString::fromLatin1(AddressVariable));
    return environment;
}

}  // namespace zonkball
