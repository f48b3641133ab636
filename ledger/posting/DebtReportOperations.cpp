// The server's payables and receivables reports: by document in leva and in currency
// (ZadaljValuta), the totals per contragent (ZadaljObshto), the rows by account (DostawPoSmetki)
// and the customers' open documents for the agents (ZadaljKlienti), built from the debts working
// tables; customers restricted to the user's groups.
#include <cmath>
#include <map>
#include <optional>

#include "ledger/posting/DebtTables.h"
#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/UserRestrictions.h"

namespace ledger {

namespace {

constexpr int kMaxText = 100;

void CheckPeriod(int year, int month) {
    if (year < 1900 || year > 9999)
        throw core::Error("Невалидна година: " + std::to_string(year));
    if (month < 1 || month > 12)
        throw core::Error("Невалиден месец: " + std::to_string(month));
}

std::string Bounded(const std::string& text) {
    if (core::Length(text) > kMaxText)
        throw core::Error("Твърде дълъг текст: " + core::Copy(text, 1, 20));
    return core::Trim(text);
}

// The debit and credit up to the month and of the month itself.
struct DebtSums {
    double Dt = 0, Kt = 0, MonthDt = 0, MonthKt = 0;
};

DebtSums SumsToMonth(const DebtAmounts& a, int month) {
    DebtSums s;
    s.Dt = a[0];
    s.Kt = a[1];
    for (int m = 1; m <= month; ++m) {
        s.Dt += a[static_cast<std::size_t>(2 * m)];
        s.Kt += a[static_cast<std::size_t>(2 * m + 1)];
    }
    s.MonthDt = a[static_cast<std::size_t>(2 * month)];
    s.MonthKt = a[static_cast<std::size_t>(2 * month + 1)];
    return s;
}

// A contragent as the catalogue names it; a missing one has empty texts.
struct Contragent {
    std::string Name, Group, Addr, BankAccount;
    bool Permitted = true;
};

// The contragents of one call, read once each; `restricted` applies the user's groups.
class Contragents {
public:
    Contragents(const server::CallContext& ctx, server::FirmSession& firm, bool restricted)
        : ctx_(ctx), firm_(firm), restricted_(restricted) {}

    const Contragent& Get(const std::string& code) {
        auto [it, fresh] = cache_.try_emplace(code);
        if (!fresh)
            return it->second;
        Contragent& c = it->second;
        auto st = firm_.Data().Db().Prepare(
            "SELECT Text_Text, Grupa, Addr, bankCode FROM DBKart.Klienty WHERE Id = ?");
        st.Bind({data::Value(code)});
        if (st.Step()) {
            c.Name = st.ColumnText(0);
            c.Group = st.ColumnText(1);
            c.Addr = st.ColumnText(2);
            c.BankAccount = st.ColumnText(3);
        }
        c.Permitted = !restricted_ || server::ContragentPermitted(ctx_, firm_.Data(), code);
        return c;
    }

private:
    const server::CallContext& ctx_;
    server::FirmSession& firm_;
    bool restricted_;
    std::map<std::string, Contragent> cache_;
};

std::string GroupName(data::Session& db, const std::string& group) {
    const data::Value v = db.Db().QueryValue("SELECT Text_Text FROM DBKart.Cust_grup WHERE Id = ?",
                                             {data::Value(group)});
    return v.IsNull() ? std::string() : v.AsString();
}

// The contragent filters of the customer reports: a group, a word of the name, or (after a
// NUL character) a customer number.
struct ContragentFilter {
    std::string Group, Word, Number;

