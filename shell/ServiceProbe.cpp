// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceProbe.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zonkball {

namespace {

using Clock = std::chrono::steady_clock;

// Owns one descriptor and closes it on whichever path probeService returns by. Copying is deleted
// because two owners would close the same number twice. A negative descriptor is accepted, so the
// result of a failed socket() can be passed straight in.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Rounds up, so 0.2 ms left gives 1; a 0 would end the poll before the deadline. Past the deadline
// it gives 0 and not a negative number, which poll takes as waiting without limit.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Waits for `events` on the socket until the deadline; the events seen, 0 when none came.
short waitFor(int fd, short events, Clock::time_point deadline) {
    // An interrupted poll goes round again with the time left worked out afresh, so signals do not
    // lengthen the wait.
    for (;;) {
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, millisecondsLeft(deadline));
        if (ready > 0) return watched.revents;
        if (ready == 0) return 0;
        // This is not zero, so callers take it as something seen on the socket and not as a
        // timeout.
        if (errno != EINTR) return POLLERR;
    }
}

// Sends the opening, with this process's credentials on a unix socket, as
// the libraries' own first message goes. False when the server hung up.
bool sendOpening(int fd, bool unixSocket, const std::string& opening, Clock::time_point deadline) {
    std::size_t sent = 0;
    bool first = true;
    while (sent < opening.size()) {
        iovec part{const_cast<char*>(opening.data() + sent), opening.size() - sent};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
        // The credentials go with the first bytes only. The flag falls once a send has succeeded,
        // so a first try that was interrupted or found the buffer full carries them again.
        if (unixSocket && first) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_CREDENTIALS;
            header->cmsg_len = CMSG_LEN(sizeof(ucred));
            const ucred own{::getpid(), ::getuid(), ::getgid()};
            std::memcpy(CMSG_DATA(header), &own, sizeof own);
        }
        // Without MSG_NOSIGNAL, writing to a server that has closed its end would raise SIGPIPE
        // and by default end the program; with it the call fails and the function returns false.
        const ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL);
        if (n > 0) {
            sent += std::size_t(n);
            first = false;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (waitFor(fd, POLLOUT, deadline) == 0) return true;  // full: what was sent waits to be read
            continue;
        }
        return false;
    }
    return true;
}

// Undoes the %XX escapes of a bus address: in "a%20b" the percent sign is at 1, "20" is read as
// hexadecimal 32, a space, and the index moves on to the "b". A percent sign without two
// characters after it is copied as it stands.
std::string unescape(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const std::string hex = value.substr(i + 1, 2);
            char* end = nullptr;
            const long byte = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                out += char(byte);
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

// Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore has at least one element, and callers must skip the empty ones themselves.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// A host the probe can reach without a name lookup (which could itself wait
// on a network): a numeric address, or localhost.
bool probeableHost(std::string& host) {
    if (host.empty() || host == "localhost") {
        host = "127.0.0.1";
        return true;
    }
    in_addr v4{};
    in6_addr v6{};
    return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 || ::inet_pton(AF_INET6, host.c_str(), &v6) == 1;
}

// At most five digits reach stoi, so it cannot overflow and throw. The port is written before its
// range is checked: "70000" returns false but leaves 70000 behind, so use the port only after
// true.
bool parsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::stoi(text);
    return port > 0 && port < 65536;
}

// Network byte order, as the sound server's protocol has it: 256 is appended as the bytes 0, 0, 1,
// 0.
void appendU32(std::string& out, std::uint32_t value) {
    const std::uint32_t big = htonl(value);
    out.append(reinterpret_cast<const char*>(&big), sizeof big);
}

}  // namespace

