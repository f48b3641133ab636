// The build of the purchases analysis table over a year of 200,000 stored purchase lines (10,000
// invoices of 20 lines, 1,000 articles, 500 suppliers), and of the sales analysis table over as
// many sales lines (invoices 789 with cost and discount), each streamed as the operation returns
// it, beside one SELECT over the same lines kept flat with the names of their codes joined,
// written into rows of the same fields and streamed the same way; and how far the build's memory
// rises above the stream it returns; the realisation table over the same sales lines beside the
// sales analysis table.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/posting/RealisationFill.h"
#include "analysis/trade/posting/SalesAnalysisFill.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "bench/BenchUtil.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowStore.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/TestServer.h"

namespace {

namespace ir = purchases::invoice_rows;
namespace sr = sales::invoice_rows;

// 10,000 invoices of 20 lines make the 200,000 lines that the printed captions state as fixed
// text, so a change here needs the captions changed as well.
constexpr int kInvoices = 10000;
constexpr int kLinesEach = 20;
// The line counter runs through the articles in order, so 50 invoices use each article once and
// each article ends up on 200 lines.
constexpr int kArticles = 1000;
// Each code gets 20 invoices. The sales use the same codes as their customers.
constexpr int kSuppliers = 500;

// Puts "@@" between the values only. An empty value still keeps its place: "a", "" and "c" give
// "a@@@@c", so the position of a value in the text stays its position in the list.
std::string Joined(const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "@@" : "") + values[i];
    return out;
}

// The invoices as the save stores them, and the same lines in a flat table of the connection.
void StoreLines(data::Database& db) {
    // One transaction covers all the inserts; without it SQLite would commit after each statement,
    // and the filling would take far longer.
    data::Transaction tx(db);
    // OR REPLACE lets a code that is already in the table be overwritten instead of stopping the
    // fill on a duplicate key.
    for (int i = 0; i < kArticles; ++i)
        db.Execute("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES (?, ?, 'бр')",
                   {"M" + std::to_string(i), "Стока " + std::to_string(i)});
    for (int i = 0; i < kSuppliers; ++i)
        db.Execute("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES (?, ?)",
                   {"D" + std::to_string(i), "Доставчик " + std::to_string(i)});
    db.Execute("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Склад 1')");
    // A TEMP table is seen only by the connection that created it, so BareStream has to be given
    // this same Database.
    db.Execute("CREATE TEMP TABLE FlatLines (NDoc TEXT, DataSch TEXT, NDost TEXT, Skld TEXT, "
               "Mat TEXT, Kol REAL, Suma REAL, DDS REAL)");
    // Prepared once and run for each invoice. The year, 725 and two other values are fixed in the
    // text; the bound ones follow the order of the question marks.
    auto vd = db.Prepare("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, "
                         "DataDoc, DataSch, SPOT) VALUES (2024, ?, 725, ?, 1, ?, ?, ?, 1)");
    auto vr = db.Prepare("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, "
                         "SUD) VALUES (2024, ?, 725, ?, 1, ?, ?, ?)");
    auto flat = db.Prepare("INSERT INTO temp.FlatLines VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (int d = 0; d < kInvoices; ++d) {
        // The month changes with each invoice and the day after every twelve: d = 0 is 1 January,
        // d = 11 is 1 December, d = 12 is 2 January. After d = 335, 28 December, the dates start
        // again. Stopping at 28 keeps each day valid in February.
        const int month = 1 + d % 12, day = 1 + (d / 12) % 28;
        const core::DateTime date = core::EncodeDate(2024, month, day);
        // The numbers run from 100000 to 109999, all six digits long, so sorting them as text
        // gives the same order as sorting them as numbers.
        const std::string number = std::to_string(100000 + d),
                          supplier = "D" + std::to_string(d % kSuppliers);
        ir::HeaderWriter h;
        h.SetSchDate(core::DateToStr(date)).SetNDoc(number).SetDocDate(core::DateToStr(date));
        h.SetRate(1).SetVidDoc("1").SetNDost(supplier).SetSum(0).SetDDS(0).SetSumDDS(0);
        // A SQLite statement that has been run must be reset before new values can be bound to it.
        vd.Reset();
        vd.Bind({month, d + 1, number, core::ToIsoDate(date), core::ToIsoDate(date)});
        vd.Run();
        vr.Reset();
        // The header takes SARN 1 under the invoice's month and d + 1, the same pair its SYS_VD_D
        // row carries. The goods lines follow from 2.
        vr.Bind({month, d + 1, 1, ir::kHeader, Joined(h.Values())});
        vr.Run();
        for (int l = 0; l < kLinesEach; ++l) {
            // Invoice 0 takes M0 to M19, invoice 1 M20 to M39, and invoice 50 starts at M0 again.
            const std::string mat = "M" + std::to_string((d * kLinesEach + l) % kArticles);
            // The tax is a fifth of the amount. For l = 4 the quantity is 5, the amount 50 and the
            // tax 10.
            const double kol = 1 + l, suma = 10.0 * kol, dds = 2.0 * kol;
            ir::GoodsWriter g;
            g.SetNomer(std::to_string(l + 1)).SetSkld("1").SetMat_Usl(mat).SetKol1(kol);
            g.SetSuma(suma).SetEdCena(10).SetDDS(dds).SetSmetka("304").SetAn1("1").SetAn2(mat);
            vr.Reset();
            vr.Bind({month, d + 1, l + 2, ir::kGoods, Joined(g.Values())});
            vr.Run();
            flat.Reset();
            // The same variables that went into the joined text are bound here, which keeps the
            // two forms of a line equal and the comparison fair.
            flat.Bind(
                {number, core::ToIsoDate(date), supplier, std::string("1"), mat, kol, suma, dds});
            flat.Run();
        }
    }
    tx.Commit();
}

