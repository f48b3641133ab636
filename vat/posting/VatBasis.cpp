// The basis tables of the sales and purchase ledgers and the VAT row record.
#include "vat/posting/VatBasis.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "vat/posting/VatRecordRowViews.h"

namespace vat {

namespace {

// Which columns an entry's base and VAT go to; kNone for neither.
constexpr int kNone = -1;
struct BasisColumns {
    std::string_view Code;
    int Base;
    int Vat;
    int SecondBase; // basis 15 also counts its base as a triangular one
};

// Basis 13, the supplies of a firm not registered for VAT, keeps its row and fills no column.
constexpr BasisColumns kSalesBases[] = {
    {"0", kDanOsn20, kDDS20, kNone},         {"12", kDanOsn20, kDDS20, kNone},
    {"1", kDanOsnVOP, kDDSVop82, kNone},     {"2", kDanOsn82, kDDSVop82, kNone},
    {"121", kDanOsn82, kDDSVop82, kNone},    {"3", kNone, kDDSDr, kNone},
    {"4", kDanOsn7, kDDS7, kNone},           {"5", kDanOsn_Gl3, kNone, kNone},
    {"6", kDanOsnVod, kNone, kNone},         {"7", kDanOsn_Chl140, kNone, kNone},
    {"8", kDanOsn_Chl22, kNone, kNone},      {"9", kDanOsn_Chl69, kNone, kNone},
    {"10", kDanOsn_VOP, kNone, kNone},       {"11", kDanOsn_3Str, kNone, kNone},
    {"15", kDanOsn20, kDDS20, kDanOsn_3Str}, {"21", kDanOsn20, kDDS20, kNone},
    {"22", kDanOsn20, kDDS20, kNone},        {"13", kNone, kNone, kNone},
};

constexpr BasisColumns kPurchaseBases[] = {
    {"0", kDost_20, kDost_DDS20, kNone}, {"1", kDost_0, kNone, kNone},
    {"2", kDost_Ch, kDost_DDSCh, kNone}, {"3", kDost_3Strana, kNone, kNone},
    {"4", kNone, kDost_GodKor, kNone},
};

const BasisColumns* FindBasis(int ledger, std::string_view code) {
    const auto find = [&](const auto& table) -> const BasisColumns* {
        for (const auto& b : table)
            if (b.Code == code)
                return &b;
        return nullptr;
    };
    return ledger == kPurchaseLedger ? find(kPurchaseBases) : find(kSalesBases);
}

bool IsAmount(double x) {
    return x != core::kNotANumber && std::isfinite(x);
}

} // namespace

double RoundAmount(double x, int decimals) {
    return core::Currency::FromDouble(x).Round(std::clamp(decimals, 0, 4)).ToDouble();
}

std::optional<BasisEntry> ParseBasisEntry(std::string_view line) {
    const auto parts = core::Split(line, '#');
    if (parts.size() != 3)
        return std::nullopt;
    BasisEntry e;
    e.Code = core::Trim(parts[0]);
    e.Base = core::ParseAmount(core::Trim(parts[1]));
    e.Vat = core::ParseAmount(core::Trim(parts[2]));
    if (!IsAmount(e.Base) || !IsAmount(e.Vat))
        return std::nullopt;
    return e;
}

bool ApplyBasisEntry(LedgerAmounts& row, int ledger, const BasisEntry& entry) {
    const BasisColumns* b = FindBasis(ledger, entry.Code);
    if (!b)
        return false;
    if (b->Base != kNone)
        row[static_cast<LedgerColumn>(b->Base)] += entry.Base;
    if (b->SecondBase != kNone)
        row[static_cast<LedgerColumn>(b->SecondBase)] += entry.Base;
    if (b->Vat != kNone)
        row[static_cast<LedgerColumn>(b->Vat)] += entry.Vat;
    if (ledger == kSalesLedger && (entry.Code == "21" || entry.Code == "22"))
        row.Dost163a = "0" + entry.Code.substr(1);
    return true;
}

void SetSalesTotals(LedgerAmounts& row) {
    row[kObDanOsn] = row[kDanOsn20] + row[kDanOsnVOP] + row[kDanOsn82] + row[kDanOsn7];
    row[kObDDS] = row[kDDS20] + row[kDDSVop82] + row[kDDSDr] + row[kDDS7];
}

double RowVat(const LedgerAmounts& row, int ledger) {
    double vat = 0;
    if (ledger == kPurchaseLedger)
        for (const LedgerColumn c : kPurchaseVatColumns)
            vat += row[c];
    else
        for (const LedgerColumn c : kSalesVatColumns)
            vat += row[c];
    return vat;
}

double EntryPercent(data::Session& db, int ledger, const BasisEntry& entry) {
    const double own = entry.Base != 0 ? RoundAmount(entry.Vat / entry.Base * 100, 2) : 0;
    const std::string table = ledger == kPurchaseLedger ? "DDSPokupki_Osnovanie" : "DDSOsnovanie";
    const auto v = ReadIfTablePresent(
        db, "DBKart", table, "SELECT Prc FROM DBKart." + table + " WHERE Id = ?", {entry.Code});
    if (v.IsNull() || v.AsFloat() < 0)
        return own;
    // The basis's rate when it gives the entry's VAT (to half a cent of the document's currency).
    const double rate = v.AsFloat();
    return std::fabs(entry.Base * rate / 100 - entry.Vat) <= 0.005 + 1e-9 ? rate : own;
}

BasisEntry LevaEntry(const BasisEntry& entry, double percent, double rate, int decimals) {
    BasisEntry leva = entry;
    if (rate <= 0 || rate == 1) {
        leva.Base = RoundAmount(entry.Base, decimals);
        leva.Vat = RoundAmount(entry.Vat, decimals);
        return leva;
    }
    leva.Base = RoundAmount(entry.Base * rate, decimals);
    leva.Vat = RoundAmount(leva.Base * percent / 100, decimals);
    return leva;
}

std::vector<std::string> BuildVatRowRecord(const VatRowInput& in) {
    vat_record_rows::VatRecordWriter w;
    w.SetSchDate(in.SchDate).SetRegime(in.Regime).SetOperation(in.Operation);
    w.SetDocKind(in.DocKind).SetNDoc(in.NDoc).SetDocDate(in.DocDate);
    w.SetPeriod(std::to_string(in.Period)).SetLedger(in.Ledger).SetDeal(in.Deal);
    w.SetCustId(in.CustId).SetCustName(in.CustName).SetCustAddr(in.CustAddr);
    w.SetCustVatNo(in.CustVatNo);
    w.SetBase(core::DotFloatToStr(in.Base)).SetVat(core::DotFloatToStr(in.Vat));
    w.SetTotal(core::DotFloatToStr(in.Total));
    w.SetEmpty16("").SetExcise(core::DotFloatToStr(in.Excise));
    w.SetZero18("0").SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0");
    w.SetZero23("0").SetEcoTax("0").SetBranch("0").SetCounter("0");
    w.SetZero27("0").SetZero28("0").SetZero29("0").SetZero30("0");
    for (const auto& e : in.Entries)
        w.AddEntryLine(e);
    return w.Values();
}

data::Value ReadIfTablePresent(data::Session& db, const std::string& alias,
                               const std::string& table, const std::string& sql,
                               const std::vector<data::Value>& params) {
    // Reading first keeps the schema scan of the check off the common road.
    try {
        return db.Db().QueryValue(sql, params);
    } catch (const data::DatabaseError&) {
        if (db.TableExists(alias, table))
            throw;
        return {};
    }
}

} // namespace vat
