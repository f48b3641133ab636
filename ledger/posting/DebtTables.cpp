// The debt formulas and the debts working tables: one bound read of both arrays per formula
// item, the rows of one key added up.
#include "ledger/posting/DebtTables.h"

#include <cmath>

#include "ledger/posting/TurnoverColumns.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Turns debt formulas into a pair of in-memory tables, one for the archive array and one for the
// daily array. Collect checks the query, reads the formulas, runs one statement per formula item
// and folds the rows into two maps; Tables then lays each map out as a table. The DebtShape picked
// by the Build functions has to be the same from start to finish, because the key, the SQL and the
// table structure all branch on it. The 28 amounts travel as one array whose positions follow
// DebtAmountNames from the SELECT to the table fields.
constexpr std::size_t kMaxContragents = 500;
constexpr std::size_t kMaxYears = 20;
constexpr int kMaxCodeLength = 30;

// Positions count from 1. A position past the end, or a character other than 1 to 5, gives 0,
// which the callers read as "no such level".
int LevelDigit(const std::string& item, int pos) {
    if (pos > core::Length(item))
        return 0;
    const std::string c = core::Copy(item, pos, 1);
    return c.size() == 1 && c[0] >= '1' && c[0] <= '5' ? c[0] - '0' : 0;
}

// The result is concatenated into the SQL as a column name, not bound, so the digit has to be 1 to
// 5. Collect skips items with contragent 0, ItemSelect tests the document digit first, and the
// parser replaces a currency of 0 by 3.
std::string Level(int digit) {
    return "An" + std::to_string(digit);
}

std::string DigitText(int digit) {
    return digit > 0 ? std::to_string(digit) : std::string();
}

// The catalogue "555" as the account's third level marks it as the payment level.
bool HasPaymentLevel(data::Session& db, const std::string& account) {
    const data::Value v =
        db.Db().QueryValue("SELECT MS_L3 FROM DBPelva.MS WHERE Ms_id = ?", {data::Value(account)});
    return !v.IsNull() && core::Trim(v.AsString()) == "555";
}

// The limit of 30 equals the width of the NDost, NDoc and VidValuta fields in DefineTable. The
// message repeats only the first 30 characters of the refused code.
void CheckCode(const std::string& code) {
    if (core::Length(code) > kMaxCodeLength)
        throw core::Error("Твърде дълъг код: " + core::Copy(code, 1, kMaxCodeLength));
}

// The map sorts by this key, so its order is also the row order of the finished table. Smetka is
// part of the key for Accounts alone; in the other shapes rows of different accounts with the same
// key fall together.
std::vector<std::string> KeyOf(DebtShape shape, const DebtLine& l) {
    const std::string y = std::to_string(l.Godina);
    switch (shape) {
    case DebtShape::Documents:
        return {y, l.NDost, l.NDoc};
    case DebtShape::CurrencyDocuments:
    case DebtShape::CurrencyBalances:
        return {y, l.NDost, l.NDoc, l.VidValuta};
    case DebtShape::Accounts:
        return {y, l.Smetka, l.NDost};
    }
    return {};
}

// The first row of a key is stored whole and later ones add their amounts and may lower FDate.
// Smetka, KVidVal and the level digits therefore stay those of the first row, which makes the
// order of formulas and items matter. Two rows with DtNach 100 and 50 end as one with 150.
void AddInto(std::map<std::vector<std::string>, DebtLine>& target, DebtShape shape,
             const DebtLine& line) {
    // A fresh entry already holds the line's amounts, so going on to the loop would count them
    // twice.
    auto [it, fresh] = target.try_emplace(KeyOf(shape, line), line);
    if (fresh)
        return;
    DebtLine& t = it->second;
    for (int i = 0; i < kDebtAmounts; ++i)
        t.Amounts[static_cast<std::size_t>(i)] += line.Amounts[static_cast<std::size_t>(i)];
    // Dates are compared as text, which finds the earliest only while the text sorts by calendar.
    // An empty date never replaces a filled one.
    if (!line.FDate.empty() && (t.FDate.empty() || line.FDate < t.FDate))
        t.FDate = line.FDate;
}