// The sales invoices as the save stores them, numbered after the purchases, and their lines in a
// second flat table.
void StoreSales(data::Database& db) {
    // Relies on StoreLines having run first on this database: the articles, the customers' names
    // and the warehouse are stored there and not again here.
    data::Transaction tx(db);
    db.Execute("CREATE TEMP TABLE FlatSales (NDoc TEXT, DataSch TEXT, NDost TEXT, Skld TEXT, "
               "Mat TEXT, Kol REAL, Suma REAL, DDS REAL)");
    auto vd = db.Prepare("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, "
                         "DataDoc, DataSch, SPOT) VALUES (2024, ?, 789, ?, 1, ?, ?, ?, 1)");
    auto vr = db.Prepare("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, "
                         "SUD) VALUES (2024, ?, 789, ?, 1, ?, ?, ?)");
    auto flat = db.Prepare("INSERT INTO temp.FlatSales VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (int d = 0; d < kInvoices; ++d) {
        const int month = 1 + d % 12, day = 1 + (d / 12) % 28;
        const core::DateTime date = core::EncodeDate(2024, month, day);
        // Starting at 500000 keeps the sales numbers clear of the purchase numbers, again with six
        // digits throughout.
        const std::string number = std::to_string(500000 + d),
                          customer = "D" + std::to_string(d % kSuppliers);
        sr::HeaderWriter h;
        h.SetSchDate(core::DateToStr(date)).SetENDoc(number).SetDocDate(core::DateToStr(date));
        h.SetRateText("1").SetWidDoc("1").SetCustId(customer).SetSumDDSText("0");
        vd.Reset();
        // SAR1 goes on from 10,001 to 20,000, after the 1 to 10,000 of the purchases.
        vd.Bind({month, kInvoices + d + 1, number, core::ToIsoDate(date), core::ToIsoDate(date)});
        vd.Run();
        vr.Reset();
        vr.Bind({month, kInvoices + d + 1, 1, sr::kHeader, Joined(h.Values())});
        vr.Run();
        for (int l = 0; l < kLinesEach; ++l) {
            const std::string mat = "M" + std::to_string((d * kLinesEach + l) % kArticles);
            // For l = 4 the quantity is 5, the amount 45 and the tax 9.
            const double kol = 1 + l, suma = 9.0 * kol, dds = 1.8 * kol;
            sr::GoodsWriter g;
            g.SetSkld("1").SetMat_Usl(mat).SetKol1Text(core::FloatToStr(kol)).SetEdCenaText("9");
            g.SetSumaText(core::FloatToStr(suma)).SetDDSText(core::FloatToStr(dds));
            // The value given to SetCenaSchText grows with the quantity, so it is a figure for the
            // whole line: 30 for a quantity of 5.
            g.SetSmetka("304").SetAn1("1").SetAn2(mat).SetCenaSchText(core::FloatToStr(6 * kol));
            g.SetOtsStoinostText(core::FloatToStr(kol));
            vr.Reset();
            vr.Bind({month, kInvoices + d + 1, l + 2, sr::kGoods, Joined(g.Values())});
            vr.Run();
            flat.Reset();
            flat.Bind(
                {number, core::ToIsoDate(date), customer, std::string("1"), mat, kol, suma, dds});
            flat.Run();
        }
    }
    tx.Commit();
}

