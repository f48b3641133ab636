// The application server under load on loopback: a bare echo on the same transport against
// GetNastrX through the server (session check, dispatch, a firm connection from the pool, one
// read) and a card read (NoToName), at 1, 4, 8 and 16 concurrent sessions. Prints the calls per
// second at each, their gain over one session beside the echo's, and the median times at one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "platform/net/RpcClient.h"
#include "platform/net/RpcServer.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"

namespace {

constexpr int kMaxSessions = 16;

// A bare server on the same transport: every call returns one text.
struct Echo {
    Echo() {
        rpc.SetAuthenticator([](const net::ConnectRequest&) { return true; });
        rpc.SetCallHandler([](const net::SessionInfo&, const std::string&, const std::string&,
                              const std::vector<net::WireValue>&) {
            return std::vector<net::WireValue>{net::WireValue(std::string("5.0.12.045"))};
        });
        rpc.Listen("127.0.0.1", 0);
        for (int i = 0; i < kMaxSessions; ++i) {
            clients.push_back(std::make_unique<net::RpcClient>());
            clients.back()->Connect("127.0.0.1", rpc.BoundPort(), "echo", "", 5000);
        }
    }
    void Call(int i) { clients[static_cast<std::size_t>(i)]->Call("Echo", "Echo", {}); }
    net::RpcServer rpc;
    std::vector<std::unique_ptr<net::RpcClient>> clients;
};

// The application server with one user per session, each logged into the demo firm from its
// own workstation.
struct App {
    App() : server("bench") {
        server.Listen();
        for (int i = 0; i < kMaxSessions; ++i) {
            const int user = 100 + i;
            const std::string password = "парола-" + std::to_string(user);
            server.AddUser(user, "Потребител " + std::to_string(user), password);
            apps.push_back(benchserver::Login(server.Port(), user, 5000 + i, password, 5000));
        }
    }
    void Call(int i) { apps[static_cast<std::size_t>(i)]->app->GetNastrX(1, 1, 1, 1); }
    // A card read: the name of an account of the chart by its number.
    void Card(int i) {
        std::string res;
        apps[static_cast<std::size_t>(i)]->app->NoToName("DBPelva", "MS", "MS_Text", "411", res);
    }
    testkit::TestServer server;
    std::vector<std::unique_ptr<benchserver::Client>> apps;
};

Echo& TheEcho() {
    static Echo e;
    return e;
}
App& TheApp() {
    static App a;
    return a;
}

void BM_BareEcho(benchmark::State& state) {
    auto& e = TheEcho();
    for (auto _ : state)
        e.Call(state.thread_index());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareEcho)->Threads(1)->Threads(4)->Threads(16)->UseRealTime();

void BM_GetNastrX(benchmark::State& state) {
    auto& a = TheApp();
    for (auto _ : state)
        a.Call(state.thread_index());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetNastrX)->Threads(1)->Threads(4)->Threads(16)->UseRealTime();

void BM_CardRead(benchmark::State& state) {
    auto& a = TheApp();
    for (auto _ : state)
        a.Card(state.thread_index());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardRead)->Threads(1)->Threads(4)->Threads(16)->UseRealTime();

// Median time of one call at one session, in microseconds.
template <class F> double MedianMicros(F call, int n) {
    std::vector<double> t;
    t.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto a = std::chrono::steady_clock::now();
        call();
        t.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a)
                        .count());
    }
    std::nth_element(t.begin(), t.begin() + n / 2, t.end());
    return t[static_cast<std::size_t>(n / 2)];
}