// The select of one item over one array, its parameters appended to `params`.
std::string ItemSelect(const DebtFormulaItem& item, DebtShape shape, const DebtQuery& q,
                       bool archive, std::vector<data::Value>& params) {
    const std::string stem = q.InCurrency ? "S_AMK" : "S_AMS";
    const std::string table = archive ? "DbSysA." + stem + "_A" : "DbSysD." + stem + "_D";
    const std::string mark = q.InCurrency ? "BelK" : "BelS";
    const std::string x = Level(item.Contragent);
    // Without a document level the literal '0' takes the column's place, so the later columns keep
    // their positions.
    const bool hasDoc = item.Document > 0 && shape != DebtShape::CurrencyBalances;
    const std::string y = hasDoc ? Level(item.Document) : "'0'";
    const std::string z = Level(item.Currency);
    const bool withCurrency =
        shape == DebtShape::CurrencyDocuments || shape == DebtShape::CurrencyBalances;
    // Collect reads by position: 0 array mark, 1 year, 2 contragent, 3 document, 4 currency, 5
    // account, 6 date, 7 currency kind, and the amounts from 8. A column added or moved here has
    // to be changed there too, and unused ones stay as '' for that reason.
    std::string sql = std::string("SELECT '") + (archive ? "A" : "D") + "', Godina, " + x + ", " +
                      (shape == DebtShape::Accounts ? "''" : y) + ", " + (withCurrency ? z : "''") +
                      ", Smetka, MIN(FDate), MAX(KVidVal)";
    for (const auto& a : DebtAmountNames())
        sql += ", SUM(" + a + ")";
    // Parameters are appended in the order their question marks appear: account, years,
    // contragents, document, currency. A new condition must add its text and its value at the same
    // point.
    sql += " FROM " + table + " WHERE " + mark + " = 0 AND Smetka = ? AND Godina IN (";
    params.emplace_back(item.Account);
    for (std::size_t i = 0; i < q.Years.size(); ++i) {
        sql += i ? ", ?" : "?";
        params.emplace_back(static_cast<std::int64_t>(q.Years[i]));
    }
    sql += ")";
    if (!q.Contragents.empty()) {
        sql += " AND " + x + " IN (";
        for (std::size_t i = 0; i < q.Contragents.size(); ++i) {
            sql += i ? ", ?" : "?";
            params.emplace_back(q.Contragents[i]);
        }
        sql += ")";
    }
    // The filter applies where a real document column is selected; for Accounts, or for an item
    // without a document level, there is nothing to compare.
    if (!q.Document.empty() && hasDoc && shape != DebtShape::Accounts) {
        sql += " AND " + y + " = ?";
        params.emplace_back(q.Document);
    }
    if (!q.Currency.empty() && withCurrency) {
        sql += " AND " + z + " = ?";
        params.emplace_back(q.Currency);
    }
    // The grouping repeats the selected columns that are neither sums nor constants, under the
    // same conditions as the SELECT list. If the two drift apart, the statement fails or splits
    // rows.
    sql += " GROUP BY Godina, " + x;
    if (hasDoc && shape != DebtShape::Accounts)
        sql += ", " + y;
    if (withCurrency)
        sql += ", " + z;
    sql += ", Smetka";
    return sql;
}

