// The levels of the orders analysis over a loaded table of order lines: a regrouping of 100,000
// lines by goods and by orders through the window's local SQL, and the goods level of 10,000
// articles joined with their stock, beside the same statement with the same bound values run
// bare by data::Query over SQLite tables of the same rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "analysis/trade/OrdersGroupings.h"
#include "analysis/trade/posting/OrdersAnalysisFill.h"
#include "bench/BenchUtil.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace {

using data::FieldType;

// The columns the goods and orders levels read.
const std::vector<data::FieldDef> kOrderFields = {{"Data", FieldType::Date, 0},
                                                  {"Ndoc", FieldType::String, 20},
                                                  {"Sar1", FieldType::LargeInt, 0},
                                                  {"Sar2", FieldType::LargeInt, 0},
                                                  {"DataDost", FieldType::Date, 0},
                                                  {"DataPriKl", FieldType::Date, 0},
                                                  {"PPC_Nom", FieldType::String, 40},
                                                  {"NCust", FieldType::String, 20},
                                                  {"ImeKlient", FieldType::String, 60},
                                                  {"St", FieldType::String, 40},
                                                  {"ImeMat", FieldType::String, 60},
                                                  {"ImeMqrka", FieldType::String, 20},
                                                  {"ImeMatCh", FieldType::String, 60},
                                                  {"ImeMatChGr", FieldType::String, 60},
                                                  {"ImeMatChGrGR", FieldType::String, 60},
                                                  {"SM", FieldType::String, 20},
                                                  {"ImeDost", FieldType::String, 60},
                                                  {"ID_Color", FieldType::String, 20},
                                                  {"Ime_Color", FieldType::String, 40},
                                                  {"ZKol", FieldType::Float, 0},
                                                  {"OrgKol", FieldType::Float, 0},
                                                  {"DKol", FieldType::Float, 0},
                                                  {"ZSt", FieldType::Float, 0},
                                                  {"OrgSt", FieldType::Float, 0},
                                                  {"DSt", FieldType::Float, 0},
                                                  {"ValKurs", FieldType::Float, 0},
                                                  {"To4ki", FieldType::Float, 0},
                                                  {"ZaProizvodstvo", FieldType::Float, 0},
                                                  {"PoFakt", FieldType::String, 60},
                                                  {"VidqnoD", FieldType::Date, 0},
                                                  {"PecatD", FieldType::Date, 0},
                                                  {"Color", FieldType::Integer, 0},
                                                  {"DEL", FieldType::Integer, 0}};

// `rows` order lines over `articles` articles, three lines an order.
std::unique_ptr<data::MemTable> OrderLines(int rows, int articles) {
    std::vector<data::DataSet::Row> out;
    out.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const int order = i / 3, a = i % articles;
        const double kol = 1 + i % 7;
        const std::string st = "M" + std::to_string(a);
        // Values are given by position and must keep the order and number of kOrderFields. Odd
        // lines have DKol equal to the ordered quantity and even lines have 0; amounts are the
        // quantity times 2.5.
        out.push_back({data::Value(core::EncodeDate(2024, 1 + i % 12, 1 + (i / 12) % 28)),
                       data::Value(std::to_string(order)),
                       data::Value(std::int64_t{1}),
                       data::Value(static_cast<std::int64_t>(order)),
                       data::Value(),
                       data::Value(),
                       data::Value(std::string()),
                       data::Value("K" + std::to_string(order % 500)),
                       data::Value("Клиент " + std::to_string(order % 500)),
                       data::Value(st),
                       data::Value("Стока " + st),
                       data::Value(std::string("бр.")),
                       data::Value(std::string("Група")),
                       data::Value(std::string("Подгрупа")),
                       data::Value(std::string("Вид")),
                       data::Value(std::string("304")),
                       data::Value(std::string()),
                       data::Value(std::string()),
                       data::Value(std::string()),
                       data::Value(kol),
                       data::Value(kol),
                       data::Value(i % 2 ? kol : 0.0),
                       data::Value(kol * 2.5),
                       data::Value(kol * 2.5),
                       data::Value(i % 2 ? kol * 2.5 : 0.0),
                       data::Value(1.0),
                       data::Value(0.0),
                       data::Value(0.0),
                       data::Value(std::string()),
                       data::Value(),
                       data::Value(),
                       data::Value(std::int64_t{0}),
                       data::Value(std::int64_t{0})});
    }
    auto t = std::make_unique<data::MemTable>();
    t->ReplaceContents(kOrderFields, {}, std::move(out));
    return t;
}

