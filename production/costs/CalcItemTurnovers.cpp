// The turnovers by calculation items: the item expressions' amounts and the balances of 6111.
#include "production/costs/CalcItemTurnovers.h"

#include <array>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "ledger/AccountExpressions.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace production {

namespace {

constexpr const char* kBalancesAccount = "6111";
// The same names serve as fields of the expression table and as columns of the balance query, so
// its SELECT list must change together with them.
constexpr const char* kLevels[] = {"An1", "an2", "an3", "an4", "an5"};

void AddKeyFields(data::MemTable& t) {
    t.AddFieldDef("Smetka", data::FieldType::String, 10);
    for (const char* l : kLevels)
        t.AddFieldDef(l, data::FieldType::String, 10);
    t.AddFieldDef("UsFl", data::FieldType::Integer);
}

// A blank level and "0" both count as no analytic at that level.
bool IsNone(const std::string& level) {
    const std::string v = core::Trim(level);
    return v.empty() || v == "0";
}

} // namespace

// Without a "/" the whole text is taken. Only the outer blanks go, so a letter between digits
// leaves a gap: "61A11" gives "61 11", which matches no plain account number.
std::string ExpressionAccount(const std::string& expr) {
    std::string head = expr.substr(0, expr.find('/'));
    for (char& c : head)
        if (c < '0' || c > '9')
            c = ' ';
    return core::Trim(head);
}

