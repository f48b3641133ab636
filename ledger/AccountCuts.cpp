// The account cuts, balance sums and average prices read from both arrays.
#include "ledger/AccountCuts.h"

#include <algorithm>
#include <map>
#include <memory>

#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

namespace {

// Builds SQL over the A and D arrays, reads the result through the server and hands it on as a
// temp table, as numbers, or both. Codes, years and masks travel as bound values, while column
// names are put into the text and therefore pass LevelField first. The two arrays are joined with
// UNION ALL, because a plain UNION would merge equal rows and lose their amounts. Read and
// StoreInTemp are the common way in and out for the queries.
constexpr std::size_t kMaxAccounts = 500;

// A level field named by the caller: An1 .. An5.
std::string LevelField(const std::string& level) {
    const std::string l = core::Trim(level);
    if (l.size() == 3 && core::SameText(l.substr(0, 2), "An") && l[2] >= '1' && l[2] <= '5')
        return std::string("An") + l[2];
    if (l.size() == 1 && l[0] >= '1' && l[0] <= '5')
        return "An" + l;
    throw core::Error("Невалидно аналитично ниво: " + level);
}

// A text matched literally inside a LIKE pattern (with ESCAPE '\').
std::string LikeLiteral(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '%' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

// Gives 28 names: the opening pair, twelve monthly pairs and the closing pair. BuildAccountsCut
// uses the list both for the inner SELECT and, split at the commas, for the sums.
std::string MonthColumns() {
    std::string s = "DtNach, KtNach";
    for (int m = 1; m <= 12; ++m)
        s += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    return s + ", DtKraj, KtKraj";
}

// Writes the rows into Temp.Table (replacing it).
void StoreInTemp(const std::string& table, data::MemTable& rows) {
    std::unique_ptr<data::Table> t;
    data::CreateTableFromClientDataSet(common::WorkSession(), t, table, rows, true, "", true,
                                       false);
}

std::unique_ptr<data::MemTable> Read(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    // A refused read and a missing result are treated alike, so callers receive opened rows or an
    // exception and need no null test.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Възникна грешка при изтегляне на данните от TStream!");
    rows->Open();
    return rows;
}

} // namespace

bool BuildAccountsCut(int Year, const std::vector<std::string>& Accounts,
                      const std::array<std::string, 5>& An, const std::string& Level,
                      const std::string& Mask, bool Quantities, bool OneLevel) {
    // Blank entries are dropped before counting, so a list of blanks is warned of like an empty
    // one. Too many accounts throw instead, since each one becomes a parameter of the IN list.
    std::vector<std::string> accounts;
    for (const auto& a : Accounts)
        if (!core::Trim(a).empty())
            accounts.push_back(core::Trim(a));
    if (accounts.empty()) {
        ui::ShowMessageDialog("Липсва сметка ", ui::mtWarning, "PELVA '98", {ui::mbOK});
        return false;
    }
    if (accounts.size() > kMaxAccounts)
        throw core::Error("Твърде много сметки: " + std::to_string(accounts.size()));
    const std::string level = LevelField(Level);
    const char* stem = Quantities ? "S_AMK" : "S_AMS";
    const char* mark = Quantities ? "BelK" : "BelS";
    common::SqlValues values{{"y", Year}};
    // The same condition text goes into both halves of the union, so each name is bound once and
    // serves twice. For two accounts the list reads (:sm0, :sm1).
    std::string where = " WHERE Godina = :y AND " + std::string(mark) + " = 0 AND Smetka IN (";
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const std::string name = "sm" + std::to_string(i);
        where += (i ? ", :" : ":") + name;
        values.emplace_back(name, accounts[i]);
    }
    where += ")";
    for (std::size_t i = 0; i < An.size(); ++i) {
        // A blank code sets no condition on its level. The index is zero-based, so An[0] belongs
        // to the column An1.
        if (core::Trim(An[i]).empty())
            continue;
        const std::string name = "an" + std::to_string(i + 1);
        where += " AND An" + std::to_string(i + 1) + " = :" + name;
        values.emplace_back(name, An[i]);
    }
    const std::string mask = core::Trim(Mask);
    if (!mask.empty()) {
        where += " AND " + level + " LIKE :mask ESCAPE '\\'";
        values.emplace_back("mask", "%" + LikeLiteral(mask) + "%");
        // Drops codes that have a dot somewhere after the mask. For mask "7", "7" stays and "7.1"
        // goes; for "7.1", "7.1.2" goes. A mask with two or more dots gets no such limit.
        if (OneLevel && std::count(mask.begin(), mask.end(), '.') <= 1) {
            where += " AND NOT (" + level + " LIKE :deeper ESCAPE '\\')";
            values.emplace_back("deeper", "%" + LikeLiteral(mask) + "%.%");
        }
    }
    const std::string cols = "Smetka, " + level + ", " + MonthColumns();
    std::string sums = "Smetka, " + level;
    for (const auto& c : core::Split(MonthColumns(), ',')) {
        const std::string f = core::Trim(c);
        // The sum keeps the name of its column, so the temp table has the same fields as the
        // arrays. The trim removes the blank left after each comma.
        sums += ", SUM(" + f + ") AS " + f;
    }
    const std::string sql = "SELECT " + sums + " FROM (SELECT " + cols + " FROM DbSysA." + stem +
                            "_A" + where + " UNION ALL SELECT " + cols + " FROM DbSysD." + stem +
                            "_D" + where + ") D GROUP BY Smetka, " + level + " ORDER BY Smetka, " +
                            level;
    auto rows = Read(sql, values);
    StoreInTemp("RazrezA", *rows);
    return true;
}

