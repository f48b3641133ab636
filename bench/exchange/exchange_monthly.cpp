// The monthly postings of a spreadsheet, 100,000 rows of one year, month and kind through the
// import's server work (the typed rows' stream read, the set deleted, each row checked, its
// accounts looked up in the chart and inserted by one prepared insert as it is read) beside the
// bare prepared insert of the same rows in one transaction. Each run starts from an empty set.
// Prints the medians and their ratio.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "exchange/posting/MonthRowsImport.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

constexpr int kRows = 100000;

std::vector<exchange::MonthRow> Rows() {
    std::vector<exchange::MonthRow> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        auto& r = rows[i];
        r.Line = i + 2;
        r.Godina = 2025;
        r.Mesec = 3;
        r.NInf = "5";
        auto& x = r.Record;
        x.GroupInf = "1";
        x.NStat = i;
        x.TextInf = "Импортирани от файл";
        x.TextGroup = " ";
        x.StopOp = "Покупка; дребни " + std::to_string(i % 100);
        x.SmDt = "401";
        x.SmKt = "501";
        for (int k = 0; k < 5; ++k) {
            x.DtAn[k] = k == 0 ? std::to_string(i % 300) : "0";
            x.KtAn[k] = "0";
        }
        x.SumDt = x.SumKt = 10 + i % 997;
    }
    return rows;
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-monthly");
    auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    const std::vector<exchange::MonthRow> rows = Rows();
    const data::Bytes stream = data::SaveDataSetToBytes(*exchange::MonthRowsTable(rows));
    const std::string insert =
        "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf, TextGroup, StopOp, "
        "SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2, KtAn3, KtAn4, "
        "KtAn5, KolKt, SumKt) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
        "?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24)";
    // The bare statement: the same values bound into one prepared insert per row.
    const auto bare = [&] {
        data::Transaction t(db);
        auto st = db.Prepare(insert);
        for (const auto& r : rows) {
            st.Reset();
            st.Bind(exchange::MonthRowValues(r));
            st.Run();
        }
        t.Commit();
    };
    // The server operation's work on the stream it receives.
    const auto import = [&] {
        const data::DataSetColumns in = data::DecodeDataSetColumns(stream);
        data::Transaction t(db);
        exchange::ReplaceMonthRows(*firm, 2025, 3, "5", in);
        t.Commit();
    };
    const auto pair =
        benchutil::PairedMedians(5, bare, import, [&] { db.Execute("DELETE FROM DBSys.MesO"); });
    std::printf("%12s %12s %8s %8s\n", "bare ms", "import ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8d\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, kRows);
    return 0;
}
