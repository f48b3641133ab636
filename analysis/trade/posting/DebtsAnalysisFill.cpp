// The debts analysis table: the interactive debt rows of every formula account, then one pass
// that completes each row from the catalogues and the invoice registers with bound reads, then
// the days overdue once the closing balances of every invoice are known.
#include "analysis/trade/posting/DebtsAnalysisFill.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "common/NumberHelpers.h"
#include "ledger/posting/DebtTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/InteractiveDebtData.h"

namespace analysis {

namespace {

// Builds one table in steps whose order matters. Formula texts are cut into account items, and the
// debt rows of each item are gathered per kind and copied into the result. A first pass over those
// rows adds closing balances and, through RowLookups, names and invoice data, while summing what
// remains on each invoice and noting its latest document date. The second pass sets Dni and needs
// those finished totals. The steps are tied together by column names only, so a renamed column has
// to change in the table definition, the lookups and both passes.
const char* const kDebtTextColumns[] = {
    "Smetka",  "Ime_Smetka", "KorSm",   "Ime_KorSm", "ID_Klient", "Ime_Klient",
    "BULSTAT", "Dan_No",     "Kl_Addr", "Kl_Tel",    "Kl_Nom",    "Ime_Duma",
    "Id_Gr",   "Ime_Gr",     "Id_GrGr", "Ime_GrGr",  "ID_Valuta", "Ime_Valuta",
    "N_Fra",   "NPl",        "Bank",    "Bank_Sm",   "NDoc"};
// The last four are computed in the fill from the first eight (KSDt = NSDt + ObDt and so on), so
// whatever the debt rows bring in them is overwritten.
const char* const kDebtAmountColumns[] = {"NSDt",  "NSKt",  "NKDt", "NKKt", "ObDt", "ObKt",
                                          "ObKDt", "ObKKt", "KSDt", "KSKt", "KKDt", "KKKt"};

// The formula numbers of each kind, in the order they are built.
const std::pair<int, std::vector<int>> kDebtKinds[] = {{1, {3, 5}}, {2, {4, 6}}};

// `found` separates an absent row from a row with a NULL or empty formula; the latter gives an
// empty text, which yields no items.
std::string FormulaText(data::Session& db, int number, bool& found) {
    auto st = db.Db().Prepare("SELECT Formula FROM DBKart.ForFakt WHERE Nom = ?");
    st.Bind({data::Value(static_cast<std::int64_t>(number))});
    found = st.Step();
    return found && !st.ColumnIsNull(0) ? st.ColumnText(0) : std::string();
}

// The items of a formula with their currency level: 0 where the item does not reach it (the
// settlement reports read level 3 there instead).
std::vector<ledger::DebtFormulaItem> DebtItems(const std::string& formula) {
    // Commas separate both the items and the levels inside an item, so only a part with a colon
    // starts a new item and the others are joined back to the one before. "401:1,2,3,402:1,2"
    // splits into five parts and ends as "401:1,2,3" and "402:1,2". Parts before the first colon
    // are dropped.
    std::vector<std::string> texts;
    for (const std::string& part : core::Split(formula, ',')) {
        if (core::Pos(":", part) > 0)
            texts.push_back(core::Trim(part));
        else if (!texts.empty())
            texts.back() += "," + core::Trim(part);
    }
    std::vector<ledger::DebtFormulaItem> items;
    for (const std::string& t : texts) {
        ledger::DebtFormulaItem item = ledger::ParseDebtFormulaItem(t);
        // Three one-digit levels need five characters after the colon. "401:1,2,3" has length 9
        // and its colon at 4, so 9 < 9 fails and the parsed level stays; "401:1,2" has length 7
        // and gets 0.
        if (core::Length(t) < core::Pos(":", t) + 5)
            item.Currency = 0;
        items.push_back(item);
    }
    return items;
}

// Completes the current row of a table that the caller has already put into edit mode. Names,
// client cards and reversal marks are cached per object, misses included, so a code the catalogues
// lack is queried once and not for every row. The caches are never refreshed, which is why each
// fill creates its own object.
class RowLookups {
public:
    explicit RowLookups(data::Session& db) : db_(db) {}

