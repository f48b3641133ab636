// The document report tables over a year of 5,000 and of 50,000 sales invoices with ten goods
// lines each (half of the documents in each array): the workstation's CollectDocumentsOfKinds
// and BuildDocumentReportTables with lines in local mode, beside the same tables made bare on
// SQLite from the same files: the documents' heads copied row by row into a table of FVD's
// columns, both arrays' rows of them read by one statement each, every row's values split out of
// its text, and the heads and lines written into tables of FGRep's and FTRep's columns by
// prepared inserts of 32 rows, in one transaction. Prints, per size, the medians of runs taken
// in turns, their ratio, the rows, and how far the memory rose during a build of the year on
// each side.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BareRows.h"
#include "bench/BenchUtil.h"
#include "bench/SalesInvoiceFill.h"
#include "common/WorkSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "reports/trade/invoices/DocumentReportTables.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

namespace sr = sales::invoice_rows;

std::size_t Build(int lastMonth) {
    trade::CollectDocumentsOfKinds("789", core::EncodeDate(2026, lastMonth, 28),
                                   core::EncodeDate(2026, 1, 1));
    trade::DocumentReportFilters f;
    f.WithLines = true;
    trade::BuildDocumentReportTables(f);
    return static_cast<std::size_t>(
        common::WorkSession().Db().QueryValue("SELECT COUNT(*) FROM temp.FTRep").AsLargeInt());
}

const char* const kHeads[] = {
    "SELECT * FROM DbSysA.SYS_VD_A WHERE NED = 789 AND DataSch BETWEEN '2026-01-01' AND"
    " '2026-12-28' AND BelStorno = 0",
    "SELECT * FROM DbSysD.SYS_VD_D WHERE NED = 789 AND DataSch BETWEEN '2026-01-01' AND"
    " '2026-12-28' AND BelStorno = 0"};
const char* const kRows[] = {
    "SELECT vd.Godina, vd.Mesec, vr.BelR, vr.SARN, vr.SUD FROM DbSysA.SYS_VD_A vd JOIN"
    " DbSysA.SYS_VR_A vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED"
    " AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2 WHERE vd.NED = 789 AND vd.BelStorno = 0 AND"
    " vd.DataSch BETWEEN '2026-01-01' AND '2026-12-28'",
    "SELECT vd.Godina, vd.Mesec, vr.BelR, vr.SARN, vr.SUD FROM DbSysD.SYS_VD_D vd JOIN"
    " DbSysD.SYS_VR_D vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED"
    " AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2 WHERE vd.NED = 789 AND vd.BelStorno = 0 AND"
    " vd.DataSch BETWEEN '2026-01-01' AND '2026-12-28'"};

using benchutil::SplitStoredRow;
using benchutil::StoredValueAt;

