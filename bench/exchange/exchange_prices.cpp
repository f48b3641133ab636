// The sale price import (ImportSalePrices's writes) of 200,000 rows over 200,000 articles whose
// prices all change, beside the bare prepared upsert and history insert of the same rows in one
// transaction. Each run starts from the same prices. Prints the medians and their ratio.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "exchange/posting/SalePriceImport.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

// One price row per article, so articles, prices and rows to import are equal in number.
constexpr int kRows = 200000;

// Gives the codes A100000 to A299999. Fill and main both call it, so the imported rows name
// articles that exist, and the leading A is what Reset selects by.
std::string Code(int i) {
    return "A" + std::to_string(100000 + i);
}

void Fill(data::Database& db) {
    data::Transaction t(db);
    // List '1' is the one that Reset prices and that every imported row names.
    db.Execute("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Продажни "
               "цени', '1')");
    // The code is bound once and serves as both the id and the name of the article.
    auto mat = db.Prepare("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES (?1, ?1)");
    for (int i = 0; i < kRows; ++i) {
        mat.Reset();
        mat.Bind({data::Value(Code(i))});
        mat.Step();
    }
    t.Commit();
}

// The prices before each run: every article at 1.00, no history.
void Reset(data::Database& db) {
    // The deletes and the refill are one transaction, committed before the next run opens its own
    // on the same connection.
    data::Transaction t(db);
    db.Execute("DELETE FROM DBKart.PricesMat_History");
    db.Execute("DELETE FROM DBKart.PricesMat");
    // One statement prices every article whose code begins with A, reading the codes from the
    // cards that Fill made.
    db.Execute("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) SELECT Id, '1', 1.0 FROM "
               "DBKart.Mat WHERE Id LIKE 'A%'");
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-prices");
    auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    Fill(db);
    std::vector<exchange::SalePriceRow> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        rows[i].Article = Code(i);
        rows[i].List = "1";
        // Prices run from 2.0 to 101.0: i = 0 gives 2.0, i = 99 gives 101.0 and i = 100 gives 2.0
        // again. None equals the 1.0 set by Reset, so every row is a real change.
        rows[i].Price = 2.0 + i % 100;
    }
    // Reset is the last body; it puts the prices back to 1.0, without which a second run would
    // write prices that are already there.
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            data::Transaction t(db);
            // Reset has left a price for each article and list, so each of these inserts meets a
            // conflict and takes the update path. ON CONFLICT needs a unique key over IdMat and
            // Id.
            auto upsert = db.Prepare("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES (?1, "
                                     "?2, ?3) ON CONFLICT (IdMat, Id) DO UPDATE SET Price = ?3");
            auto history = db.Prepare(
                "INSERT INTO DBKart.PricesMat_History (ChDate, Id, IdMat, oldprice, newprice, "
                "fromdate, UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
            for (const auto& r : rows) {
                upsert.Reset();
                upsert.Bind({data::Value(r.Article), data::Value(r.List), data::Value(r.Price)});
                upsert.Step();
                history.Reset();
                // The old price is written as the constant 1.0 because Reset guarantees it, so the
                // bare side does no lookup. The times are constants too.
                history.Bind({data::Value("2026-07-15 10:00:00"), data::Value(r.List),
                              data::Value(r.Article), data::Value(1.0), data::Value(r.Price),
                              data::Value("2026-07-15"), data::Value(1)});
                history.Step();
            }
            t.Commit();
        },
        [&] {
            // The caller opens and commits the transaction around WriteSalePrices, so both sides
            // pay for a commit within the measured time.
            data::Transaction t(db);
            exchange::WriteSalePrices(*firm, rows, 1);
            t.Commit();
        },
        [&] { Reset(db); });
    std::printf("%12s %12s %8s %8s\n", "bare ms", "import ms", "ratio", "rows");
    // The medians are in seconds and are multiplied by 1000 for the table.
    std::printf("%12.1f %12.1f %8.2f %8d\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, kRows);
    return 0;
}