    std::string Text(const char* sql, const std::vector<data::Value>& keys) {
        const data::Value v = db_.Db().QueryValue(sql, keys);
        return v.IsNull() ? std::string() : v.AsString();
    }

    void Account(data::MemTable& t, const char* code, const char* name) {
        const std::string c = t.FieldByName(code).AsString();
        // A row without an account code keeps its name field as it is.
        if (c.empty())
            return;
        auto it = accounts_.find(c);
        if (it == accounts_.end())
            it = accounts_
                     .emplace(c, Text("SELECT MS_Text FROM DBPelva.MS WHERE Ms_id = ?",
                                      {data::Value(c)}))
                     .first;
        t.FieldByName(name).SetAsString(it->second);
    }

    void Client(data::MemTable& t) {
        const std::string id = t.FieldByName("ID_Klient").AsString();
        auto it = clients_.find(id);
        if (it == clients_.end())
            it = clients_.emplace(id, ReadClient(id)).first;
        const std::vector<std::string>& v = it->second;
        // The order must match the vectors ReadClient returns, both for a found card and for the
        // fallback, because values are assigned by position.
        const char* const names[] = {"Ime_Klient", "Ime_Duma", "Id_Gr",   "Id_GrGr",
                                     "BULSTAT",    "Dan_No",   "Kl_Addr", "Kl_Tel",
                                     "Kl_Nom",     "Ime_Gr",   "Ime_GrGr"};
        for (std::size_t i = 0; i < v.size(); ++i)
            t.FieldByName(names[i]).SetAsString(v[i]);
    }

    void Currency(data::MemTable& t) {
        const std::string id = t.FieldByName("ID_Valuta").AsString();
        auto it = currencies_.find(id);
        if (it == currencies_.end()) {
            // The catalogue is keyed by number, so an id that is not an integer gets an empty name
            // without a query.
            const auto n = core::TryStrToInt(core::Trim(id));
            std::string name;
            if (n)
                name = Text("SELECT Text_Text FROM DBKart.Wid_Valuta WHERE Id = ?",
                            {data::Value(static_cast<std::int64_t>(*n))});
            it = currencies_.emplace(id, name).first;
        }
        t.FieldByName("Ime_Valuta").SetAsString(it->second);
    }

    // The invoice's own document: from the purchase register for kind 1, the sales register
    // otherwise. False when the register has no such invoice.
    bool Invoice(data::MemTable& t, int vid) {
        const std::string client = t.FieldByName("ID_Klient").AsString();
        const std::string invoice = t.FieldByName("N_Fra").AsString();
        // Both statements return their columns in the same order, so the code below serves either;
        // the purchase one supplies a constant as the fourth. A purchase number is matched
        // together with the supplier, since different suppliers can use the same number.
        auto st = vid == 1 ? db_.Db().Prepare("SELECT SrokPl, Sar1, Sar2, 725, OtData FROM "
                                              "DBSys.F_Dost WHERE NDost = ? AND NDoc = ?")
                           : db_.Db().Prepare("SELECT SrokPL, Sar1, Sar2, Ned, OtData FROM "
                                              "DBSys.F_PROD WHERE NDoc = ?");
        if (vid == 1)
            st.Bind({data::Value(client), data::Value(invoice)});
        else
            st.Bind({data::Value(invoice)});
        // Without a register row the due date and the _D fields stay as they were.
        if (!st.Step())
            return false;
        SetDate(t.FieldByName("SrokPl"), st.ColumnIsNull(0) ? std::string() : st.ColumnText(0));
        t.FieldByName("Sar1_D").SetAsInteger(st.ColumnInt(1));
        t.FieldByName("Sar2_D").SetAsInteger(st.ColumnInt(2));
        t.FieldByName("NED_D").SetAsInteger(st.ColumnInt(3));
        SetDate(t.FieldByName("DataDoc_D"), st.ColumnIsNull(4) ? std::string() : st.ColumnText(4));
        return true;
    }

