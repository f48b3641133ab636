// The stage-transfer chain of 2/360/368 over a month of 10,000 and of 100,000 postings of 300
// products in two stages (receipts into 3021 from 611, issues from 3021 to 612 and receipts back
// from 612 in documents 3712), beside the bare statements that give the same rows: the
// corrections of the receipts at cost, the average prices of 3021 over its turnovers and those
// corrections, the corrections of the issues at those prices and of the receipts back from the
// issues of their documents, each written into MesO with the texts the chain gives the group.
// Prints the medians, their ratio, each side's peak memory beyond the code it runs, and the rows
// both sides wrote.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/StageTransferCorrections.h"
#include "testing/TestServer.h"

namespace {

constexpr int kYear = 2024;
constexpr int kMonth = 3;
constexpr int kProducts = 300;

std::string Product(int p) {
    return "S-" + std::to_string(p);
}

void Fill(data::Session& firm, int postings) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    for (const auto& [kind, value] : {std::pair{13, "3021"}, {15, "303"}})
        db.Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
                   " VALUES (6, 30, 311, ?1, ?2)",
                   {kind, value});
    auto cost = db.Prepare("INSERT INTO DBProd.SebStCs (Godina, Mesec, Smetka, ZvenoID, StatID,"
                           " IzdelieID, Edenica) VALUES (?1, ?2, '611', '5', 50, ?3, ?4)");
    auto stock = db.Prepare("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtM3)"
                            " VALUES (?1, '3021', 'W1', ?2, '0', ?3)");
    auto value = db.Prepare("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtM3)"
                            " VALUES (?1, '3021', 'W1', ?2, '0', ?3)");
    for (int p = 1; p <= kProducts; ++p) {
        cost.Reset();
        cost.Bind({kYear, kMonth, Product(p), 10.0 + p % 7 * 0.37});
        cost.Run();
        stock.Reset();
        stock.Bind({kYear, Product(p), 100.0});
        stock.Run();
        value.Reset();
        value.Bind({kYear, Product(p), 1000.0});
        value.Run();
    }
    auto line = db.Prepare(
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1,"
        " SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, KorAn1, KorAn2, KorAn3) VALUES"
        " ('3021', 'W1', ?1, '0', ?2, ?3, ?4, 3712, ?5, 1, ?6, 1, ?7, ?8, ?9, ?10, ?11, ?12, '5',"
        " ?13)");
    for (int i = 0; i < postings; ++i) {
        const int p = 1 + (i / 3) % kProducts;
        const int doc = i / 3;
        const int stage = i % 3; // 0 from 611, 1 issue to 612, 2 back from 612
        const double kol = 1 + i % 5;
        line.Reset();
        if (stage == 1)
            line.Bind({Product(p), kYear, kMonth, i + 1, doc, 2, 0.0, 0.0, kol, kol * 10, "612",
                       "1", Product(p)});
        else
            line.Bind({Product(p), kYear, kMonth, i + 1, doc, stage == 0 ? 1 : 0, kol, kol * 10,
                       0.0, 0.0, stage == 0 ? "611" : "612", "99", Product(p)});
        line.Run();
    }
    t.Commit();
}

// The month's lines of 3021 in both arrays.
const std::string kLines =
    "(SELECT Smetka, An1, An2, An3, An4, An5, \"No\", NED, SAR1, SAR2, SARN, KolDt, SumDt, KolKt,"
    " SumKt, KorSm, KorAn1, KorAn2, KorAn3, KorAn4, KorAn5, TextSt FROM DbSysA.S_MST_A WHERE"
    " Godina = ?1 AND Mesec = ?2 AND Smetka = '3021' UNION ALL SELECT Smetka, An1, An2, An3, An4,"
    " An5, \"No\", NED, SAR1, SAR2, SARN, KolDt, SumDt, KolKt, SumKt, KorSm, KorAn1, KorAn2,"
    " KorAn3, KorAn4, KorAn5, TextSt FROM DbSysD.S_MST_D WHERE Godina = ?1 AND Mesec = ?2 AND"
    " Smetka = '3021')";

// A MesO row of group g from a select of the debit and credit sides, the line's text t and the
// correction c, with the texts the chain gives the group.
std::string InsertMeso(const char* group, const std::string& select) {
    const std::string texts =
        std::string(group) == "1"
            ? "'От себестойност', 'Допълв.съществ.стат.в dt3021'"
            : (std::string(group) == "6" ? "'Себестойност', 'Кореспонденции със следваща сметка'"
                                         : "'Себестойност', 'Заприходени със следваща сметка'");
    return std::string("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf,"
                       " TextGroup, StopOp, SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt,"
                       " SmKt, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, KolKt, SumKt) SELECT ?1, ?2,"
                       " 'BARE', '") +
           group + "', ROW_NUMBER() OVER (ORDER BY o), " + texts +
           ", t, Dt, D1, D2, D3, D4, D5, 0, c, Kt, K1, K2, K3, K4, K5, 0, c FROM (" + select + ")";
}

