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

#include "BenchDocuments.h"
#include "ServerProcess.h"
#include "platform/core/Paths.h"

namespace {

constexpr int kClients = 8;
constexpr int kFirstUser = 100;
constexpr const char* kPassword = "парола-за-измерване";

bool Save(benchserver::Client& w, const data::Bytes& doc) {
    std::int64_t sar1 = 0, sar2 = 0;
    return w.app->SOBRA(doc, static_cast<std::int64_t>(doc.size()), w.user, 888, sar1, sar2, 0, "",
                        0, 0, {}, 0, false, 0, "");
}

// The program started on its folder for as long as it lives.
class Server {
public:
    Server(const std::string& program, const std::string& dir, int port)
        : pid_(benchserver::StartServer(program, dir, port, kPassword)) {}
    ~Server() { benchserver::StopServer(pid_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

private:
    pid_t pid_ = 0;
};

// Documents per second of `clients` workstations saving for `seconds`.
double Measure(const std::string& program, int clients, int seconds) {
    const std::string dir =
        core::TempRoot() + "/pelva-save-throughput-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    benchserver::PrepareDataFolder(dir, {kPassword, benchserver::UserRange(kFirstUser, kClients),
                                         admin::PasswordCost::Minimum, false});
    const int port = 21000 + static_cast<int>(::getpid() % 20000);
    double rate = 0;
    {
        Server server(program, dir, port);
        std::vector<std::unique_ptr<benchserver::Client>> ws;
        for (int attempt = 0; ws.size() < static_cast<std::size_t>(clients); ++attempt) {
            try {
                const int i = static_cast<int>(ws.size());
                ws.push_back(benchserver::Login(port, kFirstUser + i, 6100 + i, kPassword, 5000));
            } catch (const std::exception&) {
                if (attempt > 100)
                    throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        const data::Bytes doc = benchdocs::ManualPosting(10);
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
        programs.push_back(benchserver::ServerOfThisBuild(core::ExecutablePath()));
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