// "dd.MM.yyyy" as "yyyy-MM-dd"; null when empty.
void BindDate(sqlite3_stmt* st, int i, std::string_view d) {
    if (d.size() != 10) {
        sqlite3_bind_null(st, i);
        return;
    }
    const std::string iso = std::string(d.substr(6, 4)) + "-" + std::string(d.substr(3, 2)) + "-" +
                            std::string(d.substr(0, 2));
    sqlite3_bind_text(st, i, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
}

void BindText(sqlite3_stmt* st, int i, std::string_view t) {
    sqlite3_bind_text(st, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

void BindNumber(sqlite3_stmt* st, int i, std::string_view t) {
    if (t.empty())
        sqlite3_bind_null(st, i);
    else
        sqlite3_bind_double(st, i, std::strtod(std::string(t).c_str(), nullptr));
}

sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
    return st;
}

std::string Insert(const char* table, int columns, int rows) {
    std::string row = "(";
    for (int c = 0; c < columns; ++c)
        row += c ? ", ?" : "?";
    row += ")";
    std::string sql = std::string("INSERT INTO temp.") + table + " VALUES ";
    for (int r = 0; r < rows; ++r)
        sql += (r ? ", " : "") + row;
    return sql;
}

void Done(sqlite3_stmt* st) {
    sqlite3_step(st);
    sqlite3_reset(st);
}

// The heads of the documents copied into BareFVD, cell by cell.
void BareDocuments(sqlite3* firm, sqlite3* work) {
    for (const char* sql : kHeads) {
        sqlite3_stmt* read = Prepare(firm, sql);
        const int columns = sqlite3_column_count(read);
        sqlite3_stmt* write = Prepare(work, Insert("BareFVD", columns, 1));
        while (sqlite3_step(read) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sqlite3_bind_value(write, c + 1, sqlite3_column_value(read, c));
            Done(write);
        }
        sqlite3_finalize(write);
        sqlite3_finalize(read);
    }
}

// The 21 columns of a head from its row.
void BindHead(sqlite3_stmt* st, int year, int month, const std::vector<std::string_view>& v) {
    using H = sr::HeaderRow::Field;
    sqlite3_bind_int(st, 1, year);
    sqlite3_bind_int(st, 2, month);
    BindDate(st, 3, StoredValueAt(v, H::SchDate.Pos));
    BindText(st, 4, StoredValueAt(v, H::ENDoc.Pos));
    BindText(st, 5, StoredValueAt(v, H::CustId.Pos));
    BindDate(st, 6, StoredValueAt(v, H::DocDate.Pos));
    BindNumber(st, 7, StoredValueAt(v, H::WidDoc.Pos));
    BindNumber(st, 8, StoredValueAt(v, H::Sdel.Pos));
    const std::size_t texts[] = {H::CustName.Pos, H::CustCity.Pos,  H::CustAddr.Pos,
                                 H::CustBank.Pos, H::CustVatNo.Pos, H::CustBulstat.Pos};
    int i = 9;
    for (const std::size_t p : texts)
        BindText(st, i++, StoredValueAt(v, p));
    BindNumber(st, 15, StoredValueAt(v, H::Sum.Pos));
    BindNumber(st, 16, StoredValueAt(v, H::DDS.Pos));
    BindNumber(st, 17, StoredValueAt(v, H::SumDDS.Pos));
    BindText(st, 18, StoredValueAt(v, H::Description.Pos));
    BindText(st, 19, StoredValueAt(v, H::NachPl.Pos));
    BindText(st, 20, StoredValueAt(v, H::Valuta.Pos));
    BindNumber(st, 21, StoredValueAt(v, H::Rate.Pos));
}

// The 14 columns of a line, from at on, from its row and its head's.
void BindLine(sqlite3_stmt* st, int at, int year, int month, const std::string& date,
              const std::string& number, const std::string& cust, std::int64_t kind,
              const std::vector<std::string_view>& v) {
    using G = sr::GoodsRow::Field;
    sqlite3_bind_int(st, at + 1, year);
    sqlite3_bind_int(st, at + 2, month);
    BindDate(st, at + 3, date);
    BindText(st, at + 4, number);
    BindText(st, at + 5, cust);
    BindText(st, at + 6, StoredValueAt(v, G::Ordinal.Pos));
    sqlite3_bind_int64(st, at + 7, kind);
    BindText(st, at + 8, StoredValueAt(v, G::Mat_Usl.Pos));
    BindText(st, at + 9, StoredValueAt(v, G::Skld.Pos));
    BindNumber(st, at + 10, StoredValueAt(v, G::Kol1.Pos));
    BindNumber(st, at + 11, StoredValueAt(v, G::Suma.Pos));
    BindNumber(st, at + 12, StoredValueAt(v, G::EdCena.Pos));
    BindNumber(st, at + 13, StoredValueAt(v, G::DDS.Pos));
    BindNumber(st, at + 14, StoredValueAt(v, G::CenaSch.Pos));
}

// The tables made bare; the lines written.
std::size_t BareTables(sqlite3* firm, sqlite3* work) {
    for (const char* t : {"BareFVD", "BareFGRep", "BareFTRep"})
        sqlite3_exec(work, (std::string("DELETE FROM temp.") + t).c_str(), nullptr, nullptr,
                     nullptr);
    sqlite3_exec(work, "BEGIN", nullptr, nullptr, nullptr);
    BareDocuments(firm, work);
    constexpr int kBatch = 32, kLine = 14;
    sqlite3_stmt* head = Prepare(work, Insert("BareFGRep", 21, 1));
    sqlite3_stmt* many = Prepare(work, Insert("BareFTRep", kLine, kBatch));
    sqlite3_stmt* one = Prepare(work, Insert("BareFTRep", kLine, 1));
    std::vector<std::string_view> v;
    std::string date, number, cust;
    std::size_t lines = 0;
    int held = 0;
    // The rows of the batch being bound, kept to be written one by one at the end.
    struct Held {
        int year = 0, month = 0;
        std::int64_t kind = 0;
        std::string sud, date, number, cust;
    };
    std::vector<Held> batch(kBatch);
    for (const char* sql : kRows) {
        sqlite3_stmt* read = Prepare(firm, sql);
        while (sqlite3_step(read) == SQLITE_ROW) {
            const int year = sqlite3_column_int(read, 0), month = sqlite3_column_int(read, 1);
            const std::int64_t kind = sqlite3_column_int64(read, 2);
            SplitStoredRow(
                std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(read, 4)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(read, 4))),
                v);
            if (kind == sr::kHeader) {
                BindHead(head, year, month, v);
                Done(head);
                date = StoredValueAt(v, sr::HeaderRow::Field::SchDate.Pos);
                number = StoredValueAt(v, sr::HeaderRow::Field::ENDoc.Pos);
                cust = StoredValueAt(v, sr::HeaderRow::Field::CustId.Pos);
                continue;
            }
            BindLine(many, held * kLine, year, month, date, number, cust, kind, v);
            Held& h = batch[static_cast<std::size_t>(held)];
            h.year = year, h.month = month, h.kind = kind;
            h.sud.assign(reinterpret_cast<const char*>(sqlite3_column_text(read, 4)),
                         static_cast<std::size_t>(sqlite3_column_bytes(read, 4)));
            h.date = date, h.number = number, h.cust = cust;
            ++lines;
            if (++held == kBatch) {
                Done(many);
                held = 0;
            }
        }
        sqlite3_finalize(read);
    }
    for (int i = 0; i < held; ++i) {
        const Held& h = batch[static_cast<std::size_t>(i)];
        SplitStoredRow(h.sud, v);
        BindLine(one, 0, h.year, h.month, h.date, h.number, h.cust, h.kind, v);
        Done(one);
    }
    sqlite3_finalize(one);
    sqlite3_finalize(many);
    sqlite3_finalize(head);
    sqlite3_exec(work, "COMMIT", nullptr, nullptr, nullptr);
    return lines;
}

