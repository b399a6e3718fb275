// SPDX-License-Identifier: GPL-3.0-or-later
// The probe of the session bus and the sound server: where libdbus and
// libpulse would connect, and whether a server there answers, is hung, or
// is not there; and the session bus done without when it is hung.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "SessionBus.h"
#include "ServiceProbe.h"

using namespace zonkball;
using namespace std::chrono_literals;
using Kind = ServiceEndpoint::Kind;

namespace {

// A server on a unix socket of the test's own: Hung takes connections into
// its backlog and never answers; Answers reads the opening and replies with
// a line; HangsUp closes each connection unread.
class TestServer {
public:
    enum class Behaviour { Hung, Answers, HangsUp };

    // Binds and listens before it returns, so a test may probe the path as soon as the object
    // exists.
    TestServer(Behaviour behaviour, const std::string& path, bool abstract = false) : path_(path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The zeroed address supplies one extra byte either way: an abstract name starts after a
        // leading nul, a path ends with one. So both have the same length, and "b" counts two
        // bytes. It must be exact, as an abstract name is all the bytes counted, trailing nuls
        // included.
        std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 8) != 0)
            ADD_FAILURE() << "cannot listen on " << path;
        // No thread and no accept: the kernel completes the connection from the listen backlog by
        // itself, so a client can connect and write, but no reply comes.
        if (behaviour == Behaviour::Hung) return;
        // Accepts one connection and ends, so an Answers or HangsUp server serves a single probe.
        server_ = std::thread([this, behaviour] {
            const int connection = ::accept(fd_, nullptr, nullptr);
            if (connection < 0) return;
            if (behaviour == Behaviour::Answers) {
                char bytes[64];
                const ssize_t n = ::read(connection, bytes, sizeof bytes);
                if (n > 0) heard.assign(bytes, std::size_t(n));
                const char reply[] = "REJECTED EXTERNAL\r\n";
                (void)!::write(connection, reply, sizeof reply - 1);
            }
            ::close(connection);
        });
    }
    // The order matters: shutdown wakes the thread, join waits until it is done with fd_, and only
    // then is the descriptor closed, so its number cannot be reused under a waiting accept. A Hung
    // server has no thread to join.
    ~TestServer() {
        ::shutdown(fd_, SHUT_RDWR);  // an accept still waiting returns
        if (server_.joinable()) server_.join();
        ::close(fd_);
    }

    std::string heard;  // what the Answers server read first

private:
    std::string path_;
    int fd_ = -1;
    std::thread server_;
};

ServiceEndpoint at(const std::string& path) { return {Kind::Path, path, 0}; }

// How long a probe of `endpoint` took, and what it said.
std::pair<ProbeAnswer, std::chrono::milliseconds> timedProbe(const ServiceEndpoint& endpoint,
                                                             std::chrono::milliseconds patience) {
    const auto start = std::chrono::steady_clock::now();
    const ProbeAnswer answer = probeService(endpoint, busOpening(), patience);
    return {answer, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)};
}

}  // namespace

TEST(ServiceProbe, BusAddressesAreReadAsLibdbusTriesThem) {
    struct Case {
        const char* address;
        std::vector<ServiceEndpoint> endpoints;
        // False when the list held an entry the probe does not take on; the endpoints before it
        // are still given.
        bool complete;
    };
    // %20 and %2c decode to a space and a comma, a guid is passed over wherever it stands, and
    // localhost becomes 127.0.0.1. In the autolaunch row /a is kept, while /c, usable by itself,
    // is dropped because it follows the entry that stopped the reading.
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", {at("/run/user/1000/bus")}, true},
        {"unix:abstract=/tmp/dbus-Xy12,guid=0f3a", {{Kind::Abstract, "/tmp/dbus-Xy12", 0}}, true},
        {"unix:path=/tmp/my%20bus%2cx", {at("/tmp/my bus,x")}, true},
        {"unix:guid=77,path=/b", {at("/b")}, true},
        {"tcp:host=localhost,port=4711", {{Kind::Tcp, "127.0.0.1", 4711}}, true},
        {"tcp:host=::1,port=5", {{Kind::Tcp, "::1", 5}}, true},
        {"unix:path=/a;unix:abstract=b", {at("/a"), {Kind::Abstract, "b", 0}}, true},
        // From the first address the probe cannot take on, it is libdbus's.
        {"unix:path=/a;autolaunch:;unix:path=/c", {at("/a")}, false},
        {"tcp:host=bus.example.org,port=1", {}, false},  // a name lookup could itself hang
        {"tcp:host=127.0.0.1", {}, false},               // no port
        {"disabled:", {}, false},
        {"unix:tmpdir=/tmp", {}, false},                 // a server's address, not a client's
    };
    for (const Case& c : cases) {
        const BusAddresses found = sessionBusEndpoints(c.address);
        EXPECT_EQ(found.endpoints, c.endpoints) << c.address;
        EXPECT_EQ(found.complete, c.complete) << c.address;
    }
}

