// The revenue agency's purchase ledger import of 100,000 rows (ImportPurchaseLedgerRows's work:
// the rows' stream read, the supplier looked up, one prepared insert by column names per row)
// beside the bare prepared insert of the same rows in one transaction. Each run starts from an
// empty period. Prints the medians and their ratio.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "exchange/posting/PurchaseLedgerImport.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

// The same count sizes the rows, drives the loop and is printed at the end; the printed figure is
// not counted from the table.
constexpr int kRows = 100000;

// Builds the rows in memory once, outside the timing, so both sides write the same data.
std::vector<exchange::PurchaseLedgerRow> Rows() {
    std::vector<exchange::PurchaseLedgerRow> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        auto& r = rows[i];
        r.Line = i + 3;
        r.Godina = 2024;
        r.Period = 1;
        // The numbers cycle through 5,000 suppliers, 20 rows each: rows 0 and 5000 both carry
        // 100000000. The name below uses the same remainder, so a number always goes with one
        // name.
        r.VatNumber = std::to_string(100000000 + i % 5000);
        r.CustName = "Доставчик " + std::to_string(i % 5000);
        r.VidDoc = "01";
        r.NDoc = exchange::LedgerDocumentNumber(std::to_string(i + 1), false);
        r.DataDoc = "2024-01-05";
        r.VidStok = "Стоки";
        // The base runs from 100 to 1096 and repeats after 997 rows; the tax is a fifth of it, so
        // the first row has 100 and 20.
        r.Base = 100 + i % 997;
        r.Vat = r.Base / 5;
        r.Field14 = 0;
        r.Field15 = 0;
    }
    return rows;
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-ledger-import");
    auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    {
        data::Transaction t(db);
        auto card = db.Prepare(
            "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, DanN) VALUES (?1, ?1, ?2)");
        // Cards are made for the first 2,500 of the 5,000 supplier numbers, with BG in front of
        // the digits; the other half of the suppliers get no card here.
        for (int i = 0; i < 2500; ++i) {
            card.Reset();
            card.Bind({data::Value("K" + std::to_string(i)),
                       data::Value("BG" + std::to_string(100000000 + i))});
            card.Step();
        }
        t.Commit();
    }
    const std::vector<exchange::PurchaseLedgerRow> rows = Rows();
    // The stream is encoded once before the timing; decoding it is part of each import run.
    const data::Bytes stream = data::SaveDataSetToBytes(*exchange::PurchaseLedgerTable(rows));
    // The column list comes from the import's own code. The loop builds the names and the matching
    // marks together, so the first column gives "?1" and the second adds ", ?2".
    const std::vector<std::string>& columns = exchange::PurchaseLedgerColumns();
    std::string names, marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + columns[i];
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    const std::string insert =
        "INSERT INTO DBSys.DDSPROD_EURO (" + names + ") VALUES (" + marks + ")";
    // The last body deletes the rows with Vid = 9, which empties the set between runs; without it
    // the bare inserts would pile up on earlier ones.
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            data::Transaction t(db);
            auto st = db.Prepare(insert);
            std::int64_t n = 0;
            for (const auto& r : rows) {
                // Every column starts as integer 0 and the lines below overwrite some by position.
                // Those positions follow the order of PurchaseLedgerColumns, so a change of that
                // order must be carried over here.
                std::vector<data::Value> v(columns.size(), data::Value(std::int64_t{0}));
                v[0] = data::Value(std::int64_t{r.Godina});
                v[1] = data::Value(std::int64_t{r.Period});
                v[2] = data::Value(std::int64_t{9});
                v[3] = data::Value(std::string("0"));
                v[4] = data::Value(r.VidDoc);
                v[5] = data::Value(r.NDoc);
                v[9] = data::Value(r.DataDoc);
                v[10] = data::Value(r.VatNumber);
                v[11] = data::Value(r.CustName);
                v[12] = data::Value(r.VidStok);
                // A running number from 1 to 100,000; n is local to the body, so each run starts
                // again at 1.
                v[13] = data::Value(++n);
                v[31] = data::Value(r.Field14);
                v[32] = data::Value(r.Base);
                v[33] = data::Value(r.Vat);
                v[41] = data::Value(std::string("0"));
                st.Reset();
                st.Bind(v);
                st.Run();
            }
            t.Commit();
        },
        [&] {
            // Decoding the stream and turning the table back into typed rows happen before the
            // transaction opens, yet inside the timed body.
            data::MemTable in;
            data::LoadDataSetFromBytes(stream, in);
            const auto read = exchange::PurchaseLedgerRows(in);
            data::Transaction t(db);
            // The year and period passed here are those that Rows puts in every row.
            exchange::WritePurchaseLedgerRows(*firm, 2024, 1, true, read);
            t.Commit();
        },
        [&] { db.Execute("DELETE FROM DBSys.DDSPROD_EURO WHERE Vid = 9"); });
    std::printf("%12s %12s %8s %8s\n", "bare ms", "import ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8d\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, kRows);
    return 0;
}
