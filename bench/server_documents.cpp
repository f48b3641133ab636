// Ten-line documents saved through SOBRA on loopback, beside a bare gRPC server that writes the
// same rows (head, rows, postings, journal lines, turnovers) into SQLite with prepared
// statements on one connection; 1 and 8 clients. Prints documents per second and the ratios.
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchDocuments.h"
#include "ServerProcess.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "platform/net/RpcServer.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"

namespace {

constexpr int kMaxClients = 8;
constexpr int kLines = 10;

// The application server, one user and session a client.
struct App {
    App() : server("bench-documents") {
        server.Listen();
        for (int i = 0; i < kMaxClients; ++i) {
            const int user = 100 + i;
            const std::string password = "парола-" + std::to_string(user);
            server.AddUser(user, "Потребител " + std::to_string(user), password);
            apps.push_back(benchserver::Login(server.Port(), user, 6000 + i, password, 5000));
        }
    }
    bool Save(int i) {
        std::int64_t sar1 = 0, sar2 = 0;
        return apps[static_cast<std::size_t>(i)]->app->SOBRA(
            doc, static_cast<std::int64_t>(doc.size()), 100 + i, 888, sar1, sar2, 0, "", 0, 0, {},
            0, false, 0, "");
    }
    testkit::TestServer server;
    data::Bytes doc = benchdocs::ManualPosting(kLines);
    std::vector<std::unique_ptr<benchserver::Client>> apps;
};

// The bare writer: the same transport, one connection to the same tables, one transaction a
// document, the statements prepared once.
struct Bare {
    Bare() {
        dir = core::TempRoot() + "/pelva-bench-bare-" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        session = std::make_unique<data::Session>(dir);
        data::ApplyRegisteredMigrations(*session);
        db = session->Db().Handle();
        head =
            Prepare("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, "
                    "SPOT) VALUES (2024, 3, 888, ?1, ?1, '7', '2024-03-15', 1)");
        row = Prepare("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, "
                      "SUD) VALUES (2024, 3, 888, ?1, ?1, ?2, 2, ?3)");
        posting =
            Prepare("INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, "
                    "DtSm, DtAN1, SumDt, KtSm, SumKt) VALUES (2024, 3, 888, ?1, ?1, ?2, ?2, "
                    "'304', ?3, ?4, '401', ?4)");
        journal = Prepare("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, "
                          "SAR1, SAR2, SARN, NStat, SumDt, SumKt, KorSm) VALUES (?1, ?2, 2024, 3, "
                          "?3, 888, ?4, ?4, ?5, ?5, ?6, ?7, ?8)");
        for (const char* t : {"S_AMS_D", "S_AMK_D"})
            turnover.push_back(Prepare(
                std::string("INSERT INTO DbSysD.") + t +
                " (Godina, Smetka, An1, FDate, LDate, DtM3, KtM3) VALUES (2024, ?1, ?2, "
                "'2024-03-15', '2024-03-15', ?3, ?4) ON CONFLICT (Godina, Smetka, An1, "
                "An2, An3, An4, An5, " +
                (t[3] == 'M' && t[4] == 'S' ? "BelS" : "BelK") +
                ") DO UPDATE SET DtM3 = DtM3 + excluded.DtM3, KtM3 = KtM3 + excluded.KtM3"));
        for (const char* t : {"S_GK_D", "S_OV_D"})
            turnover.push_back(Prepare(
                std::string("INSERT INTO DbSysD.") + t +
                (t[2] == 'G' ? " (Godina, Smetka, KorSm, FDate, LDate, DtM3, KtM3) VALUES (2024, "
                               "?1, ?2, '2024-03-15', '2024-03-15', ?3, ?4) ON CONFLICT (Godina, "
                               "Smetka, KorSm, BelS)"
                             : " (Godina, Smetka, FDate, LDate, DtM3, KtM3) VALUES (2024, ?1, "
                               "'2024-03-15', '2024-03-15', ?3, ?4) ON CONFLICT (Godina, Smetka, "
                               "BelS)") +
                " DO UPDATE SET DtM3 = DtM3 + excluded.DtM3, KtM3 = KtM3 + excluded.KtM3"));
        rpc.SetAuthenticator([](const net::ConnectRequest&) { return true; });
        rpc.SetCallHandler([this](const net::SessionInfo&, const std::string&, const std::string&,
                                  const std::vector<net::WireValue>&) {
            return std::vector<net::WireValue>{net::WireValue(Write())};
        });
        rpc.Listen("127.0.0.1", 0);
        for (int i = 0; i < kMaxClients; ++i) {
            clients.push_back(std::make_unique<net::RpcClient>());
            clients.back()->Connect("127.0.0.1", rpc.BoundPort(), "bare", "", 5000);
        }
    }
    ~Bare() {
        for (auto* st : {&head, &row, &posting, &journal})
            sqlite3_finalize(*st);
        for (auto* st : turnover)
            sqlite3_finalize(st);
        clients.clear();
        rpc.Stop();
        session.reset();
        std::filesystem::remove_all(dir);
    }
    sqlite3_stmt* Prepare(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db), sql.c_str());
        return st;
    }
    static void Run(sqlite3_stmt* st) {
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    std::int64_t Write() {
        std::lock_guard<std::mutex> lock(m);
        const std::int64_t arh = ++last;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(head, 1, arh);
        Run(head);
        for (int i = 0; i <= kLines; ++i) {
            sqlite3_bind_int64(row, 1, arh);
            sqlite3_bind_int(row, 2, i + 1);
            sqlite3_bind_text(row, 3,
                              "304@@1@@10.50@@01@@0@@0@@0@@0@@401@@0@@10.50@@0@@0@@0@@0@@0@@ред",
                              -1, SQLITE_STATIC);
            Run(row);
        }
        for (int i = 0; i < kLines; ++i) {
            const std::string an = "0" + std::to_string(1 + i % 5);
            const double sum = 10.5 + i;
            sqlite3_bind_int64(posting, 1, arh);
            sqlite3_bind_int(posting, 2, i + 1);
            sqlite3_bind_text(posting, 3, an.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(posting, 4, sum);
            Run(posting);
            for (const bool debit : {true, false}) {
                sqlite3_bind_text(journal, 1, debit ? "304" : "401", -1, SQLITE_STATIC);
                sqlite3_bind_text(journal, 2, debit ? an.c_str() : "", -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(journal, 3, ++journalNo);
                sqlite3_bind_int64(journal, 4, arh);
                sqlite3_bind_int(journal, 5, i + 1);
                sqlite3_bind_double(journal, 6, debit ? sum : 0);
                sqlite3_bind_double(journal, 7, debit ? 0 : sum);
                sqlite3_bind_text(journal, 8, debit ? "401" : "304", -1, SQLITE_STATIC);
                Run(journal);
            }
        }
        // One turnover row a key: five analytic keys and the credit account, per table.
        for (sqlite3_stmt* st : turnover)
            for (int k = 0; k <= 5; ++k) {
                const std::string an = k < 5 ? "0" + std::to_string(1 + k) : "";
                sqlite3_bind_text(st, 1, k < 5 ? "304" : "401", -1, SQLITE_STATIC);
                sqlite3_bind_text(st, 2, an.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(st, 3, k < 5 ? 21 + 2 * k : 0);
                sqlite3_bind_double(st, 4, k < 5 ? 0 : 145);
                Run(st);
            }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return arh;
    }
    void Save(int i) { clients[static_cast<std::size_t>(i)]->Call("Bare", "Save", {}); }

    std::string dir;
    std::unique_ptr<data::Session> session;
    sqlite3* db = nullptr;
    sqlite3_stmt *head = nullptr, *row = nullptr, *posting = nullptr, *journal = nullptr;
    std::vector<sqlite3_stmt*> turnover;
    std::mutex m;
    std::int64_t last = 0, journalNo = 0;
    net::RpcServer rpc;
    std::vector<std::unique_ptr<net::RpcClient>> clients;
};

// Documents per second of `clients` threads saving for about two seconds.
template <class F> double DocumentsPerSecond(F save, int clients) {
    std::atomic<long> saved{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            while (!stop) {
                save(i);
                ++saved;
            }
        });
    std::this_thread::sleep_for(std::chrono::seconds(2));
    stop = true;
    for (auto& t : threads)
        t.join();
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(saved.load()) / secs;
}

} // namespace

int main() {
    App app;
    Bare bare;
    if (!app.Save(0)) {
        std::fprintf(stderr, "SOBRA refused the document\n");
        return 1;
    }
    for (int i = 0; i < 50; ++i) { // warm: the pools' connections opened
        app.Save(i % kMaxClients);
        bare.Save(i % kMaxClients);
    }
    std::printf("Ten-line documents on loopback (%u hardware threads):\n",
                std::thread::hardware_concurrency());
    std::printf("%-8s %18s %18s %8s\n", "clients", "bare writer doc/s", "SOBRA doc/s", "ratio");
    for (int n : {1, kMaxClients}) {
        const double b = DocumentsPerSecond([&](int i) { bare.Save(i); }, n);
        const double s = DocumentsPerSecond([&](int i) { app.Save(i); }, n);
        std::printf("%-8d %18.0f %18.0f %8.2f\n", n, b, s, b / s);
    }
    return 0;
}
