// Server transport on loopback: round trips per second of a small operation through the
// generated proxy and dispatch, and the throughput of a 100 MB stream result.
#include <benchmark/benchmark.h>

#include "platform/net/RpcServer.h"
#include "server/TSQLConnection.h"
#include "server/TServerMethods1Client.h"
#include "server/api/MemberHandler.h"
#include "server/api/ServerDispatch.h"
#include "server/api/TServerMethods1Ops.h"

namespace {

class BenchMethods {
public:
    // Empty until the stream benchmark fills it, which it does before its first call.
    data::Bytes big;
    std::string GetServerVersion(const server::CallContext&, const bool&) { return "5.0.12.045"; }
    // Copies the whole buffer for each call, so that copy is part of the measured time.
    bool GetSQLResultTb(const server::CallContext&, const std::string&, data::Bytes& res,
                        std::int64_t& size, std::int64_t& idx, const std::int32_t&) {
        res = big;
        size = static_cast<std::int64_t>(res.size());
        idx = 1;
        return true;
    }
};

// Members are destroyed in reverse order: the proxy goes first, then the connection it was made
// from, and the server after both.
struct Loopback {
    Loopback() {
        namespace op = server::TServerMethods1Ops;
        using server::MemberHandler;
        ops.Register<op::GetServerVersion>(&MemberHandler<&BenchMethods::GetServerVersion>::Call);
        ops.Register<op::GetSQLResultTb>(&MemberHandler<&BenchMethods::GetSQLResultTb>::Call);
        rpc.SetAuthenticator([](const net::ConnectRequest&) { return true; });
        // Runs for each call: a fresh context and session around the one shared methods object,
        // then dispatch by class and operation name. It captures this, so a Loopback must stay
        // where it was built.
        rpc.SetCallHandler([this](const net::SessionInfo& s, const std::string& cls,
                                  const std::string& op, const std::vector<net::WireValue>& a) {
            server::CallContext ctx;
            ctx.SessionId = s.Token;
            server::ObjectSession<BenchMethods> firm(methods);
            return server::DispatchCall(&ops, nullptr, ctx, firm, cls, op, a);
        });
        // Port 0 lets the system pick a free port, which BoundPort can tell only after Listen.
        rpc.Listen("127.0.0.1", 0);
        con.SetParamValue("HostName", "127.0.0.1");
        con.SetParamValue("Port", std::to_string(rpc.BoundPort()));
        con.SetParamValue("DSAuthenticationUser", "1");
        // The proxy is built on the connection's DBXConnection, so the opening comes first.
        con.Open();
        proxy = std::make_unique<TServerMethods1Client>(con.DBXConnection());
    }
    server::TServerMethods1Registry ops;
    net::RpcServer rpc;
    BenchMethods methods;
    TSQLConnection con{nullptr, "ClientSQLCon"};
    std::unique_ptr<TServerMethods1Client> proxy;
};

// The server and the connection are set up before the loop and stay out of the timing.
void BM_SmallOperationRoundTrip(benchmark::State& state) {
    Loopback lb;
    for (auto _ : state)
        benchmark::DoNotOptimize(lb.proxy->GetServerVersion(true));
    state.SetItemsProcessed(state.iterations());
}
// Wall time, because the calling thread spends much of a round trip waiting, which its CPU time
// would not show.
BENCHMARK(BM_SmallOperationRoundTrip)->UseRealTime();

void BM_StreamResult100MB(benchmark::State& state) {
    Loopback lb;
    lb.methods.big.assign(100u * 1024 * 1024, 0x5A);
    for (auto _ : state) {
        // Declared inside the loop, so one 100 MB result is freed before the next is asked for;
        // the freeing is timed too.
        std::unique_ptr<data::Stream> res;
        std::int64_t size = 0, idx = 0;
        lb.proxy->GetSQLResultTb("Select * from Big", res, size, idx, 1);
        benchmark::DoNotOptimize(res);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(lb.methods.big.size()));
}
BENCHMARK(BM_StreamResult100MB)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
