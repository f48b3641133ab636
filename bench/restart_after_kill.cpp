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

#include "BenchDocuments.h"
#include "ServerProcess.h"
#include "platform/core/Paths.h"
#include "platform/data/Session.h"
#include "testing/LargeFirm.h"

namespace {

constexpr int kClients = 16;
constexpr int kFirstUser = 100;
constexpr const char* kPassword = "парола-за-измерване";

void PrepareFolder(const std::string& dir, int documents) {
    benchserver::PrepareDataFolder(dir, {kPassword, benchserver::UserRange(kFirstUser, kClients),
                                         admin::PasswordCost::Minimum, false});
    data::Session firm(benchserver::FirmDir(dir));
    testkit::LargeFirmOptions lo;
    lo.Documents = documents;
    const auto facts = testkit::SeedLargeFirm(firm, lo);
    std::printf("firm: %d documents, %d postings\n", facts.Documents, facts.Postings);
}

// Connects and logs in; throws while the server does not answer.
std::unique_ptr<benchserver::Client> LogIn(int port, int i) {
    return benchserver::Login(port, kFirstUser + i, 6200 + i, kPassword, 2000);
}

} // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string program =
        argc > 2 ? argv[2] : benchserver::ServerOfThisBuild(core::ExecutablePath());
    const std::string dir = core::TempRoot() + "/pelva-restart-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    PrepareFolder(dir, documents);
    const int port = 22000 + static_cast<int>(::getpid() % 20000);
    const data::Bytes doc = benchdocs::ManualPosting(10);
    double longest = 0;
    for (int run = 0; run < 5; ++run) {
        pid_t pid = benchserver::StartServer(program, dir, port, kPassword);
        std::vector<std::unique_ptr<benchserver::Client>> ws;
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
                            doc, static_cast<std::int64_t>(doc.size()), kFirstUser + i, 888, a, b,
                            0, "", 0, 0, {}, 0, false, 0, "");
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
        pid = benchserver::StartServer(program, dir, port, kPassword);
        std::unique_ptr<benchserver::Client> w;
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