// Both result sets are built in memory first, and the Temp tables are written only after both
// server reads have succeeded. A failed read or a month outside 1 to 12 returns false before that
// point, leaving the earlier tables as they were.
bool BuildCalcItemTurnoverTables(int year, int month, const std::string& account) {
    if (month < 1 || month > 12)
        return false;
    std::unique_ptr<data::MemTable> items;
    if (!common::ServerSqlTable("SELECT Stat_ID, VzemaSeOt FROM DBProd.SmStatCalc WHERE Smetka ="
                                " :a ORDER BY Stat_ID",
                                {{"a", data::Value(account)}}, 1, items) ||
        !items)
        return false;
    data::MemTable comp;
    comp.AddFieldDef("StId", data::FieldType::Integer);
    AddKeyFields(comp);
    for (const char* n : {"CDt", "CKt", "SalDT", "SalKt"})
        comp.AddFieldDef(n, data::FieldType::Float);
    comp.CreateDataSet();
    // The account and levels of every expression, for the marks of the balances.
    std::vector<std::array<std::string, 6>> paths;
    for (items->First(); !items->Eof(); items->Next()) {
        const int item = items->FieldByName("Stat_ID").AsInteger();
        // Gives one row per expression, not per item: an item listing three expressions gets three
        // rows with the same StId, and an item with a blank list gets none.
        for (const auto& raw : core::Split(items->FieldByName("VzemaSeOt").AsString(), ',')) {
            const std::string expr = core::Trim(raw);
            if (expr.empty())
                continue;
            const auto parts = core::Split(expr, '/');
            // Slot 0 holds the account and slots 1 to 5 the levels, with missing levels left
            // empty: "D6111/12/0" becomes "6111", "12", "0", "", "", "".
            std::array<std::string, 6> path{ExpressionAccount(expr)};
            for (std::size_t i = 1; i < 6; ++i)
                path[i] = i < parts.size() ? core::Trim(parts[i]) : std::string();
            comp.Append();
            comp.FieldByName("StId").SetValue(item);
            comp.FieldByName("CDt").SetValue(ledger::SumAccountExprList(expr, month, year, false));
            comp.FieldByName("Smetka").SetValue(path[0]);
            for (std::size_t i = 0; i < 5; ++i)
                comp.FieldByName(kLevels[i]).SetValue(path[i + 1]);
            comp.Post();
            paths.push_back(path);
        }
    }

    // Column names from the checked month only.
    std::string sums = "SUM(DtNach) AS DtNach, SUM(KtNach) AS KtNach";
    // The columns of SalStat grow with the month: for month 2 they are DtNach, KtNach, DtM1, KtM1,
    // DtM2 and KtM2 after the keys and UsFl.
    for (int m = 1; m <= month; ++m) {
        const std::string n = std::to_string(m);
        sums += ", SUM(DtM" + n + ") AS DtM" + n + ", SUM(KtM" + n + ") AS KtM" + n;
    }
    const std::string where = " WHERE Smetka = :s AND Godina = :y AND BelS = 0";
    std::unique_ptr<data::MemTable> balances;
    // UNION ALL keeps identical rows of the two tables, so both are summed; a plain UNION would
    // drop one of them. The constant UsFl gives the result an integer column, which the copied
    // structure passes on for the marks.
    if (!common::ServerSqlTable(
            "SELECT Smetka, An1, An2 AS an2, An3 AS an3, An4 AS an4, An5 AS an5, CAST(0 AS"
            " INTEGER) AS UsFl, " +
                sums + " FROM (SELECT * FROM DbSysA.S_AMS_A" + where +
                " UNION ALL SELECT * FROM DbSysD.S_AMS_D" + where +
                ") GROUP BY Smetka, An1, An2, An3, An4, An5",
            {{"s", data::Value(std::string(kBalancesAccount))}, {"y", data::Value(year)}}, 1,
            balances) ||
        !balances)
        return false;
    data::MemTable sal;
    sal.CopyStructure(*balances);
    sal.CreateDataSet();
    for (balances->First(); !balances->Eof(); balances->Next()) {
        sal.Append();
        for (int i = 0; i < balances->FieldCount(); ++i)
            sal.Fields(i).SetValue(balances->Fields(i).AsValue());
        const std::string smetka = core::Trim(balances->FieldByName("Smetka").AsString());
        // Marked when an expression names the account with the row's levels up to its first
        // level that is not "0".
        std::size_t upTo = 0;
        // For levels "0", "12", "5" this stops at upTo = 1, so the first two levels are compared
        // and the "5" is ignored. When all five are blank or "0", upTo reaches 5 and the i < 5
        // bound below keeps the comparison to the five levels.
        while (upTo < 5 && IsNone(balances->FieldByName(kLevels[upTo]).AsString()))
            ++upTo;
        bool marked = false;
        for (const auto& path : paths) {
            // The query reads account 6111 only, so expressions on other accounts add rows to
            // TmpStatComp but mark no balance here.
            if (smetka.empty() || path[0] != smetka)
                continue;
            bool same = true;
            for (std::size_t i = 0; i <= upTo && i < 5; ++i)
                same =
                    same && path[i + 1] == core::Trim(balances->FieldByName(kLevels[i]).AsString());
            marked = marked || same;
        }
        sal.FieldByName("UsFl").SetValue(marked ? 1 : 0);
        sal.Post();
    }
    std::unique_ptr<data::Table> table;
    data::CreateTableFromClientDataSet(common::WorkSession(), table, "TmpStatComp", comp, true,
                                       "Master@StId;Smetka;An1;an2;an3;an4;an5@", true, false);
    data::CreateTableFromClientDataSet(common::WorkSession(), table, "SalStat", sal, true, "", true,
                                       false);
    return true;
}

// The flag asked carries a cancelled question forward: once it is false the later questions and
// the build are skipped, yet control still reaches ReportInfoClose, which pairs with the opening
// call. The year and month start from the session's work period.
void BuildCalcItemTurnovers(const std::string& caption) {
    reporting::ReportInfoOpen(caption);
    const auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth;
    std::string account;
    bool asked = reporting::AskYear(year);
    if (asked)
        reporting::ReportInfoAdd("Година", std::to_string(year));
    asked = asked && reporting::AskMonth(month);
    if (asked)
        reporting::ReportInfoAdd("Месец", std::to_string(month));
    // Ends on an account that is not blank or on a cancel, so the build is not given a blank
    // account.
    while (asked && core::Trim(account).empty())
        asked = reporting::AskAccount("Производствена сметка", account);
    if (asked) {
        account = core::Trim(account);
        reporting::ReportInfoAdd("Сметка", account);
    }
    // The order of the conditions matters: the tables are built only after the confirmation, and
    // the error appears only when the build returns false. Declining ends without a message.
    if (asked && reporting::ConfirmReportCreation() &&
        !BuildCalcItemTurnoverTables(year, month, account))
        ui::ShowMessageDialog("Възникна грешка при обработка на данните!", ui::mtError, "PELVA '98",
                              {ui::mbOK});
    reporting::ReportInfoClose();
}

} // namespace production