TEST(ServiceProbe, SoundServersAreReadAsLibpulseTriesThem) {
    struct Case {
        const char* pulseServer;  // null: unset
        std::vector<ServiceEndpoint> endpoints;
        bool complete;
    };
    // Unset and empty both give the default pair, the runtime folder's socket first. Otherwise
    // spaces part the entries, a prefix in braces is dropped, a bare path is a unix socket, and a
    // TCP entry without a port gets 4713.
    const Case cases[] = {
        {nullptr, {at("/run/user/7/pulse/native"), at("/var/run/pulse/native")}, true},
        {"", {at("/run/user/7/pulse/native"), at("/var/run/pulse/native")}, true},
        {"unix:/tmp/p/native", {at("/tmp/p/native")}, true},
        {"/tmp/p/native", {at("/tmp/p/native")}, true},
        {"{0123abcd}unix:/tmp/a  tcp:127.0.0.1:4000", {at("/tmp/a"), {Kind::Tcp, "127.0.0.1", 4000}}, true},
        {"localhost", {{Kind::Tcp, "127.0.0.1", 4713}}, true},
        {"tcp4:localhost:99", {{Kind::Tcp, "127.0.0.1", 99}}, true},
        {"unix:/tmp/a sound.example.org", {at("/tmp/a")}, false},
        {"tcp6:[::1]:4713", {}, false},
    };
    for (const Case& c : cases) {
        const SoundServers found = soundServerEndpoints(c.pulseServer ? c.pulseServer : "", c.pulseServer != nullptr,
                                                        "/run/user/7/pulse");
        EXPECT_EQ(found.endpoints, c.endpoints) << (c.pulseServer ? c.pulseServer : "(unset)");
        EXPECT_EQ(found.complete, c.complete) << (c.pulseServer ? c.pulseServer : "(unset)");
    }
}

TEST(ServiceProbe, AHungServerIsSilentWithinThePatienceAndALiveOneAnswers) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    {
        const TestServer hung(TestServer::Behaviour::Hung, folder + "/hung");
        const auto [answer, took] = timedProbe(at(folder + "/hung"), 100ms);
        EXPECT_EQ(answer, ProbeAnswer::Silent);
        // Ten milliseconds under the patience, as slack: the measured time is cut down to whole
        // milliseconds.
        EXPECT_GE(took, 90ms);  // it waited for a reply
        EXPECT_LT(took, 5s);  // it never waits on the server itself
    }
    {
        // The process id keeps the name unique: no temporary folder sets abstract names apart, and
        // a second test run at the same time would fail to bind.
        const TestServer hung(TestServer::Behaviour::Hung, "zonkball-probe-" + std::to_string(::getpid()), true);
        EXPECT_EQ(probeService({Kind::Abstract, "zonkball-probe-" + std::to_string(::getpid()), 0}, busOpening(), 100ms),
                  ProbeAnswer::Silent);
    }
    // A long patience, so that a slow machine is not taken for a hung server.
    const TestServer live(TestServer::Behaviour::Answers, folder + "/live");
    EXPECT_EQ(probeService(at(folder + "/live"), busOpening(), 5s), ProbeAnswer::Answered);
}

TEST(ServiceProbe, TheBusHearsDBusOpeningWordsAndAHangUpIsAnAnswer) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    std::string heard;
    {
        TestServer live(TestServer::Behaviour::Answers, folder + "/bus");
        ASSERT_EQ(probeService(at(folder + "/bus"), busOpening(), 5s), ProbeAnswer::Answered);
        // Joined by the end of this scope; the reply came after the read.
        heard = live.heard;
    }
    // Seven bytes: the nul a D-Bus client sends first, four letters, CR and LF. The length is
    // given because a string built from the bare literal would end at that first nul and be empty.
    EXPECT_EQ(heard, std::string("\0AUTH\r\n", 7));
    // The probe may meet an end of file, a reset or a failed write, depending on when the close
    // lands; each must count as Answered.
    const TestServer hangsUp(TestServer::Behaviour::HangsUp, folder + "/gone");
    EXPECT_EQ(probeService(at(folder + "/gone"), busOpening(), 5s), ProbeAnswer::Answered);
    // No socket was made here, so connect itself fails; that sets Unreachable apart from Silent.
    EXPECT_EQ(probeService(at(folder + "/nobody"), busOpening(), 5s), ProbeAnswer::Unreachable);
    // Relies on nothing listening on TCP port 1 of the test machine.
    EXPECT_EQ(probeService({Kind::Tcp, "127.0.0.1", 1}, busOpening(), 5s), ProbeAnswer::Unreachable);
}

