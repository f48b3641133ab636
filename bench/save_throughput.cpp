// Ten-line manual postings (888) saved through SOBRA by 1 and 8 workstations against the real
// pelva-server programs given (each on a fresh data folder with its default durability), in
// turns, three rounds; prints documents per second of each program and the first program's
// median divided by its own. With two programs (an older build's first, then this one's; see
// save_throughput_against.sh) it shows what a change of the commit costs on the same machine in
// the same run.
//   save_throughput_bench [seconds=3] [pelva-server ...]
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
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"

namespace {

constexpr int kClients = 8;
constexpr int kLines = 10;
constexpr const char* kAdminPassword = "админ-парола-1";

std::string Password(int user) {
    return "парола-" + std::to_string(user);
}

// A manual posting of ten lines as the document window sends it.
data::Bytes Document() {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> s;
    data::CreateDocumentRecordSet(rs, s);
    rs->AppendRecord({std::int64_t{1}, std::int64_t{1},
                      std::string("15.03.2024\r\n\r\nРъчно\r\n1\r\n7\r\n15.03.2024\r\n")});
    for (int i = 0; i < kLines; ++i) {
        const std::string an = "0" + std::to_string(1 + i % 5);
        const std::string sum = std::to_string(10 + i) + ".50";
        rs->AppendRecord({std::int64_t{2 + i}, std::int64_t{2},
                          "304\r\n1\r\n" + sum + "\r\n" + an +
                              "\r\n0\r\n0\r\n0\r\n0\r\n401\r\n0\r\n" + sum +
                              "\r\n0\r\n0\r\n0\r\n0\r\n0\r\nред\r\n"});
    }
    return data::SaveDataSetToBytes(*rs);
}

// A data folder with the demo firm and a user a workstation.
void PrepareFolder(const std::string& dir) {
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
}

struct Workstation {
    net::RpcClient rpc;
    std::unique_ptr<TServerMethods1Client> app;
    int user = 0;
};

std::unique_ptr<Workstation> LogIn(int port, int i) {
    auto w = std::make_unique<Workstation>();
    w->user = 100 + i;
    const std::string machine = std::to_string(6100 + i);
    w->rpc.Connect("127.0.0.1", port, machine + std::string(1, '\0') + std::to_string(w->user),
                   Password(w->user), 5000);
    w->app = std::make_unique<TServerMethods1Client>(w->rpc);
    std::string session = machine;
    std::int32_t lang = 0, last = 0, counter = 0, state = 0;
    std::unique_ptr<data::Stream> firms, rights;
    std::int64_t size = 0, rsize = 0;
    std::string msg;
    w->app->UserInit(std::to_string(w->user), session, lang, last, firms, size);
    w->app->FirmaLogin(appserver::kDemoFirmId, rights, rsize, counter, state, msg);
    return w;
}

bool Save(Workstation& w, const data::Bytes& doc) {
    std::int64_t sar1 = 0, sar2 = 0;
    return w.app->SOBRA(doc, static_cast<std::int64_t>(doc.size()), w.user, 888, sar1, sar2, 0, "",
                        0, 0, {}, 0, false, 0, "");
}

class Server {
public:
    Server(const std::string& program, const std::string& dir, int port) {
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string listen = "127.0.0.1:" + std::to_string(port);
            ::execl(program.c_str(), program.c_str(), "--data", dir.c_str(), "--listen",
                    listen.c_str(), "--insecure", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
    }
    ~Server() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = 0;
};

// Documents per second of `clients` workstations saving for `seconds`.
double Measure(const std::string& program, int clients, int seconds) {
    const std::string dir =
        core::TempRoot() + "/pelva-save-throughput-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    PrepareFolder(dir);
    const int port = 21000 + static_cast<int>(::getpid() % 20000);
    double rate = 0;
    {
        Server server(program, dir, port);
        std::vector<std::unique_ptr<Workstation>> ws;
        for (int attempt = 0; ws.size() < static_cast<std::size_t>(clients); ++attempt) {
            try {
                ws.push_back(LogIn(port, static_cast<int>(ws.size())));
            } catch (const std::exception&) {
                if (attempt > 100)
                    throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        const data::Bytes doc = Document();
        for (int i = 0; i < 20; ++i)
            if (!Save(*ws[static_cast<std::size_t>(i % clients)], doc))
                throw std::runtime_error("SOBRA refused the document");
        std::atomic<long> saved{0};
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                while (!stop)
                    if (Save(*ws[static_cast<std::size_t>(i)], doc))
                        ++saved;
            });
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        stop = true;
        for (auto& t : threads)
            t.join();
        rate = static_cast<double>(saved.load()) /
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(dir);
    return rate;
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<std::string> programs;
    for (int i = 2; i < argc; ++i)
        programs.push_back(argv[i]);
    if (programs.empty())
        programs.push_back(
            (std::filesystem::path(core::ExecutablePath()).parent_path().parent_path() /
             "appserver" / "pelva-server")
                .string());
    constexpr int kRounds = 3;
    std::printf("Ten-line documents through SOBRA, %d s a measure, %u hardware threads\n", seconds,
                std::thread::hardware_concurrency());
    for (const int clients : {1, kClients}) {
        std::vector<std::vector<double>> rates(programs.size());
        for (int round = 0; round < kRounds; ++round)
            for (std::size_t p = 0; p < programs.size(); ++p)
                rates[p].push_back(Measure(programs[p], clients, seconds));
        for (std::size_t p = 0; p < programs.size(); ++p) {
            auto r = rates[p];
            std::sort(r.begin(), r.end());
            auto first = rates[0];
            std::sort(first.begin(), first.end());
            std::printf("%d client%s  %-60s median %7.0f doc/s (%.0f-%.0f)  first / this %.2f\n",
                        clients, clients == 1 ? " " : "s", programs[p].c_str(), r[kRounds / 2],
                        r.front(), r.back(), first[kRounds / 2] / r[kRounds / 2]);
        }
    }
    return 0;
}