// One deadline covers connecting, sending and waiting for the reply, so a slow step leaves less
// time for the next. Unreachable means no connection could be made, Silent that the time ran out
// or the backlog was full, Answered that the server reacted in some way.
ProbeAnswer probeService(const ServiceEndpoint& endpoint, const std::string& opening, std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    sockaddr_storage address{};
    socklen_t length = 0;
    int family = AF_UNIX;
    if (endpoint.kind == ServiceEndpoint::Kind::Tcp) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
        if (::inet_pton(AF_INET, endpoint.where.c_str(), &v4->sin_addr) == 1) {
            family = v4->sin_family = AF_INET;
            v4->sin_port = htons(std::uint16_t(endpoint.port));
            length = sizeof *v4;
        } else if (::inet_pton(AF_INET6, endpoint.where.c_str(), &v6->sin6_addr) == 1) {
            family = v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(std::uint16_t(endpoint.port));
            length = sizeof *v6;
        } else {
            return ProbeAnswer::Unreachable;
        }
    } else {
        auto* local = reinterpret_cast<sockaddr_un*>(&address);
        local->sun_family = AF_UNIX;
        const bool abstract = endpoint.kind == ServiceEndpoint::Kind::Abstract;
        // A path ends with its NUL; an abstract name starts with one.
        if (endpoint.where.empty() || endpoint.where.size() >= sizeof local->sun_path) return ProbeAnswer::Unreachable;
        std::memcpy(local->sun_path + (abstract ? 1 : 0), endpoint.where.data(), endpoint.where.size());
        // The extra byte is the closing NUL of a path or the leading one of an abstract name.
        // "/run/bus" has 8 characters, so the length is the offset of sun_path plus 9. For an
        // abstract name the length must be exact, since the kernel counts trailing zeros as part
        // of the name.
        length = socklen_t(offsetof(sockaddr_un, sun_path) + endpoint.where.size() + 1);
    }
    // Non-blocking, so that connect returns at once and the waiting is done in waitFor, under the
    // deadline.
    const Socket socket(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0) return ProbeAnswer::Unreachable;
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        // A unix socket whose backlog is full (nobody accepts any more) is
        // a server that has hung; libdbus's blocking connect waits on it.
        if (errno == EAGAIN) return ProbeAnswer::Silent;
        // After either of these two errors the connection goes on being made in the background,
        // and POLLOUT tells when that has ended.
        if (errno != EINPROGRESS && errno != EINTR) return ProbeAnswer::Unreachable;
        if (waitFor(socket.fd(), POLLOUT, deadline) == 0) return ProbeAnswer::Silent;
        int error = 0;
        socklen_t size = sizeof error;
        // The socket also becomes writable when the connection has failed; only SO_ERROR tells the
        // two apart.
        if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return ProbeAnswer::Unreachable;
    }
    if (!sendOpening(socket.fd(), family == AF_UNIX, opening, deadline)) return ProbeAnswer::Answered;  // it hung up
    // Any byte back, or the server's hanging up, is an answer.
    return waitFor(socket.fd(), POLLIN, deadline) != 0 ? ProbeAnswer::Answered : ProbeAnswer::Silent;
}

BusAddresses sessionBusEndpoints(const std::string& address) {
    BusAddresses found;
    for (const std::string& entry : split(address, ';')) {
        if (entry.empty()) continue;
        const std::size_t colon = entry.find(':');
        // Without a colon the whole entry is the method; no keys are read and it ends in the last
        // branch below.
        const std::string method = entry.substr(0, colon);
        std::string path, abstract, host, port;
        if (colon != std::string::npos)
            for (const std::string& pair : split(entry.substr(colon + 1), ',')) {
                const std::size_t equals = pair.find('=');
                if (equals == std::string::npos) continue;
                // Unescaping comes after the splitting, so an escaped comma or semicolon inside a
                // value does not cut it in two.
                const std::string key = pair.substr(0, equals), value = unescape(pair.substr(equals + 1));
                if (key == "path") path = value;
                else if (key == "abstract") abstract = value;
                else if (key == "host") host = value;
                else if (key == "port") port = value;
            }
        int number = 0;
        if (method == "unix" && !path.empty()) {
            found.endpoints.push_back({ServiceEndpoint::Kind::Path, path, 0});
        } else if (method == "unix" && !abstract.empty()) {
            found.endpoints.push_back({ServiceEndpoint::Kind::Abstract, abstract, 0});
        } else if (method == "tcp" && parsePort(port, number) && probeableHost(host)) {
            found.endpoints.push_back({ServiceEndpoint::Kind::Tcp, host, number});
        } else {
            // Anything else (autolaunch:, systemd:, disabled:, a host by name)
            // is libdbus's alone from here.
            found.complete = false;
            // Stopping, and not skipping, keeps a later entry from being probed ahead of this one.
            break;
        }
    }
    return found;
}

// The length is given because the text starts with a NUL, at which a plain C string would end: 1 +
// 4 + 2 = 7 bytes. AUTH without a mechanism asks the bus which ones it supports, so it draws a
// reply without logging in.
std::string busOpening() { return std::string("\0AUTH\r\n", 7); }