DebtLines Collect(data::Session& db, const std::vector<int>& formulas, bool strict, DebtShape shape,
                  const DebtQuery& q) {
    // An empty year list would produce "IN ()". With the limits, one half of the statement binds
    // at most 1 + 20 + 500 + 1 + 1 = 523 values, so the union binds at most 1046.
    if (q.Years.empty() || q.Years.size() > kMaxYears)
        throw core::Error("Невалидна година");
    if (q.Contragents.size() > kMaxContragents)
        throw core::Error("Невалиден номер на контрагент!");
    for (const auto& c : q.Contragents)
        CheckCode(c);
    CheckCode(q.Document);
    CheckCode(q.Currency);
    CheckCode(q.Account);
    DebtLines out;
    for (const int number : formulas) {
        std::vector<DebtFormulaItem> items;
        try {
            items = ReadDebtFormula(db, number);
        } catch (const core::Error&) {
            // With strict off, any core::Error from reading a formula drops that formula alone and
            // the remaining ones are still collected.
            if (strict)
                throw;
            continue;
        }
        for (const DebtFormulaItem& item : items) {
            // Without an account there is nothing to select, and a contragent digit of 0 names no
            // level column.
            if (item.Account.empty() || item.Contragent == 0)
                continue;
            if (!q.Account.empty() && item.Account != q.Account)
                continue;
            // A document asked for is not found on an item without a document level.
            if (!q.Document.empty() && item.Document == 0 &&
                (shape == DebtShape::Documents || shape == DebtShape::CurrencyDocuments))
                continue;
            std::vector<data::Value> params;
            // Both calls append to params and C++ does not fix which runs first. This does not
            // matter as long as both halves append identical values in identical order, so a
            // condition for one array alone would break the binding.
            const std::string sql = ItemSelect(item, shape, q, true, params) + " UNION ALL " +
                                    ItemSelect(item, shape, q, false, params);
            // Looked up once per item before its rows are read, and just for Documents, the one
            // shape whose table has AnPL.
            const bool payment = shape == DebtShape::Documents && HasPaymentLevel(db, item.Account);
            auto st = db.Db().Prepare(sql);
            st.Bind(params);
            while (st.Step()) {
                DebtLine l;
                l.Godina = static_cast<int>(st.ColumnInt(1));
                l.NDost = st.ColumnText(2);
                l.NDoc = st.ColumnText(3);
                l.VidValuta = st.ColumnText(4);
                l.Smetka = st.ColumnText(5);
                // MIN over a group without dates is null; the empty text lets AddInto take a date
                // from a later row.
                l.FDate = st.ColumnIsNull(6) ? std::string() : st.ColumnText(6);
                l.KVidVal = static_cast<int>(st.ColumnInt(7));
                for (int i = 0; i < kDebtAmounts; ++i)
                    l.Amounts[static_cast<std::size_t>(i)] = st.ColumnDouble(8 + i);
                l.AnNDost = DigitText(item.Contragent);
                l.AnNDoc =
                    shape == DebtShape::CurrencyBalances ? std::string() : DigitText(item.Document);
                l.AnVidValuta = DigitText(item.Currency);
                l.AnPL = payment ? "3" : "";
                // The mark selected as column 0 tells which half of the union the row came from.
                AddInto(st.ColumnText(0) == "A" ? out.Archive : out.Daily, shape, l);
            }
        }
    }
    return out;
}

void AddStringField(data::MemTable& t, const char* name, int size) {
    t.AddFieldDef(name, data::FieldType::String, size);
}

// The structure of a shape's working table.
void DefineTable(data::MemTable& t, DebtShape shape) {
    // FillTable repeats the conditions used here, so a field added or dropped for a shape must
    // change in both places.
    t.AddFieldDef("Godina", data::FieldType::Integer);
    if (shape == DebtShape::Accounts) {
        AddStringField(t, "Smetka", 20);
        AddStringField(t, "NDost", 30);
    } else {
        AddStringField(t, "NDost", 30);
        AddStringField(t, "NDoc", 30);
        if (shape != DebtShape::Documents)
            AddStringField(t, "VidValuta", 30);
        // A balance row can sum several accounts and documents, so it carries neither an account
        // nor a date.
        if (shape != DebtShape::CurrencyBalances) {
            AddStringField(t, "Smetka", 20);
            AddStringField(t, "FDate", 10);
        }
        if (shape == DebtShape::CurrencyDocuments) {
            t.AddFieldDef("KVidVal", data::FieldType::Integer);
            t.AddFieldDef("VKurs", data::FieldType::Float);
        }
    }
    for (const auto& a : DebtAmountNames())
        t.AddFieldDef(a, data::FieldType::Float);
    if (shape != DebtShape::Accounts) {
        AddStringField(t, "PlatenoPo", 50);
        AddStringField(t, "AnNDost", 1);
        AddStringField(t, "AnNDoc", 1);
        if (shape == DebtShape::Documents)
            AddStringField(t, "AnPL", 1);
        else
            AddStringField(t, "AnVidValuta", 1);
    }
    t.CreateDataSet();
}

