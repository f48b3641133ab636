// The stock benchmarks' firm: articles and warehouses in their catalogues, a year's balances of a
// stock account by warehouse and article (half of the warehouses in each array), and journal
// lines of the account spread over months, warehouses, articles and document kinds.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace benchstock {

inline std::string Article(int i) {
    return std::to_string(100000 + i);
}

// The subject's account described in ForGroup30 (warehouse on level 1, article on 2), the
// warehouses 1..warehouses and the articles in 50 groups.
inline void FillCatalogues(data::Database& db, const std::string& account, const std::string& kind,
                           int articles, int warehouses) {
    db.Execute("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
               "VALUES (?, ?, 1, 2)",
               {account, kind});
    for (int w = 1; w <= warehouses; ++w)
        db.Execute("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES (?, ?)",
                   {std::to_string(w), "Склад " + std::to_string(w)});
    for (int a = 0; a < articles; ++a)
        db.Execute("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr) VALUES "
                   "(?, ?, ?, '1')",
                   {Article(a), "Артикул " + Article(a), std::to_string(a % 50)});
}

// A balance position of every article in every warehouse of the year, quantities and values:
// the opening, and turnovers in months 1, 2, 3 and 12; odd warehouses in the archive array.
inline void FillBalances(data::Database& db, int year, const std::string& account, int articles,
                         int warehouses) {
    for (const char* table :
         {"DbSysA.S_AMK_A", "DbSysD.S_AMK_D", "DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
        const bool archive = std::string(table).back() == 'A';
        auto st = db.Prepare(std::string("INSERT INTO ") + table +
                             " (Godina, Smetka, An1, An2, DtNach, DtM1, KtM2, DtM3, KtM12) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int w = 1; w <= warehouses; ++w) {
            if ((w % 2 == 1) != archive)
                continue;
            for (int a = 0; a < articles; ++a) {
                st.Bind({data::Value(year), data::Value(account), data::Value(std::to_string(w)),
                         data::Value(Article(a)), data::Value(10.0 + a % 7), data::Value(2.5),
                         data::Value(1.25), data::Value(0.5), data::Value(0.25)});
                st.Run();
                st.Reset();
            }
        }
    }
}

// Journal lines of the year on the account, half in each array: the archive in months 1 to 5,
// the daily array in month 6; two in three receipts, the rest issues; the document kinds taken
// in turn from kinds; article i % articles in warehouse 1 + i % warehouses.
inline void FillLines(data::Database& db, int year, const std::string& account, int lines,
                      int articles, int warehouses, const std::vector<int>& kinds) {
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
        auto st = db.Prepare(std::string("INSERT INTO ") + table +
                             " (Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, NStat, Smetka, "
                             "KorSm, An1, An2, SumDt, SumKt, KolDt, KolKt, DataSch, BelK, SPOT) "
                             "VALUES (?, ?, ?, ?, ?, 0, ?, 0, ?, '401', ?, ?, ?, ?, ?, ?, ?, 0, "
                             "?)");
        const bool archive = std::string(table).back() == 'A';
        for (int i = 0; i < lines / 2; ++i) {
            const int month = archive ? 1 + i % 5 : 6;
            const bool in = i % 3 != 0;
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, 1 + i % 28);
            st.Bind({data::Value(year), data::Value(month), data::Value(i + 1),
                     data::Value(kinds[static_cast<std::size_t>(i) % kinds.size()]),
                     data::Value(i + 1), data::Value(i + 1), data::Value(account),
                     data::Value(std::to_string(1 + i % warehouses)),
                     data::Value(Article(i % articles)), data::Value(in ? 10.5 : 0.0),
                     data::Value(in ? 0.0 : 4.25), data::Value(in ? 1.0 : 0.0),
                     data::Value(in ? 0.0 : 0.5), data::Value(std::string(date)),
                     data::Value(1 + i % 4)});
            st.Run();
            st.Reset();
        }
    }
}

// A goods firm of one year in one transaction: the catalogues and the journal lines as above.
inline void FillStockYear(data::Session& firm, int year, const std::string& account,
                          const std::string& kind, int lines, int articles, int warehouses,
                          const std::vector<int>& kinds) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    FillCatalogues(db, account, kind, articles, warehouses);
    FillLines(db, year, account, lines, articles, warehouses, kinds);
    t.Commit();
}

} // namespace benchstock
