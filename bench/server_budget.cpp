// The real pelva-server under the storms of an outside check, measured from outside: the
// server's peak resident memory (VmHWM, reset before each step) against its one memory budget.
//
//   1. 64 clients at once Connect with wrong passwords, each on a connection of its own, again
//      and again for a while: as unknown users, as 64 known users, and guessing the
//      administrator's password from another address (127.0.0.2). Meanwhile, once a second,
//      another user who logged in before, one who never did, and the administrator from
//      127.0.0.1 log in with the right password (the time of Connect, UserInit and FirmaLogin).
//   2. One user's 4 requests of 255 MB at once, then its 4 queries at once whose results would
//      be 1.2 GB each.
//   3. Eight users at once, each on a workstation of its own: a query whose result would be
//      1.2 GB, then an account term of 60 MB (GS_CalcTerm); the peak is printed beside the
//      budget.
//   4. An 8 MB header: from a bare HTTP/2 client and from gRPC's own, timed until the refusal;
//      a workstation on its own connection calls before and after.
//
// Arguments: [--budget-mb N] (MemoryBudgetMB of pelva-server.ini; the machine's default
// otherwise) [--storm-seconds S] (10) [--only storm|memory|eight|header]. PELVA_BENCH_SERVER in the
// environment runs another build of pelva-server (the one before a change) instead.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "RawHttp2.h"
#include "ServerProcess.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"