void RunSize(int invoices) {
    testkit::TestServer server("bench-trade-document-tables-" + std::to_string(invoices));
    {
        auto firm = server.OpenFirm();
        benchfill::FillSalesInvoices(*firm, invoices);
    }
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    Build(1); // the work tables made once, so that the bare ones take their columns
    sqlite3* work = common::WorkSession().Db().Handle();
    for (const auto& [bare, of] : {std::pair{"BareFVD", "FVD"}, std::pair{"BareFGRep", "FGRep"},
                                   std::pair{"BareFTRep", "FTRep"}})
        sqlite3_exec(work,
                     (std::string("DROP TABLE IF EXISTS temp.") + bare + "; CREATE TABLE temp." +
                      bare + " AS SELECT * FROM temp." + of + " WHERE 0")
                         .c_str(),
                     nullptr, nullptr, nullptr);
    std::size_t rows = 0, bareRows = 0;
    const auto pair = benchutil::PairedMedians(
        5, [&] { bareRows = BareTables(firm->Db().Handle(), work); }, [&] { rows = Build(12); });
    // In this process: a forked child would share the open databases.
    const double bareMb =
        benchutil::PeakGrowthMegabytes([&] { BareTables(firm->Db().Handle(), work); });
    const double oursMb = benchutil::PeakGrowthMegabytes([] { Build(12); });
    std::printf("%9d %12.1f %12.1f %8.2f %9zu %9zu %9.1f %9.1f\n", invoices, pair.Bare * 1000,
                pair.Ours * 1000, pair.Ratio, bareRows, rows, bareMb, oursMb);
}

} // namespace

int main() {
    std::printf("%9s %12s %12s %8s %9s %9s %9s %9s\n", "invoices", "bare ms", "build ms", "ratio",
                "bare", "lines", "bare MB", "build MB");
    for (const int invoices : {benchfill::kSmallYear, benchfill::kLargeYear})
        RunSize(invoices);
    return 0;
}
