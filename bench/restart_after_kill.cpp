// The real pelva-server on a firm of many posted documents (100,000 unless given), killed with
// SIGKILL while sixteen workstations save documents (1.5 s to 9.5 s after they start, so the
// write-ahead logs are of several sizes), then started again: prints the time from the start of
// the program to the first answered call (a login into the firm and the server's time), five
// times, and the largest.
//   restart_after_kill_bench [documents=100000] [pelva-server]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "admin/PasswordHash.h"
#include "appserver/AppServer.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"
#include "testing/LargeFirm.h"

namespace {

constexpr int kClients = 16;
constexpr const char* kAdminPassword = "админ-парола-1";

std::string Password(int user) {
    return "парола-" + std::to_string(user);
}

data::Bytes Document() {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> s;
    data::CreateDocumentRecordSet(rs, s);
    rs->AppendRecord({std::int64_t{1}, std::int64_t{1},
                      std::string("15.03.2024\r\n\r\nРъчно\r\n1\r\n7\r\n15.03.2024\r\n")});
    for (int i = 0; i < 10; ++i) {
        const std::string sum = std::to_string(10 + i) + ".50";
        rs->AppendRecord({std::int64_t{2 + i}, std::int64_t{2},
                          "304\r\n1\r\n" + sum + "\r\n0" + std::to_string(1 + i % 5) +
                              "\r\n0\r\n0\r\n0\r\n0\r\n401\r\n0\r\n" + sum +
                              "\r\n0\r\n0\r\n0\r\n0\r\n0\r\nред\r\n"});
    }
    return data::SaveDataSetToBytes(*rs);
}

void PrepareFolder(const std::string& dir, int documents) {
    ::setenv("PELVA_ADMIN_PASSWORD", kAdminPassword, 1);
    appserver::ServerOptions o;
    o.DataDir = dir;
    appserver::AppServer server(o);
    server.Open();
    for (int i = 0; i < kClients; ++i) {
        appserver::UserRecord u;
        u.Id = 100 + i;
        u.Name = "Счетоводител " + std::to_string(u.Id);
        u.PassHash = admin::HashPassword(Password(u.Id), admin::PasswordCost::Minimum);
        server.Store().AddUser(u);
        server.Store().AddFirmUser(appserver::kDemoFirmId, u.Id);
        server.Firms().Prepare(appserver::kDemoFirmId, {"", {{u.Id, u.Name, "", true}}});
    }
    data::Session firm(server.Firms().FirmDir(appserver::kDemoFirmId));
    testkit::LargeFirmOptions lo;
    lo.Documents = documents;
    const auto facts = testkit::SeedLargeFirm(firm, lo);
    std::printf("firm: %d documents, %d postings\n", facts.Documents, facts.Postings);
}

struct Workstation {
    net::RpcClient rpc;
    std::unique_ptr<TServerMethods1Client> app;
};

// Connects and logs in; throws while the server does not answer.
std::unique_ptr<Workstation> LogIn(int port, int i) {
    auto w = std::make_unique<Workstation>();
    const int user = 100 + i;
    const std::string machine = std::to_string(6200 + i);
    w->rpc.Connect("127.0.0.1", port, machine + std::string(1, '\0') + std::to_string(user),
                   Password(user), 2000);
    w->app = std::make_unique<TServerMethods1Client>(w->rpc);
    std::string session = machine;
    std::int32_t lang = 0, last = 0, counter = 0, state = 0;
    std::unique_ptr<data::Stream> firms, rights;
    std::int64_t size = 0, rsize = 0;
    std::string msg;
    w->app->UserInit(std::to_string(user), session, lang, last, firms, size);
    if (!w->app->FirmaLogin(appserver::kDemoFirmId, rights, rsize, counter, state, msg))
        throw std::runtime_error("FirmaLogin");
    return w;
}

pid_t Start(const std::string& program, const std::string& dir, int port) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        ::execl(program.c_str(), program.c_str(), "--data", dir.c_str(), "--listen", listen.c_str(),
                "--insecure", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    return pid;
}

} // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string program =
        argc > 2 ? argv[2]
                 : (std::filesystem::path(core::ExecutablePath()).parent_path().parent_path() /
                    "appserver" / "pelva-server")
                       .string();
    const std::string dir = core::TempRoot() + "/pelva-restart-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    PrepareFolder(dir, documents);
    const int port = 22000 + static_cast<int>(::getpid() % 20000);
    const data::Bytes doc = Document();
    double longest = 0;
    for (int run = 0; run < 5; ++run) {
        pid_t pid = Start(program, dir, port);
        std::vector<std::unique_ptr<Workstation>> ws;
        while (ws.size() < kClients) {
            try {
                ws.push_back(LogIn(port, static_cast<int>(ws.size())));
            } catch (const std::exception&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        std::atomic<bool> stop{false};
        std::vector<std::thread> savers;
        for (int i = 0; i < kClients; ++i)
            savers.emplace_back([&, i] {
                try {
                    while (!stop) {
                        std::int64_t a = 0, b = 0;
                        ws[static_cast<std::size_t>(i)]->app->SOBRA(
                            doc, static_cast<std::int64_t>(doc.size()), 100 + i, 888, a, b, 0, "",
                            0, 0, {}, 0, false, 0, "");
                    }
                } catch (const std::exception&) {
                }
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(1500 + 2000 * run));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        stop = true;
        for (auto& t : savers)
            t.join();
        ws.clear();

        const auto started = std::chrono::steady_clock::now();
        pid = Start(program, dir, port);
        std::unique_ptr<Workstation> w;
        while (!w) {
            try {
                w = LogIn(port, 0);
                w->app->GetServerTime();
            } catch (const std::exception&) {
                w.reset();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        const double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        longest = std::max(longest, secs);
        std::printf("restart %d: first answered call after %.3f s\n", run + 1, secs);
        w.reset();
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    std::printf("longest: %.3f s\n", longest);
    std::filesystem::remove_all(dir);
    return 0;
}
