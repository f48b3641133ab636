// The numbering check of a period's ledgers, the comparison with the revenue agency's ledger and
// the refusing operations.
#include "vat/posting/VatLedgerChecks.h"
#include "server/api/OperationRights.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "vat/posting/VatLedgerColumns.h"

namespace vat {

const char* const kOperationWithoutRule = "Операцията не е изградена: няма правило за нея.";

namespace {

constexpr int kReportsMenu1 = 3, kReportsMenu2 = 308;
constexpr int kNumberCheck = 8970, kAgencyCheck = 8974;
constexpr int kFaultPart = 10;
constexpr int kMaxAgencyMonths = 120;

bool CheckAllowed(server::FirmSession& firm, int feature) {
    return firm.IsAdmin() || firm.HasRight(kReportsMenu1, kReportsMenu2, feature);
}

bool DigitsOnly(const std::string& s) {
    return !s.empty() && s.size() <= 18 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number as the registers compare it: digits without their leading zeros, else the text.
std::string NumberKey(const std::string& ndoc) {
    const std::string t = core::Trim(ndoc);
    if (!DigitsOnly(t))
        return t;
    const auto first = t.find_first_not_of('0');
    return first == std::string::npos ? "0" : t.substr(first);
}

std::string PadNumber(const std::string& ndoc) {
    const std::string t = core::Trim(ndoc);
    return t.size() >= 10 ? t : std::string(10 - t.size(), '0') + t;
}

struct LedgerRow {
    std::string RNom, VidDoc, NDoc, IdCust, Sar1, Sar2;
    int Counter = 0;
    double Base = 0, Vat = 0;
};

std::vector<LedgerRow> ReadLedger(data::Session& db, int year, int period, int vid) {
    const bool sales = vid == kSalesLedger;
    const std::string amounts = sales ? "ObDanOsn, ObDDS"
                                      : "Dost_0 + Dost_20 + Dost_Ch + Dost_3Strana,"
                                        " Dost_DDS20 + Dost_DDSCh";
    auto st = db.Db().Prepare("SELECT RNom, VidDoc, NDoc, IdCust, Sar1, Sar2, Counter, " + amounts +
                              " FROM DBSys.DDSPROD_EURO WHERE Godina = ? AND Period = ? AND"
                              " Vid = ? AND FlagStorno <> ? ORDER BY Sar1, Sar2");
    st.Bind({year, period, vid, kDeletedRow});
    std::vector<LedgerRow> rows;
    while (st.Step()) {
        LedgerRow r;
        r.RNom = st.ColumnIsNull(0) ? std::string() : st.ColumnText(0);
        r.VidDoc = core::Trim(st.ColumnText(1));
        r.NDoc = core::Trim(st.ColumnText(2));
        r.IdCust = core::Trim(st.ColumnText(3));
        r.Sar1 = st.ColumnText(4);
        r.Sar2 = st.ColumnText(5);
        r.Counter = static_cast<int>(st.ColumnInt(6));
        r.Base = st.ColumnDouble(7);
        r.Vat = st.ColumnDouble(8);
        rows.push_back(std::move(r));
    }
    return rows;
}

void DefineFindings(data::MemTable& out) {
    out.Close();
    out.FieldDefs().clear();
    for (const char* f :
         {"Skld", "Mat_Usl", "Text", "Mrka1", "Mrka2", "Mrka1T", "Mrka2T", "An1", "An2"})
        out.AddFieldDef(f, data::FieldType::String, 100);
    for (const char* f : {"FirstKol", "FirstEdCena", "FirstEdCenaIzp"})
        out.AddFieldDef(f, data::FieldType::Float);
    out.AddFieldDef("NoPart", data::FieldType::Integer);
    out.CreateDataSet();
}

class Findings {
public:
    explicit Findings(data::MemTable& out) : out_(out) { DefineFindings(out_); }
    // A finding without a row of its own (a range of missing numbers).
    void Range(const char* ledger, const std::string& text, const std::string& from,
               const std::string& to) {
        Add(ledger, text, {}, {}, from, to, {}, {}, 0, 0, 0, false);
    }
    void Row(const char* ledger, const std::string& text, const LedgerRow& r) {
        Add(ledger, text, r.RNom, r.VidDoc, r.NDoc, r.NDoc, r.Sar1, r.Sar2, r.Base, r.Vat,
            r.Base + r.Vat, true);
    }
    void Add(const char* ledger, const std::string& text, const std::string& rnom,
             const std::string& vidDoc, const std::string& from, const std::string& to,
             const std::string& an1, const std::string& an2, double base, double vat, double total,
             bool amounts) {
        out_.Append();
        out_.FieldByName("Skld").SetAsString(std::to_string(++count_));
        out_.FieldByName("Mat_Usl").SetAsString(ledger);
        out_.FieldByName("Text").SetAsString(text);
        out_.FieldByName("Mrka1").SetAsString(rnom);
        out_.FieldByName("Mrka2").SetAsString(vidDoc);
        out_.FieldByName("Mrka1T").SetAsString(from);
        out_.FieldByName("Mrka2T").SetAsString(to);
        out_.FieldByName("An1").SetAsString(an1);
        out_.FieldByName("An2").SetAsString(an2);
        if (amounts) {
            out_.FieldByName("FirstKol").SetAsFloat(base);
            out_.FieldByName("FirstEdCena").SetAsFloat(vat);
            out_.FieldByName("FirstEdCenaIzp").SetAsFloat(total);
        }
        out_.FieldByName("NoPart").SetAsInteger(kFaultPart);
        out_.Post();
    }

private:
    data::MemTable& out_;
    int count_ = 0;
};

std::optional<core::DateTime> ReadDate(const std::string& text) {
    const auto parts = core::Split(core::Trim(text), '.');
    if (parts.size() != 3)
        return std::nullopt;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        if (!DigitsOnly(parts[i]) || parts[i].size() > 4)
            return std::nullopt;
        v[i] = std::stoi(parts[i]);
    }
    return core::TryEncodeDate(v[2], v[1], v[0]);
}

std::string Upper(const std::string& s) {
    return core::UpperCase(core::Trim(s));
}

} // namespace

void BuildInvoiceNumberFindings(data::Session& db, int year, int period, data::MemTable& out) {
    Findings f(out);
    const char* sales = "Продажби";
    const auto salesRows = ReadLedger(db, year, period, kSalesLedger);
    // Per counter, the own invoice numbers (digits only) by value.
    std::map<int, std::map<long long, std::vector<const LedgerRow*>>> byCounter;
    std::set<std::string> inLedger;
    for (const LedgerRow& r : salesRows) {
        inLedger.insert(NumberKey(r.NDoc));
        if (DigitsOnly(r.NDoc))
            byCounter[r.Counter][std::stoll(r.NDoc)].push_back(&r);
    }
    for (const auto& [counter, numbers] : byCounter) {
        (void)counter;
        long long previous = 0;
        bool first = true;
        for (const auto& [number, rows] : numbers) {
            if (!first && number > previous + 1)
                f.Range(sales, "Липсващи номера", std::to_string(previous + 1),
                        std::to_string(number - 1));
            if (rows.size() > 1)
                for (const LedgerRow* r : rows)
                    f.Row(sales, "Повторен номер", *r);
            previous = number;
            first = false;
        }
    }
    // The sales invoices dated in the period that have no row in its ledger.
    const auto start = core::TryEncodeDate(year, period, 1);
    if (start) {
        const std::string from = core::ToIsoDate(*start);
        const std::string to = core::ToIsoDate(core::EndOfMonth(*start));
        auto st =
            db.Db().Prepare("SELECT NDoc, WidDoc, Sar1, Sar2, ObSuma, DDS FROM DBSys.F_PROD WHERE"
                            " substr(OtData, 1, 10) BETWEEN ? AND ? ORDER BY NDoc");
        st.Bind({from, to});
        while (st.Step()) {
            const std::string ndoc = core::Trim(st.ColumnText(0));
            if (inLedger.count(NumberKey(ndoc)))
                continue;
            const double total = st.ColumnDouble(4), vat = st.ColumnDouble(5);
            f.Add(sales, "Няма ред в дневника", {}, st.ColumnText(1), ndoc, ndoc, st.ColumnText(2),
                  st.ColumnText(3), total - vat, vat, total, true);
        }
    }
    // The purchase rows whose supplier and number repeat.
    const auto purchaseRows = ReadLedger(db, year, period, kPurchaseLedger);
    std::map<std::pair<std::string, std::string>, std::vector<const LedgerRow*>> keyed;
    for (const LedgerRow& r : purchaseRows)
        keyed[{r.IdCust, NumberKey(r.NDoc)}].push_back(&r);
    for (const auto& [key, rows] : keyed)
        if (rows.size() > 1)
            for (const LedgerRow* r : rows)
                f.Row("Покупки", "Повторен номер, доставчик " + key.first, *r);
}

void BuildRevenueAgencyDifferences(data::Session& db, const std::string& from,
                                   const std::string& to, data::MemTable& out) {
    const auto first = ReadDate(from);
    const auto last = ReadDate(to);
    if (!first)
        throw core::Error("Невалидна дата: " + from);
    if (!last)
        throw core::Error("Невалидна дата: " + to);
    const auto a = core::DecodeDate(*first), b = core::DecodeDate(*last);
    const int fromPeriod = a.year * 12 + a.month - 1, toPeriod = b.year * 12 + b.month - 1;
    if (*last < *first)
        throw core::Error("Началната дата е след крайната!");
    if (toPeriod - fromPeriod >= kMaxAgencyMonths)
        throw core::Error("Периодът е по-дълъг от десет години!");

    out.Close();
    out.FieldDefs().clear();
    for (const char* f : {"Period", "NDoc", "DataDoc", "IdCust", "CustName", "VATNo"})
        out.AddFieldDef(f, data::FieldType::String, 120);
    for (const char* f : {"DanOsn", "DDS", "NapDanOsn", "NapDDS"})
        out.AddFieldDef(f, data::FieldType::Float);
    out.AddFieldDef("Razlika", data::FieldType::String, 40);
    out.CreateDataSet();

    struct Side {
        double Base = 0, Vat = 0;
        bool Present = false;
    };
    struct Pair {
        std::string DataDoc, IdCust, CustName, NDoc;
        Side Own, Agency;
    };
    // By period, VAT number and number padded to ten places.
    std::map<std::tuple<int, std::string, std::string>, Pair> pairs;
    auto st = db.Db().Prepare(
        "SELECT dn.Godina * 12 + dn.Period - 1, dn.Vid, dn.NDoc, dn.DataDoc, dn.IdCust,"
        " dn.CustName, CASE WHEN dn.SFL = 1 THEN dn.VATIN ELSE COALESCE(NULLIF(TRIM(k.DanN), ''),"
        " dn.VATIN) END, dn.Dost_0 + dn.Dost_20 + dn.Dost_Ch + dn.Dost_3Strana,"
        " dn.Dost_DDS20 + dn.Dost_DDSCh FROM DBSys.DDSPROD_EURO dn LEFT JOIN DBKart.Klienty k"
        " ON k.Id = dn.IdCust WHERE dn.Godina * 12 + dn.Period - 1 BETWEEN ? AND ? AND dn.Vid IN"
        " (?, ?) AND dn.FlagStorno <> ? ORDER BY 1, dn.Sar1, dn.Sar2");
    st.Bind({fromPeriod, toPeriod, kPurchaseLedger, kImportedPurchaseLedger, kDeletedRow});
    while (st.Step()) {
        const int p = static_cast<int>(st.ColumnInt(0));
        const bool agency = st.ColumnInt(1) == kImportedPurchaseLedger;
        Pair& pair = pairs[{p, Upper(st.ColumnText(6)), PadNumber(st.ColumnText(2))}];
        Side& side = agency ? pair.Agency : pair.Own;
        side.Present = true;
        side.Base += st.ColumnDouble(7);
        side.Vat += st.ColumnDouble(8);
        if (pair.NDoc.empty() || !agency) {
            pair.NDoc = core::Trim(st.ColumnText(2));
            pair.DataDoc = st.ColumnIsNull(3) ? std::string() : st.ColumnText(3).substr(0, 10);
            pair.IdCust = core::Trim(st.ColumnText(4));
            pair.CustName = core::Trim(st.ColumnText(5));
        }
    }
    auto differs = [](double x, double y) { return std::fabs(x - y) >= 0.01 - 1e-9; };
    for (const auto& [key, pair] : pairs) {
        std::string what;
        if (!pair.Own.Present)
            what = "Липсва при нас";
        else if (!pair.Agency.Present)
            what = "Липсва в НАП";
        else if (differs(pair.Own.Base, pair.Agency.Base) || differs(pair.Own.Vat, pair.Agency.Vat))
            what = "Разлика";
        else
            continue;
        const int p = std::get<0>(key);
        const std::string period = std::to_string(p % 12 + 1) + "/" + std::to_string(p / 12);
        std::string date;
        if (const auto d = core::FromIso(pair.DataDoc))
            date = core::FormatDateTime("dd.mm.yyyy", *d);
        out.AppendRecord({period, pair.NDoc, date, pair.IdCust, pair.CustName, std::get<1>(key),
                          pair.Own.Base, pair.Own.Vat, pair.Agency.Base, pair.Agency.Vat, what});
    }
}

bool CheckFaktNums(const server::CallContext&, server::FirmSession& firm,
                   const std::int32_t& Godina, const std::int32_t& NPer, data::Bytes& RSStream,
                   std::int64_t& RSize) {
    RSStream.clear();
    RSize = 0;
    if (!CheckAllowed(firm, kNumberCheck))
        throw core::Error("Нямате права за проверката на дневниците по ДДС!");
    data::MemTable findings;
    BuildInvoiceNumberFindings(firm.Data(), Godina, NPer, findings);
    if (findings.IsEmpty())
        return false;
    RSStream = data::SaveDataSetToBytes(findings);
    RSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

bool CheckNAPData(const server::CallContext&, server::FirmSession& firm, const std::string& BDate,
                  const std::string& EDate, data::Bytes& RStream, std::int64_t& RSize) {
    RStream.clear();
    RSize = 0;
    if (!CheckAllowed(firm, kAgencyCheck))
        throw core::Error("Нямате права за сравнението с данните на НАП!");
    data::MemTable differences;
    BuildRevenueAgencyDifferences(firm.Data(), BDate, EDate, differences);
    if (differences.IsEmpty())
        return false;
    RStream = data::SaveDataSetToBytes(differences);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

bool ImportIncasoDDS(const server::CallContext&, server::FirmSession& firm, const std::int32_t& God,
                     const std::int32_t& Mes) {
    firm.Log("ImportIncasoDDS",
             std::to_string(God) + "/" + std::to_string(Mes) + ": " + kOperationWithoutRule);
    throw core::Error(kOperationWithoutRule);
}

bool ObediniavaneDDS_NEW(const server::CallContext&, server::FirmSession& firm,
                         const std::int32_t& God, const std::int32_t& Mes, const std::string&,
                         const bool&) {
    firm.Log("ObediniavaneDDS_NEW",
             std::to_string(God) + "/" + std::to_string(Mes) + ": " + kOperationWithoutRule);
    throw core::Error(kOperationWithoutRule);
}

void RegisterVatLedgerChecks(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::CheckFaktNums>(
        &CheckFaktNums, server::RightsOfFeatures({"PrintVatLedgerCheck"}));
    registry.Register<server::TServerMethods1Ops::CheckNAPData>(
        &CheckNAPData, server::RightsOfFeatures({"CheckRevenueAgencyData"}));
    registry.Register<server::TServerMethods1Ops::ImportIncasoDDS>(&ImportIncasoDDS);
    registry.Register<server::TServerMethods1Ops::ObediniavaneDDS_NEW>(&ObediniavaneDDS_NEW);
}

} // namespace vat
