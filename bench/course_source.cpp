// The source list of the chipboard-parts course (LoadCourseSource, mode 300) over 100,000 order
// lines of 10,000 orders, beside the bare statement that reads the same rows (its cells stepped
// on the same connection with the same values). Prints the medians, their ratio and the rows.
#include <cstdio>
#include <string>
#include <utility>

#include "bench/BenchUtil.h"
#include "custom/posting/CourseSource.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

constexpr int kOrders = 10000;
constexpr int kLinesPerOrder = 10;

// Everything goes in under one transaction, so the 110,000 head and line inserts don't each pay
// for a commit. All orders share the same ten articles, 10203000 to 10203009.
void Fill(data::Database& db) {
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    auto head = db.Prepare("INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, ExpDate, Remark) "
                           "VALUES (?1, ?2, '1', ?3, 'Пловдив')");
    auto line = db.Prepare("INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, "
                           "ZKol, Perfo) VALUES (2026, 7, '1', ?1, '1', '304', ?2, ?3, '10')");
    for (int o = 0; o < kOrders; ++o) {
        // Starting at 100000 keeps every number six digits long (100000 to 109999), so text order
        // equals numeric order.
        const std::string number = std::to_string(100000 + o);
        head.Reset();
        // The remainders keep the added character a single digit: order dates run from 1 to 9 July
        // and ExpDate from 20 to 29 July, on either side of the 15 July used as today in main.
        head.Bind({data::Value(number), data::Value(std::string("2026-07-0") + char('1' + o % 9)),
                   data::Value(std::string("2026-07-2") + char('0' + o % 10))});
        head.Run();
        for (int l = 0; l < kLinesPerOrder; ++l) {
            line.Reset();
            line.Bind({data::Value(number), data::Value("1020" + std::to_string(3000 + l)),
                       data::Value(1.0 + l)});
            line.Run();
        }
    }
    // OR REPLACE lets a card that already has this Id be overwritten instead of stopping the fill.
    auto mat = db.Prepare("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES (?1, ?2)");
    for (int l = 0; l < kLinesPerOrder; ++l) {
        mat.Reset();
        mat.Bind({data::Value("1020" + std::to_string(3000 + l)),
                  data::Value(std::string("Диван ляв"))});
        mat.Run();
    }
    tx.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-course-source");
    const auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    Fill(db);
    custom::CourseSourceRequest r;
    // Must equal the mode given to CourseSourceSql below, or the two sides would time different
    // statements.
    r.DType = 300;
    r.Today = core::EncodeDate(2026, 7, 15);
    const std::string today = core::ToIsoDate(r.Today);
    // The same statement with its values by position: ?1 the day, ?2 no product filter.
    std::string bareSql = custom::CourseSourceSql(300);
    // A name may occur several times. Each search resumes just past the inserted text: ":today"
    // found at 40 shrinks to "?1" and the next search starts at 42.
    for (const auto& [name, pos] : {std::pair{std::string(":today"), std::string("?1")},
                                    std::pair{std::string(":mat"), std::string("?2")}})
        for (std::size_t at = bareSql.find(name); at != std::string::npos;
             at = bareSql.find(name, at + pos.size()))
            bareSql.replace(at, name.size(), pos);
    std::size_t bareRows = 0, ourRows = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            // Prepared inside the timed body, so the bare time includes compiling the statement.
            auto st = db.Prepare(bareSql);
            st.Bind({data::Value(today), data::Value(std::string())});
            // The body runs repeatedly; without this the count would add up over the runs.
            bareRows = 0;
            double sum = 0;
            while (st.Step()) {
                ++bareRows;
                for (int c = 0; c < st.ColumnCount(); ++c)
                    sum += static_cast<double>(st.ColumnText(c).size());
            }
            // A sum of lengths is never negative, so nothing is printed; the test keeps the cell
            // reads in use.
            if (sum < 0)
                std::printf("!");
        },
        [&] {
            const data::Bytes rows = custom::LoadCourseSourceRows(*firm, r);
            // Unpacking the bytes into a table counts towards the source's time.
            data::MemTable t;
            data::LoadDataSetFromBytes(rows, t);
            ourRows = static_cast<std::size_t>(t.RecordCount());
        });
    std::printf("%12s %12s %8s %10s %10s\n", "bare ms", "source ms", "ratio", "bare rows", "rows");
    // Times are held in seconds, so 0.25 prints as 250.00.
    std::printf("%12.2f %12.2f %8.2f %10zu %10zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                bareRows, ourRows);
    return 0;
}