TEST(ServiceProbe, TheFirstServerThatTakesTheConnectionDecides) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const TestServer hung(TestServer::Behaviour::Hung, folder + "/hung");
    ServiceEndpoint silent;
    EXPECT_EQ(probeFirstListening({at(folder + "/nobody"), at(folder + "/hung")}, busOpening(), 100ms, &silent),
              ProbeAnswer::Silent);
    EXPECT_EQ(silent, at(folder + "/hung"));
    const TestServer live(TestServer::Behaviour::Answers, folder + "/live");
    // The hung server stands last: were it asked after the live one had answered, the result could
    // turn to Silent.
    EXPECT_EQ(probeFirstListening({at(folder + "/nobody"), at(folder + "/live"), at(folder + "/hung")}, busOpening(),
                                  5s),
              ProbeAnswer::Answered);
    EXPECT_EQ(probeFirstListening({at(folder + "/nobody")}, busOpening(), 100ms), ProbeAnswer::Unreachable);
}

TEST(ServiceProbe, TheSoundServersOpeningIsOneAuthPacket) {
    const std::string packet = soundServerOpening();
    // A 20-byte descriptor, three numbers of a tag and four bytes each (15), the cookie's tag and
    // length (5), then its 256 bytes: 296 in all. Asserted, as the checks below index into the
    // packet.
    ASSERT_EQ(packet.size(), 20u + 15u + 5u + 256u);
    // Reads four bytes, highest first. Each passes through uint8_t because a plain char above 0x7F
    // may be negative and would set the upper bits. The body's length, 276, is stored as 0, 0, 1,
    // 20: 1 * 256 + 20.
    const auto u32 = [&packet](std::size_t at) {
        return std::uint32_t(std::uint8_t(packet[at])) << 24 | std::uint32_t(std::uint8_t(packet[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(packet[at + 2])) << 8 | std::uint32_t(std::uint8_t(packet[at + 3]));
    };
    EXPECT_EQ(u32(0), packet.size() - 20);  // the body's length
    EXPECT_EQ(u32(4), 0xFFFFFFFFu);        // the control channel
    EXPECT_EQ(packet[20], 'L');
    EXPECT_EQ(u32(21), 8u);  // AUTH
    EXPECT_EQ(packet[30], 'L');
    EXPECT_GE(u32(31), 8u);  // a protocol version the server takes
    EXPECT_EQ(packet[35], 'x');
    EXPECT_EQ(u32(36), 256u);  // the cookie
}

TEST(SessionBus, AHungBusIsDoneWithoutAndALiveOneKept) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const QByteArray liveAddress = QByteArray("unix:path=") + (folder + "/live").c_str();
    {
        const TestServer live(TestServer::Behaviour::Answers, folder + "/live");
        qputenv("DBUS_SESSION_BUS_ADDRESS", liveAddress);
        testing::internal::CaptureStderr();
        doWithoutAnUnusableSessionBus();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), liveAddress);
    }
    const TestServer hung(TestServer::Behaviour::Hung, folder + "/hung");
    // The guid tells two uses apart: the message names the address without it, while programs
    // started later must get the whole string.
    const QByteArray hungAddress = QByteArray("unix:path=") + (folder + "/hung").c_str() + ",guid=1234";
    qputenv("DBUS_SESSION_BUS_ADDRESS", hungAddress);
    testing::internal::CaptureStderr();
    doWithoutAnUnusableSessionBus();
    const std::string said = testing::internal::GetCapturedStderr();
    // A later connection attempt with this address fails at once instead of waiting on the hung
    // server.
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    EXPECT_NE(said.find("session bus (unix:path=" + folder + "/hung) does not answer"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // What the game starts gets the user's address as it was.
    EXPECT_EQ(environmentForPrograms().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).toLatin1(), hungAddress);
    // The environment belongs to the whole process, so the variable is cleared for tests that run
    // later.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}
