// The real pelva-server under a descriptor limit of 1,024 (soft and hard), measured from outside:
// one session starts 700 calls at once whose replies come in parts (the card file of 100,000
// materials, KartFetch) and reads none of them past the first; meanwhile other users log in,
// one every half second, and each makes one call. After a while (70 s unless given: longer than
// a part may wait) the session reads again. The firms get as many connections as the session
// runs calls at once (FirmConnections=4 unless given; 0: as the server sizes them): a call that
// held its connection while its caller reads nothing would leave none to the others, whose
// calls would be refused as overloaded. Printed: what became of the 700 calls, the others'
// login and call times and any refusal, the threads, descriptors and peak memory of the program.
//
// Arguments: [--calls N] (700) [--hold-seconds S] (70) [--descriptors D] (1024)
// [--firm-connections C] (4).
// PELVA_BENCH_SERVER in the environment runs another build of pelva-server instead.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "platform/core/Paths.h"
#include "server/RemoteCall.h"
#include "server/api/TServerMethods1Ops.h"

namespace {

using namespace benchserver;
using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "парола-за-измерване";
constexpr int kGreedyUser = 100;
constexpr int kFirstOther = 101;
constexpr int kOthers = 200;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// 100,000 materials of about 120 bytes each: a card file of a dozen parts.
const char* kMaterials =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
    "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr) "
    "SELECT 100000 + i, printf('Материал %0100d', i), 0, 0 FROM n;";

// The reader of the greedy session: every call takes its first part and then waits until the
// session reads again.
struct Gate {
    std::mutex mu;
    std::condition_variable cv;
    bool open = false;
    int waiting = 0;

    void Wait() {
        std::unique_lock lock(mu);
        ++waiting;
        cv.wait(lock, [this] { return open; });
    }
    void Open() {
        {
            std::lock_guard lock(mu);
            open = true;
        }
        cv.notify_all();
    }
    int Waiting() {
        std::lock_guard lock(mu);
        return waiting;
    }
};

struct Tally {
    std::mutex mu;
    std::map<std::string, int> answers;
    void Add(const std::string& what) {
        std::lock_guard lock(mu);
        ++answers[what.substr(0, 400)];
    }
    void Print() {
        std::lock_guard lock(mu);
        for (const auto& [text, n] : answers)
            std::printf("    %d x %s\n", n, text.c_str());
    }
};

void GreedyCall(Client& c, Gate& gate, Tally& tally) {
    const auto& frame =
        server::TServerMethods1Operations()[server::TServerMethods1Ops::KartFetch::Index];
    std::uint64_t received = 0;
    bool first = true;
    try {
        const auto reply = server::RemoteCallInParts(
            c.rpc, frame, {std::string("DBKart"), std::string("Mat"), nullptr, std::int64_t{0}},
            [&](const std::uint8_t*, std::size_t size) {
                received += size;
                if (first) {
                    first = false;
                    gate.Wait();
                }
            });
        tally.Add(server::wire::AsBool(reply[2]) ? "answered whole after the session read again (" +
                                                       std::to_string(received >> 20) + " MB)"
                                                 : "answered false");
    } catch (const std::exception& e) {
        tally.Add(std::string(first ? "refused before a part: " : "ended after a part: ") +
                  e.what());
    }
}

struct Probes {
    std::vector<double> logins;
    std::vector<std::pair<double, double>> slowest; // a login's time and when it started
    std::vector<double> calls;                      // a read of the firm's settings after the login
    Tally failures;
};

void Probe(int port, int user, Probes& p, std::mutex& mu, Clock::time_point start) {
    const auto t0 = Clock::now();
    try {
        auto c = Login(port, user, 6000 + user, kPassword, 60000);
        const double s = Seconds(t0);
        const auto t1 = Clock::now();
        c->app->GetNastrX(1, 1, 1, 1);
        const double call = Seconds(t1);
        c->rpc.Close();
        std::lock_guard lock(mu);
        p.logins.push_back(s);
        p.calls.push_back(call);
        p.slowest.emplace_back(s, std::chrono::duration<double>(t0 - start).count());
        std::sort(p.slowest.rbegin(), p.slowest.rend());
        if (p.slowest.size() > 3)
            p.slowest.pop_back();
    } catch (const std::exception& e) {
        p.failures.Add(e.what());
    }
}

void PrintTimes(const char* what, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    if (t.empty()) {
        std::printf("  no other user's %s\n", what);
        return;
    }
    std::printf("  other users' %s: %zu, median %.3f s, p99 %.3f s, the slowest %.3f s\n", what,
                t.size(), t[t.size() / 2],
                t[std::min(t.size() - 1, static_cast<std::size_t>(0.99 * t.size()))], t.back());
}

} // namespace