namespace {

using namespace benchserver;
using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "парола-за-измерване";
constexpr int kStormUsers = 100; // 100..163 are stormed as known users
constexpr int kOtherUsers = 300; // 300..399 log in with the right password during the storms
constexpr int kMemoryUser = 400; // makes the large requests
constexpr int kStormClients = 64;
constexpr int kEightUsers = 402; // 402..409 ask for the results, 410..417 for the terms
// The query of a 1.2 GB result: 12,000,000 rows of 100 characters.
constexpr const char* kBigQuery =
    "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 12000000) "
    "SELECT i, printf('%0100d', i) AS t FROM r";

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::string UserName(int machine, int user) {
    return std::to_string(machine) + std::string(1, '\0') + std::to_string(user);
}

// What a refused Connect said, in a few words.
std::string KindOf(const std::string& what) {
    if (what.find("зает") != std::string::npos)
        return "зает (busy)";
    if (what.find("заключен") != std::string::npos)
        return "заключен (locked pair)";
    if (what.find("rejected") != std::string::npos)
        return "грешна парола (wrong password)";
    return what.substr(0, 80);
}

// Who logs in with the right password during a storm: the time of Connect, UserInit and
// FirmaLogin, and of the Connect alone.
struct Probe {
    std::vector<double> logins, connects;
};

struct StormResult {
    std::map<std::string, long> answers;
    Probe returning, fresh, admin;
    std::vector<std::string> failures;
};

void Try(int port, int user, int machine, Probe& p, std::vector<std::string>& failures) {
    const auto t0 = Clock::now();
    double connect = 0;
    try {
        Login(port, user, machine, kPassword, 30000, &connect)->rpc.Close();
        p.logins.push_back(Seconds(t0));
        p.connects.push_back(connect);
    } catch (const std::exception& e) {
        failures.push_back("user " + std::to_string(user) + ": " + e.what());
    }
}

// kind: "unknown", "known" or "admin-from-127.0.0.2". Users from nextReturning logged in before
// the storms; those from nextFresh never did.
StormResult Storm(int port, const std::string& kind, int seconds, int& nextReturning,
                  int& nextFresh) {
    StormResult r;
    std::atomic<bool> stop{false};
    std::mutex mu;
    std::vector<std::thread> threads;
    for (int i = 0; i < kStormClients; ++i)
        threads.emplace_back([&, i] {
            std::mt19937 rnd(static_cast<unsigned>(i) * 7919u + 17u);
            while (!stop) {
                std::string answer;
                if (kind == "admin-from-127.0.0.2") {
                    bench::RawHttp2 c;
                    if (!c.Open(port, "127.0.0.2")) {
                        answer = "no connection";
                    } else {
                        c.Call(
                            1, "/pelva.net.Pelva/Connect",
                            {{"x-pelva-user-bin", bench::RawHttp2::Base64(UserName(6000 + i, 1))},
                             {"x-pelva-password-bin", bench::RawHttp2::Base64("грешна")}});
                        answer = "отговор на сървъра: " + c.WaitEnd(1, 60000);
                    }
                } else {
                    const int user = kind == "unknown" ? 60000 + static_cast<int>(rnd() % 30000)
                                                       : kStormUsers + i;
                    net::RpcClient c;
                    try {
                        c.Connect("127.0.0.1", port, UserName(6000 + i, user), "грешна", 60000);
                        answer = "влезе (logged in)";
                        c.Close();
                    } catch (const std::exception& e) {
                        answer = KindOf(e.what());
                    }
                }
                std::lock_guard lock(mu);
                ++r.answers[answer];
            }
        });
    // Once a second, another user who worked on the server before, one who never did, and the
    // administrator log in with their right passwords, each on a thread of its own.
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    while (Clock::now() < end) {
        const int returning = nextReturning++, fresh = nextFresh++;
        std::vector<std::string> f1, f2, f3;
        std::thread a([&] { Try(port, returning, 7000 + returning, r.returning, f1); });
        std::thread b([&] { Try(port, fresh, 7000 + fresh, r.fresh, f2); });
        std::thread c([&] { Try(port, appserver::kAdminUserId, 7999, r.admin, f3); });
        a.join();
        b.join();
        c.join();
        for (auto* f : {&f1, &f2, &f3})
            r.failures.insert(r.failures.end(), f->begin(), f->end());
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    stop = true;
    for (auto& t : threads)
        t.join();
    return r;
}

void PrintTimes(const char* who, const std::vector<double>& t);

void PrintProbe(const char* who, const Probe& p) {
    PrintTimes(who, p.logins);
    PrintTimes("  of which its Connect", p.connects);
}

void PrintTimes(const char* who, const std::vector<double>& t) {
    double most = 0;
    for (double s : t)
        most = std::max(most, s);
    std::printf("    %s: %zu logins, the slowest %.2f s:", who, t.size(), most);
    for (double s : t)
        std::printf(" %.2f", s);
    std::printf("\n");
}

// Bytes that do not pack: the request is as large on the wire as in memory.
data::Bytes Noise(std::size_t n) {
    data::Bytes b(n);
    std::uint64_t x = 88172645463325252ull;
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::memcpy(b.data() + i, &x, 8);
    }
    return b;
}

void BigRequests(int port) {
    auto c = Login(port, kMemoryUser, 7400, kPassword);
    const data::Bytes noise = Noise(std::size_t{255} << 20);
    std::vector<std::thread> threads;
    std::mutex mu;
    const auto t0 = Clock::now();
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            std::unique_ptr<data::Stream> rs;
            std::int64_t size = 0, idx = 0;
            std::string answer;
            try {
                answer = c->app->GetSQLResultTbP("SELECT 1 AS X", noise,
                                                 static_cast<std::int64_t>(noise.size()), rs, size,
                                                 idx, 1)
                             ? "приет (taken)"
                             : "отказан от операцията (refused by the operation)";
            } catch (const std::exception& e) {
                answer = e.what();
            }
            std::lock_guard lock(mu);
            std::printf("    answer after %.1f s: %s\n", Seconds(t0), answer.c_str());
        });
    for (auto& t : threads)
        t.join();
    c->rpc.Close();
}

void BigResults(int port) {
    auto c = Login(port, kMemoryUser, 7401, kPassword);
    std::vector<std::thread> threads;
    std::mutex mu;
    const auto t0 = Clock::now();
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            std::unique_ptr<data::Stream> rs;
            std::int64_t size = 0, idx = 0;
            std::string answer;
            try {
                answer = c->app->GetSQLResultTb(kBigQuery, rs, size, idx, 1)
                             ? "резултат от " + std::to_string(size) + " байта"
                             : "отказан (refused)";
            } catch (const std::exception& e) {
                answer = e.what();
            }
            std::lock_guard lock(mu);
            std::printf("    answer after %.1f s: %s\n", Seconds(t0), answer.c_str());
        });
    for (auto& t : threads)
        t.join();
    c->rpc.Close();
}

