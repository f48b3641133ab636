// The sales by groups over a year of 5,000 and of 50,000 sales invoices with ten goods lines each
// (half of the documents in each array): the server's NemzaSprProdPoGrupi2 build of the year's
// lines beside the same rows read and decoded bare on SQLite: each array's heads and lines of the
// counted documents read by one statement, every stored row's values split out of its text, the
// line's numbers parsed and its cells of the result kept by column. Prints, per size, the
// medians of runs taken in turns, their ratio, the lines, and how far the memory of a child
// process rose on each side.
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BareRows.h"
#include "bench/BenchUtil.h"
#include "bench/SalesInvoiceFill.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "reports/trade/posting/SalesByGroups.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/TestServer.h"

namespace {

namespace sr = sales::invoice_rows;

// Each array's rows of the counted documents of the year, in the order the keys keep them.
const char* const kRows[] = {
    "SELECT vd.SAR1, vd.SAR2, vr.BelR, vr.SUD, vd.NDoc, vd.VKurs, vd.DataDoc, vd.Godina, vd.Mesec"
    " FROM DbSysA.SYS_VD_A vd JOIN DbSysA.SYS_VR_A vr ON vr.Godina = vd.Godina AND vr.Mesec ="
    " vd.Mesec AND vr.NED = vd.NED AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2 WHERE vd.NED = 789"
    " AND vd.BelStorno = 0 AND vd.DataSch BETWEEN '2026-01-01' AND '2026-12-31'",
    "SELECT vd.SAR1, vd.SAR2, vr.BelR, vr.SUD, vd.NDoc, vd.VKurs, vd.DataDoc, vd.Godina, vd.Mesec"
    " FROM DbSysD.SYS_VD_D vd JOIN DbSysD.SYS_VR_D vr ON vr.Godina = vd.Godina AND vr.Mesec ="
    " vd.Mesec AND vr.NED = vd.NED AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2 WHERE vd.NED = 789"
    " AND vd.BelStorno = 0 AND vd.DataSch BETWEEN '2026-01-01' AND '2026-12-31'"};

using benchutil::SplitStoredRow;
using benchutil::StoredValueAt;

double Number(std::string_view text) {
    if (text.empty())
        return 0;
    return std::strtod(std::string(text).c_str(), nullptr);
}

// The result's cells by column: its 28 texts in one buffer (each cell's end), its 12 numbers.
struct BareLines {
    std::vector<std::vector<double>> numbers = std::vector<std::vector<double>>(12);
    std::vector<std::string> texts = std::vector<std::string>(28);
    std::vector<std::vector<std::size_t>> ends = std::vector<std::vector<std::size_t>>(28);
    std::size_t rows = 0;
    void Text(std::size_t c, std::string_view v) {
        texts[c].append(v);
        ends[c].push_back(texts[c].size());
    }
};

// The year's lines bare; their count.
std::size_t BareDecode(sqlite3* db) {
    BareLines out;
    std::vector<std::string_view> values;
    std::string cust, sdel, nachPl, pod, valuta;
    for (const char* sql : kRows) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto text = [&](int i) {
                return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                        static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
            };
            SplitStoredRow(text(3), values);
            if (sqlite3_column_int64(st, 2) == sr::kHeader) {
                sdel = StoredValueAt(values, sr::HeaderRow::Field::Sdel.Pos);
                cust = StoredValueAt(values, sr::HeaderRow::Field::CustId.Pos);
                nachPl = StoredValueAt(values, sr::HeaderRow::Field::NachPl.Pos);
                pod = StoredValueAt(values, sr::HeaderRow::Field::PodID.Pos);
                valuta = StoredValueAt(values, sr::HeaderRow::Field::Valuta.Pos);
                continue;
            }
            using G = sr::GoodsRow::Field;
            const double rate = sqlite3_column_double(st, 5) > 0 ? sqlite3_column_double(st, 5) : 1;
            const double kol = Number(StoredValueAt(values, G::Kol1.Pos));
            const double sum = Number(StoredValueAt(values, G::Suma.Pos)) * rate;
            const double vat = Number(StoredValueAt(values, G::DDS.Pos)) * rate;
            const double cells[] = {static_cast<double>(sqlite3_column_int(st, 7)),
                                    static_cast<double>(sqlite3_column_int(st, 8)),
                                    kol,
                                    kol != 0 ? sum / kol : 0,
                                    sum,
                                    vat,
                                    sum + vat,
                                    rate,
                                    Number(StoredValueAt(values, G::OtsStoinost.Pos)) * rate,
                                    Number(StoredValueAt(values, G::CenaSch.Pos)),
                                    0,
                                    0};
            for (std::size_t c = 0; c < 12; ++c)
                out.numbers[c].push_back(cells[c]);
            const std::string_view texts[] = {sdel.empty() ? "1" : sdel,
                                              StoredValueAt(values, G::Mat_Usl.Pos),
                                              StoredValueAt(values, G::Mat_Usl.Pos),
                                              StoredValueAt(values, G::Mrka1.Pos),
                                              text(4),
                                              cust,
                                              StoredValueAt(values, G::Skld.Pos),
                                              nachPl,
                                              pod,
                                              valuta,
                                              text(6).substr(0, 10)};
            std::size_t c = 0;
            for (const std::string_view t : texts)
                out.Text(c++, t);
            while (c < 28) // the catalogues' names, none in this firm
                out.Text(c++, {});
            ++out.rows;
        }
        sqlite3_finalize(st);
    }
    return out.rows;
}

void RunSize(int invoices) {
    testkit::TestServer server("bench-sales-by-groups-" + std::to_string(invoices));
    auto firm = server.OpenFirm();
    benchfill::FillSalesInvoices(*firm, invoices);
    trade::SalesByGroupsQuery q;
    q.From = core::EncodeDate(2026, 1, 1);
    q.To = core::EncodeDate(2026, 12, 31);
    q.DocumentTypes = {789};
    sqlite3* db = firm->Db().Handle();
    std::size_t bare = 0, lines = 0;
    const auto ours = [&] {
        lines = static_cast<std::size_t>(trade::SalesByGroups(*firm, q)->RecordCount());
    };
    // The memory first, each side in a child of its own, the heap given back before each.
    const auto child = [](const std::function<void()>& work) {
        ::malloc_trim(0);
        return benchutil::PeakMegabytesInChild(work);
    };
    const double base = child([] {});
    const double bareMb = child([&] { BareDecode(db); }) - base;
    const double oursMb = child(ours) - base;
    const auto pair = benchutil::PairedMedians(
        5, [&] { bare = BareDecode(db); }, ours);
    std::printf("%9d %12.1f %12.1f %8.2f %9zu %9zu %9.1f %9.1f\n", invoices, pair.Bare * 1000,
                pair.Ours * 1000, pair.Ratio, bare, lines, bareMb, oursMb);
}

} // namespace

int main() {
    std::printf("%9s %12s %12s %8s %9s %9s %9s %9s\n", "invoices", "decode ms", "build ms", "ratio",
                "bare", "lines", "bare MB", "build MB");
    for (const int invoices : {benchfill::kSmallYear, benchfill::kLargeYear})
        RunSize(invoices);
    return 0;
}
