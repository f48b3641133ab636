// The year of journal lines the report designer's benchmarks calculate over: 100 accounts with
// 20 analytic codes, a given number of lines (half in each array), openings for every code, and
// the debit and credit turnover and debit balance of each account as one report's 300 terms;
// with the two bare grouped statements that give the same values.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace gsbench {

constexpr int kAccounts = 100;
constexpr int kCodes = 20;
// The two sizes the benchmarks run.
constexpr int kSizes[] = {100000, 1000000};
constexpr int kReport = 42;

inline std::string Account(int a) {
    return std::to_string(500 + a);
}

inline void Fill(data::Session& firm, int lines) {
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
        for (int i = 0; i < lines / 2; ++i) {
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

// The report's 300 terms as the two grouped statements that give the same cells: the period's
// turnovers of every account, and every account's opening plus the year's lines through the
// period's end (its debit balance is the positive difference). Amounts summed in stotinki.
inline const char* kGroupedTurnovers =
    "SELECT Smetka, SUM(CAST(ROUND(SumDt * 100) AS INTEGER)), SUM(CAST(ROUND(SumKt * 100) AS "
    "INTEGER)) FROM (SELECT Smetka, SumDt, SumKt FROM DbSysA.S_MST_A WHERE BelS = 0 AND BelK = 0 "
    "AND DataSch BETWEEN ?1 AND ?2 UNION ALL SELECT Smetka, SumDt, SumKt FROM DbSysD.S_MST_D WHERE "
    "BelS = 0 AND BelK = 0 AND DataSch BETWEEN ?1 AND ?2) GROUP BY Smetka";
inline const char* kGroupedBalances =
    "SELECT Smetka, SUM(CAST(ROUND(Dt * 100) AS INTEGER)), SUM(CAST(ROUND(Kt * 100) AS INTEGER)) "
    "FROM (SELECT Smetka, DtNach AS Dt, KtNach AS Kt FROM DbSysA.S_AMS_A WHERE Godina = 2026 AND "
    "BelS = 0 UNION ALL SELECT Smetka, DtNach, KtNach FROM DbSysD.S_AMS_D WHERE Godina = 2026 AND "
    "BelS = 0 UNION ALL SELECT Smetka, SumDt, SumKt FROM DbSysA.S_MST_A WHERE BelS = 0 AND BelK = "
    "0 AND DataSch BETWEEN '2026-01-01' AND ?2 UNION ALL SELECT Smetka, SumDt, SumKt FROM "
    "DbSysD.S_MST_D WHERE BelS = 0 AND BelK = 0 AND DataSch BETWEEN '2026-01-01' AND ?2) GROUP BY "
    "Smetka";

// The two grouped statements run bare; returns the sum of the 300 terms' values.
inline double RunGroupedTerms(data::Database& db, const char* from, const char* to) {
    double sum = 0;
    for (const char* sql : {kGroupedTurnovers, kGroupedBalances}) {
        auto st = db.Prepare(sql);
        st.Bind({data::Value(from), data::Value(to)});
        const bool balance = sql == kGroupedBalances;
        while (st.Step()) {
            const std::int64_t dt = st.ColumnInt(1), kt = st.ColumnInt(2);
            sum +=
                static_cast<double>(balance ? std::max<std::int64_t>(dt - kt, 0) : dt + kt) / 100.0;
        }
    }
    return sum;
}

} // namespace gsbench
