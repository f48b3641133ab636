// The invoices 9721 a protocol of goods issued by invoice picks from, their sale prices and the
// goods left to issue on one of them, read through the server's client SQL.
#include "warehouse/issues/IssueByInvoiceGoods.h"

#include <cmath>

#include "common/ServerAccess.h"
#include "documents/LineEntry.h"
#include "ledger/AccountLookups.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "sales/posting/Invoice9721RowViews.h"

namespace warehouse {

namespace {

namespace le = documents::line_entry;
namespace nr = sales::invoice_9721_rows;
using data::FieldType;

// Turns stored rows and account balances into the data for issuing goods against an invoice.
// PostedInvoices9721 and InvoiceSalePrices share one query, InvoiceRows9721, and decode the SUD
// text of its rows in memory through the HeaderRow and GoodsRow views. GoodsLeftToIssue takes
// another path: it needs the accounts from ReadIssueAccounts first, then joins their balances per
// article with the article card and the warehouse stock. Nothing is kept between calls. A failed
// read through ServerSqlTable throws core::Error, while an unreadable number in an invoice row
// costs just that one value.
constexpr int kGoodsInvoiceNed = 9721;

// The rows of one kind of the stored invoices 9721 of both arrays that are not reversed.
std::unique_ptr<data::MemTable> InvoiceRows9721(int belR, const std::string& extra,
                                                const common::SqlValues& extraValues) {
    // Builds the SELECT for one array. Both halves must list the same columns in the same order,
    // or the UNION ALL would not line up; Mas records which half a row came from. The extra text
    // lands directly behind the last condition, so it has to start with a space and its own AND.
    const auto part = [&](const std::string& vr, const std::string& vd, const char* mas) {
        return "SELECT Vr.Godina AS Godina, Vr.Mesec AS Mesec, Vr.SAR1 AS Sar1, Vr.SAR2 AS Sar2, "
               "Vr.SARN AS SARN, Vr.SUD AS SUD, '" +
               std::string(mas) + "' AS Mas FROM " + vr + " Vr JOIN " + vd +
               " Vd ON Vd.Godina = Vr.Godina AND Vd.Mesec = Vr.Mesec AND Vd.NED = Vr.NED AND "
               "Vd.SAR1 = Vr.SAR1 AND Vd.SAR2 = Vr.SAR2 WHERE Vr.NED = :ned AND Vr.BelR = :belr "
               "AND Vd.BelStorno = 0" +
               extra;
    };
    // The names :ned and :belr occur in both halves of the union but are bound once each, by name.
    // Values for the extra condition are appended behind them.
    common::SqlValues values{{"ned", kGoodsInvoiceNed}, {"belr", belR}};
    values.insert(values.end(), extraValues.begin(), extraValues.end());
    // ORDER BY and LIMIT stand after the union, so they apply to both arrays together: the rows
    // are merged by period and the limit counts their sum, not each half.
    const std::string sql = part("DbSysA.SYS_VR_A", "DbSysA.SYS_VD_A", "A") + " UNION ALL " +
                            part("DbSysD.SYS_VR_D", "DbSysD.SYS_VD_D", "D") +
                            " ORDER BY Godina, Mesec, Sar1, Sar2, SARN LIMIT " +
                            std::to_string(kInvoiceListLimit);
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Неуспешно четене на фактурите");
    return rows;
}

std::string GoodsText(data::DataSet& ds, const char* name) {
    return le::FieldText(ds, name);
}

// A sum that cannot be read becomes 0, so one damaged header does not stop the whole invoice list.
double HeaderNumber(const nr::HeaderRow& h, const data::RowField& f) {
    try {
        return h.NumberOf(f);
    } catch (const std::exception&) {
        return 0;
    }
}

// An account the lookup leaves unset comes back as an empty string, which GoodsLeftToIssue takes
// as "skip this one".
std::string IssueParamAccount(int no) {
    std::string acc;
    ledger::GetParamAccount(no, false, acc);
    return core::Trim(acc);
}

} // namespace

std::unique_ptr<data::MemTable> PostedInvoices9721() {
    auto rows = InvoiceRows9721(nr::kHeader, "", {});
    auto out = std::make_unique<data::MemTable>();
    out->Name = "Hlp9721";
    // AppendRecord below fills these fields by position, so a field added or moved here needs the
    // same change in the value list there.
    out->FieldDefs() = {{"Godina", FieldType::Integer},      {"Mesec", FieldType::Integer},
                        {"Sar1", FieldType::LargeInt},       {"Sar2", FieldType::LargeInt},
                        {"NCust", FieldType::String, 20},    {"NDoc", FieldType::String, 20},
                        {"OtData", FieldType::String, 10},   {"Osn", FieldType::Float},
                        {"DDS", FieldType::Float},           {"ObSum", FieldType::Float},
                        {"CustName", FieldType::String, 50}, {"AvansFL", FieldType::String, 10},
                        {"Mas", FieldType::String, 1}};
    out->CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const nr::HeaderRow h =
            nr::HeaderRow::FromSud(nr::kHeader, 0, rows->FieldByName("SUD").AsString());
        // A lone underscore in the stored header counts as no mark; it is emptied so that a reader
        // of AvansFL has just the empty string to test.
        std::string advance = h.Advance();
        if (advance == "_")
            advance.clear();
        out->AppendRecord(
            {rows->FieldByName("Godina").AsLargeInt(), rows->FieldByName("Mesec").AsLargeInt(),
             rows->FieldByName("Sar1").AsLargeInt(), rows->FieldByName("Sar2").AsLargeInt(),
             core::Trim(h.CustId()), core::Trim(h.ENDoc()), core::Trim(h.DocDate()),
             HeaderNumber(h, nr::HeaderRow::Field::Sum), HeaderNumber(h, nr::HeaderRow::Field::DDS),
             HeaderNumber(h, nr::HeaderRow::Field::SumDDS),
             core::Trim(h.CustId() + " " + h.CustName()), advance, GoodsText(*rows, "Mas")});
    }
    // Appending leaves the cursor on the last row; the table is handed over standing on the first.
    out->First();
    return out;
}

