// The monthly posting records: reading a sent set, checking and replacing it in one transaction,
// and building the set of kind 146 from the month's sales lines.
#include "ledger/posting/MonthPostingRecords.h"

#include <cmath>
#include <set>

#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

constexpr std::size_t kMaxRecords = 100000;
constexpr int kMaxTextChars = 100;
constexpr int kMaxCodeChars = 20;
// The document types of kind 146 when the setting is empty: sales invoices.
constexpr int kSalesInvoiceType = 789;

std::string RecordName(std::size_t index) {
    return "ред " + std::to_string(index + 1);
}

std::string TextOf(data::DataSet& rows, const char* name, int maxChars, std::size_t index) {
    data::Field* f = rows.FindField(name);
    if (f == nullptr || f->IsNull())
        return {};
    std::string text = f->AsString();
    if (core::Length(text) > maxChars)
        throw core::Error("Твърде дълга стойност на " + std::string(name) + " (" +
                          RecordName(index) + ")");
    return text;
}

double NumberOf(data::DataSet& rows, const char* name, std::size_t index) {
    data::Field* f = rows.FindField(name);
    if (f == nullptr || f->IsNull())
        return 0;
    std::optional<double> v;
    switch (f->DataType()) {
    case data::FieldType::String:
    case data::FieldType::Memo: {
        const std::string text = core::Trim(f->AsString());
        if (text.empty())
            return 0;
        core::FormatSettings fs;
        fs.DecimalSeparator = '.';
        v = core::TryStrToFloat(text, fs);
        break;
    }
    default:
        v = f->AsFloat();
    }
    if (!v || !std::isfinite(*v))
        throw core::Error("Невалидна стойност на " + std::string(name) + " (" + RecordName(index) +
                          ")");
    return *v;
}

bool InChart(data::Database& d, const std::string& account) {
    return !account.empty() &&
           !d.QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {account}).IsNull();
}

void CheckRecords(data::Database& d, const std::vector<MonthPostingRecord>& records) {
    std::set<int> numbers;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        for (const std::string* account : {&r.SmDt, &r.SmKt})
            if (!InChart(d, *account))
                throw core::Error("Сметка " + *account + " не съществува в сметкоплана! (" +
                                  RecordName(i) + ")");
        if (!numbers.insert(r.NStat).second)
            throw core::Error("Повтарящ се номер на статия " + std::to_string(r.NStat) + " (" +
                              RecordName(i) + ")");
    }
    // The numbers of the set run from 1 without gaps.
    int expected = 1;
    for (int n : numbers)
        if (n != expected++)
            throw core::Error("Номерата на статиите трябва да започват от 1 без пропуски");
}

} // namespace

std::vector<MonthPostingRecord> ReadMonthPostingRecords(data::DataSet& rows) {
    std::vector<MonthPostingRecord> out;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::size_t i = out.size();
        if (i >= kMaxRecords)
            throw core::Error("Твърде много записи: повече от " + std::to_string(kMaxRecords));
        MonthPostingRecord r;
        r.GroupInf = core::Trim(TextOf(rows, "GroupInf", 10, i));
        const double nstat = NumberOf(rows, "NStat", i);
        if (nstat != std::floor(nstat) || nstat < 1 || nstat > 1e9)
            throw core::Error("Невалидна стойност на NStat (" + RecordName(i) + ")");
        r.NStat = static_cast<int>(nstat);
        r.TextInf = TextOf(rows, "TextInf", kMaxTextChars, i);
        r.TextGroup = TextOf(rows, "TextGroup", kMaxTextChars, i);
        r.StopOp = TextOf(rows, "StopOp", kMaxTextChars, i);
        r.SmDt = core::Trim(TextOf(rows, "SmDt", kMaxCodeChars, i));
        r.SmKt = core::Trim(TextOf(rows, "SmKt", kMaxCodeChars, i));
        for (int k = 0; k < 5; ++k) {
            const std::string n = std::to_string(k + 1);
            r.DtAn[k] = TextOf(rows, ("DtAn" + n).c_str(), kMaxCodeChars, i);
            r.KtAn[k] = TextOf(rows, ("KtAn" + n).c_str(), kMaxCodeChars, i);
        }
        r.KolDt = NumberOf(rows, "KolDt", i);
        r.SumDt = NumberOf(rows, "SumDt", i);
        r.KolKt = NumberOf(rows, "KolKt", i);
        r.SumKt = NumberOf(rows, "SumKt", i);
        out.push_back(std::move(r));
    }
    return out;
}

