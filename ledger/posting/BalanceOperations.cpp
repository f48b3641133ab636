// Balances and month turnovers of account paths for the workstations' helpers.
#include "ledger/posting/LedgerOperations.h"

#include "ledger/posting/AccountBalances.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

int YearOf(const std::string& text) {
    const auto y = core::TryStrToInt(core::Trim(text));
    if (!y)
        throw core::Error("Невалидна година \"" + text + "\"");
    return *y;
}

double SaldS(const server::CallContext& /*ctx*/, server::FirmSession& firm, const std::string& Year,
             const std::int32_t& Mes, const std::string& Smetka, const std::string& an1,
             const std::string& an2, const std::string& an3, const std::string& an4,
             const std::string& an5) {
    data::Session* const db = &firm.Data();
    return BalanceToMonth(*db, {Smetka, an1, an2, an3, an4, an5}, YearOf(Year), Mes, false);
}

double SaldK(const server::CallContext& /*ctx*/, server::FirmSession& firm, const std::string& Year,
             const std::int32_t& Mes, const std::string& Smetka, const std::string& an1,
             const std::string& an2, const std::string& an3, const std::string& an4,
             const std::string& an5) {
    data::Session* const db = &firm.Data();
    return BalanceToMonth(*db, {Smetka, an1, an2, an3, an4, an5}, YearOf(Year), Mes, true);
}

void OborotiKymDataZaMesec(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                           const std::string& smet, const std::string& StrData, double& KolDt,
                           double& KolKt, double& SumDt, double& SumKt, const bool& Vkluch) {
    data::Session* const db = &firm.Data();
    const auto t = MonthTurnover(*db, SplitPath(smet), core::StrToDate(StrData), Vkluch);
    KolDt = t.DebitQty;
    KolKt = t.CreditQty;
    SumDt = t.DebitSum;
    SumKt = t.CreditSum;
}

std::string TwelveMonthColumns(bool sums) {
    const auto col = [sums](const std::string& name) {
        return sums ? "SUM(" + name + ") AS " + name : name;
    };
    std::string out = col("DtNach") + ", " + col("KtNach");
    for (int m = 1; m <= 12; ++m)
        out += ", " + col("DtM" + std::to_string(m)) + ", " + col("KtM" + std::to_string(m));
    return out;
}

// The opening and twelve month pairs of the previous year summed into an opening, the months 0.
std::string CarriedColumns() {
    std::string dt = "DtNach", kt = "KtNach", months;
    for (int m = 1; m <= 12; ++m) {
        dt += " + DtM" + std::to_string(m);
        kt += " + KtM" + std::to_string(m);
        months += ", 0, 0";
    }
    return dt + ", " + kt + months;
}

// The year of the firm's accounting period (SchYearMon); 0 when it has none.
int AccountingYear(server::FirmSession& firm) {
    const data::Value y = firm.Data().Db().QueryValue("SELECT Year FROM DBSys.SchYearMon LIMIT 1");
    return y.IsNull() ? 0 : static_cast<int>(y.AsInteger());
}

