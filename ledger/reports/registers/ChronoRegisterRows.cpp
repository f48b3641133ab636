// Reads the chronological registers' lines from both arrays' posting journals with bound values,
// and their totals from the balance helpers and the period's lines.
#include "ledger/reports/registers/ChronoRegisterRows.h"

#include <algorithm>
#include <memory>

#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace ledger {

namespace {

// Both halves of the UNION ALL use this one list, so their columns agree in number and order.
// Lines picks them by name, and a name dropped here would raise no error there: it would read as
// empty text or 0.
constexpr const char* kColumns =
    "Smetka, An1, An2, An3, An4, An5, Godina, Mesec, DataSch, DataW, SPOT, SAR1, SAR2, SARN, NED, "
    "NDoc, StopOp, SumDt, SumKt, KolDt, KolKt, KorSm, KorAn1, KorAn2, KorAn3, KorAn4, KorAn5";

// A refused read and a missing row set both become core::Error, so callers may use the returned
// table without testing it for null.
std::unique_ptr<data::MemTable> ReadLines(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Грешка при четене на счетоводните записвания");
    return rows;
}

// The account column (stem + "Sm", or Smetka) equal to the account and every level column equal
// to its non-empty code (skipZero: codes "0" left out too), as clauses with bound values.
// The lines in leva: a currency posting's line beside them (BelS the currency) is no amount in
// leva.
constexpr const char* kLevaLines = " AND BelS = 0";

// The stem prefixes the parameter names as well as the columns, so the account's and the
// correspondent's clauses can share one values list without a clash. Stem "Kor", account "401" and
// codes {"7", "", "3"} give "KorSm = :Korsm AND KorAn1 = :Koran1 AND KorAn3 = :Koran3". The values
// are appended, not replaced, and the text and values must be used together.
std::string PathWhere(const std::string& stem, const std::string& account,
                      const ChronoAnalytics& an, bool skipZero, common::SqlValues& values) {
    std::string where = (stem.empty() ? std::string("Smetka") : stem + "Sm") + " = :" + stem + "sm";
    values.emplace_back(stem + "sm", account);
    for (int i = 0; i < 5; ++i) {
        const std::string code = core::Trim(an[static_cast<std::size_t>(i)]);
        // A blank level adds no clause, so lines with whatever code at that level match. Without
        // skipZero a code "0" is compared like other codes.
        if (code.empty() || (skipZero && code == "0"))
            continue;
        const std::string n = std::to_string(i + 1);
        where += " AND " + stem + "An" + n + " = :" + stem + "an" + n;
        values.emplace_back(stem + "an" + n, code);
    }
    return where;
}

std::string Text(data::MemTable& t, const char* f) {
    // An absent column and a NULL both read as empty text; Number below treats them the same way
    // and gives 0.
    const data::Field* field = t.FindField(f);
    return field == nullptr || field->IsNull() ? std::string() : core::Trim(field->AsString());
}
double Number(data::MemTable& t, const char* f) {
    const data::Field* field = t.FindField(f);
    return field == nullptr || field->IsNull() ? 0.0 : field->AsFloat();
}
// A date column comes typed from the server's rows, or as its stored ISO text.
core::DateTime Date(data::MemTable& t, const char* f) {
    // Absent, NULL and unreadable dates all give the default DateTime, so such a line stays in the
    // list and sorts by that value.
    const data::Field* field = t.FindField(f);
    if (field == nullptr || field->IsNull())
        return {};
    if (field->DataType() == data::FieldType::Date ||
        field->DataType() == data::FieldType::DateTime)
        return field->AsDateTime();
    const auto d = core::FromIso(core::Trim(field->AsString()));
    return d ? *d : core::DateTime{};
}

std::vector<ChronoLine> Lines(data::MemTable& rows, bool byEntryDate) {
    std::vector<ChronoLine> out;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        ChronoLine l;
        // This is the one place where byEntryDate takes effect on a line: RepData holds DataW or
        // DataSch, and later code sees just RepData.
        l.RepData = Date(rows, byEntryDate ? "DataW" : "DataSch");
        l.NPotr = static_cast<int>(Number(rows, "SPOT"));
        l.Sar1 = static_cast<long long>(Number(rows, "SAR1"));
        l.Sar2 = static_cast<long long>(Number(rows, "SAR2"));
        // The joined text is for print; the two numbers are kept beside it because as text "10-5"
        // would sort before "9-1".
        l.Arh = std::to_string(l.Sar1) + "-" + std::to_string(l.Sar2);
        l.TextStOp = Text(rows, "StopOp");
        l.NDoc = Text(rows, "NDoc");
        l.NEkrDoc = static_cast<int>(Number(rows, "NED"));
        l.NDRed = static_cast<long long>(Number(rows, "SARN"));
        ChronoAnalytics k;
        for (int i = 0; i < 5; ++i)
            k[static_cast<std::size_t>(i)] = Text(rows, ("KorAn" + std::to_string(i + 1)).c_str());
        l.KSm = CorrespondentPath(Text(rows, "KorSm"), k);
        l.SumDt = Number(rows, "SumDt");
        l.SumKt = Number(rows, "SumKt");
        l.KolDt = Number(rows, "KolDt");
        l.KolKt = Number(rows, "KolKt");
        out.push_back(std::move(l));
    }
    return out;
}