// One SELECT over the flat lines with the names joined, written into rows of the analysis
// table's fields (the columns it has no value for empty) and streamed the same way.
std::size_t BareStream(data::Database& db, const std::string& table) {
    // The table name is joined into the text because SQL cannot bind a name as a parameter. LEFT
    // JOIN keeps a line even when its code has no name row. The twelve selected columns must stay
    // in the order of the array at below.
    auto st = db.Prepare(
        "SELECT f.NDoc, f.DataSch, f.NDost, k.Text_Text, f.Skld, s.Text_Text, f.Mat, m.Text_Text, "
        "f.Kol, f.Suma, f.DDS, f.Suma + f.DDS FROM temp." +
        table +
        " f LEFT JOIN DBKart.Klienty k ON "
        "k.Id = f.NDost LEFT JOIN DBKart.Skld s ON s.Id = f.Skld LEFT JOIN DBKart.Mat m ON m.Id = "
        "f.Mat ORDER BY f.NDoc");
    // The dates are those OurStream asks for, so both sides stream rows of the same fields.
    std::vector<data::FieldDef> fields =
        analysis::SalesAnalysisFields(core::EncodeDate(2024, 1, 1), core::EncodeDate(2024, 12, 31));
    // A template row: text fields hold an empty string, the others a default Value.
    std::vector<data::Value> blank(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].Type == data::FieldType::String)
            blank[i] = std::string();
    using A = analysis::AnalysisColumn;
    // Gives the field position for each selected column: column 8, f.Kol, goes to kCol_RKol. A
    // column added to the SELECT needs an entry here and a higher limit in the loop below.
    const A at[] = {analysis::kCol_No_Dok,     analysis::kCol_Data,     analysis::kCol_ID_Klient,
                    analysis::kCol_Ime_Klient, analysis::kCol_ID_Sklad, analysis::kCol_ImeSklad,
                    analysis::kCol_ID_Mat,     analysis::kCol_ImeMat,   analysis::kCol_RKol,
                    analysis::kCol_REd_Cena,   analysis::kCol_RDDS,     analysis::kCol_RStoinost};
    data::RowStore rows;
    rows.Reset(fields);
    std::vector<data::Value> r;
    while (st.Step()) {
        // Starting from the template clears what the previous line left, and the assignment can
        // reuse the storage r already has.
        r = blank;
        for (int i = 0; i < 12; ++i)
            r[at[i]] = st.ColumnValue(i, fields[at[i]].Type);
        rows.Append(r);
    }
    data::MemTable t;
    // The rows and fields are moved in rather than copied. This has to come after the loop, which
    // still reads the field types.
    t.ReplaceContents(std::move(fields), {}, std::move(rows));
    return data::SaveDataSetToBytes(t, true).size();
}