// Writes the rows in key order and leaves the cursor on the first one.
void FillTable(data::MemTable& t, DebtShape shape,
               const std::map<std::vector<std::string>, DebtLine>& lines) {
    for (const auto& [key, l] : lines) {
        t.Append();
        t.FieldByName("Godina").SetAsInteger(l.Godina);
        t.FieldByName("NDost").SetAsString(l.NDost);
        if (shape != DebtShape::CurrencyBalances)
            t.FieldByName("Smetka").SetAsString(l.Smetka);
        if (shape != DebtShape::Accounts) {
            t.FieldByName("NDoc").SetAsString(l.NDoc);
            if (shape != DebtShape::Documents)
                t.FieldByName("VidValuta").SetAsString(l.VidValuta);
            if (shape != DebtShape::CurrencyBalances)
                t.FieldByName("FDate").SetAsString(l.FDate);
            if (shape == DebtShape::CurrencyDocuments) {
                t.FieldByName("KVidVal").SetAsInteger(l.KVidVal);
                // The rate is not read from the arrays; it starts at 0.
                t.FieldByName("VKurs").SetAsFloat(0);
            }
            // Documents start with a single blank, the currency shapes with blanks over the
            // field's full width of 50.
            t.FieldByName("PlatenoPo")
                .SetAsString(shape == DebtShape::Documents ? " " : std::string(50, ' '));
            t.FieldByName("AnNDost").SetAsString(l.AnNDost);
            t.FieldByName("AnNDoc").SetAsString(l.AnNDoc);
            if (shape == DebtShape::Documents)
                t.FieldByName("AnPL").SetAsString(l.AnPL);
            else
                t.FieldByName("AnVidValuta").SetAsString(l.AnVidValuta);
        }
        const auto& names = DebtAmountNames();
        for (int i = 0; i < kDebtAmounts; ++i)
            t.FieldByName(names[static_cast<std::size_t>(i)])
                .SetAsFloat(l.Amounts[static_cast<std::size_t>(i)]);
        t.Post();
    }
    t.First();
}

// Both tables are created even when an array gave no rows, so the caller gets the full structure
// with zero records.
DebtTables Tables(DebtShape shape, const DebtLines& lines) {
    DebtTables out;
    out.A = std::make_unique<data::MemTable>();
    out.D = std::make_unique<data::MemTable>();
    DefineTable(*out.A, shape);
    DefineTable(*out.D, shape);
    FillTable(*out.A, shape, lines.Archive);
    FillTable(*out.D, shape, lines.Daily);
    return out;
}

} // namespace

// For "411:1,2,3" the colon is at 4, so the digits are read at 5, 7 and 9. "411:1" ends at 5,
// which gives document 0 and leaves the currency at 3. Exactly one character between digits is
// assumed.
DebtFormulaItem ParseDebtFormulaItem(const std::string& text) {
    DebtFormulaItem item;
    const std::string s = core::Trim(text);
    const int p = core::Pos(":", s);
    if (p == 0)
        return item; // no account: its read gives nothing
    item.Account = core::Trim(core::Copy(s, 1, p - 1));
    item.Contragent = LevelDigit(s, p + 1);
    item.Document = LevelDigit(s, p + 3);
    if (core::Length(s) >= p + 5)
        item.Currency = LevelDigit(s, p + 5);
    if (item.Currency == 0)
        item.Currency = 3;
    return item;
}

// A missing row throws, but a null formula text gives an empty list, so Collect then finds no
// items and returns no rows for it.
std::vector<DebtFormulaItem> ReadDebtFormula(data::Session& db, int number) {
    auto st = db.Db().Prepare("SELECT Formula FROM DBKart.ForFakt WHERE Nom = ?");
    st.Bind({data::Value(static_cast<std::int64_t>(number))});
    if (!st.Step())
        throw core::Error(kDebtFormulaError);
    return ParseDebtFormula(st.ColumnIsNull(0) ? std::string() : st.ColumnText(0));
}

std::vector<DebtFormulaItem> ParseDebtFormula(const std::string& formula) {
    // Items are separated by "," but their level digits are too.
    std::vector<DebtFormulaItem> items;
    std::string current;
    // "411:1,2,3,412:1" splits into "411:1", "2", "3" and "412:1". A part with a colon closes the
    // previous item, the others are glued back on, giving "411:1,2,3" and "412:1". Parts before
    // the first colon are dropped.
    for (const std::string& part : core::Split(formula, ',')) {
        if (core::Pos(":", part) > 0) {
            if (!current.empty())
                items.push_back(ParseDebtFormulaItem(current));
            current = core::Trim(part);
        } else if (!current.empty()) {
            // Trimming each part restores the fixed spacing that ParseDebtFormulaItem counts on,
            // so "411:1, 2, 3" reads like "411:1,2,3".
            current += "," + core::Trim(part);
        }
    }
    if (!current.empty())
        items.push_back(ParseDebtFormulaItem(current));
    return items;
}