// Eight users logged in first, then each runs `work` on a thread of its own at once; the answers
// are counted by their text.
void EightAtOnce(int port, int firstUser, const std::function<std::string(Client&)>& work) {
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 8; ++i)
        clients.push_back(Login(port, firstUser + i, 7500 + firstUser + i, kPassword));
    std::map<std::string, int> answers;
    std::vector<double> times;
    std::mutex mu;
    std::vector<std::thread> threads;
    const auto t0 = Clock::now();
    for (auto& c : clients)
        threads.emplace_back([&, client = c.get()] {
            std::string answer;
            try {
                answer = work(*client);
            } catch (const std::exception& e) {
                answer = std::string(e.what()).substr(0, 300);
            }
            std::lock_guard lock(mu);
            ++answers[answer];
            times.push_back(Seconds(t0));
        });
    for (auto& t : threads)
        t.join();
    for (const auto& [answer, n] : answers)
        std::printf("    %d x %s\n", n, answer.c_str());
    std::sort(times.begin(), times.end());
    std::printf("    answered after (s):");
    for (double t : times)
        std::printf(" %.2f", t);
    std::printf("\n");
    for (auto& c : clients)
        c->rpc.Close();
}

void EightResults(int port) {
    EightAtOnce(port, kEightUsers, [](Client& c) {
        std::unique_ptr<data::Stream> rs;
        std::int64_t size = 0, idx = 0;
        return c.app->GetSQLResultTb(kBigQuery, rs, size, idx, 1)
                   ? "резултат от " + std::to_string(size) + " байта"
                   : std::string("отказан (refused)");
    });
}

// A term of 60 MB: the accounts of one debit turnover listed again and again.
void EightTerms(int port) {
    std::string term = "D";
    while (term.size() < (std::size_t{60} << 20))
        term += "501,502,503,";
    EightAtOnce(port, kEightUsers + 8, [&term](Client& c) {
        double value = 0;
        std::string failure;
        const bool ok =
            c.app->GS_CalcTerm(term, core::EncodeDate(2026, 1, 1), core::EncodeDate(2026, 12, 31),
                               0, false, value, failure);
        return ok ? "стойност " + std::to_string(value)
                  : "отказан (refused): " + failure.substr(0, 300);
    });
}

void BigHeader(int port) {
    auto bystander = Login(port, kMemoryUser + 1, 7402, kPassword);
    bystander->app->GetNastrX(1, 1, 1, 1);
    const std::string password(std::size_t{8} << 20, 'p');
    {
        bench::RawHttp2 c;
        const std::string frames = bench::RawHttp2::Frames(
            1, "/pelva.net.Pelva/Connect",
            {{"x-pelva-user-bin", bench::RawHttp2::Base64(UserName(7403, 2))},
             {"x-pelva-password-bin", bench::RawHttp2::Base64(password)}});
        if (!c.Open(port)) {
            std::printf("    bare HTTP/2: no connection\n");
        } else {
            const auto t0 = Clock::now();
            std::thread sender([&] { c.SendFrames(frames); });
            const std::string how = c.WaitEnd(1, 120000, false);
            const double s = Seconds(t0);
            sender.join();
            std::printf("    bare HTTP/2 client, 8 MB password (10.7 MB as base64): '%s' after "
                        "%.3f s\n",
                        how.c_str(), s);
        }
    }
    {
        net::RpcClient c;
        const auto t0 = Clock::now();
        std::string answer = "connected";
        try {
            c.Connect("127.0.0.1", port, UserName(7404, 2), password, 120000);
        } catch (const std::exception& e) {
            answer = e.what();
        }
        std::printf("    gRPC client, 8 MB password: '%s' after %.3f s\n", answer.c_str(),
                    Seconds(t0));
    }
    std::string after = "served";
    try {
        bystander->app->GetNastrX(1, 1, 1, 2);
    } catch (const std::exception& e) {
        after = e.what();
    }
    std::printf("    a workstation on its own connection, before and after: %s\n", after.c_str());
    bystander->rpc.Close();
}

} // namespace

