// The suppliers' balances per currency.
#include "reports/trade/settlements/SupplierDebtsByCurrency.h"

#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "ledger/posting/DebtTables.h"
#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "reports/trade/settlements/FormulaAccounts.h"

namespace trade {

namespace {

// The sums per year, supplier and currency of both arrays of one stem (S_AMS or S_AMK).
void ReadBalances(const std::string& stem, const std::vector<std::string>& levaAccounts,
                  const std::vector<std::string>& currencyAccounts, int year, int month,
                  const std::string& supplier, data::MemTable& target) {
    // Each value is bound by name, and the account lists below add their own names to the same
    // set. The finished set serves both halves of the union, which use the same conditions.
    common::SqlValues values{{"y", year}};
    // Rows count only while their mark is 0, and each stem has its own mark column: BelK for
    // S_AMK, BelS otherwise.
    const std::string mark = stem == "S_AMK" ? "BelK" : "BelS";
    std::string where = " WHERE Godina = :y AND " + mark + " = 0";
    if (!supplier.empty()) {
        where += " AND An1 = :d";
        values.emplace_back("d", supplier);
    }
    // Without currency accounts each row falls under the literal currency '1'. With them, a row of
    // a listed account takes its currency from An3 and the rest still get '1'.
    std::string currency = "'1'";
    std::string accounts;
    if (!currencyAccounts.empty()) {
        const std::string list = BoundInList("c", currencyAccounts, values);
        currency = "CASE WHEN Smetka IN " + list + " THEN An3 ELSE '1' END";
        accounts = "Smetka IN " + list;
    }
    if (!levaAccounts.empty()) {
        // With both lists the condition becomes "Smetka IN (...) OR Smetka IN (...)". The
        // parentheses added when it joins the WHERE are needed, because AND binds tighter than OR
        // and the year and supplier limits would otherwise miss the second list.
        const std::string list = BoundInList("l", levaAccounts, values);
        accounts += (accounts.empty() ? "Smetka IN " : " OR Smetka IN ") + list;
    }
    // With no accounts at all nothing is asked of the server, and the target stays defined but
    // empty.
    if (accounts.empty())
        return;
    where += " AND (" + accounts + ")";
    const auto& names = ledger::DebtAmountNames();
    std::string cols, sums;
    for (const auto& n : names) {
        cols += ", " + n;
        sums += ", SUM(" + n + ") AS " + n;
    }
    // The inner SELECT gives An1 and the currency expression their final names, so the outer one
    // can group by them.
    const std::string part = "SELECT Godina, An1 AS NDost, " + currency + " AS VidValuta" + cols;
    // UNION ALL keeps equal rows of the two arrays; a plain UNION would merge them and the sums
    // would come out short.
    const std::string sql = "SELECT Godina, NDost, VidValuta" + sums + " FROM (" + part +
                            " FROM DbSysA." + stem + "_A" + where + " UNION ALL " + part +
                            " FROM DbSysD." + stem + "_D" + where +
                            ") B GROUP BY Godina, NDost, VidValuta ORDER BY NDost, VidValuta";
    std::unique_ptr<data::MemTable> rows;
    // A failed call and a call that leaves no table end the same way, in an exception to the
    // caller.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Възникна грешка при изтегляне на данните от TStream!");
    rows->Open();
    // A session without a positive number of decimals rounds to 2.
    const int decimals =
        common::CurrentSession().AmountDecimals > 0 ? common::CurrentSession().AmountDecimals : 2;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Opening balance plus turnover of months 1 to month. For month 2 with DtNach 100, DtM1 50
        // and KtM2 200, d is 150 and k is 200, so the net of -50 goes to KTKraj as 50 and DTKraj
        // gets 0.
        double d = rows->FieldByName("DtNach").AsFloat(), k = rows->FieldByName("KtNach").AsFloat();
        // The balance stops at the month the label names.
        for (int m = 1; m <= month; ++m) {
            d += rows->FieldByName("DtM" + std::to_string(m)).AsFloat();
            k += rows->FieldByName("KtM" + std::to_string(m)).AsFloat();
        }
        // Rounding comes before the zero test, so a residue of floating-point addition does not
        // keep a settled supplier in the table.
        const auto net = core::Currency::FromDouble(d - k).Round(decimals);
        if (net.Raw() == 0)
            continue;
        target.Append();
        target.FieldByName("Godina").SetAsInteger(rows->FieldByName("Godina").AsInteger());
        target.FieldByName("NDost").SetAsString(rows->FieldByName("NDost").AsString());
        // The query sums over documents, so there is no single number to give and the field takes
        // a constant.
        target.FieldByName("NDoc").SetAsString("0");
        target.FieldByName("VidValuta").SetAsString(rows->FieldByName("VidValuta").AsString());
        // The server's closing pair is passed over because the closing is worked out here up to
        // the month. The other amounts are copied whole, including the months after it.
        for (const auto& n : names)
            if (n != "DtKraj" && n != "KtKraj")
                target.FieldByName(n).SetAsFloat(rows->FieldByName(n).AsFloat());
        target.FieldByName("DTKraj").SetAsFloat(net.Raw() > 0 ? net.ToDouble() : 0.0);
        target.FieldByName("KTKraj").SetAsFloat(net.Raw() < 0 ? -net.ToDouble() : 0.0);
        target.Post();
    }
    target.First();
}

// Closing the table and clearing its definitions first lets the caller pass one that was already
// used; its old fields and rows do not carry over.
void DefineBalances(data::MemTable& t) {
    t.Close();
    t.FieldDefs().clear();
    t.AddFieldDef("Godina", data::FieldType::Integer);
    t.AddFieldDef("NDost", data::FieldType::String, 30);
    t.AddFieldDef("NDoc", data::FieldType::String, 30);
    t.AddFieldDef("VidValuta", data::FieldType::String, 30);
    for (const auto& n : ledger::DebtAmountNames())
        t.AddFieldDef(n == "DtKraj"   ? "DTKraj"
                      : n == "KtKraj" ? "KTKraj"
                                      : n,
                      data::FieldType::Float);
    t.CreateDataSet();
}

} // namespace

// The month is checked before either table is touched, so a bad one throws and leaves both as they
// were. Both tables are then defined before the first read, which means CustKol has its fields
// even when there are no currency accounts to fill it.
void BuildSupplierDebtsByCurrency(int Year, int Month, const std::string& Supplier, int Base,
                                  data::MemTable& CustSum, data::MemTable& CustKol) {
    if (Month < 1 || Month > 12)
        throw core::Error("Невалиден месец: " + std::to_string(Month));
    const auto leva = FormulaAccounts(Base + 3);
    const auto currency = FormulaAccounts(Base + 5);
    DefineBalances(CustSum);
    DefineBalances(CustKol);
    // S_AMS is read for both account lists. S_AMK is read for the currency accounts alone, hence
    // the empty leva list in the second call.
    ReadBalances("S_AMS", leva, currency, Year, Month, core::Trim(Supplier), CustSum);
    if (!currency.empty())
        ReadBalances("S_AMK", {}, currency, Year, Month, core::Trim(Supplier), CustKol);
}

} // namespace trade
