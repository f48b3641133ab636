// The small parts of the server: command line, data-directory settings, connection user
// names, version texts, peer addresses, log lines and idle sessions.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "appserver/Descriptors.h"
#include "appserver/ServerLog.h"
#include "appserver/ServerOptions.h"
#include "appserver/Sessions.h"
#include "appserver/UpdateServer.h"
#include "platform/core/Clock.h"
#include "platform/core/MemoryBudget.h"
#include "platform/core/Paths.h"

using namespace appserver;

namespace server_parts_test {

std::string TempDir(const char* what) {
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-appserver-" + what + "-" +
                            std::to_string(::getpid()) + "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ServerCommandLine, OptionsAndDefaults) {
    auto c = ParseCommandLine({"--data", "/srv/pelva"});
    EXPECT_EQ(c.Error, "");
    EXPECT_EQ(c.Options.DataDir, "/srv/pelva");
    EXPECT_EQ(c.Options.ListenHost, "127.0.0.1");
    EXPECT_EQ(c.Options.ListenPort, 211);
    EXPECT_FALSE(c.Options.Insecure);

    c = ParseCommandLine({"--listen", "0.0.0.0:5000", "--data", "d", "--tls-cert", "c.pem",
                          "--tls-key", "k.pem", "--updates", "/u", "--insecure"});
    EXPECT_EQ(c.Error, "");
    EXPECT_EQ(c.Options.ListenHost, "0.0.0.0");
    EXPECT_EQ(c.Options.ListenPort, 5000);
    EXPECT_EQ(c.Options.TlsCert, "c.pem");
    EXPECT_EQ(c.Options.TlsKey, "k.pem");
    EXPECT_EQ(c.Options.UpdatesDir, "/u");
    EXPECT_TRUE(c.Options.Insecure);

    EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
    EXPECT_NE(HelpText().find("--listen HOST:PORT"), std::string::npos);
}

TEST(ServerCommandLine, ListenForms) {
    const std::vector<std::tuple<std::string, std::string, int>> ok = {
        {"10.1.2.3:212", "10.1.2.3", 212},
        {"srv1", "srv1", 211},
        {":0", "127.0.0.1", 0},
        {"[::1]:213", "::1", 213},
        {"::1", "::1", 211},
        {"localhost:65535", "localhost", 65535},
    };
    for (const auto& [text, host, port] : ok) {
        const auto c = ParseCommandLine({"--data", "d", "--listen", text});
        EXPECT_EQ(c.Error, "") << text;
        EXPECT_EQ(c.Options.ListenHost, host) << text;
        EXPECT_EQ(c.Options.ListenPort, port) << text;
    }
    for (const char* bad : {"h:", "h:x", "h:70000", "h:-1", "[::1", "[::1]x"})
        EXPECT_NE(ParseCommandLine({"--data", "d", "--listen", bad}).Error, "") << bad;
}

TEST(ServerCommandLine, Errors) {
    const std::vector<std::vector<std::string>> bad = {
        {},                                 // no data directory
        {"--data"},                         // no value
        {"--data", "--listen"},             // a switch where a value belongs
        {"--data", "d", "--tls-cert", "c"}, // certificate without key
        {"--data", "d", "--port", "5"},     // unknown switch
    };
    for (const auto& args : bad)
        EXPECT_NE(ParseCommandLine(args).Error, "") << args.size();
}

TEST(ServerCommandLine, DataDirectorySettings) {
    const std::string dir = TempDir("ini");
    ServerOptions o;
    o.DataDir = dir;
    ReadDataDirSettings(o); // no file: defaults
    EXPECT_EQ(o.BackupHost, "");
    EXPECT_FALSE(o.ExtSessionTime);
    EXPECT_EQ(o.SessionIdleSeconds, 3600);
    std::ofstream(dir + "/pelva-server.ini")
        << "BackUpHost=srv2\r\nBackUpPort=212\r\nExtSessionTime=1\r\nSessionTimeout=600\r\n";
    ReadDataDirSettings(o);
    EXPECT_EQ(o.BackupHost, "srv2");
    EXPECT_EQ(o.BackupPort, "212");
    EXPECT_TRUE(o.ExtSessionTime);
    EXPECT_EQ(o.SessionIdleSeconds, 600);
    EXPECT_EQ(o.MaxCallMemory, 64ull << 20);
    EXPECT_EQ(o.FirmConnections, 0);
    std::ofstream(dir + "/pelva-server.ini") << "MaxCallMemory=33554432\r\nFirmConnections=40\r\n";
    ReadDataDirSettings(o);
    EXPECT_EQ(o.MaxCallMemory, 32ull << 20);
    EXPECT_EQ(o.FirmConnections, 40);
    // The one memory budget (in megabytes) and the password checks.
    EXPECT_EQ(o.MemoryBudget, 0u);
    EXPECT_EQ(MemoryBudgetOf(o), DefaultMemoryBudget(core::MachineMemory()));
    std::ofstream(dir + "/pelva-server.ini")
        << "MemoryBudgetMB=1536\r\nMemoryWait=3\r\nLoginChecks=2\r\nLoginQueue=16\r\nLoginWait="
           "4\r\n";
    ReadDataDirSettings(o);
    EXPECT_EQ(o.MemoryBudget, 1536ull << 20);
    EXPECT_EQ(MemoryBudgetOf(o), 1536ull << 20);
    EXPECT_EQ(o.MemoryWaitSeconds, 3);
    EXPECT_EQ(o.LoginChecks, 2);
    EXPECT_EQ(o.LoginQueue, 16);
    EXPECT_EQ(o.LoginWaitSeconds, 4);
    EXPECT_NE(HelpText().find("MemoryBudgetMB"), std::string::npos);
    // The time a workstation has to take each part of a reply sent in parts.
    EXPECT_EQ(o.PartSendSeconds, 60);
    std::ofstream(dir + "/pelva-server.ini") << "PartSendSeconds=15\r\n";
    ReadDataDirSettings(o);
    EXPECT_EQ(o.PartSendSeconds, 15);
    EXPECT_NE(HelpText().find("PartSendSeconds"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// Started under the usual soft limit, the server takes the hard one and says so in its help.
TEST(ServerDescriptors, TheSoftLimitIsRaisedToTheHardOne) {
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    rlimit low = original;
    low.rlim_cur = std::min<rlim_t>(original.rlim_max, 1024);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const DescriptorLimit raised = RaiseDescriptorLimit();
    EXPECT_EQ(raised.Soft, raised.Hard);
    EXPECT_NE(HelpText().find("Файлови дескриптори: в сила са " + std::to_string(raised.Soft)),
              std::string::npos);
    setrlimit(RLIMIT_NOFILE, &original);
    // The process's own count: one more descriptor open is one more counted.
    const long before = DescriptorsInUse();
    ASSERT_GT(before, 2);
    const int extra = ::dup(2);
    EXPECT_EQ(DescriptorsInUse(), before + 1);
    ::close(extra);
}

// The firm connections come from the descriptors free and the sessions that exist, and leave
// room for the sockets of 200 sessions however few have come yet: 200 sessions under 1,024
// descriptors find their sockets free, and the pools nine connections or more.
TEST(ServerDescriptors, TheConnectionsLeaveRoomForTheSessionsThatMayCome) {
    EXPECT_EQ(DescriptorsPerFirmConnection(), 27); // nine alias files, each with its log and index
    struct Case {
        DescriptorUse use;
        int connections;
    };
    for (const Case& k : {
             // Uncounted: the server's own files and three for each session kept for.
             Case{{1024, -1, 0, 200, 500}, 9}, // 200 and 16 on their way
             Case{{1024, -1, 0, 0, 500}, 10},  // none yet: room for 200 all the same
             Case{{1024, -1, 0, 0, 0}, 10},
             Case{{1024, -1, 0, 0, 50}, 27},      // no more than are allowed
             Case{{20000, -1, 0, 500, 500}, 680}, // all 500 allowed
             Case{{600, -1, 0, 500, 500}, 2},
             // Counted: no more than those open and what the free ones hold after room for 16
             // sessions on their way and 64 of the server's own, nor than the ceiling.
             Case{{1024, 640, 0, 200, 500}, 9},
             Case{{1024, 168, 2, 0, 500}, 10},  // a burst of logins before its sockets are open
             Case{{1024, 168, 2, 200, 500}, 9}, // sessions without their sockets open
             Case{{1024, 900, 2, 200, 500}, 2}, // nothing free: no more than are open
             Case{{1024, 1024, 0, 200, 500}, 2},
             Case{{20000, 2000, 50, 500, 0}, 678}, // the ceiling: 516 sessions' sockets
             Case{{20000, 2000, 50, 500, 500}, 680},
             Case{{20000, 19000, 50, 500, 500}, 50 + 888 / 27}, // the free ones
         })
        EXPECT_EQ(FirmConnectionsFor(k.use), k.connections)
            << k.use.Limit << " " << k.use.InUse << " " << k.use.FirmOpen << " " << k.use.Sessions
            << " " << k.use.MaxSessions;
}

TEST(ServerConnectionUser, Forms) {
    auto u = ParseConnectionUser(std::string("123456\0"
                                             "7",
                                             8));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->MachineId, "123456");
    EXPECT_EQ(u->UserId, 7);
    EXPECT_FALSE(u->UpdateOnly);
    u = ParseConnectionUser("NetAdmin");
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->UpdateOnly);
    EXPECT_EQ(u->UserId, 0);
    for (const std::string& bad : {std::string("7"),
                                   std::string("\0"
                                               "7",
                                               2),
                                   std::string("1\0"
                                               "x",
                                               3),
                                   std::string("1\0"
                                               "0",
                                               3),
                                   std::string("1\0"
                                               "-7",
                                               4),
                                   std::string("a b\0"
                                               "7",
                                               5),
                                   std::string("1\0"
                                               "99999999999",
                                               13),
                                   std::string("netadmin")})
        EXPECT_FALSE(ParseConnectionUser(bad)) << bad;
}

TEST(ServerVersions, CompareAndCheck) {
    EXPECT_TRUE(IsVersionText("5.0.12.045"));
    for (const char* bad : {"", "5..1", "5.a", "../5", "5/1", "1.2.3.4.5.6.7", "5.0 "})
        EXPECT_FALSE(IsVersionText(bad)) << bad;
    EXPECT_EQ(CompareVersions("5.0.12", "5.0.12.0"), 0);
    EXPECT_EQ(CompareVersions("5.0.13", "5.0.12.999"), 1);
    EXPECT_EQ(CompareVersions("5.0.9", "5.0.10"), -1);
    EXPECT_EQ(CompareVersions("5.0.12.045", "5.0.12.46"), -1);
    EXPECT_EQ(CompareVersions("5.0.1", ""), 1);
}

TEST(ServerPeers, AddressOfAPeer) {
    EXPECT_EQ(PeerAddress("ipv4:127.0.0.1:40123"), "127.0.0.1");
    EXPECT_EQ(PeerAddress("ipv6:[::1]:40123"), "::1");
    EXPECT_EQ(PeerAddress("unix:/tmp/x"), "unix:/tmp/x");
}

TEST(ServerLogLines, OneLineCutsAndCleans) {
    EXPECT_EQ(ServerLog::OneLine("ред 1\r\nред 2\tкрай"), "ред 1  ред 2 край");
    EXPECT_EQ(ServerLog::OneLine("абвгд", 3), "абв…");
    EXPECT_EQ(ServerLog::OneLine(std::string("ok\xff\xfe!")), "ok!");
}

TEST(ServerSessions, FirmRulesBetweenSessionsOfOneUser) {
    SessionManager m(3600);
    const auto open = [&](const std::string& token, const std::string& machine, int user) {
        ASSERT_TRUE(m.Touch(token, machine + std::string(1, '\0') + std::to_string(user), "p"));
    };
    open("a", "100", 5);
    open("b", "100", 5);
    open("c", "200", 5);
    open("d", "200", 6);
    EXPECT_EQ(m.EnterFirm("a", 1), 0);
    EXPECT_EQ(m.EnterFirm("b", 1), kFirmDuplicateSession);
    EXPECT_EQ(m.EnterFirm("c", 2), kFirmOtherWorkstation);
    EXPECT_EQ(m.EnterFirm("d", 1), 0); // another user
    EXPECT_EQ(m.EnterFirm("b", 2), 0);
    open("e", "100", 5);
    open("f", "100", 5);
    EXPECT_EQ(m.EnterFirm("e", 3), 0);
    EXPECT_EQ(m.EnterFirm("f", 4), kFirmTooManySessions);
    // The same session may move to another firm; a closed session frees its place.
    EXPECT_EQ(m.EnterFirm("a", 4), 0);
    m.Remove("e");
    EXPECT_EQ(m.EnterFirm("f", 3), 0);
    EXPECT_NE(m.Find("a")->Identity, m.Find("b")->Identity);
}

// Calls of one connection may come at once, the first ones before its session exists: they
// all get the one session.
TEST(ServerSessions, ConcurrentFirstCallsMakeOneSession) {
    SessionManager m(3600);
    const std::string user("7\0"
                           "3",
                           3);
    std::vector<std::string> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < 50; ++k) {
                const auto s = m.Touch("t" + std::to_string(k), user, "p");
                if (k == 49)
                    seen[i] = s->Identity;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(m.List().size(), 50u);
    for (const auto& identity : seen)
        EXPECT_EQ(identity, seen[0]);
    EXPECT_EQ(m.Find("t49")->Identity, seen[0]);
}

TEST(ServerSessions, IdleSessionsExpire) {
    core::ManualClock clock;
    core::SetClock(&clock);
    SessionManager m(60);
    ASSERT_TRUE(m.Touch("a",
                        std::string("1\0"
                                    "1",
                                    3),
                        "p"));
    ASSERT_TRUE(m.Touch("b",
                        std::string("2\0"
                                    "1",
                                    3),
                        "p"));
    clock.Advance(45000);
    m.Touch("b", "", "p"); // activity keeps b
    clock.Advance(30000);
    const auto gone = m.ExpireIdle();
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].Token, "a");
    EXPECT_FALSE(m.Find("a"));
    EXPECT_TRUE(m.Find("b"));
    core::SetClock(nullptr);
}

} // namespace server_parts_test