// The stock of every other article.
std::unique_ptr<data::MemTable> Stock(int articles) {
    std::vector<data::DataSet::Row> out;
    // Even articles only, with quantities from 3 to 7: M4 gets 7 and M6 gets 4. The odd ones have
    // no row, which exercises the unmatched side of the join. An article has at most one row, so
    // joining does not multiply order lines.
    for (int a = 0; a < articles; a += 2)
        out.push_back({data::Value("M" + std::to_string(a)), data::Value(3.0 + a % 5)});
    auto t = std::make_unique<data::MemTable>();
    t->ReplaceContents({{"An2", FieldType::String, 40}, {"NalKol", FieldType::Float, 0}}, {},
                       std::move(out));
    return t;
}

// The period covers every generated date, 2024-01-01 to 2024-12-28, so no line is left out by
// date.
analysis::LevelQuery Level(int grouping, bool availability) {
    analysis::OrdersLevelOptions o;
    o.Availability = availability;
    analysis::LevelQuery q = analysis::BuildOrdersLevelQuery(grouping, o);
    q.From = "2024-01-01";
    q.To = "2024-12-31";
    return q;
}

// The tables are declared before sql, so they exist when they are registered and are destroyed
// after it.
struct Loaded {
    Loaded(int rows, int articles) : lines(OrderLines(rows, articles)), stock(Stock(articles)) {
        sql.Register(analysis::kOrdersAnalysisSource, *lines);
        sql.Register(analysis::kOrdersStockSource, *stock);
    }
    std::unique_ptr<data::MemTable> lines, stock;
    data::LocalSql sql;
};

// The same rows in SQLite tables of their own, for the bare statement.
struct Stored {
    explicit Stored(Loaded& l) : db(path) {
        // Without a journal or syncing the load is quick but cannot be rolled back; the file lives
        // only as long as this object.
        db.ExecuteScript("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
        Copy(*l.lines, analysis::kOrdersAnalysisSource);
        Copy(*l.stock, analysis::kOrdersStockSource);
    }
    // Builds the table from the field definitions, then walks the rows with the table's own
    // cursor, which is left at the end. The columns and the ? marks are made in one pass, so their
    // numbers agree.
    void Copy(data::MemTable& rows, const std::string& name) {
        std::string cols, marks;
        for (const data::FieldDef& f : rows.FieldDefs()) {
            // Dates are stored as ISO text, which sorts in date order and has the same form as the
            // From and To of the level.
            const bool text = f.Type == FieldType::String || f.Type == FieldType::Date;
            // SQLite has no BG collation of its own, so these tables need a connection that
            // defines it.
            cols += (cols.empty() ? "" : ", ") + f.Name +
                    (text                         ? " TEXT COLLATE BG"
                     : f.Type == FieldType::Float ? " REAL"
                                                  : " INTEGER");
            marks += marks.empty() ? "?" : ", ?";
        }
        db.ExecuteScript("CREATE TABLE " + name + " (" + cols + ")");
        // One transaction around all the inserts; otherwise each row would be a transaction of its
        // own.
        db.ExecuteScript("BEGIN");
        const std::string insert = "INSERT INTO " + name + " VALUES (" + marks + ")";
        for (rows.First(); !rows.Eof(); rows.Next()) {
            std::vector<data::Value> values;
            for (const data::FieldDef& f : rows.FieldDefs()) {
                const data::Value v = rows.FieldByName(f.Name).AsValue();
                // A date is held as a number and is turned into text here. Nulls pass through
                // unchanged: DataDost, for one, is null in each order line and must stay so.
                values.push_back(f.Type == FieldType::Date && !v.IsNull()
                                     ? data::Value(core::ToIsoDate(core::DateTime(v.AsFloat())))
                                     : v);
            }
            db.Execute(insert, values);
        }
        db.ExecuteScript("COMMIT");
    }
    // This body runs before db is closed. POSIX allows removing an open file: the name goes now,
    // the space when the connection closes.
    ~Stored() { std::remove(path.c_str()); }
    // Tells apart the files of one process: Summary has two Stored alive at once, whose paths end
    // in -1.db and -2.db.
    static inline int count = 0;
    // Must stay declared above db, which is opened with it: members are initialised in the order
    // of declaration.
    std::string path = "/tmp/pelva-bench-orders-" + std::to_string(::getpid()) + "-" +
                       std::to_string(++count) + ".db";
    data::Database db;
};

// Runs the totals and then the level, as one measured unit, over either the loaded tables or a
// SQLite database. Rendering the SQL is inside the time as well. The row count gives the benchmark
// a result to keep.
template <class Source> int Run(Source& source, const analysis::LevelQuery& q, int grouping) {
    data::Query totals(source);
    analysis::RunRendered(totals, analysis::RenderOrdersTotals(q, grouping));
    data::Query level(source);
    analysis::RunRendered(level, analysis::Render(q));
    return level.RecordCount();
}

// Loaded at the first call and shared by the benchmark and the summary, so the cost is paid once.
// 100,000 lines over 3,000 articles make 33 or 34 lines an article, and 33,334 orders, the last
// with a single line.
Loaded& Lines100k() {
    static Loaded l(100000, 3000);
    return l;
}

// The table is fetched before the loop, so its loading is not timed; building the level's query
// is.
void BM_GoodsLevelOf100000Lines(benchmark::State& state) {
    auto& l = Lines100k();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Run(l.sql, Level(analysis::kOrdersGoods, false), analysis::kOrdersGoods));
}
BENCHMARK(BM_GoodsLevelOf100000Lines)->Unit(benchmark::kMillisecond);

