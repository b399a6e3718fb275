// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBus.h"

#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "ServiceProbe.h"

namespace zonkball {

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// libdbus's own address for "no bus, and do not start one".
constexpr const char* NoBus = "disabled:";

// The address as the game found it, when the game replaced it (unset: none).
std::optional<std::optional<QByteArray>>& replaced() {
    static std::optional<std::optional<QByteArray>> was;
    return was;
}

void doWithout(std::optional<QByteArray> was) {
    replaced() = std::move(was);
    qputenv(AddressVariable, NoBus);
}

}  // namespace

void doWithoutAnUnusableSessionBus() {
    std::string address;
    if (qEnvironmentVariableIsSet(AddressVariable)) {
        address = qgetenv(AddressVariable).toStdString();
    } else {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const QString bus = runtime + QStringLiteral("/bus");
        // The user's bus where the desktop keeps it, which libdbus finds itself.
        if (runtime.isEmpty() || !QFileInfo::exists(bus)) {
            doWithout(std::nullopt);
            return;
        }
        address = "unix:path=" + bus.toStdString();
    }
    ServiceEndpoint silent;
    if (probeFirstListening(sessionBusEndpoints(address).endpoints, busOpening(), BusPatience, &silent) !=
        ProbeAnswer::Silent)
        return;
    std::fprintf(stderr, "zonkball: the session bus (%s) does not answer: the game goes on without it\n",
                 describe(silent).c_str());
    doWithout(qEnvironmentVariableIsSet(AddressVariable) ? std::optional<QByteArray>(qgetenv(AddressVariable))
                                                         : std::nullopt);
}

QProcessEnvironment environmentForPrograms() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const auto& was = replaced()) {
        if (*was) environment.insert(QString::fromLatin1(AddressVariable), QString::fromLocal8Bit(**was));
        else environment.remove(QString::fromLatin1(AddressVariable));
    }
    return environment;
}

}  // namespace zonkball
