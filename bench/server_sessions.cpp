// The real pelva-server under a descriptor limit of 1,024 (soft and hard, set on the program as
// it starts), measured from outside: 200 workstations log in at once, each on a connection of its
// own, and call for a while (60 s unless given) one after another: a setting, the first rows of a
// card file. Printed: the logins and calls that failed and why, the time of a call (median, p99,
// the slowest), the descriptors the program held at most and its own figure in its log.
//
// Arguments: [--seconds S] (60) [--sessions N] (200) [--descriptors D] (1024).
// PELVA_BENCH_SERVER in the environment runs another build of pelva-server instead.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "platform/core/Paths.h"

namespace {

using namespace benchserver;
using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "парола-за-измерване";
constexpr int kFirstUser = 100;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double Percentile(std::vector<double>& t, double p) {
    if (t.empty())
        return 0;
    std::sort(t.begin(), t.end());
    return t[std::min(t.size() - 1, static_cast<std::size_t>(p * static_cast<double>(t.size())))];
}

// What the workstations met: the failures counted by their text, and the time of each call.
struct Outcome {
    std::mutex mu;
    std::map<std::string, int> failedLogins, failedCalls;
    std::vector<double> logins, calls;
    long answered = 0;
};

void Count(Outcome& o, std::map<std::string, int> Outcome::*which, const std::exception& e) {
    std::lock_guard lock(o.mu);
    ++(o.*which)[std::string(e.what()).substr(0, 300)];
}

// One workstation: its login, then calls until `stop`.
void Workstation(int port, int user, const std::atomic<bool>& stop, Outcome& o) {
    std::unique_ptr<Client> c;
    const auto t0 = Clock::now();
    try {
        c = Login(port, user, 5000 + user, kPassword, 60000);
    } catch (const std::exception& e) {
        Count(o, &Outcome::failedLogins, e);
        return;
    }
    std::vector<double> times;
    {
        std::lock_guard lock(o.mu);
        o.logins.push_back(Seconds(t0));
    }
    for (long k = 0; !stop; ++k) {
        const auto a = Clock::now();
        try {
            if (k % 2 == 0) {
                c->app->GetNastrX(1, 1, 1, static_cast<std::int32_t>(k % 50));
            } else {
                std::unique_ptr<data::Stream> rs;
                std::int64_t size = 0, idx = 0;
                if (!c->app->GetSQLResultTb("SELECT * FROM DBKart.Mat LIMIT 20", rs, size, idx, 1))
                    throw std::runtime_error("GetSQLResultTb: false");
            }
            times.push_back(Seconds(a));
        } catch (const std::exception& e) {
            Count(o, &Outcome::failedCalls, e);
        }
    }
    try {
        c->rpc.Close();
    } catch (...) {
    }
    std::lock_guard lock(o.mu);
    o.answered += static_cast<long>(times.size());
    o.calls.insert(o.calls.end(), times.begin(), times.end());
}

void PrintFailures(const char* what, const std::map<std::string, int>& failures) {
    int n = 0;
    for (const auto& [text, k] : failures)
        n += k;
    std::printf("  %s failed: %d\n", what, n);
    for (const auto& [text, k] : failures)
        std::printf("    %d x %s\n", k, text.c_str());
}

long DescriptorLimit(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/limits");
    for (std::string line; std::getline(f, line);)
        if (line.rfind("Max open files", 0) == 0)
            return std::stol(line.substr(26));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 60, sessions = 200;
    rlim_t descriptors = 1024;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seconds")
            seconds = std::atoi(argv[i + 1]);
        else if (a == "--sessions")
            sessions = std::atoi(argv[i + 1]);
        else if (a == "--descriptors")
            descriptors = static_cast<rlim_t>(std::atol(argv[i + 1]));
    }
    const std::string dir = std::filesystem::temp_directory_path().string() +
                            "/pelva-server-sessions-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    PrepareDataFolder(dir, kPassword, kFirstUser, sessions, admin::PasswordCost::Minimum);
    const int port = FreePort();
    const char* binary = std::getenv("PELVA_BENCH_SERVER");
    const pid_t pid = StartServer(
        binary ? std::string(binary) : ServerOfThisBuild(core::ExecutablePath()), dir, port,
        kPassword, {.Output = "", .DescriptorLimit = descriptors, .HardLimit = true});
    if (!WaitForServer(port, kPassword)) {
        std::printf("the server did not start; see %s/server.out\n", dir.c_str());
        ::kill(pid, SIGKILL);
        return 1;
    }
    std::printf("pelva-server %d on 127.0.0.1:%d, descriptor limit %ld (soft and hard)\n", pid,
                port, DescriptorLimit(pid));
    for (const auto& line : LogLines(dir, "дескриптор"))
        std::printf("  log: %s\n", line.c_str());
    std::printf("  %d workstations log in at once and call for %d s\n", sessions, seconds);
    std::fflush(stdout);

    Outcome o;
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < sessions; ++i)
        threads.emplace_back([&, i] { Workstation(port, kFirstUser + i, stop, o); });
    int most = 0;
    long mostThreads = 0;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        most = std::max(most, Descriptors(pid));
        mostThreads = std::max(mostThreads, Threads(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    stop = true;
    for (auto& t : threads)
        t.join();

    std::printf("  logins: %zu in, the slowest %.2f s, median %.2f s\n", o.logins.size(),
                Percentile(o.logins, 1.0), Percentile(o.logins, 0.5));
    PrintFailures("logins", o.failedLogins);
    std::printf("  calls answered: %ld (%.0f a second)\n", o.answered,
                static_cast<double>(o.answered) / seconds);
    PrintFailures("calls", o.failedCalls);
    std::printf("  a call: median %.3f s, p99 %.3f s, the slowest %.3f s\n",
                Percentile(o.calls, 0.5), Percentile(o.calls, 0.99), Percentile(o.calls, 1.0));
    std::printf("  the server held at most %d descriptors and %ld threads; peak %.0f MB\n", most,
                mostThreads, PeakMb(pid));
    const auto used = LogLines(dir, "дескриптор");
    std::printf("  %zu lines of the server's log name descriptors%s\n", used.size(),
                used.empty() ? "" : ", the last:");
    if (!used.empty())
        std::printf("    %s\n", used.back().c_str());
    const auto overloaded = LogLines(dir, "претоварен");
    std::printf("  %zu lines of the server's log say it is overloaded%s\n", overloaded.size(),
                overloaded.empty() ? "" : ", the first:");
    if (!overloaded.empty())
        std::printf("    %s\n", overloaded.front().c_str());
    StopServer(pid);
    std::filesystem::remove_all(dir);
    return 0;
}