int main(int argc, char** argv) {
    const int calls = static_cast<int>(NumberArgument(argc, argv, "calls", 700));
    const int hold = static_cast<int>(NumberArgument(argc, argv, "hold-seconds", 70));
    const auto descriptors = static_cast<rlim_t>(NumberArgument(argc, argv, "descriptors", 1024));
    const long connections = NumberArgument(argc, argv, "firm-connections", 4);
    const std::string dir = BenchFolder("server-parts");
    DataFolder folder{kPassword, UserRange(kGreedyUser, 1 + kOthers)};
    folder.Rows = kMaterials;
    PrepareDataFolder(dir, folder);
    if (connections > 0)
        std::ofstream(dir + "/pelva-server.ini") << "FirmConnections=" << connections << "\r\n";
    std::printf("  firm connections: %s\n",
                connections > 0 ? std::to_string(connections).c_str() : "as the server sizes them");
    const int port = FreePort();
    const pid_t pid = StartLimitedServer(dir, port, kPassword, descriptors);
    if (pid < 0)
        return 1;
    std::printf("  idle: %.0f MB, %ld threads, %d descriptors\n", ResidentMb(pid), Threads(pid),
                Descriptors(pid));
    std::fflush(stdout);
    ResetPeak(pid);

    auto greedy = Login(port, kGreedyUser, 5100, kPassword);
    Gate gate;
    Tally outcomes;
    std::vector<std::thread> threads;
    const auto t0 = Clock::now();
    for (int i = 0; i < calls; ++i)
        threads.emplace_back([&] { GreedyCall(*greedy, gate, outcomes); });
    std::printf("  one session starts %d card-file calls in parts and reads none past the first "
                "part; for %d s another user logs in every 0.5 s\n",
                calls, hold);
    std::fflush(stdout);
    Probes probes;
    std::mutex mu;
    std::vector<std::thread> probing;
    int most = 0;
    long mostThreads = 0;
    for (int k = 0; Seconds(t0) < hold; ++k) {
        probing.emplace_back([&, k] { Probe(port, kFirstOther + k % kOthers, probes, mu, t0); });
        most = std::max(most, Descriptors(pid));
        mostThreads = std::max(mostThreads, Threads(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    for (auto& t : probing)
        t.join();
    std::printf("  while the session read nothing: %d of its calls had a part; the server held at "
                "most %ld threads and %d descriptors\n",
                gate.Waiting(), mostThreads, most);
    PrintTimes("logins", probes.logins);
    for (const auto& [took, at] : probes.slowest)
        std::printf("    a login of %.3f s, started %.1f s after the session's calls\n", took, at);
    PrintTimes("calls after their login", probes.calls);
    std::printf("  other users refused:\n");
    probes.failures.Print();
    gate.Open();
    for (auto& t : threads)
        t.join();
    std::printf("  the %d calls of the session (%.1f s in all):\n", calls, Seconds(t0));
    outcomes.Print();
    std::string after = "served";
    try {
        greedy->app->GetNastrX(1, 1, 1, 1);
    } catch (const std::exception& e) {
        after = e.what();
    }
    std::printf("  the session's next call: %s\n", after.c_str());
    std::printf("  server peak: %.0f MB\n", PeakMb(pid));
    // The server's own figure of its descriptors and firm connections, written as they change.
    for (const auto& line : LogLines(dir, "Файлови дескриптори в употреба"))
        std::printf("  log: %s\n", line.c_str());
    for (const char* part : {"CallRefused", "не прие отговора", "претоварен"}) {
        const auto lines = LogLines(dir, part);
        std::printf("  %zu lines of the server's log with \"%s\"%s\n", lines.size(), part,
                    lines.empty() ? "" : ", the first:");
        if (!lines.empty())
            std::printf("    %s\n", lines.front().c_str());
    }
    greedy->rpc.Close();
    StopServer(pid);
    std::filesystem::remove_all(dir);
    return 0;
}