    // The reversal mark of a posted document (0 when not found): the movement's own document
    // and the invoice's.
    void Reversals(data::MemTable& t) {
        auto mark = [this, &t](const char* ned, const char* sar1, const char* sar2,
                               const char* date) -> std::int64_t {
            const data::Field& d = t.FieldByName(date);
            // Without a date there is no year to search by, and without a document type no
            // document, so the mark is 0 and nothing is queried.
            if (d.IsNull() || t.FieldByName(ned).AsInteger() == 0)
                return 0;
            const auto key = std::make_tuple(
                core::DecodeDate(d.AsDateTime()).year, t.FieldByName(ned).AsLargeInt(),
                t.FieldByName(sar1).AsLargeInt(), t.FieldByName(sar2).AsLargeInt());
            if (const auto it = reversals_.find(key); it != reversals_.end())
                return it->second;
            std::int64_t value = 0;
            // Max returns NULL when no document matches, which leaves the value alone. Both tables
            // are read and the later non-zero mark wins: 5 in the first and 7 in the second give
            // 7, while 5 and 0 give 5.
            for (const char* table : {"DbSysA.SYS_VD_A", "DbSysD.SYS_VD_D"}) {
                const data::Value v = db_.Db().QueryValue(
                    std::string("SELECT Max(BelStorno) FROM ") + table +
                        " WHERE Godina = ? AND NED = ? AND SAR1 = ? AND SAR2 = ?",
                    {data::Value(std::get<0>(key)), data::Value(std::get<1>(key)),
                     data::Value(std::get<2>(key)), data::Value(std::get<3>(key))});
                if (!v.IsNull() && v.AsLargeInt() != 0)
                    value = v.AsLargeInt();
            }
            // Zero is stored too, so documents without a mark are not searched again.
            reversals_[key] = value;
            return value;
        };
        t.FieldByName("BelStorno").SetAsInteger(mark("NED", "Sar1", "Sar2", "DataDoc"));
        t.FieldByName("BelStorno_D").SetAsInteger(mark("NED_D", "Sar1_D", "Sar2_D", "DataDoc_D"));
    }

private:
    static void SetDate(data::Field& f, const std::string& iso) {
        // A text that does not read as a date becomes NULL, which the passes of the fill test for.
        if (const auto d = core::FromIso(iso))
            f.SetAsDateTime(*d);
        else
            f.Clear();
    }

    std::vector<std::string> ReadClient(const std::string& id) {
        auto st = db_.Db().Prepare(
            "SELECT k.Text_Text, k.Grupa, k.PodGrupa, k.BulStat, k.DanN, k.Sity, k.Addr, "
            "k.telefon, k.Barcode, g.Text_Text, s.Text_Text, g.Id, s.Id FROM DBKart.Klienty k "
            "LEFT JOIN DBKart.Cust_grup g ON g.Id = k.Grupa LEFT JOIN DBKart.Cust_SubGrp s ON "
            "s.Id = k.Grupa AND s.Id1 = k.PodGrupa WHERE k.Id = ?");
        st.Bind({data::Value(id)});
        // Eleven values in the same order as a found card, so Client needs no separate case.
        if (!st.Step())
            return {"", "празен", "-1", "-1", "", "", "", "", "празен", "Без гр.", "Без ПодГр."};
        auto col = [&st](int i) {
            return st.ColumnIsNull(i) ? std::string() : core::Trim(st.ColumnText(i));
        };
        auto orText = [](const std::string& s, const char* d) { return s.empty() ? d : s; };
        // The joined ids in columns 11 and 12 tell a missing group from one with an empty name:
        // only a missing one gets the fallback word, while an existing group keeps its own text
        // even if blank.
        return {col(0),
                "празен", // the card file keeps no group word
                orText(col(1), "-1"),
                orText(col(2), "-1"),
                col(3),
                col(4),
                col(5) + " " + col(6),
                col(7),
                orText(col(8), "празен"),
                st.ColumnIsNull(11) ? std::string("Без гр.") : col(9),
                st.ColumnIsNull(12) ? std::string("Без ПодГр.") : col(10)};
    }