int main(int argc, char** argv) {
    long budgetMb = 0;
    int stormSeconds = 10;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--budget-mb" && i + 1 < argc)
            budgetMb = std::atol(argv[++i]);
        else if (a == "--storm-seconds" && i + 1 < argc)
            stormSeconds = std::atoi(argv[++i]);
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
    }
    const std::string dir = std::filesystem::temp_directory_path().string() +
                            "/pelva-server-budget-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    // The stored passwords at the cost of real ones: each check takes argon2id's 64 MiB.
    PrepareDataFolder(dir, kPassword, kStormUsers, 320, admin::PasswordCost::Interactive);
    if (budgetMb > 0)
        std::ofstream(dir + "/pelva-server.ini") << "MemoryBudgetMB=" << budgetMb << "\n";
    const int port = FreePort();
    // PELVA_BENCH_SERVER names another build of the program to set beside this one.
    const char* binary = std::getenv("PELVA_BENCH_SERVER");
    const pid_t pid = StartServer(binary ? std::string(binary)
                                         : benchserver::ServerOfThisBuild(core::ExecutablePath()),
                                  dir, port, kPassword);
    if (!WaitForServer(port, kPassword)) {
        std::printf("the server did not start; see %s/server.out\n", dir.c_str());
        ::kill(pid, SIGKILL);
        return 1;
    }
    std::printf("pelva-server %d on 127.0.0.1:%d\n", pid, port);
    for (const auto& line : LogLines(dir, "Памет за заявки"))
        std::printf("  %s\n", line.c_str());
    std::printf("  idle: %.0f MB resident\n", ResidentMb(pid));
    std::fflush(stdout);

    const auto step = [pid, budgetMb](const std::string& what, const std::function<void()>& work) {
        ResetPeak(pid);
        std::printf("  %s\n", what.c_str());
        std::fflush(stdout);
        try {
            work();
        } catch (const std::exception& e) {
            std::printf("    FAILED: %s\n", e.what());
        }
        std::printf("    server peak: %.0f MB (resident after: %.0f MB)", PeakMb(pid),
                    ResidentMb(pid));
        if (budgetMb > 0)
            std::printf(" against MemoryBudgetMB=%ld", budgetMb);
        std::printf("\n");
        std::fflush(stdout);
    };
    int nextReturning = kOtherUsers, nextFresh = kOtherUsers + 50;
    if (only.empty() || only == "storm") {
        // The users who work on the server: each has logged in before.
        std::vector<std::thread> before;
        for (int k = 0; k < 10; ++k)
            before.emplace_back([port, k] {
                for (int u = kOtherUsers + k; u < kOtherUsers + 50; u += 10)
                    try {
                        Login(port, u, 7000 + u, kPassword)->rpc.Close();
                    } catch (const std::exception& e) {
                        std::printf("  user %d could not log in before the storms: %s\n", u,
                                    e.what());
                    }
            });
        for (auto& t : before)
            t.join();
        for (const std::string kind : {"unknown", "known", "admin-from-127.0.0.2"}) {
            step("64 clients Connect with wrong passwords for " + std::to_string(stormSeconds) +
                     " s (" + kind + ")",
                 [&] {
                     const StormResult r =
                         Storm(port, kind, stormSeconds, nextReturning, nextFresh);
                     for (const auto& [answer, n] : r.answers)
                         std::printf("    %6ld x %s\n", n, answer.c_str());
                     PrintProbe("another user who logged in before", r.returning);
                     PrintProbe("another user who never logged in", r.fresh);
                     PrintProbe("the administrator from 127.0.0.1", r.admin);
                     std::map<std::string, int> failed;
                     for (const auto& f : r.failures)
                         ++failed[f.substr(f.find(':') + 2)];
                     for (const auto& [why, n] : failed)
                         std::printf("    FAILED %d logins: %s\n", n, why.c_str());
                 });
        }
        const auto t0 = Clock::now();
        try {
            Login(port, appserver::kAdminUserId, 7998, kPassword)->rpc.Close();
            std::printf("  after the storms the administrator logs in (%.2f s)\n", Seconds(t0));
        } catch (const std::exception& e) {
            std::printf("  after the storms the administrator is refused: %s\n", e.what());
        }
    }
    if (only.empty() || only == "memory") {
        step("one user's 4 requests of 255 MB at once", [&] { BigRequests(port); });
        step("one user's 4 queries of 1.2 GB results at once", [&] { BigResults(port); });
    }
    if (only.empty() || only == "eight") {
        step("eight users' queries of 1.2 GB results at once", [&] { EightResults(port); });
        step("eight users' account terms of 60 MB at once (GS_CalcTerm)",
             [&] { EightTerms(port); });
    }
    if (only.empty() || only == "header") {
        step("an 8 MB header", [&] { BigHeader(port); });
    }
    std::printf("  the server's log:\n");
    for (const char* part : {"паметта му за заявки е заета", "Редовете на резултата", "ConnectBusy",
                             "LoginLocked", "надвишава"}) {
        const auto lines = LogLines(dir, part);
        std::printf("    %zu lines with \"%s\"%s\n", lines.size(), part,
                    lines.empty() ? "" : (", the first: " + lines.front()).c_str());
    }
    StopServer(pid);
    std::filesystem::remove_all(dir);
    return 0;
}
