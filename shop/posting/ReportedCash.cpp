// The reported cash from the registers of the deliveries and the sales reports and their stored
// rows in both arrays, read through the row views.
#include "shop/posting/ReportedCash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "shop/posting/ShopDeliveryPosting.h"
#include "shop/posting/ShopDeliveryRowViews.h"
#include "shop/posting/ShopSalesReportPosting.h"
#include "shop/posting/ShopSalesReportRowViews.h"

namespace shop {

namespace {

namespace dr = delivery_rows;
namespace sr = sales_report_rows;

// Gathers posted documents from two registers into one sorted table of cash amounts. AddDeliveries
// and AddSalesReports append to the same list, each going from a register entry to the document's
// stored rows and reading holder, date and sum through the row views. ReportedCash checks the
// request first, then fills the sort keys once the list is complete, sorts, and writes the table
// with holder names and rounded sums.
struct Registered {
    int Month = 0;
    std::int64_t Arh1 = 0, Arh2 = 0;
};

// Data keeps the document's date as stored, for display, and DateKey is the form used for sorting.
// Suma stays unrounded until the table is written.
struct CashRow {
    int Vid = 0;
    std::string Mol, DateKey, Data, Nomer, Arh;
    double Suma = 0;
};

std::vector<Registered> RegisteredDocuments(data::Session& db, const char* table,
                                            const ReportedCashRequest& r) {
    std::vector<Registered> out;
    // A table name cannot be a bound parameter, so it is joined into the text; the callers pass
    // literals and the request's values are bound. Both end months are included.
    auto st = db.Db().Prepare(std::string("SELECT Month, ArhNo1, ArhNo2 FROM DBSys.") + table +
                              " WHERE Year = ?1 AND Month >= ?2 AND Month <= ?3 ORDER BY Month, "
                              "ArhNo1, ArhNo2");
    st.Bind({r.Year, r.MonthFrom, r.MonthTo});
    while (st.Step())
        out.push_back({static_cast<int>(st.ColumnInt(0)), st.ColumnInt(1), st.ColumnInt(2)});
    return out;
}

// No, Kind and Sud are SARN, BelR and SUD as read; the row views need all three to decode a row.
struct StoredRow {
    std::int64_t No = 0, Kind = 0;
    std::string Sud;
};

// The document's rows in row order, from the array that holds it.
std::vector<StoredRow> DocumentRows(data::Session& db, int year, const Registered& d, int ned) {
    std::vector<StoredRow> rows;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        auto st =
            db.Db().Prepare("SELECT SARN, BelR, SUD FROM " + ledger::ArrayTable(array, "SYS_VR") +
                            " WHERE Godina = ?1 AND Mesec = ?2 AND NED = ?3 AND SAR1 = ?4 "
                            "AND SAR2 = ?5 ORDER BY SARN");
        st.Bind({year, d.Month, ned, d.Arh1, d.Arh2});
        while (st.Step())
            rows.push_back({st.ColumnInt(0), st.ColumnInt(1), st.ColumnText(2)});
        // The daily array is read only when the archive has no rows for the document, so one
        // present in both is not counted twice.
        if (!rows.empty())
            break;
    }
    return rows;
}

std::string DateKey(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    // With the year first, comparing the keys as plain text gives date order. Text that is not a
    // date is kept trimmed and sorts by its characters.
    return d ? core::ToIsoDate(*d) : core::Trim(text);
}

void AddDeliveries(data::Session& db, const ReportedCashRequest& r, std::vector<CashRow>& out) {
    for (const auto& d : RegisteredDocuments(db, "MMagazin", r)) {
        const auto rows = DocumentRows(db, r.Year, d, kDeliveryNed);
        // The emptiness test must come first, as front() on an empty vector is undefined. A
        // delivery counts only if its head is the very first row; a sales report's head is
        // searched for among all its rows.
        if (rows.empty() || rows.front().Kind != dr::kHead)
            continue;
        const auto h = dr::HeadRow::FromSud(rows.front().Kind, rows.front().No, rows.front().Sud);
        CashRow c;
        c.Vid = kDeliveryNed;
        c.Mol = core::Trim(r.Layout == 1 ? h.MagSkld() : h.MolPol());
        // Only the document's side is trimmed, so a requested holder with surrounding spaces
        // matches nothing.
        if (!r.Holder.empty() && c.Mol != r.Holder)
            continue;
        // Only line kinds are summed: lines of 12.40 and 7.60 give 20. A delivery without lines is
        // still listed, with 0.
        for (const auto& row : rows)
            if (dr::LineRow::IsKind(row.Kind))
                c.Suma += dr::LineRow::FromSud(row.Kind, row.No, row.Sud).SaleValue();
        c.Data = core::Trim(h.DocDate());
        c.Nomer = core::Trim(h.NDoc());
        c.Arh = std::to_string(d.Arh1) + "-" + std::to_string(d.Arh2);
        out.push_back(std::move(c));
    }
}

void AddSalesReports(data::Session& db, const ReportedCashRequest& r, std::vector<CashRow>& out) {
    for (const auto& d : RegisteredDocuments(db, "MMagazinOTC", r)) {
        const auto rows = DocumentRows(db, r.Year, d, kSalesReportNed);
        const auto head = std::find_if(rows.begin(), rows.end(),
                                       [](const StoredRow& row) { return row.Kind == sr::kHead; });
        // A registered report whose rows are missing or hold no head is left out, since holder,
        // date and sum all come from the head.
        if (head == rows.end())
            continue;
        const auto h = sr::HeadRow::FromSud(head->Kind, head->No, head->Sud);
        CashRow c;
        c.Vid = kSalesReportNed;
        c.Mol = core::Trim(r.Layout == 1 ? h.Mag() : h.Mol());
        if (!r.Holder.empty() && c.Mol != r.Holder)
            continue;
        c.Data = core::Trim(h.DocDate());
        c.Nomer = core::Trim(h.NDoc());
        // The total is taken from the head as it stands; the report's lines are not added up.
        c.Suma = h.RealSum();
        c.Arh = std::to_string(d.Arh1) + "-" + std::to_string(d.Arh2);
        out.push_back(std::move(c));
    }
}

} // namespace

