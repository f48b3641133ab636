// The invoice register under crashes: the real pelva-server program on a fresh data folder,
// 16 workstations drawing and saving invoices, the server killed with SIGKILL again and again
// (and started again each time), then a last run without kills. Checks that F_PROD holds the
// numbers 1..N with no gap and no duplicate, that the counter stands at N, that no two stored
// invoices share a number and that every save the server acknowledged is there. Prints what it
// found; exits 1 when a check fails.
//   invoice_numbers_kill_bench [kills=10] [clients=16] [path of pelva-server]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"

namespace {

namespace ir = sales::invoice_rows;

constexpr int kFirstUser = 100;
constexpr const char* kPassword = "парола-за-измерване";

// An invoice numbered n: a service of 30.00 at 20 % and its VAT row, as the window sends it.
data::Bytes Invoice(std::int64_t n) {
    const std::string number = std::to_string(n);
    ir::HeaderWriter h;
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc(number);
    h.SetDocDate("15.03.2024").SetValuta("BGN").SetRateText("1");
    h.SetGSmetka("411").SetGAn1("15").SetGAn2(number).SetGAn3("BGN");
    h.SetCustId("15").SetCustName("Алфа ООД");
    h.SetSumText("30").SetDDSText("6").SetSumDDSText("36");
    ir::ServiceWriter s;
    s.SetMat_Usl("200").SetKol1Text("1").SetEdCenaText("30").SetSumaText("30").SetDDSText("6");
    s.SetSmetka("703").SetAn1("1").SetAn2("200").SetOrdinal("1");
    ir::VatLedgerWriter v;
    v.SetSchDate("15.03.2024").SetOne("1").SetENDoc(number);
    v.SetBaseText("30").SetVATText("6").SetTotalText("36").SetVatAccount("4532");
    v.AddVatGroup("5#30#6");
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> unused;
    data::CreateDocumentRecordSet(rs, unused);
    rs->AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
    rs->AppendRecord({std::int64_t{2}, s.TipRec(), s.Sud()});
    rs->AppendRecord({std::int64_t{3}, v.TipRec(), v.Sud()});
    return data::SaveDataSetToBytes(*rs);
}

struct Shared {
    std::atomic<bool> stop{false};
    std::mutex m;
    std::set<std::int64_t> acknowledged;
    std::atomic<long> saves{0}, refusals{0}, duplicates{0};
};

// A workstation: connects (again after every break), draws a number and saves the invoice.
void Client(int i, int port, Shared& shared) {
    const int user = kFirstUser + i;
    while (!shared.stop) {
        try {
            const auto c = benchserver::Login(port, user, 7000 + i, kPassword, 2000);
            auto& app = *c->app;
            while (!shared.stop) {
                const std::int64_t n = app.GetNumDoc("NumFakt_Prod", 0, false, "", "");
                const data::Bytes doc = Invoice(n);
                std::int64_t sar1 = 0, sar2 = 0;
                if (app.SOBRA(doc, static_cast<std::int64_t>(doc.size()), user, 789, sar1, sar2, 0,
                              "", 0, 0, {}, 0, false, 0, "")) {
                    std::lock_guard<std::mutex> lock(shared.m);
                    if (!shared.acknowledged.insert(n).second)
                        ++shared.duplicates;
                    ++shared.saves;
                } else {
                    ++shared.refusals;
                }
            }
            c->rpc.Close();
        } catch (const std::exception&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 10;
    const int clients = argc > 2 ? std::atoi(argv[2]) : 16;
    const std::string program =
        argc > 3 ? argv[3] : benchserver::ServerOfThisBuild(core::ExecutablePath());
    const std::string dir = core::TempRoot() + "/pelva-kill-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    benchserver::PrepareDataFolder(dir, {kPassword, benchserver::UserRange(kFirstUser, clients),
                                         admin::PasswordCost::Minimum, false, true});
    const int port = 20000 + static_cast<int>(::getpid() % 20000);

    Shared shared;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back(Client, i, port, std::ref(shared));
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    for (int k = 0; k < kills; ++k) {
        const pid_t pid = benchserver::StartServer(program, dir, port, kPassword);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500 + random() % 2000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::printf("kill %d: %ld saves acknowledged\n", k + 1, shared.saves.load());
    }
    // A last run without kills takes the numbers the killed sessions held.
    const pid_t pid = benchserver::StartServer(program, dir, port, kPassword);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    shared.stop = true;
    for (auto& t : threads)
        t.join();
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);

    data::Session firm(benchserver::FirmDir(dir));
    auto& db = firm.Db();
    std::vector<std::int64_t> reg;
    {
        auto st = db.Prepare("SELECT NDoc FROM DBSys.F_PROD ORDER BY CAST(NDoc AS INTEGER)");
        while (st.Step())
            reg.push_back(std::stoll(st.ColumnText(0)));
    }
    bool ok = true;
    for (std::size_t i = 0; i < reg.size(); ++i)
        if (reg[i] != static_cast<std::int64_t>(i + 1)) {
            std::printf("F_PROD: %zu-th number is %lld\n", i + 1, static_cast<long long>(reg[i]));
            ok = false;
            break;
        }
    const std::int64_t n = static_cast<std::int64_t>(reg.size());
    const std::int64_t counter =
        db.QueryValue("SELECT NUMFakt FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1").AsLargeInt();
    const std::int64_t sharedDocs =
        db.QueryValue("SELECT count(*) FROM (SELECT NDoc FROM DbSysD.SYS_VD_D WHERE NED = 789 "
                      "GROUP BY NDoc HAVING count(*) > 1)")
            .AsLargeInt();
    std::int64_t missing = 0;
    for (const std::int64_t a : shared.acknowledged)
        if (a < 1 || a > n)
            ++missing;
    ok = ok && counter == n && sharedDocs == 0 && missing == 0 && shared.duplicates == 0;
    std::printf("kills %d, clients %d: %ld saves acknowledged, %ld refused; F_PROD 1..%lld %s; "
                "counter %lld; numbers shared by stored invoices %lld; acknowledged missing %lld; "
                "acknowledged twice %ld\n",
                kills, clients, shared.saves.load(), shared.refusals.load(),
                static_cast<long long>(n), ok ? "without gaps" : "FAILED",
                static_cast<long long>(counter), static_cast<long long>(sharedDocs),
                static_cast<long long>(missing), shared.duplicates.load());
    if (ok)
        std::filesystem::remove_all(dir);
    else
        std::printf("data kept in %s\n", dir.c_str());
    return ok ? 0 : 1;
}