// Both arrays' lines matching where (its names without table prefix).
std::unique_ptr<data::MemTable> BothArrays(const std::string& where,
                                           const common::SqlValues& values) {
    // UNION ALL keeps lines that are equal in every listed column; a plain UNION would merge them
    // and lose amounts. The condition stands in both halves with the same parameter names, so one
    // values list serves both.
    return ReadLines(std::string("SELECT ") + kColumns + " FROM DbSysD.S_MST_D WHERE " + where +
                         " UNION ALL SELECT " + kColumns + " FROM DbSysA.S_MST_A WHERE " + where,
                     values);
}

// At most one side is non-zero, and the credit side is stored as a positive number: -150 gives
// debit 0 and credit 150, while 0 gives 0 on both.
void Split(double balance, double& dt, double& kt) {
    dt = balance >= 0 ? balance : 0;
    kt = balance < 0 ? -balance : 0;
}

} // namespace

std::string CorrespondentPath(const std::string& account, const ChronoAnalytics& codes) {
    std::string path = core::Trim(account);
    // A code "0" is skipped with its slash, but a blank one still adds a slash. Account "401" with
    // {"12", "0", "", "", ""} grows to "401/12///", and the loop below cuts it to "401/12". A
    // blank between two codes keeps its slash, as in "401/5//3".
    for (const auto& c : codes) {
        const std::string code = core::Trim(c);
        if (code != "0")
            path += "/" + code;
    }
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

std::vector<ChronoLine> ChronoRegisterLines(int year, int month, const std::string& account,
                                            const ChronoAnalytics& an, bool byEntryDate) {
    common::SqlValues values;
    std::string where = PathWhere("", core::Trim(account), an, false, values);
    where += std::string(kLevaLines) + " AND Godina = :y AND Mesec = :m";
    values.emplace_back("y", year);
    values.emplace_back("m", month);
    auto rows = BothArrays(where, values);
    auto lines = Lines(*rows, byEntryDate);
    // The union comes without a promised order, so the lines are sorted here. Being stable, the
    // sort leaves lines equal in all three numbers in the order they were read.
    std::stable_sort(lines.begin(), lines.end(), [](const ChronoLine& a, const ChronoLine& b) {
        if (a.Sar1 != b.Sar1)
            return a.Sar1 < b.Sar1;
        if (a.Sar2 != b.Sar2)
            return a.Sar2 < b.Sar2;
        return a.NDRed < b.NDRed;
    });
    return lines;
}

// The period is tested against DataSch whichever date kind is chosen; byEntryDate changes the date
// shown in RepData, and with it the order, but not which lines are read.
std::vector<ChronoLine> ChronoRegisterPartialLines(const std::string& account,
                                                   const ChronoAnalytics& an, core::DateTime from,
                                                   core::DateTime to, bool byEntryDate,
                                                   const ChronoPartialFilter& filter) {
    common::SqlValues values;
    std::string where = PathWhere("", core::Trim(account), an, false, values);
    where += std::string(kLevaLines) + " AND DataSch >= :d1 AND DataSch <= :d2";
    values.emplace_back("d1", core::ToIsoDate(from));
    values.emplace_back("d2", core::ToIsoDate(to));
    if (!core::Trim(filter.CorrAccount).empty()) {
        // Appends to the same values list; the "Kor" prefix keeps these names apart from those of
        // the register's account.
        std::string corr =
            PathWhere("Kor", core::Trim(filter.CorrAccount), filter.CorrAn, false, values);
        where += " AND " + corr;
    }
    if (filter.User != 0) {
        where += " AND SPOT = :u";
        values.emplace_back("u", filter.User);
    }
    auto rows = BothArrays(where, values);
    auto lines = Lines(*rows, byEntryDate);
    // Lines of one date keep the order in which the server gave them, as only the date is
    // compared.
    std::stable_sort(lines.begin(), lines.end(), [](const ChronoLine& a, const ChronoLine& b) {
        return a.RepData < b.RepData;
    });
    return lines;
}

bool ChronoAmountFilter::Passes(const ChronoLine& line, const std::string& amountMask,
                                const std::string& quantityMask) const {
    // With both bounds 0 the filter is off and the line passes before any rounding.
    if (!On())
        return true;
    // A side without an amount is no amount of the line.
    const auto in = [this](double v) { return v != 0 && v >= From && v <= To; };
    return in(common::RoundUpByMask(amountMask, line.SumDt)) ||
           in(common::RoundUpByMask(amountMask, line.SumKt)) ||
           in(common::RoundUpByMask(quantityMask, line.KolDt)) ||
           in(common::RoundUpByMask(quantityMask, line.KolKt));
}

ChronoBalance BalanceAtMonthBefore(const std::string& path, core::DateTime date) {
    const auto d = core::DecodeDate(date);
    // One day before the first of the month: 15 March 2024 goes to 1 March and then to 29
    // February, and a January date goes to 31 December of the year before.
    const core::DateTime monthBefore(core::EncodeDate(d.year, d.month, 1).value - 1);
    return {GetAccountValueAtDate(path, false, monthBefore),
            GetAccountQtyAtDate(path, false, false, monthBefore)};
}

void AddTurnoversBeforeDate(const std::string& path, core::DateTime date, ChronoBalance& balance) {
    double dq = 0, kq = 0, ds = 0, ks = 0;
    // The quantities are returned before the date argument and the values after it, debit before
    // credit in both pairs; swapping them would mix money with quantities.
    GetMonthTurnover(path, dq, kq, date, ds, ks, false);
    // Debit minus credit is added to what the balance already holds, so a credit balance is
    // negative and a second call would count the turnovers twice.
    balance.Value += ds - ks;
    balance.Qty += dq - kq;
}

ChronoTotals ChronoRegisterTotals(const std::string& account, const ChronoAnalytics& an,
                                  core::DateTime start, core::DateTime end) {
    const std::string acc = core::Trim(account);
    const std::string path = MakeAccountPath(acc, an[0], an[1], an[2], an[3], an[4]);
    // The opening balance is built in two steps: for a start on 15 March, the balance at the end
    // of February and then the turnovers of 1 to 14 March. The second step needs the first one's
    // result.
    ChronoBalance opening = BalanceAtMonthBefore(path, start);
    AddTurnoversBeforeDate(path, start, opening);
    const double vb = opening.Value, qb = opening.Qty;
    common::SqlValues values;
    std::string where = PathWhere("", acc, an, true, values);
    where += std::string(kLevaLines) + " AND DataSch >= :d1 AND DataSch <= :d2";
    values.emplace_back("d1", core::ToIsoDate(start));
    values.emplace_back("d2", core::ToIsoDate(end));
    // Sums without GROUP BY give one row even when no line matches; its sums are then NULL, which
    // Number turns into 0.
    auto sums = ReadLines("SELECT SUM(SumDt) AS DtS, SUM(SumKt) AS KtS, SUM(KolDt) AS DtK, "
                          "SUM(KolKt) AS KtK FROM (SELECT SumDt, SumKt, KolDt, KolKt FROM "
                          "DbSysD.S_MST_D WHERE " +
                              where +
                              " UNION ALL SELECT SumDt, SumKt, KolDt, KolKt FROM DbSysA.S_MST_A "
                              "WHERE " +
                              where + ") L",
                          values);
    ChronoTotals t;
    sums->First();
    if (!sums->Eof()) {
        t.ObperDt = Number(*sums, "DtS");
        t.ObperKt = Number(*sums, "KtS");
        t.ObperDtK = Number(*sums, "DtK");
        t.ObperKtK = Number(*sums, "KtK");
    }
    Split(vb, t.SNperDt, t.SNperKt);
    // The closing balance is worked out from the signed opening one, before any split: opening
    // 100, debit 50 and credit 200 give -50, so SEperDt is 0 and SEperKt is 50. Quantities follow
    // the same way below.
    Split(vb + t.ObperDt - t.ObperKt, t.SEperDt, t.SEperKt);
    Split(qb, t.SNperDtK, t.SNperKtK);
    Split(qb + t.ObperDtK - t.ObperKtK, t.SEperDtK, t.SEperKtK);
    return t;
}

} // namespace ledger