void ReplaceMonthPostingSet(data::Session& db, int year, int month, const std::string& kind,
                            const std::vector<MonthPostingRecord>& records) {
    if (year < 1900 || year > 9999 || month < 1 || month > 12)
        throw core::Error("Невалиден период " + std::to_string(month) + "." + std::to_string(year));
    const std::string nInf = core::Trim(kind);
    if (nInf.empty() || core::Length(nInf) > 10)
        throw core::Error("Невалиден код месечни данни");
    if (records.size() > kMaxRecords)
        throw core::Error("Твърде много записи: повече от " + std::to_string(kMaxRecords));
    data::Database& d = db.Db();
    CheckRecords(d, records);
    const std::string table = db.QualifiedName("DBSys", "MesO");
    data::Transaction tr(d, data::Transaction::Mode::Immediate);
    d.Execute("DELETE FROM " + table + " WHERE Godina = ? AND Mesec = ? AND NInf = ?",
              {year, month, nInf});
    auto st = d.Prepare("INSERT INTO " + table +
                        " (Godina, Mesec, NInf, GroupInf, NStat, TextInf, TextGroup, StopOp, "
                        "SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, "
                        "KtAn2, KtAn3, KtAn4, KtAn5, KolKt, SumKt) VALUES (?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& r : records) {
        std::vector<data::Value> v{year,      month,       nInf,     r.GroupInf, r.NStat,
                                   r.TextInf, r.TextGroup, r.StopOp, r.SmDt};
        for (const auto& a : r.DtAn)
            v.emplace_back(a);
        v.emplace_back(r.KolDt);
        v.emplace_back(r.SumDt);
        v.emplace_back(r.SmKt);
        for (const auto& a : r.KtAn)
            v.emplace_back(a);
        v.emplace_back(r.KolKt);
        v.emplace_back(r.SumKt);
        st.Reset();
        st.Bind(v);
        st.Step();
    }
    tr.Commit();
}

std::vector<MonthPostingRecord> SalesReversalRecords(data::Session& db, int year, int month,
                                                     const std::string& account,
                                                     const std::string& warehouse) {
    data::Database& d = db.Db();
    const std::string acc = core::Trim(account);
    const std::string skl = core::Trim(warehouse);
    // The document types: a list of whole numbers; anything else in it is refused.
    std::vector<data::Value> types;
    {
        const data::Value v = d.QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 2 AND "
                                           "SubRab = 810 AND Nomer = 605 AND VidNastr = 100",
                                           {});
        const std::string list = v.IsNull() ? std::string() : core::Trim(v.AsString());
        for (const auto& item : core::Split(list, ',')) {
            const std::string t = core::Trim(item);
            if (t.empty())
                continue;
            const auto n = core::TryStrToInt(t);
            if (!n)
                throw core::Error("Невалиден вид документ в настройката 2/810/605: " + t);
            types.emplace_back(*n);
        }
        if (types.empty())
            types.emplace_back(kSalesInvoiceType);
        if (types.size() > 1000)
            throw core::Error("Твърде много видове документи в настройката 2/810/605");
    }
    std::string typeMarks;
    for (std::size_t i = 0; i < types.size(); ++i)
        typeMarks += i ? ", ?" : "?";
    // Two characters: the account and its sub-accounts.
    const std::string accountCond =
        core::Length(acc) == 2 ? "substr(Smetka, 1, 2) = ?" : "Smetka = ?";
    const std::string& accountValue = acc;
    auto select = [&](const std::string& array) {
        return "SELECT Smetka, An1, An2, An3, An4, An5, KorSm, KorAn1, KorAn2, KorAn3, KorAn4, "
               "KorAn5, SUM(SumDt) AS SumDt FROM " +
               db.QualifiedName(array, std::string("S_MST_") + (array == "DbSysA" ? "A" : "D")) +
               " WHERE " + accountCond + (skl.empty() ? "" : " AND An1 = ?") +
               " AND Godina = ? AND Mesec = ? AND NED IN (" + typeMarks +
               ") AND KolDt <> 0 AND SumDt <> 0 GROUP BY Smetka, An1, An2, An3, An4, An5, "
               "KorSm, KorAn1, KorAn2, KorAn3, KorAn4, KorAn5";
    };
    std::vector<data::Value> params;
    for (int pass = 0; pass < 2; ++pass) {
        params.emplace_back(accountValue);
        if (!skl.empty())
            params.emplace_back(skl);
        params.emplace_back(year);
        params.emplace_back(month);
        params.insert(params.end(), types.begin(), types.end());
    }
    const int decimals = ReadDecimals(db).Amount;
    std::vector<MonthPostingRecord> out;
    auto st = d.Prepare(select("DbSysA") + " UNION ALL " + select("DbSysD"));
    st.Bind(params);
    while (st.Step()) {
        const double amount = core::Currency::FromDouble(-st.ColumnDouble(12))
                                  .Round(std::min(decimals, 4), core::Rounding::Up)
                                  .ToDouble();
        if (amount == 0)
            continue;
        if (out.size() >= kMaxRecords)
            throw core::Error("Твърде много записи: повече от " + std::to_string(kMaxRecords));
        MonthPostingRecord r;
        r.GroupInf = "1";
        r.NStat = static_cast<int>(out.size()) + 1;
        r.TextInf = r.TextGroup = r.StopOp = " ";
        r.SmDt = st.ColumnText(0);
        r.SmKt = st.ColumnText(6);
        for (int k = 0; k < 5; ++k) {
            r.DtAn[k] = st.ColumnText(1 + k);
            r.KtAn[k] = st.ColumnText(7 + k);
        }
        r.SumDt = r.SumKt = amount;
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace ledger
