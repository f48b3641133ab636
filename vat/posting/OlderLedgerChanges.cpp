// Row changes and storno-pair removal of the older VAT ledger, each in one transaction.
#include "vat/posting/OlderLedgerChanges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "vat/posting/VatLedgerColumns.h"
#include "vat/posting/VatLedgerEditing.h"

namespace vat {

namespace {

// The manipulation feature whose right the changes need.
constexpr int kOlderRight[] = {2, 850, 820};

const char* const kOlderPeriodClosed =
    "Избраният ДДС период е приключен (не може да бъде манипулиран)!";

struct OlderKey {
    int Year, Period, Kind;
};

// The total of a row that is not deleted; nullopt when there is none.
std::optional<double> TotalOf(data::Database& d, const OlderKey& k, int no) {
    const auto v = d.QueryValue("SELECT OBSum FROM DBSys.S_DDDS WHERE Godina = ? AND NPeriod = ?"
                                " AND WReg = ? AND No = ? AND FlagStorno <> ?",
                                {k.Year, k.Period, k.Kind, no, kDeletedRow});
    if (v.IsNull())
        return std::nullopt;
    return v.AsFloat();
}

void MarkDeleted(data::Database& d, const OlderKey& k, int no) {
    d.Execute("UPDATE DBSys.S_DDDS SET FlagStorno = ? WHERE Godina = ? AND NPeriod = ? AND"
              " WReg = ? AND No = ? AND FlagStorno <> ?",
              {kDeletedRow, k.Year, k.Period, k.Kind, no, kDeletedRow});
}

void SetText(data::Database& d, const OlderKey& k, int no, const char* column, int width,
             const std::string& text) {
    d.Execute(std::string("UPDATE DBSys.S_DDDS SET ") + column +
                  " = ? WHERE Godina = ? AND NPeriod = ? AND WReg = ? AND No = ? AND"
                  " FlagStorno <> ?",
              {core::Copy(text, 1, width), k.Year, k.Period, k.Kind, no, kDeletedRow});
}

// The document of a ledger row as the storno removal looks it up.
struct RowDocument {
    int Godina = 0, Mesec = 0;
    std::int64_t Star1 = 0, Star2 = 0;
};

struct StornoRow {
    int No = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string NDoc;
    data::Value DataDoc;
    int KWidDoc = 0;
    double Total = 0;
};

std::optional<RowDocument> FindDocument(data::Database& d, int year, const StornoRow& r) {
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        auto st = d.Prepare("SELECT Godina, Mesec, Star1, Star2 FROM " +
                            ledger::ArrayTable(array, "SYS_VD") +
                            " WHERE Godina = ? AND SAR1 = ? AND SAR2 = ? AND NDoc = ? AND"
                            " DataDoc IS ? AND KWidDoc = ? LIMIT 1");
        st.Bind({year, r.Sar1, r.Sar2, r.NDoc, r.DataDoc, r.KWidDoc});
        if (st.Step())
            return RowDocument{static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)),
                               st.ColumnInt(2), st.ColumnInt(3)};
    }
    return std::nullopt;
}

} // namespace

bool TotalsCancel(double first, double second, int decimals) {
    return std::fabs(first + second) < 0.5 * std::pow(10.0, -std::max(decimals, 0));
}

void ChangeOlderLedgerRows(data::Session& db, int Year, int Period, int Kind, int Action,
                           int FirstRow, int SecondRow, const std::string& Text) {
    if (Kind != kSalesLedger && Kind != kPurchaseLedger)
        throw core::Error("Невалиден вид на дневника: " + std::to_string(Kind));
    if (VatPeriodClosed(db, Year, Period))
        throw core::Error(kOlderPeriodClosed);
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const OlderKey k{Year, Period, Kind};
    const auto first = TotalOf(d, k, FirstRow);
    if (!first)
        throw core::Error(kNoSuchOlderRows);
    switch (Action) {
    case kDeleteOlderRows:
    case kAnnulOlderRows: {
        if (SecondRow != 0) {
            const auto second = SecondRow != FirstRow ? TotalOf(d, k, SecondRow) : std::nullopt;
            if (!second)
                throw core::Error(kNoSuchOlderRows);
            if (!TotalsCancel(*first, *second, ledger::ReadDecimals(db).Amount))
                throw core::Error(kOlderPairDoesNotCancel);
            MarkDeleted(d, k, SecondRow);
        }
        if (Action == kDeleteOlderRows)
            MarkDeleted(d, k, FirstRow);
        else
            d.Execute("UPDATE DBSys.S_DDDS SET OBSum = 0, DDSSum = 0, PazSum = 0, KWidDoc ="
                      " KWidDoc + 10, PredmSd = ? WHERE Godina = ? AND NPeriod = ? AND WReg = ?"
                      " AND No = ?",
                      {kAnnulledSubject, Year, Period, Kind, FirstRow});
        break;
    }
    case kOlderTaxNumber:
        SetText(d, k, FirstRow, "DNo", 20, Text);
        break;
    case kOlderClient:
        SetText(d, k, FirstRow, "Klient", 120, Text);
        break;
    case kOlderSubject:
        SetText(d, k, FirstRow, "PredmSd", 100, Text);
        break;
    default:
        throw core::Error("Невалидна манипулация: " + std::to_string(Action));
    }
    tx.Commit();
}