// The defaults ask for the purchases; the sales are asked for with 1 and 789. The time covers both
// the build and the stream, as in BareStream.
std::size_t OurStream(data::Session& firm, int vid = 2, int ned = 725) {
    analysis::AnalysisFillRequest r;
    r.From = core::EncodeDate(2024, 1, 1);
    r.To = core::EncodeDate(2024, 12, 31);
    r.Vid = vid;
    r.DocTypes = {ned};
    analysis::AnalysisFill fill = analysis::FillSalesAnalysisTable(firm, r);
    return data::SaveDataSetToBytes(*fill.Table, true).size();
}

} // namespace

int main() {
    testkit::TestServer server("bench-analysis-fill");
    auto firm = server.OpenFirm();
    StoreLines(firm->Db());
    // The lambdas write these on each turn, so they are printed before the next comparison
    // overwrites them.
    std::size_t bareBytes = 0, ourBytes = 0;
    const auto pair = benchutil::PairedMedians(
        5, [&] { bareBytes = BareStream(firm->Db(), "FlatLines"); },
        [&] { ourBytes = OurStream(*firm); });
    benchutil::PrintPair("200,000 purchase lines streamed", "one SELECT", "analysis build", pair);
    std::printf("stream bytes: SELECT %zu, analysis %zu\n", bareBytes, ourBytes);
    analysis::AnalysisFillRequest r;
    r.From = core::EncodeDate(2024, 1, 1);
    r.To = core::EncodeDate(2024, 12, 31);
    r.Vid = 2;
    r.DocTypes = {725};
    // Kept outside the lambda so that the table of the last build is still there for the stream to
    // be timed alone.
    std::unique_ptr<data::MemTable> built;
    const double build = benchutil::MedianSeconds(
        3, [&] { built = analysis::FillSalesAnalysisTable(*firm, r).Table; });
    const double stream =
        benchutil::MedianSeconds(3, [&] { (void)data::SaveDataSetToBytes(*built, true); });
    std::printf("of which the build %.3f s, the stream %.3f s\n", build, stream);
    // Frees that table first, so that it is not held alongside the one OurStream builds during the
    // memory measurement.
    built.reset();
    const double rise = benchutil::PeakGrowthMegabytes([&] { OurStream(*firm); });
    std::printf("analysis build: memory rise %.1f MB for a stream of %.1f MB\n", rise,
                static_cast<double>(ourBytes) / (1024.0 * 1024.0));
    // Stored only now, so that the purchase figures above are taken without the sales lines in the
    // database.
    StoreSales(firm->Db());
    const auto sales = benchutil::PairedMedians(
        5, [&] { bareBytes = BareStream(firm->Db(), "FlatSales"); },
        [&] { ourBytes = OurStream(*firm, 1, 789); });
    benchutil::PrintPair("200,000 sales lines streamed", "one SELECT", "analysis build", sales);
    std::printf("stream bytes: SELECT %zu, analysis %zu\n", bareBytes, ourBytes);
    std::size_t realisationBytes = 0;
    const auto realisation = benchutil::PairedMedians(
        5, [&] { ourBytes = OurStream(*firm, 1, 789); },
        [&] {
            // The request is made inside the timed lambda, so its cost counts towards the
            // realisation side.
            const analysis::AnalysisFillRequest rr =
                analysis::RealisationRequest(*firm, 1, core::EncodeDate(2024, 1, 1),
                                             core::EncodeDate(2024, 12, 31), "789,301", false);
            // The temporary fill result lives until the end of this full expression, so its table
            // is still valid while it is streamed.
            realisationBytes =
                data::SaveDataSetToBytes(*analysis::FillRealisationTable(*firm, rr).Table, true)
                    .size();
        });
    benchutil::PrintPair("200,000 sales lines streamed", "sales analysis", "realisation",
                         realisation);
    // ourBytes now comes from the sales analysis turns of this last comparison.
    std::printf("stream bytes: sales analysis %zu, realisation %zu\n", ourBytes, realisationBytes);
    return 0;
}