// Calls per second of `sessions` threads calling for `ms` milliseconds.
template <class F> double CallsPerSecond(F call, int sessions, int ms) {
    std::atomic<long> calls{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < sessions; ++i)
        threads.emplace_back([&, i] {
            while (!stop) {
                call(i);
                ++calls;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    stop = true;
    for (auto& t : threads)
        t.join();
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(calls.load()) / secs;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double LoadAverage() {
    double load = 0;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    return load;
}

// The three kinds of call in turns at each number of sessions, in rounds that each hold every
// number of sessions; the median rate of the rounds. The gain is the rate at n sessions over the
// rate at one; the server's gain is also shown as a share of the bare echo's gain, in the medians
// and round by round.
void Summary() {
    auto& e = TheEcho();
    auto& a = TheApp();
    for (int i = 0; i < kMaxSessions; ++i) // every session's first call done: pools warm
        for (int k = 0; k < 20; ++k) {
            e.Call(i);
            a.Call(i);
            a.Card(i);
        }
    const double echo = MedianMicros([&] { e.Call(0); }, 2000);
    const double nastr = MedianMicros([&] { a.Call(0); }, 2000);
    const double card = MedianMicros([&] { a.Card(0); }, 2000);
    std::printf("\nLoad average %.2f on %u hardware threads\n", LoadAverage(),
                std::thread::hardware_concurrency());
    std::printf("Median at 1 session: bare echo %.0f us, GetNastrX %.0f us (ratio %.2f), card "
                "%.0f us (ratio %.2f)\n",
                echo, nastr, nastr / echo, card, card / echo);
    // Rounds of a second, each number of sessions in every round and the three kinds in turns
    // at each, so that the load of other processes falls on all alike; a round's gains are taken
    // against its own one-session rates, and its GetNastrX gain against its own echo gain.
    constexpr int kRounds = 5, kMs = 1000;
    const std::vector<int> counts = {1, 4, 8, 16};
    std::vector<std::vector<double>> r[3]; // [kind][count][round]
    for (auto& k : r)
        k.assign(counts.size(), {});
    std::vector<double> load, paired[2]; // per round: the load, /echo of GetNastrX and card at 16
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t c = 0; c < counts.size(); ++c) {
            const int n = counts[c];
            r[0][c].push_back(CallsPerSecond([&](int i) { e.Call(i); }, n, kMs));
            r[1][c].push_back(CallsPerSecond([&](int i) { a.Call(i); }, n, kMs));
            r[2][c].push_back(CallsPerSecond([&](int i) { a.Card(i); }, n, kMs));
        }
        const std::size_t last = counts.size() - 1;
        auto gain = [&](int k) { return r[k][last].back() / r[k][0].back(); };
        paired[0].push_back(gain(1) / gain(0));
        paired[1].push_back(gain(2) / gain(0));
        load.push_back(LoadAverage());
    }
    std::vector<double> rate[3];
    for (int k = 0; k < 3; ++k)
        for (std::size_t c = 0; c < counts.size(); ++c)
            rate[k].push_back(Median(r[k][c]));
    std::printf("%-9s %13s %6s %13s %6s %6s %13s %6s %6s\n", "sessions", "echo calls/s", "gain",
                "GetNastrX/s", "gain", "/echo", "card/s", "gain", "/echo");
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double ge = rate[0][i] / rate[0][0], gn = rate[1][i] / rate[1][0],
                     gc = rate[2][i] / rate[2][0];
        std::printf("%-9d %13.0f %6.2f %13.0f %6.2f %6.2f %13.0f %6.2f %6.2f\n", counts[i],
                    rate[0][i], ge, rate[1][i], gn, gn / ge, rate[2][i], gc, gc / ge);
    }
    std::printf("Gain at %d sessions over the echo's, round by round (load after each round):\n",
                counts.back());
    for (int round = 0; round < kRounds; ++round)
        std::printf("  round %d: GetNastrX %.2f, card %.2f  (load %.1f)\n", round + 1,
                    paired[0][static_cast<std::size_t>(round)],
                    paired[1][static_cast<std::size_t>(round)],
                    load[static_cast<std::size_t>(round)]);
    std::printf("Median of the rounds: GetNastrX %.2f, card %.2f of the echo's gain\n",
                Median(paired[0]), Median(paired[1]));
    std::printf("Load average %.2f at the end\n", LoadAverage());
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Summary();
    benchmark::Shutdown();
    return 0;
}