const std::string kOpening = "DtNach - KtNach + DtM1 - KtM1 + DtM2 - KtM2";

// The bare statements in their order, each over ?1 the year and ?2 the month.
std::vector<std::string> BareSql() {
    return {
        "DELETE FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = 'BARE'",
        "DELETE FROM temp.BarePrice",
        "DELETE FROM temp.BareIssue",
        // The receipts from 611 at the calculated cost.
        InsertMeso("1",
                   "SELECT l.\"No\" AS o, l.TextSt AS t, l.Smetka AS Dt, l.An1 AS D1, l.An2 AS D2,"
                   " l.An3 AS D3, l.An4 AS D4, l.An5 AS D5, l.KorSm AS Kt, l.KorAn1"
                   " AS K1, l.KorAn2 AS K2, l.KorAn3 AS K3, l.KorAn4 AS K4, l.KorAn5"
                   " AS K5, ROUND(l.KolDt * s.Edenica - l.SumDt, 2) AS c FROM " +
                       kLines +
                       " l JOIN DBProd.SebStCs s ON s.Godina = ?1 AND s.Mesec = ?2"
                       " AND s.Smetka = '611' AND s.ZvenoID = l.KorAn2 AND"
                       " s.IzdelieID = l.KorAn3 AND s.StatID = 50 WHERE l.SumKt = 0"
                       " AND l.KorSm = '611' AND l.KorAn1 = '99' AND c <> 0"),
        // The average prices of 3021 by warehouse and product.
        "INSERT INTO temp.BarePrice SELECT q.An1, q.An2, CASE WHEN q.k <> 0 AND v.s +"
        " COALESCE(m.s, 0) <> 0 THEN (v.s + COALESCE(m.s, 0)) / q.k ELSE 0 END FROM"
        " (SELECT An1, An2, SUM(" +
            kOpening +
            " + DtM3) AS k FROM DbSysA.S_AMK_A WHERE Godina = ?1 AND Smetka = '3021'"
            " AND BelK = 0 GROUP BY An1, An2) q JOIN (SELECT An1, An2, SUM(" +
            kOpening +
            " + DtM3) AS s FROM DbSysA.S_AMS_A WHERE Godina = ?1 AND Smetka = '3021'"
            " AND BelS = 0 GROUP BY An1, An2) v USING (An1, An2) LEFT JOIN (SELECT DtAn1"
            " AS An1, DtAn2 AS An2, SUM(SumDt) AS s FROM DBSys.MesO WHERE Godina = ?1 AND"
            " Mesec = ?2 AND NInf = 'BARE' AND SmDt = '3021' GROUP BY 1, 2) m"
            " USING (An1, An2)",
        // The issues to 612 at those prices, kept for the receipts back.
        "INSERT INTO temp.BareIssue SELECT l.SAR1, l.SAR2, l.SARN, l.KorAn2, l.KorAn3,"
        " l.KolKt * p.Price - l.SumKt AS c FROM " +
            kLines +
            " l JOIN temp.BarePrice p ON p.An1 = l.An1 AND p.An2 = l.An2 WHERE l.NED IN"
            " (3712, 3912) AND l.KorSm = '612' AND l.KorAn1 <> '99' AND ROUND(c, 2) <> 0",
        InsertMeso("6",
                   "SELECT l.\"No\" AS o, l.TextSt AS t, l.KorSm AS Dt, l.KorAn1 AS D1, l.KorAn2 AS"
                   " D2, l.KorAn3 AS D3, l.KorAn4 AS D4, l.KorAn5 AS D5, l.Smetka AS"
                   " Kt, l.An1 AS K1, l.An2 AS K2, l.An3 AS K3, l.An4 AS K4, l.An5 AS"
                   " K5, l.KolKt * p.Price - l.SumKt AS c FROM " +
                       kLines +
                       " l JOIN temp.BarePrice p ON p.An1 = l.An1 AND p.An2 = l.An2"
                       " WHERE l.NED IN (3712, 3912) AND l.KorSm = '612' AND"
                       " l.KorAn1 <> '99' AND ROUND(c, 2) <> 0"),
        // The receipts back from 612 with the corrections of the later issues of their
        // documents.
        InsertMeso("7", "SELECT l.\"No\" AS o, l.TextSt AS t, l.Smetka AS Dt, l.An1 AS D1, l.An2 "
                        "AS D2, l.An3 AS"
                        " D3, l.An4 AS D4, l.An5 AS D5, l.KorSm AS Kt, l.KorAn1 AS K1, l.KorAn2 AS"
                        " K2, l.KorAn3 AS K3, l.KorAn4 AS K4, l.KorAn5 AS K5, (SELECT"
                        " SUM(e.c) FROM temp.BareIssue e WHERE e.SAR1 = l.SAR1 AND e.SAR2 ="
                        " l.SAR2 AND e.SARN > l.SARN AND e.KorAn2 = l.KorAn2 AND e.KorAn3 ="
                        " l.KorAn3) AS c FROM " +
                            kLines +
                            " l WHERE l.NED IN (3712, 3912) AND l.KorSm = '612' AND l.KorAn1 ="
                            " '99' AND ROUND(c, 2) <> 0"),
    };
}