// Built once on first use. Month m sits at 2m and 2m + 1, so DtM1 is 2 and KtM12 is 25;
// ReduceDebtLineToMonth relies on this layout.
const std::array<std::string, kDebtAmounts>& DebtAmountNames() {
    static const std::array<std::string, kDebtAmounts> names = [] {
        std::array<std::string, kDebtAmounts> n;
        n[0] = "DtNach";
        n[1] = "KtNach";
        for (int m = 1; m <= 12; ++m) {
            n[static_cast<std::size_t>(2 * m)] = "DtM" + std::to_string(m);
            n[static_cast<std::size_t>(2 * m + 1)] = "KtM" + std::to_string(m);
        }
        n[26] = "DtKraj";
        n[27] = "KtKraj";
        return n;
    }();
    return names;
}

DebtLines CollectDebtLines(data::Session& db, const std::vector<int>& formulas, bool strict,
                           DebtShape shape, const DebtQuery& query) {
    return Collect(db, formulas, strict, shape, query);
}

// Works on a copy of the archive map. Both maps must come from the same shape, as the keys are
// compared part by part.
std::map<std::vector<std::string>, DebtLine> MergeDebtLines(const DebtLines& lines) {
    auto merged = lines.Archive;
    for (const auto& [key, l] : lines.Daily) {
        auto [it, fresh] = merged.try_emplace(key, l);
        if (!fresh)
            for (int i = 0; i < kDebtAmounts; ++i)
                it->second.Amounts[static_cast<std::size_t>(i)] +=
                    l.Amounts[static_cast<std::size_t>(i)];
    }
    return merged;
}

// The order of a joined list decides whose row AddInto stores first. Callers also use the size: a
// single formula is read strictly, while a joined list passes over a formula that cannot be read.
std::vector<int> JoinedDebtFormulas(int formula, DebtShape shape) {
    if (shape == DebtShape::Accounts) {
        if (formula == 0)
            return {4, 6};
        if (formula == -1 || formula == -2)
            return {3, 5};
    } else if (formula == -1 && shape != DebtShape::Documents) {
        return {5, 3};
    }
    return {formula};
}

DebtTables BuildDebtsTable(data::Session& db, int formula, const DebtQuery& query) {
    return Tables(DebtShape::Documents, Collect(db, {formula}, true, DebtShape::Documents, query));
}

DebtTables BuildCurrencyDebtsTable(data::Session& db, int formula, const DebtQuery& query) {
    // Formula -1: one row per contragent and currency, the document "0".
    const DebtShape shape =
        formula == -1 ? DebtShape::CurrencyBalances : DebtShape::CurrencyDocuments;
    const auto formulas = JoinedDebtFormulas(formula, shape);
    DebtTables t = Tables(shape, Collect(db, formulas, formulas.size() == 1, shape, query));
    return t;
}

DebtTables BuildYearCurrencyDebtsTables(data::Session& db, int formula, int year, DebtQuery query) {
    query.Years = {year};
    return BuildCurrencyDebtsTable(db, formula, query);
}

DebtTables BuildCurrencyBalanceTables(data::Session& db, int formula, int year, DebtQuery query) {
    query.Years = {year};
    // This shape never filters by document, yet Collect would still refuse an overlong one.
    query.Document.clear();
    return Tables(DebtShape::CurrencyBalances,
                  Collect(db, {formula}, true, DebtShape::CurrencyBalances, query));
}

