/*
 * Links a host and a guest console over a loopback address and checks that they play one game in
 * step through pauses, a lost guest, a lost host and unequal ROMs. Both are updated in turn on the
 * test's own thread by Until, which every wait goes through. The dialogs they ask for land as
 * short strings in the shared notices, whose order the tests compare. The lobby tests at the end
 * open rooms on a single console and play nothing.
 */
#include "tests/standins/console/TestConsole.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zarnok::console {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int kPort = 7782;

/// The callbacks that the host (0) and the guest (1) have raised.
std::array<std::vector<std::string>, 2> notices;

// The callback is a plain function pointer and cannot capture anything, so side and letter are
// template arguments. A callback without text leaves just its letter, such as "P".
template <int Side, char Letter>
void Note(const char* text)
{
    notices[Side].push_back(Letter + std::string(text));
}

template <int Side>
void Listen(TestConsole& console)
{
    // Calls the target at once instead of passing it to another thread, so a notice is recorded by
    // the time the dispatcher returns.
    const ombrix::Dispatcher dispatcher = [](ombrix::TextCallback target, const char* text) { target(text); };
    console.SetShowWaitingDialogFunc(Note<Side, 'P'>, dispatcher);
    console.SetCloseWaitingDialogFunc(Note<Side, '-'>, dispatcher);
    console.SetShowWaitingDialogWithCodeFunc(Note<Side, '#'>, dispatcher);
    console.SetShowWaitingDialogWithRetryFunc(Note<Side, 'R'>, dispatcher);
    console.SetShowWrongRomNameDialogFunc(Note<Side, 'W'>, dispatcher);
}

class LinkPlayTest : public testing::Test {
protected:
    // Checks the condition before the first update and once more after the deadline, and gives up
    // after 30 s. Since one thread updates both consoles, an update that blocked for the other
    // side would stop the whole test.
    bool Until(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            host.UpdateSinglePlayOmbrix();
            guest.UpdateSinglePlayOmbrix();
            std::this_thread::sleep_for(200us);
        }
        return condition();
    }

    void SetUp() override
    {
        // The port is fixed, so tests that run side by side each take a loopback address of their own.
        const int id = getpid();
        room = host.CreateServerOmbrix(fmt::format("127.{}.{}.{}", 1 + (id >> 16), id >> 8 & 255, id & 255).c_str(),
                                       kPort);
        ASSERT_NE(room, 0U);
        EXPECT_FALSE(host.IsClientConnectedOmbrix());
        ASSERT_TRUE(guest.CreateClientOmbrix(room, kPort));
        guest.SetEmulatorForMultiPlayerOmbrix();
        guest.ForcedOnlineThreadUpdateOmbrix(true);
        // The guest counts as joined when both sides say so; the host has to be polled for it in
        // each turn.
        ASSERT_TRUE(Until([&] {
            host.WaitingForClientConnectedOmbrix();
            return host.IsClientConnectedOmbrix() && guest.IsClientConnectedtoServerOmbrix();
        }));
        guest.ForcedOnlineThreadUpdateOmbrix(false);
        host.SetEmulatorForMultiPlayerOmbrix();

        ASSERT_TRUE(host.Boot() && guest.Boot());
        // Callbacks are set after Boot, which initializes the library anew. A test that boots a
        // side again also listens again.
        Listen<0>(host);
        Listen<1>(guest);
    }

    // Starts the game, lets each side walk its own player and then pauses the guest. It needs a
    // standing link, and leaves the guest paused, both on the same frame and one notice with the
    // host.
    void PlayAndRest()
    {
        const int secondX = address::Of(1, address::kX);
        // The guest presses Start but the host's phase is awaited, so the key has to cross the
        // link.
        guest.Hold(KeyStart);
        ASSERT_TRUE(Until([&] { return host.CurrentPhase() == Phase::Action; }));
        const int x1 = host.Word(address::kX), x2 = host.Word(secondX);
        host.Hold(KeyRight);
        guest.Hold(KeyRight);
        // Both positions are read from the guest's memory, so the host's key must have moved the
        // first player there as well.
        ASSERT_TRUE(Until([&] { return guest.Word(address::kX) > x1 + 20 && guest.Word(secondX) > x2 + 20; }));

        // Clears what linking and starting may have raised, so that the callers count from the
        // pause.
        notices = {};
        guest.OnPauseOmbrix();
        ASSERT_TRUE(Until([&] { return !notices[0].empty() && guest.Frame() == host.Frame(); }));
        EXPECT_TRUE(host.State() == guest.State());
    }

    TestConsole host, guest;
    std::uint32_t room = 0;
};