std::unique_ptr<data::MemTable> ReportedCash(data::Session& db, const ReportedCashRequest& r) {
    // Together the three tests keep both months within 1 to 12, so neither needs its own check at
    // both ends.
    if (r.MonthFrom < 1 || r.MonthTo > 12 || r.MonthFrom > r.MonthTo)
        throw core::Error("Невалиден период на справката!");
    if (r.Choice < 1 || r.Choice > 3)
        throw core::Error("Невалиден вид на справката!");
    std::vector<CashRow> rows;
    // Choice 1 passes both conditions, 2 only this one and 3 only the next.
    if (r.Choice != 3)
        AddDeliveries(db, r, rows);
    if (r.Choice != 2)
        AddSalesReports(db, r, rows);
    for (auto& c : rows)
        c.DateKey = DateKey(c.Data);
    // The number is compared as text, so "10" comes before "9". Rows equal in all four keys keep
    // the order they were read in, by month and archive numbers.
    std::stable_sort(rows.begin(), rows.end(), [](const CashRow& a, const CashRow& b) {
        return std::tie(a.Mol, a.DateKey, a.Vid, a.Nomer) <
               std::tie(b.Mol, b.DateKey, b.Vid, b.Nomer);
    });
    auto names = db.Db().Prepare(std::string("SELECT Text_Text FROM DBKart.") +
                                 (r.Layout == 1 ? "Skld" : "Mol") + " WHERE Id = ?1");
    std::map<std::string, std::string> holderNames;
    auto t = std::make_unique<data::MemTable>();
    t->Name = "MagOTP_rep";
    t->AddFieldDef("VID", data::FieldType::Integer);
    for (const char* f : {"MOL", "Data", "Nomer", "Arh"})
        t->AddFieldDef(f, data::FieldType::String, 30);
    t->AddFieldDef("MolName", data::FieldType::String, 120);
    for (const char* f : {"Suma", "Prihod", "Razhod"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& c : rows) {
        auto it = holderNames.find(c.Mol);
        // Each holder is looked up once and the statement is reset before it is bound again. A
        // holder not found gets an empty name, which is remembered too.
        if (it == holderNames.end()) {
            names.Reset();
            names.Bind({data::Value(c.Mol)});
            it = holderNames.emplace(c.Mol, names.Step() ? names.ColumnText(0) : "").first;
        }
        // Rounded after the summing: two lines of 10.004 give 20.01, while rounding each line
        // first would give 20.00.
        const double suma = std::round(c.Suma * 100.0) / 100.0;
        // The values must follow the order of the AddFieldDef calls above. The sum goes to Prihod
        // for a delivery and to Razhod for a sales report, with 0 in the other.
        t->AppendRecord({data::Value(c.Vid), data::Value(c.Mol), data::Value(c.Data),
                         data::Value(c.Nomer), data::Value(c.Arh), data::Value(it->second),
                         data::Value(suma), data::Value(c.Vid == kDeliveryNed ? suma : 0.0),
                         data::Value(c.Vid == kSalesReportNed ? suma : 0.0)});
    }
    t->First();
    return t;
}

} // namespace shop
