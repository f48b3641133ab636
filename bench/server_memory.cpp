// The real pelva-server under the payloads of an outside check, measured from outside: started
// on a fresh data folder under a soft limit of 1,024 descriptors, it gets an unauthenticated
// 1 GiB Connect (and four of 255 MB at once), the 1 KB stream of 499,000 empty rows (alone and
// eight at once) and a client query whose result would be 1.2 GB; the server's peak resident
// memory (VmHWM, reset before each) is printed after each. Then 200 sessions call for a while
// (120 s unless a number of seconds is given) and the failures and the descriptors the server
// held at most are printed. "--hard-1024" starts it under a hard limit of 1,024 as well.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <vector>

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include "ServerProcess.h"
#include "platform/core/Paths.h"
#include "testing/StreamPayloads.h"

namespace {

using namespace benchserver;

constexpr const char* kPassword = "парола-за-измерване";
constexpr int kFirstUser = 100;

std::unique_ptr<Client> Login(int port, int user) {
    return benchserver::Login(port, user, 5000 + user, kPassword);
}

// Connects that send `bytes` as their message without valid credentials, `n` at once.
void BigConnects(int port, std::size_t bytes, int n) {
    void* mem = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i)
        threads.emplace_back([&] {
            grpc::ChannelArguments args;
            args.SetMaxSendMessageSize(-1);
            args.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
            auto ch = grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(port),
                                                grpc::InsecureChannelCredentials(), args);
            grpc::GenericStub stub(ch);
            grpc::ClientContext ctx;
            ctx.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(60));
            grpc::Slice slice(mem, bytes, grpc::Slice::STATIC_SLICE);
            grpc::ByteBuffer message(&slice, 1);
            grpc::CompletionQueue cq;
            auto call = stub.PrepareUnaryCall(&ctx, "/pelva.net.Pelva/Connect", message, &cq);
            call->StartCall();
            grpc::ByteBuffer reply;
            grpc::Status st;
            call->Finish(&reply, &st, reinterpret_cast<void*>(1));
            void* tag = nullptr;
            bool ok = false;
            cq.Next(&tag, &ok);
            static std::mutex mu;
            std::lock_guard lock(mu);
            std::printf("    answer: %d %s\n", st.error_code(), st.error_message().c_str());
        });
    for (auto& t : threads)
        t.join();
    ::munmap(mem, bytes);
}

void Streams(int port, int n) {
    const data::Bytes packed = testkit::PackedEmptyRows(499000, 20);
    std::printf("    stream of %zu bytes\n", packed.size());
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < n; ++i)
        clients.push_back(Login(port, kFirstUser + i));
    std::vector<std::thread> threads;
    std::mutex mu;
    for (int i = 0; i < n; ++i)
        threads.emplace_back([&, i] {
            // Decoded as the parameters of a client query: reads run side by side.
            std::unique_ptr<data::Stream> rs;
            std::int64_t size = 0, idx = 0;
            const bool ok = clients[static_cast<std::size_t>(i)]->app->GetSQLResultTbP(
                "SELECT 1 AS X", packed, static_cast<std::int64_t>(packed.size()), rs, size, idx,
                1);
            std::lock_guard lock(mu);
            if (i == 0 || ok)
                std::printf("    answer: %s\n", ok ? "приет" : "отказан");
        });
    for (auto& t : threads)
        t.join();
}

void BigResult(int port) {
    auto c = Login(port, kFirstUser + 20);
    std::unique_ptr<data::Stream> rs;
    std::int64_t size = 0, idx = 0;
    // 12,000,000 rows of 100 characters: 1.2 GB of text.
    const bool ok = c->app->GetSQLResultTb(
        "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 12000000) "
        "SELECT i, printf('%0100d', i) AS t FROM r",
        rs, size, idx, 1);
    std::printf("    answer: %s, %lld bytes\n", ok ? "резултат" : "отказан",
                static_cast<long long>(size));
}