void Summary() {
    auto& big = Lines100k();
    const double goods = benchutil::MedianSeconds(
        7, [&] { Run(big.sql, Level(analysis::kOrdersGoods, false), analysis::kOrdersGoods); });
    // Grouping 0 is the orders level, over the same lines as the goods level above.
    const double orders = benchutil::MedianSeconds(7, [&] { Run(big.sql, Level(0, false), 0); });
    std::printf("\nOver %d order lines (goal: each within 0.2 s): the goods level %.3f s; the "
                "orders level %.3f s\n",
                big.lines->RecordCount(), goods, orders);
    // Copying the rows happens here, outside the measured runs.
    Stored bigBare(big);
    const double bareGoods = benchutil::MedianSeconds(
        7, [&] { Run(bigBare.db, Level(analysis::kOrdersGoods, false), analysis::kOrdersGoods); });
    std::printf("The same goods level run bare by data::Query on SQLite: %.3f s\n", bareGoods);

    // Three lines for each article, and stock for half of the articles.
    Loaded join(30000, 10000);
    Stored bare(join);
    const analysis::LevelQuery q = Level(analysis::kOrdersGoods, true);
    // The join as one statement: the level's select with the stock's table joined on the
    // article.
    analysis::RenderedSql joined = analysis::Render(q);
    // Has to match the rendered text exactly. If it is not found, find gives npos and replace
    // throws std::out_of_range, so a changed rendering stops the run instead of timing a statement
    // without the join.
    const std::string from = std::string("FROM \"") + analysis::kOrdersAnalysisSource + "\"";
    // A left join, so articles without stock keep their row. NalMat is written out here and must
    // be the name under which Stored created the stock table. The inserted text has no parameters,
    // so the bound values still fit their places.
    joined.Sql.replace(joined.Sql.find(from), from.size(),
                       from + " AS A LEFT JOIN \"NalMat\" AS Nal ON (Nal.An2 = A.St)");
    // The level's select carries these two placeholders for the stock columns; each is replaced by
    // the expression that computes it, under the same column name.
    for (const char* column : {"CAST(NULL AS REAL) AS \"Nalicnost\"", "0.0 AS \"Svobodno\""}) {
        const std::string c = column;
        const std::string with = c[0] == 'C' ? "Min(Nal.NalKol) AS \"Nalicnost\""
                                             : "Min(Nal.NalKol)-Sum(A.ZKol-A.DKol) AS \"Svobodno\"";
        joined.Sql.replace(joined.Sql.find(c), c.size(), with);
    }
    // Here SQLite does the join inside the level's statement; the totals are the same statement as
    // in the other variant.
    auto bareJoin = [&] {
        data::Query totals(bare.db);
        analysis::RunRendered(totals, analysis::RenderOrdersTotals(q, analysis::kOrdersGoods));
        data::Query level(bare.db);
        analysis::RunRendered(level, joined);
        return level.RecordCount();
    };
    // The level is opened with its placeholder columns first, and the stock is joined to its
    // finished rows afterwards, so JoinOrdersStock must follow RunRendered. Both steps are timed.
    auto window = [&] {
        data::Query totals(join.sql);
        analysis::RunRendered(totals, analysis::RenderOrdersTotals(q, analysis::kOrdersGoods));
        data::Query level(join.sql);
        analysis::RunRendered(level, analysis::Render(q));
        analysis::JoinOrdersStock(level, *join.stock);
        return level.RecordCount();
    };
    // Shows whether the two ways give the same number of rows, and runs each once before the
    // timing. The order in which the two arguments are evaluated is unspecified, which does no
    // harm as each uses its own tables.
    std::printf("Rows: bare join %d, window %d\n", bareJoin(), window());
    const auto p = benchutil::PairedMedians(
        7, [&] { bareJoin(); }, [&] { window(); });
    std::printf("The goods of 10,000 articles joined with their stock (7 turns each):\n");
    benchutil::PrintPair("Availability join vs bare statement", "data::Query on SQLite",
                         "loaded tables (LocalSql)", p);
    std::printf("Goal: ratio within 1.5.\n");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Not a registered benchmark, so a benchmark filter on the command line does not skip it.
    Summary();
    benchmark::Shutdown();
    return 0;
}