SoundServers soundServerEndpoints(const std::string& pulseServer, bool pulseServerSet, const std::string& runtimeDir) {
    SoundServers found;
    std::vector<std::string> servers;
    if (pulseServerSet && !pulseServer.empty()) {
        std::string word;
        // The added space ends the last word, so it is stored inside the loop like the others.
        for (const char c : pulseServer + ' ') {
            if (c == ' ' || c == '\t') {
                if (!word.empty()) servers.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
    } else {
        if (!runtimeDir.empty()) servers.push_back("unix:" + runtimeDir + "/native");
        servers.push_back("unix:/var/run/pulse/native");
    }
    for (std::string server : servers) {
        // "{machine-id}server": a server of that machine only; taken as ours.
        if (!server.empty() && server.front() == '{') {
            const std::size_t close = server.find('}');
            // A brace that is never closed leaves an empty server, which the host check below
            // turns into an incomplete list.
            server = close == std::string::npos ? std::string() : server.substr(close + 1);
        }
        std::string rest;
        if (server.rfind("unix:", 0) == 0) {
            found.endpoints.push_back({ServiceEndpoint::Kind::Path, server.substr(5), 0});
            continue;
        }
        if (!server.empty() && server.front() == '/') {
            found.endpoints.push_back({ServiceEndpoint::Kind::Path, server, 0});
            continue;
        }
        for (const char* prefix : {"tcp:", "tcp4:", "tcp6:"})
            if (server.rfind(prefix, 0) == 0) server = server.substr(std::strlen(prefix));
        std::string host = server;
        int port = 4713;  // the native protocol's own
        const std::size_t colon = server.rfind(':');
        // Only a single colon separates a port: "localhost:4714" is split, while "::1" is a bare
        // IPv6 address, kept whole with the default port.
        if (colon != std::string::npos && server.find(':') == colon) {
            host = server.substr(0, colon);
            if (!parsePort(server.substr(colon + 1), port)) host.clear();
        }
        if (host.empty() || host.find_first_of("[]") != std::string::npos || !probeableHost(host)) {
            found.complete = false;
            break;
        }
        found.endpoints.push_back({ServiceEndpoint::Kind::Tcp, host, port});
    }
    return found;
}

std::string soundServerOpening() {
    // The packet's body, a tag list: the AUTH command (8), its tag, the
    // protocol version, and the 256-byte cookie (none: zeros; on a unix
    // socket the credentials stand for it).
    std::string body;
    const auto u32 = [&body](std::uint32_t value) {
        body += 'L';
        appendU32(body, value);
    };
    u32(8);
    u32(0);
    u32(32);
    body += 'x';
    appendU32(body, 256);
    body.append(256, '\0');
    // Its descriptor: the length, the control channel (all ones), no offset, no flags.
    std::string packet;
    // The length counts the body alone: three numbers of 5 bytes and 1 + 4 + 256 for the cookie
    // make 276, and the descriptor's five words bring the packet to 296.
    appendU32(packet, std::uint32_t(body.size()));
    appendU32(packet, 0xFFFFFFFFu);
    appendU32(packet, 0);
    appendU32(packet, 0);
    appendU32(packet, 0);
    return packet + body;
}

// Text for reading, not for sessionBusEndpoints: values are not escaped again, and the tcp form
// has no host or port keys.
std::string describe(const ServiceEndpoint& endpoint) {
    switch (endpoint.kind) {
    case ServiceEndpoint::Kind::Path: return "unix:path=" + endpoint.where;
    case ServiceEndpoint::Kind::Abstract: return "unix:abstract=" + endpoint.where;
    case ServiceEndpoint::Kind::Tcp: return "tcp:" + endpoint.where + ":" + std::to_string(endpoint.port);
    }
    return {};
}

// The first endpoint that is not unreachable decides, even if it stays silent; those after it are
// not tried. All share one patience. An empty list gives Unreachable, and the silent endpoint is
// written only for a Silent answer, if the caller passed a place for it.
ProbeAnswer probeFirstListening(const std::vector<ServiceEndpoint>& endpoints, const std::string& opening,
                                std::chrono::milliseconds patience, ServiceEndpoint* silent) {
    const Clock::time_point deadline = Clock::now() + patience;
    for (const ServiceEndpoint& endpoint : endpoints) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // With the time used up the probe still runs with a patience of 0 and sees only what is
        // there at once.
        const ProbeAnswer answer = probeService(endpoint, opening, std::max(left, std::chrono::milliseconds(0)));
        if (answer == ProbeAnswer::Unreachable) continue;
        if (answer == ProbeAnswer::Silent && silent) *silent = endpoint;
        return answer;
    }
    return ProbeAnswer::Unreachable;
}

}  // namespace zonkball