    data::Session& db_;
    std::map<std::string, std::string> accounts_, currencies_;
    std::map<std::string, std::vector<std::string>> clients_;
    std::map<std::tuple<int, std::int64_t, std::int64_t, std::int64_t>, std::int64_t> reversals_;
};

void CopyRows(data::MemTable& from, data::MemTable& to) {
    const int n = from.FieldCount();
    // Target fields are found by name once per column instead of once per cell. `to` must have a
    // column for every column of `from`; its extra columns are not set here.
    std::vector<data::Field*> target;
    for (int i = 0; i < n; ++i)
        target.push_back(&to.FieldByName(from.Fields(i).FieldName()));
    for (from.First(); !from.Eof(); from.Next()) {
        to.Append();
        for (int i = 0; i < n; ++i)
            target[static_cast<std::size_t>(i)]->SetValue(from.Fields(i).AsValue());
        to.Post();
    }
}

using InvoiceKey = std::tuple<int, std::string, std::string>;

// The kind is part of the key so that a payable and a receivable with the same counterparty and
// number stay apart. Account and currency are not, so an invoice's rows on several accounts add up
// to one remainder.
InvoiceKey KeyOf(data::MemTable& t) {
    return {t.FieldByName("Vid").AsInteger(), t.FieldByName("ID_Klient").AsString(),
            t.FieldByName("N_Fra").AsString()};
}

// Whole days from `due` to `ref`, 0 when negative.
int DaysOverdue(core::DateTime due, core::DateTime ref) {
    // Date values count days, so each is rounded to the nearest whole day before subtracting: due
    // 45000 and reference 45010 give 10, the reverse gives 0.
    const double d = std::floor(ref.value + 0.5) - std::floor(due.value + 0.5);
    return d > 0 ? static_cast<int>(d) : 0;
}

} // namespace

std::unique_ptr<data::MemTable> NewDebtsAnalysisTable() {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Vid", data::FieldType::Integer);
    for (const char* f : kDebtTextColumns)
        t->AddFieldDef(f, data::FieldType::String, 120);
    for (const char* f :
         {"NED_D", "Sar1_D", "Sar2_D", "Dni", "NED", "Sar1", "Sar2", "BelStorno", "BelStorno_D"})
        t->AddFieldDef(f, data::FieldType::Integer);
    for (const char* f : {"DataDoc_D", "SrokPl", "DataDoc"})
        t->AddFieldDef(f, data::FieldType::Date);
    for (const char* f : kDebtAmountColumns)
        t->AddFieldDef(f, data::FieldType::Float);
    // The fields have to be defined before the data set is created.
    t->CreateDataSet();
    return t;
}

std::unique_ptr<data::MemTable> FillDebtsAnalysisTable(data::Session& db,
                                                       const DebtsAnalysisRequest& request) {
    auto table = NewDebtsAnalysisTable();
    for (const auto& [vid, formulas] : kDebtKinds) {
        // Each kind in a table of its own: an account of both kinds keeps its rows apart.
        auto rows = trade::NewInteractiveDebtTable();
        // Starts empty for each kind and spans both of its formulas. An item repeats only if
        // account and all three levels agree: "401:1,2,3" in formulas 3 and 5 is built once, while
        // "401:1,2" has currency level 0 and is built separately.
        std::set<std::string> done;
        for (const int number : formulas) {
            bool found = false;
            const std::string formula = FormulaText(db, number, found);
            if (!found)
                continue;
            for (const ledger::DebtFormulaItem& item : DebtItems(formula)) {
                if (item.Account.empty())
                    continue;
                const std::string key = item.Account + ":" + std::to_string(item.Contragent) + "," +
                                        std::to_string(item.Document) + "," +
                                        std::to_string(item.Currency);
                if (!done.insert(key).second)
                    continue;
                trade::InteractiveDebtQuery q;
                q.Account = item.Account;
                q.ClientAn = item.Contragent;
                q.InvoiceAn = item.Document;
                q.CurrencyAn = item.Currency;
                q.DateFrom = request.From;
                q.DateTo = request.To;
                q.Vid = vid;
                q.AmountMask = request.AmountMask;
                q.QuantityMask = request.QuantityMask;
                trade::BuildInteractiveDebtData(db, q, *rows);
            }
        }
        CopyRows(*rows, *table);
    }

    RowLookups look(db);
    std::map<InvoiceKey, double> remaining;
    std::map<InvoiceKey, core::DateTime> lastPayment;
    data::MemTable& t = *table;
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        const int vid = t.FieldByName("Vid").AsInteger();
        auto sum = [&t](const char* a, const char* b) {
            return t.FieldByName(a).AsFloat() + t.FieldByName(b).AsFloat();
        };
        // Debit and credit are closed separately and not netted here. KSDt and KSKt are rounded by
        // the amount mask, KKDt and KKKt are stored unrounded.
        t.FieldByName("KSDt").SetAsFloat(
            common::RoundUpByMask(request.AmountMask, sum("NSDt", "ObDt")));
        t.FieldByName("KSKt").SetAsFloat(
            common::RoundUpByMask(request.AmountMask, sum("NSKt", "ObKt")));
        t.FieldByName("KKDt").SetAsFloat(sum("NKDt", "ObKDt"));
        t.FieldByName("KKKt").SetAsFloat(sum("NKKt", "ObKKt"));
        look.Account(t, "Smetka", "Ime_Smetka");
        look.Account(t, "KorSm", "Ime_KorSm");
        // Rows without a due date are skipped by the second pass and keep this 0.
        t.FieldByName("Dni").SetAsInteger(0);
        // Has to precede Reversals, which searches by the _D fields set here, and the due date
        // test below. The result is ignored because a row without a register entry still stays in
        // the table.
        look.Invoice(t, vid);
        t.FieldByName("NPl").SetAsString("Празно"); // neither register keeps a payment method
        look.Client(t);
        look.Currency(t);
        look.Reversals(t);
        t.Post();
        const InvoiceKey key = KeyOf(t);
        // Adds up every row of the invoice: 120 debit on one row and 120 credit on another leave
        // 0, although neither row is settled by itself.
        remaining[key] += t.FieldByName("KSDt").AsFloat() - t.FieldByName("KSKt").AsFloat();
        const data::Field& doc = t.FieldByName("DataDoc");
        const data::Field& due = t.FieldByName("SrokPl");
        // A document dated exactly on the due date is not taken as a payment date; without a due
        // date every dated document counts. The latest one is kept whatever the row order.
        if (!doc.IsNull() && (due.IsNull() || doc.AsDateTime().value != due.AsDateTime().value)) {
            auto [it, added] = lastPayment.emplace(key, doc.AsDateTime());
            if (!added && doc.AsDateTime().value > it->second.value)
                it->second = doc.AsDateTime();
        }
    }

    // The reference date: the last document of a settled invoice, else the period's end.
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.FieldByName("SrokPl").IsNull())
            continue;
        const InvoiceKey key = KeyOf(t);
        core::DateTime ref = request.To;
        const auto paid = lastPayment.find(key);
        // Scaling to hundredths and rounding absorbs floating-point residue: 0.004 counts as
        // settled, 0.01 as open. With the due date on day 10, a settled invoice last posted on day
        // 14 gets 4 days, while an open one in a period ending on day 31 gets 21.
        if (std::round(remaining[key] * 100) == 0 && paid != lastPayment.end())
            ref = paid->second;
        t.Edit();
        t.FieldByName("Dni").SetAsInteger(DaysOverdue(t.FieldByName("SrokPl").AsDateTime(), ref));
        t.Post();
    }
    return table;
}

} // namespace analysis
