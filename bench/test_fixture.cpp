// What a test pays before its first assertion: a test server with the demo firm (a copy of the
// ready data directory), and a workstation logged into it on each road, from nothing to its
// first answered call. Beside them the first start from nothing, which every test paid when
// each made its own firm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "appserver/AppServer.h"
#include "platform/core/Paths.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

// Destruction (closing, removing the folder) is not counted: a test pays it after its result.
template <class Make> void Timed(benchmark::State& state, Make make) {
    make(); // the ready directory of this executable, made once
    for (auto _ : state) {
        auto held = make();
        state.PauseTiming();
        held.reset();
        state.ResumeTiming();
    }
}

void ServerWithDemoFirm(benchmark::State& state) {
    Timed(state, [] {
        auto s = std::make_unique<testkit::TestServer>("bench-fixture");
        benchmark::DoNotOptimize(s->Server().Firms().Exists(appserver::kDemoFirmId));
        return s;
    });
}

struct Road {
    Road(testkit::Mode mode) : Srv("bench-road"), Ws(Srv, mode) {
        benchmark::DoNotOptimize(Ws.Proxy().GetNastrX(1, 703, 789, 1));
    }
    testkit::TestServer Srv;
    testkit::Workstation Ws;
};

void LoggedInLocal(benchmark::State& state) {
    Timed(state, [] { return std::make_unique<Road>(testkit::Mode::Local); });
}

void LoggedInServer(benchmark::State& state) {
    Timed(state, [] { return std::make_unique<Road>(testkit::Mode::Server); });
}

struct FirstStart {
    FirstStart() {
        static std::atomic<int> n{0};
        dir = core::TempRoot() + "/pelva-bench-first-" + std::to_string(n++);
        std::filesystem::remove_all(dir);
        appserver::ServerOptions o;
        o.DataDir = dir;
        o.ListenPort = 0;
        o.AdminPassword = testkit::kAdminPassword;
        o.PasswordCost = admin::PasswordCost::Minimum;
        server = std::make_unique<appserver::AppServer>(o);
        server->Open();
    }
    ~FirstStart() {
        server.reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<appserver::AppServer> server;
};

void FirstStartFromNothing(benchmark::State& state) {
    Timed(state, [] { return std::make_unique<FirstStart>(); });
}

} // namespace

// Each run timed alone: the medians are those of single fixtures, as each test makes one.
BENCHMARK(ServerWithDemoFirm)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);
BENCHMARK(LoggedInLocal)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);
BENCHMARK(LoggedInServer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);
BENCHMARK(FirstStartFromNothing)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