// One row per account and analytic values 1-5 of the year's opening and twelve month pairs, the
// archive's and the day's turnovers added together, with the date of the path's latest posting.
// A year after the accounting period's is not opened yet: its opening is the previous year's
// opening and turnovers, debit and credit apart, also for a path with no turnover in it yet.
// Each account is bound; one ending in "%" is a pattern. Only the non-empty codes filter.
void MonthlyBalances(server::FirmSession& firm, int year, bool Kol,
                     const std::vector<std::string>& accounts, const std::string (&codes)[5],
                     data::Bytes& ResStream, std::int64_t& ResSize) {
    const int opened = AccountingYear(firm);
    const bool carry = opened > 0 && year == opened + 1;
    // The rows of the balance itself, as the month balances read them.
    std::string where = std::string("Godina = ? AND ") + (Kol ? "BelK" : "BelS") + " = 0 AND (";
    std::vector<data::Value> bound{data::Value(year)};
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        where += (i ? " OR Smetka " : "Smetka ") +
                 std::string(accounts[i].back() == '%' ? "LIKE ?" : "= ?");
        bound.emplace_back(accounts[i]);
    }
    where += ")";
    for (int k = 0; k < 5; ++k) {
        const std::string code = core::Trim(codes[k]);
        if (code.empty())
            continue;
        where += " AND An" + std::to_string(k + 1) + " = ?";
        bound.emplace_back(code);
    }
    const std::string stem = Kol ? "S_AMK" : "S_AMS";
    const std::string key = "Smetka, An1 AS AN1, An2 AS AN2, An3 AS AN3, An4 AS AN4, An5 AS AN5";
    std::string lines;
    std::vector<data::Value> params;
    std::string own = TwelveMonthColumns(false);
    if (carry) // its own opening is replaced by the carried one
        own = "0 AS DtNach, 0 AS KtNach" + own.substr(own.find(", DtM1"));
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        if (!lines.empty())
            lines += " UNION ALL ";
        lines += "SELECT " + key + ", " + own + ", LDate FROM " + ArrayTable(array, stem) +
                 " WHERE " + where;
        params.insert(params.end(), bound.begin(), bound.end());
    }
    if (carry)
        for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
            lines += " UNION ALL SELECT " + key + ", " + CarriedColumns() + ", NULL FROM " +
                     ArrayTable(array, stem) + " WHERE " + where;
            params.emplace_back(year - 1);
            params.insert(params.end(), bound.begin() + 1, bound.end());
        }
    data::MemTable rows;
    rows.AddFieldDef("Smetka", data::FieldType::String, 20);
    for (int k = 1; k <= 5; ++k)
        rows.AddFieldDef("AN" + std::to_string(k), data::FieldType::String, 30);
    rows.AddFieldDef("DtNach", data::FieldType::Float);
    rows.AddFieldDef("KtNach", data::FieldType::Float);
    for (int m = 1; m <= 12; ++m) {
        rows.AddFieldDef("DtM" + std::to_string(m), data::FieldType::Float);
        rows.AddFieldDef("KtM" + std::to_string(m), data::FieldType::Float);
    }
    // The date of the latest posting on the path.
    rows.AddFieldDef("LDate", data::FieldType::Date);
    rows.CreateDataSet();
    auto st = firm.Data().Db().Prepare(
        "SELECT Smetka, AN1, AN2, AN3, AN4, AN5, " + TwelveMonthColumns(true) +
        ", MAX(LDate) AS LDate FROM (" + lines +
        ") L GROUP BY Smetka, AN1, AN2, AN3, AN4, AN5 ORDER BY Smetka, AN1, AN2, AN3, "
        "AN4, AN5");
    st.Bind(params);
    while (st.Step()) {
        std::vector<data::Value> values;
        for (int c = 0; c < 6; ++c)
            values.emplace_back(st.ColumnText(c));
        for (int c = 6; c < 32; ++c)
            values.emplace_back(st.ColumnDouble(c));
        const auto last = core::FromIso(st.ColumnText(32));
        values.push_back(last ? data::Value(*last) : data::Value());
        rows.AppendRecord(values);
    }
    rows.First();
    ResStream = data::SaveDataSetToBytes(rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
}

// The monthly balances of one account. Extra
// conditions from the caller are refused: no text of a workstation reaches the statement.
bool Get12SaldaForSmetka(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                         const std::int32_t& Godina, const std::string& Smetka,
                         const std::string& a1, const std::string& a2, const std::string& a3,
                         const std::string& a4, const std::string& a5, data::Bytes& ResStream,
                         std::int64_t& ResSize, std::int64_t& ResIdx, const bool& Kol,
                         const bool& LastYear, const std::string& MoreSQL) {
    ResStream.clear();
    ResSize = 0;
    ResIdx = 0;
    const std::string account = core::Trim(Smetka);
    if (!core::Trim(MoreSQL).empty() || account.empty())
        return false;
    const std::string codes[5] = {a1, a2, a3, a4, a5};
    MonthlyBalances(firm, LastYear ? Godina - 1 : Godina, Kol, {account}, codes, ResStream,
                    ResSize);
    return true;
}

// The monthly balances of the listed accounts, one a line, at most kMaxListedAccounts of them;
// extra conditions are refused as above.
bool Get12SaldaForSmetki(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                         const std::int32_t& Godina, const std::string& Smetki, const bool& Kol,
                         const bool& LastYear, const std::string& MoreSQL, data::Bytes& ResStream,
                         std::int64_t& ResSize, std::int64_t& ResIdx) {
    constexpr std::size_t kMaxListedAccounts = 500;
    ResStream.clear();
    ResSize = 0;
    ResIdx = 0;
    if (!core::Trim(MoreSQL).empty())
        return false;
    std::vector<std::string> accounts;
    std::size_t from = 0;
    while (from <= Smetki.size()) {
        std::size_t to = Smetki.find('\n', from);
        if (to == std::string::npos)
            to = Smetki.size();
        const std::string account = core::Trim(Smetki.substr(from, to - from));
        if (!account.empty())
            accounts.push_back(account);
        if (accounts.size() > kMaxListedAccounts)
            return false;
        from = to + 1;
    }
    if (accounts.empty())
        return false;
    const std::string codes[5];
    MonthlyBalances(firm, LastYear ? Godina - 1 : Godina, Kol, accounts, codes, ResStream, ResSize);
    return true;
    return true;
}

} // namespace

void RegisterBalanceOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SaldS>(&SaldS);
    registry.Register<op::SaldK>(&SaldK);
    registry.Register<op::OborotiKymDataZaMesec>(&OborotiKymDataZaMesec);
    // The quick payment, the set-off and the advance reports read the balances of one account.
    registry.Register<op::Get12SaldaForSmetka>(
        &Get12SaldaForSmetka,
        server::RightsOfFeatures({"TfmQuickPay", "TfmPrisZad", "TfmAvOtchet", "TfmValOtchet"}));
    registry.Register<op::Get12SaldaForSmetki>(
        &Get12SaldaForSmetki, server::RightsOfFeatures({"RunCurrencyRevaluation"}));
}

} // namespace ledger