int RemoveOlderLedgerStornoPairs(data::Session& db, int Year, int Period, int Kind) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const int decimals = ledger::ReadDecimals(db).Amount;
    std::vector<StornoRow> stornos;
    {
        auto st = d.Prepare("SELECT No, SAR1, SAR2, NDoc, DataDoc, KWidDoc, OBSum FROM"
                            " DBSys.S_DDDS WHERE Godina = ? AND NPeriod = ? AND WReg = ? AND"
                            " FlagStorno = ? ORDER BY No");
        st.Bind({Year, Period, Kind, kStornoRow});
        while (st.Step())
            stornos.push_back({static_cast<int>(st.ColumnInt(0)), st.ColumnInt(1), st.ColumnInt(2),
                               st.ColumnText(3),
                               st.ColumnIsNull(4) ? data::Value() : data::Value(st.ColumnText(4)),
                               static_cast<int>(st.ColumnInt(5)), st.ColumnDouble(6)});
    }
    int removed = 0;
    for (const StornoRow& s : stornos) {
        const auto doc = FindDocument(d, Year, s);
        if (!doc)
            continue;
        auto st = d.Prepare("SELECT No, OBSum FROM DBSys.S_DDDS WHERE Godina = ? AND NPeriod = ?"
                            " AND WReg = ? AND SAR1 = ? AND SAR2 = ? AND NDoc = ? AND DataDoc IS ?"
                            " AND KWidDoc = ? AND FlagStorno NOT IN (?, ?) ORDER BY No LIMIT 1");
        st.Bind({doc->Godina, doc->Mesec, Kind, doc->Star1, doc->Star2, s.NDoc, s.DataDoc,
                 s.KWidDoc, kDeletedRow, kStornoRow});
        if (!st.Step())
            continue;
        const std::int64_t reversed = st.ColumnInt(0);
        const double total = st.ColumnDouble(1);
        st.Reset();
        if (!TotalsCancel(total, s.Total, decimals))
            continue;
        d.Execute("DELETE FROM DBSys.S_DDDS WHERE Godina = ? AND NPeriod = ? AND WReg = ? AND"
                  " No = ?",
                  {doc->Godina, doc->Mesec, Kind, reversed});
        d.Execute("DELETE FROM DBSys.S_DDDS WHERE Godina = ? AND NPeriod = ? AND WReg = ? AND"
                  " No = ?",
                  {Year, Period, Kind, s.No});
        removed += 2;
    }
    tx.Commit();
    return removed;
}

namespace {

bool MayChangeOlder(server::FirmSession& firm) {
    return firm.IsAdmin() || firm.HasRight(kOlderRight[0], kOlderRight[1], kOlderRight[2]);
}

std::string OlderPeriodText(int year, int period, int kind) {
    return std::to_string(year) + "/" + std::to_string(period) + " вид " + std::to_string(kind);
}

bool ChangeOlderDDS(const server::CallContext&, server::FirmSession& firm,
                    const std::int32_t& Godina, const std::int32_t& NPeriod,
                    const std::int32_t& WReg, const std::int32_t& Action,
                    const std::int32_t& FirstRow, const std::int32_t& SecondRow,
                    const std::string& Text, std::string& Msg) {
    Msg.clear();
    if (!MayChangeOlder(firm)) {
        Msg = "Нямате права за манипулиране на дневниците";
        firm.LogEvent("ChangeOlderDDSRefused", Msg);
        return false;
    }
    try {
        auto writer = firm.TakeWriter();
        ChangeOlderLedgerRows(writer->Data(), Godina, NPeriod, WReg, Action, FirstRow, SecondRow,
                              Text);
    } catch (const std::exception& e) {
        firm.Log("ChangeOlderDDS", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent("ChangeOlderDDS",
                  OlderPeriodText(Godina, NPeriod, WReg) + ", действие " + std::to_string(Action) +
                      ", редове " + std::to_string(FirstRow) + " и " + std::to_string(SecondRow));
    return true;
}

bool RemoveOlderStornoPairs(const server::CallContext&, server::FirmSession& firm,
                            const std::int32_t& Godina, const std::int32_t& NPeriod,
                            const std::int32_t& WReg, std::int32_t& Removed) {
    Removed = 0;
    if (!MayChangeOlder(firm)) {
        firm.LogEvent("RemoveOlderStornoPairsRefused", "без права за манипулиране на дневниците");
        return false;
    }
    try {
        if (VatPeriodClosed(firm.Data(), Godina, NPeriod))
            return false;
        auto writer = firm.TakeWriter();
        Removed = RemoveOlderLedgerStornoPairs(writer->Data(), Godina, NPeriod, WReg);
    } catch (const std::exception& e) {
        firm.Log("RemoveOlderStornoPairs", e.what());
        return false;
    }
    firm.LogEvent("RemoveOlderStornoPairs",
                  OlderPeriodText(Godina, NPeriod, WReg) + ", изтрити " + std::to_string(Removed));
    return true;
}

} // namespace

void RegisterOlderLedgerChanges(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::ChangeOlderDDS>(&ChangeOlderDDS);
    registry.Register<server::TServerMethods1Ops::RemoveOlderStornoPairs>(&RemoveOlderStornoPairs);
}

} // namespace vat
