// The year of journal lines the report designer's benchmarks calculate over: 100 accounts with
// 20 analytic codes, 1,000,000 lines (half in each array), openings for every code, and the
// debit and credit turnover and debit balance of each account as one report's 300 terms; with
// the bare grouped statements of those terms.
#pragma once
#include <cstdio>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace gsbench {

constexpr int kAccounts = 100;
constexpr int kCodes = 20;
constexpr int kLines = 1000000;
constexpr int kReport = 42;

inline std::string Account(int a) {
    return std::to_string(500 + a);
}

inline void Fill(data::Session& firm) {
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
inline const char* kTurnover =
    "SELECT SUM(SumDt), SUM(SumKt) FROM (SELECT SumDt, SumKt FROM DbSysA.S_MST_A WHERE Smetka = ?1 "
    "AND BelS = 0 AND BelK = 0 AND DataSch BETWEEN ?2 AND ?3 UNION ALL SELECT SumDt, SumKt FROM "
    "DbSysD.S_MST_D WHERE Smetka = ?1 AND BelS = 0 AND BelK = 0 AND DataSch BETWEEN ?2 AND ?3)";
inline const char* kDebitBalance =
    "SELECT SUM(CASE WHEN D > K THEN D - K ELSE 0 END) FROM (SELECT SUM(Dt) AS D, SUM(Kt) AS K "
    "FROM (SELECT DtNach AS Dt, KtNach AS Kt FROM DbSysA.S_AMS_A WHERE Smetka = ?1 AND Godina = "
    "2026 AND BelS = 0 UNION ALL SELECT DtNach, KtNach FROM DbSysD.S_AMS_D WHERE Smetka = ?1 AND "
    "Godina = 2026 AND BelS = 0 UNION ALL SELECT SumDt, SumKt FROM DbSysA.S_MST_A WHERE Smetka = "
    "?1 AND BelS = 0 AND BelK = 0 AND DataSch BETWEEN '2026-01-01' AND ?3 UNION ALL SELECT SumDt, "
    "SumKt FROM DbSysD.S_MST_D WHERE Smetka = ?1 AND BelS = 0 AND BelK = 0 AND DataSch BETWEEN "
    "'2026-01-01' AND ?3))";

// The bare statements of the report's 300 terms, run back to back.
inline void RunBareTerms(data::Database& db, const char* from, const char* to) {
    for (int a = 0; a < kAccounts; ++a) {
        for (int twice = 0; twice < 2; ++twice) {
            auto st = db.Prepare(kTurnover);
            st.Bind({data::Value(Account(a)), data::Value(from), data::Value(to)});
            st.Step();
        }
        auto st = db.Prepare(kDebitBalance);
        st.Bind({data::Value(Account(a)), data::Value(from), data::Value(to)});
        st.Step();
    }
}

} // namespace gsbench