double SumAccountBalancesByAn1(int Year, int Month, const std::string& Account, int Kind) {
    // Takes whole earlier years and the current year through the month. For year 5 and month 3,
    // month 12 of year 4 counts and month 4 of year 5 does not.
    const std::string part = " WHERE Smetka = :sm AND (Godina < :y OR (Godina = :y AND Mesec <= "
                             ":m))";
    auto rows = Read("SELECT An1, SUM(SumDt) AS dt, SUM(SumKt) AS kt FROM (SELECT An1, SumDt, "
                     "SumKt FROM DbSysA.S_MST_A" +
                         part + " UNION ALL SELECT An1, SumDt, SumKt FROM DbSysD.S_MST_D" + part +
                         ") D GROUP BY An1",
                     {{"sm", core::Trim(Account)}, {"y", Year}, {"m", Month}});
    double sum = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The query has already summed both arrays per An1, so the sign is that of the joint
        // balance: 100 debit in one and 130 credit in the other give -30, not two separate
        // balances.
        const double balance =
            rows->FieldByName("dt").AsFloat() - rows->FieldByName("kt").AsFloat();
        // Debit and credit balances are not set off against each other. From 100, -30 and 50, Kind
        // 1 gives 150 and Kind 2 gives 30, as a positive number. Another Kind gives 0.
        if (Kind == 1 && balance > 0)
            sum += balance;
        else if (Kind == 2 && balance < 0)
            sum -= balance;
    }
    return sum;
}

void CalcAverageStockPrice(int Year, int Month, const std::string& Account,
                           const std::string& LevelA, const std::string& LevelB,
                           const std::string& CodeA, const std::string& CodeB, double& Quantity,
                           double& Value, double& Price) {
    if (Month < 1 || Month > 12)
        throw core::Error("Невалиден месец: " + std::to_string(Month));
    const std::string a = LevelField(LevelA), b = LevelField(LevelB);
    // The movements before the month and the receipts of the month itself.
    const auto movement = [Month](const std::string& t) {
        std::string s;
        for (int m = 1; m < Month; ++m)
            s += "(" + t + ".DtM" + std::to_string(m) + " - " + t + ".KtM" + std::to_string(m) +
                 ") + ";
        return s + t + ".DtM" + std::to_string(Month);
    };
    // One array: its quantity and value tables.
    const auto part = [&](const std::string& k, const std::string& s) {
        return "SELECT K.Smetka AS Smetka, K." + a + " AS " + a + ", K." + b + " AS " + b +
               ", COALESCE(S.DtNach - S.KtNach, 0) AS Sng, K.DtNach - K.KtNach AS Kng, " +
               movement("K") + " AS SlKol, COALESCE(" + movement("S") + ", 0) AS SlSum FROM " + k +
               " K LEFT JOIN " + s + " S ON S.Godina = K.Godina AND S.Smetka = K.Smetka AND S." +
               a + " = K." + a + " AND S." + b + " = K." + b +
               " AND S.BelS = 0 WHERE K.Godina = :y AND K.Smetka = :sm AND K.BelK = 0";
    };
    auto rows = Read(part("DbSysA.S_AMK_A", "DbSysA.S_AMS_A") + " UNION ALL " +
                         part("DbSysD.S_AMK_D", "DbSysD.S_AMS_D"),
                     {{"y", Year}, {"sm", core::Trim(Account)}});
    // Reset after the read, so the caller's numbers are unchanged if the read throws. They stay 0
    // when no row has both codes.
    Quantity = Value = Price = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The codes are compared here and not in the query, because the temp table is to hold
        // every material of the account. The chosen one may have a row in each array, hence the
        // adding up.
        if (rows->FieldByName(a).AsString() != CodeA || rows->FieldByName(b).AsString() != CodeB)
            continue;
        Quantity += rows->FieldByName("Kng").AsFloat() + rows->FieldByName("SlKol").AsFloat();
        Value += rows->FieldByName("Sng").AsFloat() + rows->FieldByName("SlSum").AsFloat();
    }
    // An opening 10 worth 30 and movements of 5 worth 15 give 45 / 15 = 3. With quantity 0 the
    // price is 0, while Value keeps its sum.
    Price = Quantity != 0 ? Value / Quantity : 0;
    // The loop has left the rows at their end, so they are put back to the first before being
    // copied.
    rows->First();
    StoreInTemp("HLPSrSt", *rows);
}

} // namespace ledger