std::map<std::string, double> InvoiceSalePrices(const std::string& client,
                                                const std::string& invoice) {
    std::map<std::string, double> prices;
    // Both keys are trimmed here and the row's values are trimmed in the comparison below, so
    // padding on either side does not prevent a match. A blank client or number returns an empty
    // map without a server read.
    const std::string c = core::Trim(client), n = core::Trim(invoice);
    if (c.empty() || n.empty())
        return prices;
    // The goods rows carry the client and the invoice number, so one read finds them.
    auto rows = InvoiceRows9721(nr::kGoods, "", {});
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const nr::GoodsRow g =
            nr::GoodsRow::FromSud(nr::kGoods, 0, rows->FieldByName("SUD").AsString());
        if (core::Trim(g.CustId()) != c || core::Trim(g.ENDoc()) != n)
            continue;
        try {
            // The right side is evaluated before the map is touched, so a price that throws adds
            // no entry with 0. When an article occurs on several rows the last readable one wins:
            // 2.40 followed by 2.60 leaves 2.60.
            prices[core::Trim(g.Mat_Usl())] = g.EdCena();
        } catch (const std::exception&) {
            // An unreadable price leaves the article without a sale price.
        }
    }
    return prices;
}

IssueAccounts ReadIssueAccounts() {
    IssueAccounts a;
    // The order matters: the index of an account in Settlement also picks the card field in
    // GoodsLeftToIssue, so 30, 33 and 35 must stay in step with kCardField.
    const int params[] = {30, 33, 35};
    for (int i = 0; i < 3; ++i)
        a.Settlement[i] = IssueParamAccount(params[i]);
    a.Correction = IssueParamAccount(39);
    return a;
}

std::vector<IssuableGoods> GoodsLeftToIssue(const IssueAccounts& accounts, core::DateTime date,
                                            const std::string& warehouse, const std::string& client,
                                            const std::string& invoice,
                                            std::vector<std::string>& Missing) {
    // Parallel to Settlement: index 1, for example, reads Smetka304 for the stock account and
    // Smetka304_Pr for the sale account.
    static const char* const kCardField[] = {"Smetka", "Smetka304", "Smetka303"};
    std::vector<IssuableGoods> out;
    const auto ymd = core::DecodeDate(date);
    // Opening plus the months up to the date's month: identifiers the program makes.
    std::string balance = "DtNach - KtNach";
    // For a date of 15 March the sum runs over DtM1 - KtM1 up to DtM3 - KtM3, so the whole of
    // March counts, including movements after the 15th.
    for (int m = 1; m <= ymd.month; ++m)
        balance += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    for (int i = 0; i < 3; ++i) {
        const std::string& account = accounts.Settlement[i];
        if (account.empty())
            continue;
        const std::string where =
            " WHERE Godina = :y AND Smetka = :sm AND An1 = :cl AND An2 = :inv AND BelK = 0";
        // The inner union gives up to one set of rows per array; the outer SUM nets them, so an
        // article invoiced in one array and issued in the other comes out with a single remainder.
        const std::string sql = "SELECT An3, SUM(Kol) AS Kol FROM (SELECT An3, " + balance +
                                " AS Kol FROM DBSysA.S_AMK_A" + where + " UNION ALL SELECT An3, " +
                                balance + " AS Kol FROM DbSysD.S_AMK_D" + where +
                                ") GROUP BY An3 ORDER BY An3";
        std::unique_ptr<data::MemTable> rows;
        // A failed read throws instead of returning the accounts gathered so far, so a partial
        // list cannot pass for a complete one.
        if (!common::ServerSqlTable(sql,
                                    {{"y", ymd.year},
                                     {"sm", account},
                                     {"cl", core::Trim(client)},
                                     {"inv", core::Trim(invoice)}},
                                    1, rows) ||
            !rows)
            throw core::Error("Неуспешно четене на салдата по фактурата");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const double left = rows->FieldByName("Kol").AsFloat();
            // Sums of fractions rarely cancel exactly: 0.1 + 0.2 - 0.3 leaves about 5.6e-17, which
            // must count as nothing left.
            if (std::fabs(left) < 1e-9)
                continue;
            IssuableGoods g;
            g.Article = GoodsText(*rows, "An3");
            std::unique_ptr<data::MemTable> card;
            // Without a card there is no stock account to ask about, so the article is only
            // reported. Missing is appended to, not cleared, and can name an article twice if two
            // settlement accounts hold it.
            if (!le::FindCardRow("Mat", g.Article, 40, card) || !card) {
                Missing.push_back(g.Article);
                continue;
            }
            g.ToIssue = left;
            g.Name = le::FieldText(*card, "Text_Text");
            g.SettlementAccount = account;
            g.StockAccount = le::FieldText(*card, kCardField[i]);
            g.SaleAccount = le::FieldText(*card, std::string(kCardField[i]) + "_Pr");
            double value = 0;
            // The path is account/warehouse/article, such as 304/2/1005. The call also returns a
            // value, which is not used here; the quantity and the average price go straight into
            // the entry.
            ledger::GetAccountQtyValuePrice(g.StockAccount + "/" + core::Trim(warehouse) + "/" +
                                                g.Article,
                                            g.Stock, value, date, g.AvgPrice, false, false);
            out.push_back(std::move(g));
        }
    }
    return out;
}

} // namespace warehouse
