// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a desktop service (the session bus, the sound server) answers at
// all, asked before the libraries that talk to it do: they wait on a server
// that has accepted their connection for as long as it takes, on the GUI
// thread, and a hung one then keeps the window from showing (the bus) or
// from drawing and closing (the sound). The probe connects without blocking,
// sends the protocol's opening words and waits a bounded time for any reply
// (or for the server to hang up, which is an answer too).
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zonkball {

// Where a server listens: a unix socket by path, a Linux abstract socket by
// name, or a TCP port on a host given by number or as localhost.
struct ServiceEndpoint {
    enum class Kind { Path, Abstract, Tcp };
    Kind kind = Kind::Path;
    std::string where;  // the path, the abstract name, or the host
    int port = 0;       // Tcp only
    bool operator==(const ServiceEndpoint&) const = default;
};

enum class ProbeAnswer {
    Answered,     // it replied, or hung up: a server that is alive
    Silent,       // it took the connection and said nothing in the time given
    Unreachable,  // nobody listens there (the library tries the next address at once)
};

// Connects to `endpoint`, sends `opening` and waits at most `patience` for a
// byte back. Never blocks longer than that, whatever the server does.
ProbeAnswer probeService(const ServiceEndpoint& endpoint, const std::string& opening,
                         std::chrono::milliseconds patience);

// The addresses libdbus would try for a session bus address, in its order,
// up to the first it cannot probe (autolaunch:, systemd:, a tcp host that
// would need a name lookup, ...): `complete` is false then, and what comes
// from there on is left to libdbus. Values are unescaped (%2f -> '/').
struct BusAddresses {
    std::vector<ServiceEndpoint> endpoints;
    bool complete = true;
};
BusAddresses sessionBusEndpoints(const std::string& address);

// D-Bus's first words: the NUL byte of the credentials, then an AUTH with no
// mechanism, which a bus answers with the list of those it takes.
std::string busOpening();

// The sound servers libpulse would try, in its order: PULSE_SERVER's list
// when set (unix:PATH, /PATH, tcp:HOST[:PORT], HOST[:PORT], each perhaps
// behind {machine-id}), otherwise the user's runtime socket
// (`runtimeDir`/pulse/native) and then the system-wide one. `complete` as
// for the bus.
struct SoundServers {
    std::vector<ServiceEndpoint> endpoints;
    bool complete = true;
};
SoundServers soundServerEndpoints(const std::string& pulseServer, bool pulseServerSet,
                                  const std::string& runtimeDir);

// The native protocol's first packet: AUTH, with this process's credentials
// beside it on a unix socket (sent by probeService's sendmsg), which the
// server answers with a reply or an error.
std::string soundServerOpening();

// An endpoint as an address for a message ("unix:path=...", "tcp:host:port").
std::string describe(const ServiceEndpoint& endpoint);

// The first of `endpoints` that takes a connection, probed as libdbus and
// libpulse would go through them, all of it within `patience`: Silent when
// that one says nothing (it is the one the library would wait on),
// Answered when it answers, Unreachable when none listens. `silent` names
// the endpoint that said nothing.
ProbeAnswer probeFirstListening(const std::vector<ServiceEndpoint>& endpoints, const std::string& opening,
                                std::chrono::milliseconds patience, ServiceEndpoint* silent = nullptr);

}  // namespace zonkball