void Prepare(data::Database& db) {
    db.ExecuteScript("CREATE TEMP TABLE IF NOT EXISTS BarePrice (An1 TEXT, An2 TEXT, Price REAL,"
                     " PRIMARY KEY (An1, An2)); CREATE TEMP TABLE IF NOT EXISTS BareIssue (SAR1"
                     " INTEGER, SAR2 INTEGER, SARN INTEGER, KorAn2 TEXT, KorAn3 TEXT, c REAL);"
                     " CREATE INDEX IF NOT EXISTS temp.BareIssueDoc ON BareIssue (SAR1, SAR2)");
    if (std::getenv("PELVA_BENCH_PLAN"))
        for (const auto& sql : BareSql()) {
            auto st = db.Prepare("EXPLAIN QUERY PLAN " + sql);
            while (st.Step())
                std::printf("  %s\n", st.ColumnText(3).c_str());
            std::printf("--\n");
        }
}

void BareStatements(data::Database& db) {
    data::Transaction t(db);
    for (const auto& sql : BareSql())
        if (sql.find("?1") == std::string::npos)
            db.Execute(sql);
        else
            db.Execute(sql, {kYear, kMonth});
    t.Commit();
}

// The rows and amounts written under the information, by group.
std::string Written(data::Database& db, const char* inf) {
    auto st = db.Prepare("SELECT GroupInf, COUNT(*), SUM(SumDt) FROM DBSys.MesO WHERE Godina = ?1"
                         " AND Mesec = ?2 AND NInf = ?3 GROUP BY GroupInf ORDER BY GroupInf");
    st.Bind({kYear, kMonth, inf});
    std::string out;
    while (st.Step())
        out += " " + st.ColumnText(0) + ":" + std::to_string(st.ColumnInt(1)) + "/" +
               std::to_string(static_cast<long long>(st.ColumnDouble(2) * 100)) + "c";
    return out;
}

void Measure(int postings) {
    testkit::TestServer server("bench-cost-run-368-" + std::to_string(postings));
    auto firm = server.OpenFirm();
    Fill(*firm, postings);
    data::Database& db = firm->Db();
    const auto bare = [&] { BareStatements(db); };
    const auto chain = [&] {
        production::BuildStageTransferCorrections(*firm, {kYear, kMonth, "611", "612", 0});
    };
    Prepare(db);
    bare();
    chain(); // both sides' statements prepared and the files read once
    // Each side's own memory: the code and the databases' shared index files it runs through
    // are the parent's pages, not memory the work takes.
    const double base = benchutil::PeakWorkMegabytesInChild([] {});
    const double bareMb = benchutil::PeakWorkMegabytesInChild(bare) - base;
    const double chainMb = benchutil::PeakWorkMegabytesInChild(chain) - base;
    const auto pair = benchutil::PairedMedians(5, bare, chain);
    std::printf("%9d postings %10.1f ms %10.1f ms %7.2f | %7.1f MB %7.1f MB\n", postings,
                pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, bareMb, chainMb);
    std::printf("%18s bare  written%s\n%18s chain written%s\n", "", Written(db, "BARE").c_str(), "",
                Written(db, "1366").c_str());
}

} // namespace

int main() {
    std::printf("%18s %13s %13s %7s | %10s %10s\n", "", "statements", "chain", "ratio",
                "stmts peak", "chain peak");
    for (const int postings : {10000, 100000})
        Measure(postings);
    return 0;
}
