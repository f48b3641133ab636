// A report of 300 account terms over a year of 1,000,000 journal lines (100 accounts with 20
// analytic codes, half of the lines in each array, openings for every code): GS_CALCSM through
// the workstation in local mode (the operation, its stream and the rows read back) beside the
// bare grouped statements of the same terms run back to back on SQLite. The report asks for the
// debit and credit turnover and the debit balance of each account, so the operation builds one
// turnover set and one balance set per account. Prints the medians, their ratio and the rows.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kAccounts = 100;
constexpr int kCodes = 20;
constexpr int kLines = 1000000;
constexpr int kReport = 42;

std::string Account(int a) {
    return std::to_string(500 + a);
}

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    {
        auto st = db.Prepare("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach, KtNach) "
                             "VALUES (2026, ?, ?, ?, ?)");
        for (int a = 0; a < kAccounts; ++a)
            for (int c = 0; c < kCodes; ++c) {
                st.Bind({data::Value(Account(a)), data::Value(std::to_string(c)),
                         data::Value(c % 2 ? 100.25 : 0.0), data::Value(c % 2 ? 0.0 : 50.5)});
                st.Run();
                st.Reset();
            }
    }
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
        auto st = db.Prepare(std::string("INSERT INTO ") + table +
                             " (Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, NStat, Smetka, "
                             "KorSm, An1, SumDt, SumKt, DataSch, BelK) VALUES "
                             "(2026, ?, ?, 888, ?, 0, ?, 0, ?, '401', ?, ?, ?, ?, 0)");
        const bool archive = std::string(table).back() == 'A';
        for (int i = 0; i < kLines / 2; ++i) {
            const int month = archive ? 1 + i % 6 : 7 + i % 6;
            const bool debit = i % 3 != 0;
            char date[16];
            std::snprintf(date, sizeof date, "2026-%02d-%02d", month, 1 + i % 28);
            st.Bind({data::Value(month), data::Value(i + 1), data::Value(i + 1), data::Value(i + 1),
                     data::Value(Account(i % kAccounts)),
                     data::Value(std::to_string(i / kAccounts % kCodes)),
                     data::Value(debit ? 10.15 : 0.0), data::Value(debit ? 0.0 : 4.35),
                     data::Value(std::string(date))});
            st.Run();
            st.Reset();
        }
    }
    auto st = db.Prepare("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (?, ?, 'SSM')");
    for (int a = 0; a < kAccounts; ++a)
        for (const char* kind : {"D", "K", "SD"}) {
            st.Bind({data::Value(kReport), data::Value(kind + Account(a))});
            st.Run();
            st.Reset();
        }
    t.Commit();
}

// One account's turnovers of the period, and its debit balance at the period's end: the
// openings and the year's lines grouped by code, the positive differences summed.
const char* kTurnover =
    "SELECT SUM(SumDt), SUM(SumKt) FROM (SELECT SumDt, SumKt FROM DbSysA.S_MST_A WHERE Smetka = ?1 "
    "AND BelS = 0 AND BelK = 0 AND DataSch BETWEEN ?2 AND ?3 UNION ALL SELECT SumDt, SumKt FROM "
    "DbSysD.S_MST_D WHERE Smetka = ?1 AND BelS = 0 AND BelK = 0 AND DataSch BETWEEN ?2 AND ?3)";
const char* kDebitBalance =
    "SELECT SUM(CASE WHEN D > K THEN D - K ELSE 0 END) FROM (SELECT SUM(Dt) AS D, SUM(Kt) AS K "
    "FROM (SELECT DtNach AS Dt, KtNach AS Kt FROM DbSysA.S_AMS_A WHERE Smetka = ?1 AND Godina = "
    "2026 AND BelS = 0 UNION ALL SELECT DtNach, KtNach FROM DbSysD.S_AMS_D WHERE Smetka = ?1 AND "
    "Godina = 2026 AND BelS = 0 UNION ALL SELECT SumDt, SumKt FROM DbSysA.S_MST_A WHERE Smetka = "
    "?1 AND BelS = 0 AND BelK = 0 AND DataSch BETWEEN '2026-01-01' AND ?3 UNION ALL SELECT SumDt, "
    "SumKt FROM DbSysD.S_MST_D WHERE Smetka = ?1 AND BelS = 0 AND BelK = 0 AND DataSch BETWEEN "
    "'2026-01-01' AND ?3))";

} // namespace

int main() {
    testkit::TestServer server("bench-gs-terms");
    {
        auto firm = server.OpenFirm();
        Fill(*firm);
    }
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    const core::DateTime from = core::EncodeDate(2026, 3, 1), to = core::EncodeDate(2026, 9, 30);
    int rows = 0;
    double check = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            // The three terms of each account as the bare statements run them: the turnover
            // twice (debit, credit) and the balance once.
            for (int a = 0; a < kAccounts; ++a) {
                for (int twice = 0; twice < 2; ++twice) {
                    auto st = firm->Db().Prepare(kTurnover);
                    st.Bind({data::Value(Account(a)), data::Value("2026-03-01"),
                             data::Value("2026-09-30")});
                    st.Step();
                }
                auto st = firm->Db().Prepare(kDebitBalance);
                st.Bind({data::Value(Account(a)), data::Value("2026-03-01"),
                         data::Value("2026-09-30")});
                st.Step();
            }
        },
        [&] {
            std::unique_ptr<data::Stream> stream;
            std::string failedTerm, failure;
            if (!ws.Proxy().GS_CALCSM(kReport, from, to, 1, "", 0, false, stream, failedTerm,
                                      failure)) {
                std::fprintf(stderr, "%s: %s\n", failedTerm.c_str(), failure.c_str());
                std::exit(1);
            }
            data::Bytes bytes(static_cast<std::size_t>(stream->Size()));
            stream->Seek(0);
            stream->Read(bytes.data(), static_cast<std::int64_t>(bytes.size()));
            data::MemTable t;
            data::LoadDataSetFromBytes(bytes, t);
            rows = t.RecordCount();
            check = 0;
            for (t.First(); !t.Eof(); t.Next())
                check += t.FieldByName("Stoinost").AsFloat();
        });
    std::printf("%12s %12s %8s %8s %16s\n", "bare ms", "GS_CALCSM ms", "ratio", "rows", "sum");
    std::printf("%12.1f %12.1f %8.2f %8d %16.2f\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                rows, check);
    return 0;
}