// Moves the cursor of the source and leaves it at the end. Rows without a year are left out of the
// sums.
std::unique_ptr<data::MemTable> SumCurrencyBalanceTable(data::MemTable& source) {
    std::map<std::vector<std::string>, std::pair<int, DebtAmounts>> sums;
    const auto& names = DebtAmountNames();
    for (source.First(); !source.Eof(); source.Next()) {
        if (source.FieldByName("Godina").IsNull())
            continue;
        const int year = source.FieldByName("Godina").AsInteger();
        // A new key starts with zeroed amounts. The year is kept as a number beside them, so it
        // need not be parsed back from the text key.
        auto& [y, a] = sums[{std::to_string(year), source.FieldByName("NDost").AsString(),
                             source.FieldByName("VidValuta").AsString()}];
        y = year;
        for (int i = 0; i < kDebtAmounts; ++i)
            a[static_cast<std::size_t>(i)] +=
                source.FieldByName(names[static_cast<std::size_t>(i)]).AsFloat();
    }
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Godina", data::FieldType::Integer);
    AddStringField(*t, "NDost", 30);
    AddStringField(*t, "VidValuta", 30);
    for (const auto& a : names)
        t->AddFieldDef(a, data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& [key, v] : sums) {
        t->Append();
        t->FieldByName("Godina").SetAsInteger(v.first);
        t->FieldByName("NDost").SetAsString(key[1]);
        t->FieldByName("VidValuta").SetAsString(key[2]);
        for (int i = 0; i < kDebtAmounts; ++i)
            t->FieldByName(names[static_cast<std::size_t>(i)])
                .SetAsFloat(v.second[static_cast<std::size_t>(i)]);
        t->Post();
    }
    t->First();
    return t;
}

DebtTables BuildAccountDebtsTables(data::Session& db, int formula, int year,
                                   const std::vector<std::string>& contragents,
                                   const std::string& account) {
    DebtQuery q;
    q.Years = {year};
    q.Contragents = contragents;
    // Collect compares the account exactly, so surrounding blanks would match no item; an empty
    // text means every account of the formulas.
    q.Account = core::Trim(account);
    const auto formulas = JoinedDebtFormulas(formula, DebtShape::Accounts);
    return Tables(DebtShape::Accounts,
                  Collect(db, formulas, formulas.size() == 1, DebtShape::Accounts, q));
}

// Overwrites the first ten amounts in place, while positions 10 to 27 keep their earlier values.
// Run it once per line: a second run would take the reduced columns for an opening and months.
void ReduceDebtLineToMonth(DebtAmounts& a, int month) {
    TurnoverYear year;
    year.Opening = {a[0], a[1]};
    // Month 0 takes positions 2 and 3, month 11 takes 24 and 25. The copy has to be complete
    // before the results are written back over the same array.
    for (std::size_t m = 0; m < 12; ++m)
        year.Months[m] = {a[2 + 2 * m], a[3 + 2 * m]};
    const TurnoverColumns c = ComputeTurnoverColumns(year, month, month);
    const TurnoverPair pairs[5] = {c.Nach, c.M1, c.M2, c.M3, c.M4};
    for (std::size_t i = 0; i < 5; ++i) {
        a[2 * i] = pairs[i].Dt;
        a[2 * i + 1] = pairs[i].Kt;
    }
}

int DeleteSettledRows(data::MemTable& table) {
    int deleted = 0;
    table.First();
    while (!table.Eof()) {
        const double dt =
            table.FieldByName("DtNach").AsFloat() + table.FieldByName("DtM2").AsFloat();
        const double kt =
            table.FieldByName("KtNach").AsFloat() + table.FieldByName("KtM2").AsFloat();
        // Debit 100 + 20 against credit 0 + 120 is settled. The tolerance absorbs rounding of
        // doubles, where 0.1 + 0.2 is not exactly 0.3.
        if (std::fabs(kt - dt) < 0.000001) {
            // There is no Next after a deletion, as the loop counts on the cursor then standing on
            // the following row; another step would pass over it.
            table.Delete();
            ++deleted;
        } else {
            table.Next();
        }
    }
    table.First();
    return deleted;
}

// Blank text gives an empty list, which DebtQuery reads as no filter. Numbers stay text, so
// leading zeros survive and 20 digits cannot overflow.
std::vector<std::string> ParseContragentList(const std::string& text) {
    std::vector<std::string> out;
    if (core::Trim(text).empty())
        return out;
    for (const std::string& part : core::Split(text, ',')) {
        const std::string c = core::Trim(part);
        // An empty entry is refused too, so "15,,16" throws while "15, 16" passes.
        if (c.empty() || c.size() > 20 || c.find_first_not_of("0123456789") != std::string::npos)
            throw core::Error("Невалиден номер на контрагент!");
        out.push_back(c);
    }
    if (out.size() > kMaxContragents)
        throw core::Error("Невалиден номер на контрагент!");
    return out;
}

} // namespace ledger