    bool Passes(const std::string& code, const Contragent& c) const {
        if (!Group.empty() && core::Trim(c.Group) != Group)
            return false;
        if (!Number.empty() && code != Number)
            return false;
        if (!Word.empty() && core::Pos(core::UpperCase(Word), core::UpperCase(c.Name)) == 0)
            return false;
        return true;
    }
};

ContragentFilter ReadFilter(const std::string& group, const std::string& word) {
    ContragentFilter f;
    f.Group = Bounded(group);
    if (f.Group == "#")
        f.Group.clear();
    if (!word.empty() && word[0] == '\0')
        f.Number = Bounded(word.substr(1));
    else
        f.Word = Bounded(word);
    return f;
}

// The contragent when the user may see it and it passes the filter; nullptr otherwise.
const Contragent* Passing(Contragents& names, const ContragentFilter& filter,
                          const std::string& code) {
    const Contragent& c = names.Get(code);
    return c.Permitted && filter.Passes(code, c) ? &c : nullptr;
}

struct DocumentInfo {
    std::optional<core::DateTime> Date, Due;
    std::string PaymentKind;
};

std::optional<core::DateTime> IsoDay(data::Statement& st, int column) {
    if (st.ColumnIsNull(column))
        return std::nullopt;
    return core::FromIso(core::Trim(st.ColumnText(column)));
}

// The register row of a document: a purchase invoice of the supplier, or a sales invoice.
DocumentInfo ReadDocument(data::Session& db, bool supplier, const std::string& contragent,
                          const std::string& document) {
    DocumentInfo d;
    if (supplier) {
        auto st = db.Db().Prepare(
            "SELECT OtData, SrokPl, NachPl FROM DBSys.F_Dost WHERE NDost = ? AND NDoc = ?");
        st.Bind({data::Value(contragent), data::Value(document)});
        if (st.Step()) {
            d.Date = IsoDay(st, 0);
            d.Due = IsoDay(st, 1);
            d.PaymentKind = st.ColumnText(2);
        }
    } else {
        auto st = db.Db().Prepare("SELECT OtData, SrokPL FROM DBSys.F_PROD WHERE NDoc = ?");
        st.Bind({data::Value(document)});
        if (st.Step()) {
            d.Date = IsoDay(st, 0);
            d.Due = IsoDay(st, 1);
        }
    }
    return d;
}

bool IsZero(double v, int decimals) {
    return core::Currency::FromDouble(v).Round(decimals).Raw() == 0;
}

double Rounded(double v, int decimals) {
    return core::Currency::FromDouble(v).Round(decimals).ToDouble();
}

void SetDate(data::MemTable& t, const char* field, const std::optional<core::DateTime>& d) {
    if (d)
        t.FieldByName(field).SetAsDateTime(*d);
}

std::int64_t IntDoc(const std::string& document) {
    const std::string d = core::Trim(document);
    if (d.empty() || d.size() > 18 || d.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoll(d);
}

bool Deliver(data::MemTable& rows, data::Bytes& stream, std::int64_t& size, std::int64_t& idx) {
    stream.clear();
    size = 0;
    idx = 0;
    if (rows.RecordCount() == 0)
        return false;
    rows.First();
    stream = data::SaveDataSetToBytes(rows);
    size = static_cast<std::int64_t>(stream.size());
    return true;
}

bool ZadaljValuta(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::int32_t& Godina, const std::int32_t& Mesec, const std::int32_t& Vid,
                  const std::string& NDost, const std::string& NDoc, const std::string& VidValuta,
                  const std::string& CustGr, const std::string& CustWord, data::Bytes& RsStream,
                  std::int64_t& RsSize, std::int64_t& RsIdx, const std::int32_t& PayFilt,
                  const double& SumFilt, const std::int32_t& PayInfo) {
    RsStream.clear();
    RsSize = RsIdx = 0;
    CheckPeriod(Godina, Mesec);
    if (Vid < 3 || Vid > 6)
        throw core::Error("Невалиден вид на справката: " + std::to_string(Vid));
    const bool supplier = Vid == 3 || Vid == 5;
    const bool currency = Vid == 5 || Vid == 6;
    data::Session& db = firm.Data();
    DebtQuery q;
    q.Years = {Godina};
    q.Contragents = ParseContragentList(NDost);
    q.Document = Bounded(NDoc);
    q.Currency = currency ? Bounded(VidValuta) : std::string();
    const ContragentFilter filter = supplier ? ContragentFilter{} : ReadFilter(CustGr, CustWord);
    const int decimals = ReadDecimals(db).Amount;

    const DebtShape shape = currency ? DebtShape::CurrencyDocuments : DebtShape::Documents;
    const auto leva = MergeDebtLines(CollectDebtLines(db, {Vid}, true, shape, q));
    std::map<std::vector<std::string>, DebtLine> amounts;
    if (currency) {
        q.InCurrency = true;
        amounts = MergeDebtLines(CollectDebtLines(db, {Vid}, true, shape, q));
    }

    data::MemTable rows;
    for (const char* f : {"An1", "An2"})
        rows.AddFieldDef(f, data::FieldType::String, 30);
    rows.AddFieldDef("Text_Text", data::FieldType::String, 120);
    rows.AddFieldDef("OtData", data::FieldType::Date);
    rows.AddFieldDef("SrokPL", data::FieldType::Date);
    if (currency) {
        rows.AddFieldDef("VidValuta", data::FieldType::String, 30);
        rows.AddFieldDef("SText", data::FieldType::String, 10);
        rows.AddFieldDef("ValKurs", data::FieldType::Float);
        rows.AddFieldDef("KolDt", data::FieldType::Float);
        rows.AddFieldDef("KolKt", data::FieldType::Float);
    }
    for (const char* f : {"SumDt", "SumKt", "PMDt", "PMKt"})
        rows.AddFieldDef(f, data::FieldType::Float);
    rows.AddFieldDef("Grupa", data::FieldType::String, 20);
    rows.AddFieldDef("IntDoc", data::FieldType::LargeInt);
    rows.AddFieldDef("PaymentType", data::FieldType::String, 80);
    rows.CreateDataSet();

    Contragents names(ctx, firm, !supplier);
    std::map<std::string, std::string> currencyNames;
    for (const auto& [key, line] : leva) {
        const Contragent* passing = Passing(names, filter, line.NDost);
        if (passing == nullptr)
            continue;
        const Contragent& c = *passing;
        const DebtSums s = SumsToMonth(line.Amounts, Mesec);
        DebtSums k;
        if (currency)
            if (const auto it = amounts.find(key); it != amounts.end())
                k = SumsToMonth(it->second.Amounts, Mesec);
        if (IsZero(s.Dt, decimals) && IsZero(s.Kt, decimals) && IsZero(k.Dt, decimals) &&
            IsZero(k.Kt, decimals))
            continue; // nothing up to the month
        const double rest = supplier ? s.Kt - s.Dt : s.Dt - s.Kt;
        const double restCurrency = supplier ? k.Kt - k.Dt : k.Dt - k.Kt;
        if (PayFilt == 2 && IsZero(rest, decimals) && IsZero(restCurrency, decimals))
            continue;
        if (SumFilt > 0 && Rounded(rest, decimals) < SumFilt)
            continue;
        const DocumentInfo doc = ReadDocument(db, supplier, line.NDost, line.NDoc);
        rows.Append();
        rows.FieldByName("An1").SetAsString(line.NDost);
        rows.FieldByName("An2").SetAsString(line.NDoc);
        rows.FieldByName("Text_Text").SetAsString(c.Name);
        SetDate(rows, "OtData", doc.Date ? doc.Date : core::FromIso(line.FDate));
        SetDate(rows, "SrokPL", doc.Due);
        rows.FieldByName("SumDt").SetAsFloat(Rounded(s.Dt, decimals));
        rows.FieldByName("SumKt").SetAsFloat(Rounded(s.Kt, decimals));
        const bool paymentInfo = PayInfo != 2;
        rows.FieldByName("PMDt").SetAsFloat(paymentInfo ? Rounded(s.MonthDt, decimals) : 0.0);
        rows.FieldByName("PMKt").SetAsFloat(paymentInfo ? Rounded(s.MonthKt, decimals) : 0.0);
        rows.FieldByName("Grupa").SetAsString(c.Group);
        rows.FieldByName("IntDoc").SetAsInteger(IntDoc(line.NDoc));
        std::string payment;
        if (PayInfo == 3)
            payment = supplier ? doc.PaymentKind : doc.Date ? core::DateToStr(*doc.Date) : "";
        else if (PayInfo == 4 && supplier)
            payment = c.BankAccount;
        rows.FieldByName("PaymentType").SetAsString(payment);
        if (currency) {
            rows.FieldByName("VidValuta").SetAsString(line.VidValuta);
            auto [cn, fresh] = currencyNames.try_emplace(line.VidValuta);
            if (fresh) {
                const data::Value v = db.Db().QueryValue(
                    "SELECT SText FROM DBKart.Wid_Valuta WHERE CAST(Id AS TEXT) = ?",
                    {data::Value(line.VidValuta)});
                cn->second = v.IsNull() ? std::string() : v.AsString();
            }
            rows.FieldByName("SText").SetAsString(cn->second);
            rows.FieldByName("KolDt").SetAsFloat(Rounded(k.Dt, decimals));
            rows.FieldByName("KolKt").SetAsFloat(Rounded(k.Kt, decimals));
            // The rate of the document's own side: its leva over its currency.
            const double value = supplier ? s.Kt : s.Dt;
            const double quantity = supplier ? k.Kt : k.Dt;
            rows.FieldByName("ValKurs").SetAsFloat(quantity != 0 ? value / quantity : 1.0);
        }
        rows.Post();
    }
    return Deliver(rows, RsStream, RsSize, RsIdx);
}

// The fixed arguments of the agents' receivables: any other value is refused by name.
void CheckFixed(const char* name, int value, int expected) {
    if (value != expected)
        throw core::Error("Невалидна стойност на " + std::string(name) + ": " +
                          std::to_string(value) + " (очаква се " + std::to_string(expected) + ")");
}

// The customers' open documents for the agents: per document with a debit balance up to the
// month, its customer's group, the year's opening and the turnovers from January to the month.
bool ZadaljKlienti(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::int32_t& Godina, const std::int32_t& Mesec,
                   const std::int32_t& VidSpr, const std::string& NDost,
                   const std::string& GroupWord, const std::int32_t& ch, data::Bytes& ResCDS,
                   std::int64_t& ResSize, std::int64_t& ResIdx, const std::int32_t& PlInfo,
                   const std::int32_t& KGr) {
    ResCDS.clear();
    ResSize = ResIdx = 0;
    CheckPeriod(Godina, Mesec);
    CheckFixed("VidSpr", VidSpr, 4);
    CheckFixed("ch", ch, 2);
    CheckFixed("PlInfo", PlInfo, 2);
    CheckFixed("KGr", KGr, 2);
    data::Session& db = firm.Data();
    DebtQuery q;
    q.Years = {Godina};
    q.Contragents = ParseContragentList(NDost);
    const ContragentFilter filter = ReadFilter(GroupWord, "");
    const int decimals = ReadDecimals(db).Amount;
    const auto lines = MergeDebtLines(CollectDebtLines(db, {4}, true, DebtShape::Documents, q));

    data::MemTable rows;
    rows.AddFieldDef("CGR", data::FieldType::String, 20);
    rows.AddFieldDef("NDoc", data::FieldType::String, 30);
    rows.AddFieldDef("NDost", data::FieldType::String, 30);
    rows.AddFieldDef("Text_Text", data::FieldType::String, 120);
    rows.AddFieldDef("FDate", data::FieldType::Date);
    rows.AddFieldDef("Padej", data::FieldType::Date);
    for (const char* f : {"DtNach", "KtNach", "DtM2", "KtM2"})
        rows.AddFieldDef(f, data::FieldType::Float);
    rows.CreateDataSet();
    Contragents names(ctx, firm, true);
    for (const auto& [key, line] : lines) {
        const DebtSums s = SumsToMonth(line.Amounts, Mesec);
        if (Rounded(s.Dt - s.Kt, decimals) <= 0)
            continue; // no debit balance
        const Contragent* passing = Passing(names, filter, line.NDost);
        if (passing == nullptr)
            continue;
        const Contragent& c = *passing;
        const DocumentInfo doc = ReadDocument(db, false, line.NDost, line.NDoc);
        const auto date = doc.Date ? doc.Date : core::FromIso(line.FDate);
        rows.Append();
        rows.FieldByName("CGR").SetAsString(core::Trim(c.Group));
        rows.FieldByName("NDoc").SetAsString(line.NDoc);
        rows.FieldByName("NDost").SetAsString(line.NDost);
        rows.FieldByName("Text_Text").SetAsString(c.Name);
        SetDate(rows, "FDate", date);
        SetDate(rows, "Padej", doc.Due ? doc.Due : date);
        rows.FieldByName("DtNach").SetAsFloat(Rounded(line.Amounts[0], decimals));
        rows.FieldByName("KtNach").SetAsFloat(Rounded(line.Amounts[1], decimals));
        rows.FieldByName("DtM2").SetAsFloat(Rounded(s.Dt - line.Amounts[0], decimals));
        rows.FieldByName("KtM2").SetAsFloat(Rounded(s.Kt - line.Amounts[1], decimals));
        rows.Post();
    }
    return Deliver(rows, ResCDS, ResSize, ResIdx);
}

// The kind of totals: its formulas, and the additions of the monthly turnovers (+10) and of the
// balances only (+100).
struct TotalsKind {
    std::vector<int> Formulas;
    bool Customers = false, Monthly = false, BalancesOnly = false;
};

TotalsKind ReadTotalsKind(int kind) {
    TotalsKind k;
    int base = kind;
    if (base >= 100) {
        k.BalancesOnly = true;
        base -= 100;
    }
    if (base == 14 || base == 16 || base == 56) {
        k.Monthly = true;
        base -= 10;
    }
    switch (base) {
    case 3:
    case 5:
    case 4:
    case 6:
        k.Formulas = {base};
        break;
    case 35:
        k.Formulas = {3, 5};
        break;
    case 46:
        k.Formulas = {4, 6};
        break;
    default:
        throw core::Error("Невалиден вид на справката: " + std::to_string(kind));
    }
    k.Customers = base == 4 || base == 6 || base == 46;
    if ((k.Monthly || k.BalancesOnly) && !k.Customers)
        throw core::Error("Невалиден вид на справката: " + std::to_string(kind));
    return k;
}

bool ZadaljObshto(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::int32_t& Godina, const std::int32_t& Mesec, const std::string& NDost,
                  const std::string& CustGR, data::Bytes& RStream, std::int64_t& RSize,
                  std::int64_t& RIdx, const std::int32_t& VidSpr, const std::int32_t& PayFilt,
                  const double& FiltSum) {
    RStream.clear();
    RSize = RIdx = 0;
    CheckPeriod(Godina, Mesec);
    const TotalsKind kind = ReadTotalsKind(VidSpr);
    data::Session& db = firm.Data();
    DebtQuery q;
    q.Years = {Godina};
    q.Contragents = ParseContragentList(NDost);
    const ContragentFilter filter = ReadFilter(CustGR, "");
    const int decimals = ReadDecimals(db).Amount;
    // A joined kind reads the formulas it finds; none found is the formula error.
    bool any = false;
    for (const int f : kind.Formulas) {
        try {
            ReadDebtFormula(db, f);
            any = true;
        } catch (const core::Error&) {
        }
    }
    if (!any)
        throw core::Error(kDebtFormulaError);
    const auto lines = MergeDebtLines(
        CollectDebtLines(db, kind.Formulas, kind.Formulas.size() == 1, DebtShape::Documents, q));
    struct Total {
        DebtSums Sums;
        std::array<double, 24> Months{};
    };
    std::map<std::string, Total> totals;
    for (const auto& [key, line] : lines) {
        Total& t = totals[line.NDost];
        const DebtSums s = SumsToMonth(line.Amounts, Mesec);
        t.Sums.Dt += s.Dt;
        t.Sums.Kt += s.Kt;
        for (int i = 0; i < 2 * Mesec; ++i)
            t.Months[static_cast<std::size_t>(i)] += line.Amounts[static_cast<std::size_t>(2 + i)];
    }

    data::MemTable rows;
    rows.AddFieldDef("NDost", data::FieldType::String, 30);
    rows.AddFieldDef("CuName", data::FieldType::String, 120);
    rows.AddFieldDef("Addr", data::FieldType::String, 120);
    rows.AddFieldDef("Grupa", data::FieldType::String, 20);
    rows.AddFieldDef("GrName", data::FieldType::String, 80);
    rows.AddFieldDef("SumDt", data::FieldType::Float);
    rows.AddFieldDef("SumKt", data::FieldType::Float);
    if (kind.Monthly)
        for (int m = 1; m <= 12; ++m) {
            rows.AddFieldDef("DtM" + std::to_string(m), data::FieldType::Float);
            rows.AddFieldDef("KtM" + std::to_string(m), data::FieldType::Float);
        }
    rows.CreateDataSet();
    Contragents names(ctx, firm, kind.Customers);
    std::map<std::string, std::string> groupNames;
    for (const auto& [code, t] : totals) {
        const Contragent& c = names.Get(code);
        if (!c.Permitted || !filter.Passes(code, c))
            continue;
        double dt = Rounded(t.Sums.Dt, decimals), kt = Rounded(t.Sums.Kt, decimals);
        if (IsZero(dt, decimals) && IsZero(kt, decimals))
            continue;
        const double rest = kind.Customers ? dt - kt : kt - dt;
        if (PayFilt == 2 && IsZero(rest, decimals))
            continue;
        if (FiltSum > 0 && rest < FiltSum)
            continue;
        if (kind.BalancesOnly) {
            const double net = dt - kt;
            dt = net > 0 ? net : 0.0;
            kt = net < 0 ? -net : 0.0;
        }
        auto [gn, fresh] = groupNames.try_emplace(core::Trim(c.Group));
        if (fresh && !gn->first.empty())
            gn->second = GroupName(db, gn->first);
        rows.Append();
        rows.FieldByName("NDost").SetAsString(code);
        rows.FieldByName("CuName").SetAsString(c.Name);
        rows.FieldByName("Addr").SetAsString(c.Addr);
        rows.FieldByName("Grupa").SetAsString(c.Group);
        rows.FieldByName("GrName").SetAsString(gn->second);
        rows.FieldByName("SumDt").SetAsFloat(dt);
        rows.FieldByName("SumKt").SetAsFloat(kt);
        if (kind.Monthly)
            for (int m = 1; m <= 12; ++m) {
                rows.FieldByName("DtM" + std::to_string(m))
                    .SetAsFloat(Rounded(t.Months[static_cast<std::size_t>(2 * m - 2)], decimals));
                rows.FieldByName("KtM" + std::to_string(m))
                    .SetAsFloat(Rounded(t.Months[static_cast<std::size_t>(2 * m - 1)], decimals));
            }
        rows.Post();
    }
    return Deliver(rows, RStream, RSize, RIdx);
}

bool DostawPoSmetki(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::int32_t& Godina, const std::int32_t& Mesec, const std::int32_t& Vid,
                    const std::string& SmetkaCond, const std::string& NDost,
                    const std::string& /*ISession*/, const std::string& Sql_Txt,
                    data::Bytes& RsStream, std::int64_t& RsSize, std::int64_t& RsIdx) {
    RsStream.clear();
    RsSize = RsIdx = 0;
    if (!core::Trim(Sql_Txt).empty()) {
        // The rows are the server's own; a query from the workstation is not run.
        firm.Log("DostawPoSmetki", "refused a query text of " + std::to_string(Sql_Txt.size()) +
                                       " bytes from user " + std::to_string(ctx.UserId));
        return false;
    }
    CheckPeriod(Godina, Mesec);
    data::Session& db = firm.Data();
    const std::string account = Bounded(SmetkaCond);
    const auto formulas = JoinedDebtFormulas(Vid, DebtShape::Accounts);
    bool customers = false;
    for (const int f : formulas)
        customers = customers || f == 4 || f == 6;
    DebtQuery q;
    q.Years = {Godina};
    q.Contragents = ParseContragentList(NDost);
    q.Account = account;
    auto lines = MergeDebtLines(
        CollectDebtLines(db, formulas, formulas.size() == 1, DebtShape::Accounts, q));
    const int decimals = ReadDecimals(db).Amount;

    data::MemTable rows;
    rows.AddFieldDef("Godina", data::FieldType::Integer);
    rows.AddFieldDef("Smetka", data::FieldType::String, 20);
    rows.AddFieldDef("NDost", data::FieldType::String, 30);
    for (const auto& a : DebtAmountNames())
        rows.AddFieldDef(a, data::FieldType::Float);
    rows.AddFieldDef("Text_Text", data::FieldType::String, 120);
    rows.AddFieldDef("Addr", data::FieldType::String, 120);
    rows.AddFieldDef("Ms_Text", data::FieldType::String, 100);
    rows.CreateDataSet();
    Contragents names(ctx, firm, customers);
    std::map<std::string, std::string> accountNames;
    for (auto& [key, line] : lines) {
        const Contragent& c = names.Get(line.NDost);
        if (!c.Permitted)
            continue;
        ReduceDebtLineToMonth(line.Amounts, Mesec);
        bool empty = true;
        for (const double v : line.Amounts)
            empty = empty && IsZero(v, decimals);
        if (empty)
            continue;
        auto [an, fresh] = accountNames.try_emplace(line.Smetka);
        if (fresh) {
            const data::Value v = db.Db().QueryValue(
                "SELECT MS_Text FROM DBPelva.MS WHERE Ms_id = ?", {data::Value(line.Smetka)});
            an->second = v.IsNull() ? std::string() : v.AsString();
        }
        rows.Append();
        rows.FieldByName("Godina").SetAsInteger(line.Godina);
        rows.FieldByName("Smetka").SetAsString(line.Smetka);
        rows.FieldByName("NDost").SetAsString(line.NDost);
        const auto& amountNames = DebtAmountNames();
        for (std::size_t i = 0; i < amountNames.size(); ++i)
            rows.FieldByName(amountNames[i]).SetAsFloat(Rounded(line.Amounts[i], decimals));
        rows.FieldByName("Text_Text").SetAsString(c.Name);
        rows.FieldByName("Addr").SetAsString(c.Addr);
        rows.FieldByName("Ms_Text").SetAsString(an->second);
        rows.Post();
    }
    return Deliver(rows, RsStream, RsSize, RsIdx);
}

} // namespace

void RegisterDebtReportOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ZadaljValuta>(
        &ZadaljValuta,
        server::RightsOfFeatures({"AskSupplierPayablesReport", "AskCustomerReceivablesReport",
                                  "AskSupplierPayablesCurrency", "AskCustomerReceivablesCurrency",
                                  "AskCustomerReceivablesCurrencyTotals"}));
    registry.Register<op::ZadaljKlienti>(&ZadaljKlienti, server::RightsOfFeatures({"TFTP_Export"}));
    registry.Register<op::ZadaljObshto>(
        &ZadaljObshto,
        server::RightsOfFeatures({"AskSupplierPayablesTotals", "AskCustomerReceivablesTotals"}));
    registry.Register<op::DostawPoSmetki>(
        &DostawPoSmetki, server::RightsOfFeatures(
                             {"AskSupplierPayablesByAccount", "AskCustomerReceivablesByAccount"}));
}

} // namespace ledger