TEST_F(LinkPlayTest, BothSteerAndAPauseHoldsBothAtOneFrame)
{
    PlayAndRest();
    host.OnPauseOmbrix(); // as the app does behind its waiting dialog: the guest must not be told to wait in turn
    guest.OnResumeOmbrix();
    // The guest's return brings the host its second notice, the one that closes the dialog. The
    // host stays paused until its own resume below.
    ASSERT_TRUE(Until([&] { return notices[0].size() == 2; }));
    host.OnResumeOmbrix();
    const int frame = guest.Frame();
    EXPECT_TRUE(Until([&] { return guest.Frame() > frame + 10; }));
    EXPECT_THAT(notices[0], ElementsAre("P", "-"));
    EXPECT_THAT(notices[1], ElementsAre());
}

TEST_F(LinkPlayTest, ALostGuestRejoinsTheRunningGame)
{
    ASSERT_TRUE(Until([&] { return guest.Frame() > 10; }));
    guest.SendQuitMessageToOther();
    ASSERT_TRUE(Until([&] { return !notices[0].empty(); }));
    guest.ClientReConnectOmbrix();
    ASSERT_TRUE(Until([&] { return notices[0].size() == 2; }));
    EXPECT_THAT(notices[0], ElementsAre(fmt::format("#{}", room), "-"));
    // Walking and comparing whole states after the rejoin shows that the guest got the running
    // game back and that its keys count again.
    PlayAndRest();
}

TEST_F(LinkPlayTest, TheGuestMayRetryWhenTheHostIsGone)
{
    ASSERT_TRUE(Until([&] { return guest.Frame() > 10; }));
    // Until keeps updating the host after this, and its destructor shuts it down a second time, so
    // a closed console has to put up with both.
    host.ShutDownOmbrix();
    ASSERT_TRUE(Until([&] { return !notices[1].empty(); }));
    EXPECT_THAT(notices[1], ElementsAre("R"));
    EXPECT_FALSE(host.IsInMultiplayerModeOmbrix());
}

TEST_F(LinkPlayTest, DifferentRomsNeverStart)
{
    // The length is given because the text contains zero bytes, at the first of which the string
    // would otherwise end.
    const std::string otherRom("ZROM\x6e\x28\xd8\x0f\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 23); // one stage, without waves
    ASSERT_TRUE(guest.Boot(otherRom));
    Listen<1>(guest);
    ASSERT_TRUE(Until([&] { return !notices[0].empty() && !notices[1].empty(); }));
    EXPECT_THAT(notices, testing::Each(ElementsAre("W")));
    // Both sides were updated until each had its notice, yet no frame may have run.
    EXPECT_EQ(host.Frame(), 0);
}

TEST(LinkLobbyTest, ARoomNeedsAPortAndALocalAddress)
{
    TestConsole console;
    for (const char* address : {"", "phone", "::1", "0.0.0.0", "203.0.113.9"})
        EXPECT_EQ(console.CreateServerOmbrix(address, kPort), 0U) << address;
    // Ports end at 65535. Cut down to 16 bits, 70000 would become 4464 and pass for a valid one.
    EXPECT_EQ(console.CreateServerOmbrix("127.0.0.1", 70000), 0U);
}

/// A port that nothing on `address` listens on just now.
std::uint16_t FreePort(in_addr address)
{
    // Binding to port 0 lets the system pick a free port, which getsockname then reads back. The
    // probe is closed before returning, so that the server can bind the port itself. Returns 0 on
    // failure.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in bound{.sin_family = AF_INET, .sin_port = 0, .sin_addr = address, .sin_zero = {}};
    socklen_t size = sizeof bound;
    const bool ok = bind(probe, reinterpret_cast<sockaddr*>(&bound), size) == 0 &&
                    getsockname(probe, reinterpret_cast<sockaddr*>(&bound), &size) == 0;
    close(probe);
    return ok ? ntohs(bound.sin_port) : 0;
}

// Two windows on one machine meet under its first interface's address, which need not lie in a private range.
TEST(LinkLobbyTest, EveryAddressOfThisMachineHostsARoom)
{
    ifaddrs* interfaces = nullptr;
    ASSERT_EQ(getifaddrs(&interfaces), 0);
    std::vector<in_addr> addresses;
    // An interface without an address has a null pointer here. The IPv4 addresses are copied out,
    // because the list is freed before they are used.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET)
            addresses.push_back(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
    freeifaddrs(interfaces);
    ASSERT_THAT(addresses, testing::Not(testing::IsEmpty()));

    TestConsole console;
    for (const in_addr address : addresses) {
        char text[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, &address, text, sizeof text);
        const std::uint16_t port = FreePort(address);
        ASSERT_NE(port, 0) << text;
        EXPECT_EQ(console.CreateServerOmbrix(text, port), ntohl(address.s_addr)) << text;
        // Closes the room so that the same console can open the next one.
        console.DestroyedClientServerOmbrix();
    }
}

} // namespace
} // namespace zarnok::console