void Sessions(pid_t pid, int port, int sessions, int seconds) {
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < sessions; ++i)
        clients.push_back(Login(port, kFirstUser + i));
    std::atomic<long> calls{0}, failures{0};
    std::atomic<bool> stop{false};
    std::mutex mu;
    std::map<std::string, int> why;
    std::vector<std::thread> threads;
    for (int i = 0; i < sessions; ++i)
        threads.emplace_back([&, i] {
            auto& app = *clients[static_cast<std::size_t>(i)]->app;
            for (long k = 0; !stop; ++k) {
                try {
                    if (k % 2 == 0) {
                        app.GetNastrX(1, 1, 1, static_cast<std::int32_t>(k % 50));
                    } else {
                        std::unique_ptr<data::Stream> rs;
                        std::int64_t size = 0, idx = 0;
                        if (!app.GetSQLResultTb("SELECT * FROM DBKart.Mat LIMIT 20", rs, size, idx,
                                                1))
                            throw std::runtime_error("GetSQLResultTb: false");
                    }
                } catch (const std::exception& e) {
                    ++failures;
                    std::lock_guard lock(mu);
                    ++why[std::string(e.what()).substr(0, 120)];
                }
                ++calls;
            }
        });
    long limit = 0;
    {
        std::ifstream f("/proc/" + std::to_string(pid) + "/limits");
        for (std::string line; std::getline(f, line);)
            if (line.rfind("Max open files", 0) == 0)
                limit = std::stol(line.substr(26));
    }
    int most = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        most = std::max(most, Descriptors(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    stop = true;
    for (auto& t : threads)
        t.join();
    std::printf("    %d sessions, %d s: %ld calls, %ld failed; the server held at most %d "
                "descriptors (limit %ld)\n",
                sessions, seconds, calls.load(), failures.load(), most, limit);
    for (const auto& [text, n] : why)
        std::printf("      %d x %s\n", n, text.c_str());
    for (auto& c : clients)
        c->rpc.Close();
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 120;
    bool hard1024 = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--hard-1024")
            hard1024 = true;
        else
            seconds = std::atoi(argv[i]);
    }
    const std::string dir = std::filesystem::temp_directory_path().string() +
                            "/pelva-server-memory-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    PrepareDataFolder(dir, kPassword, kFirstUser, 200, admin::PasswordCost::Minimum);
    const int port = FreePort();
    const pid_t pid =
        StartServer(benchserver::ServerOfThisBuild(core::ExecutablePath()), dir, port, kPassword,
                    {.Output = "", .DescriptorLimit = 1024, .HardLimit = hard1024});
    if (!WaitForServer(port, kPassword)) {
        std::printf("the server did not start; see %s/server.out\n", dir.c_str());
        ::kill(pid, SIGKILL);
        return 1;
    }
    std::string limits;
    {
        std::ifstream f("/proc/" + std::to_string(pid) + "/limits");
        std::string line;
        while (std::getline(f, line))
            if (line.rfind("Max open files", 0) == 0)
                limits = line;
    }
    std::printf("pelva-server %d started under a soft limit of 1024%s; now: %s\n", pid,
                hard1024 ? " (hard 1024)" : "", limits.c_str());
    std::printf("  idle: %.0f MB\n", PeakMb(pid));

    const auto step = [pid](const char* what, const std::function<void()>& work) {
        ResetPeak(pid);
        std::printf("  %s\n", what);
        std::fflush(stdout);
        work();
        std::printf("    server peak: %.0f MB\n", PeakMb(pid));
        std::fflush(stdout);
    };
    step("1 GiB Connect", [&] { BigConnects(port, std::size_t{1} << 30, 1); });
    step("4 x 255 MB Connect at once", [&] { BigConnects(port, std::size_t{255} << 20, 4); });
    step("1 KB stream of 499,000 empty rows x 20 fields", [&] { Streams(port, 1); });
    step("the same stream, 8 at once", [&] { Streams(port, 8); });
    step("a result of 1.2 GB", [&] { BigResult(port); });
    step("200 sessions calling", [&] { Sessions(pid, port, 200, seconds); });

    std::ifstream log(dir + "/logs/server.log");
    int refusals = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("дескриптори") != std::string::npos ||
            (line.find("SqlRefused") != std::string::npos && ++refusals <= 3))
            std::printf("  log: %s\n", line.c_str());
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(dir);
    return 0;
}
