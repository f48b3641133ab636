// A period's ledger rebuilt from the documents through the ledger-row writer, the documents read
// one at a time so that a year of them is never held.
#include "vat/posting/VatLedgerRegeneration.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "vat/posting/VatLedgerColumns.h"
#include "vat/posting/VatLedgerEditing.h"
#include "vat/posting/VatLedgerRows.h"

namespace vat {

namespace {

constexpr int kRegenerationRight[] = {2, 850, 862};

constexpr ledger::DocumentArray kRegeneratedArrays[] = {ledger::DocumentArray::Archive,
                                                        ledger::DocumentArray::Daily};

const char* const kRegeneratedHeadColumns =
    "Godina, Mesec, NED, SAR1, SAR2, DataSch, VKurs, BelStorno, "
    "Star1, Star2";

struct RegeneratedHead {
    int Godina = 0, Mesec = 0, Ned = 0;
    ledger::ArchiveNumbers Arh, Star;
    std::string DataSch;
    double VKurs = 0;
    int BelStorno = 0;
};

RegeneratedHead ReadRegeneratedHead(data::Statement& st) {
    RegeneratedHead h;
    h.Godina = static_cast<int>(st.ColumnInt(0));
    h.Mesec = static_cast<int>(st.ColumnInt(1));
    h.Ned = static_cast<int>(st.ColumnInt(2));
    h.Arh = {st.ColumnInt(3), st.ColumnInt(4)};
    h.DataSch = st.ColumnIsNull(5) ? std::string() : st.ColumnText(5);
    h.VKurs = st.ColumnDouble(6);
    h.BelStorno = static_cast<int>(st.ColumnInt(7));
    h.Star = {st.ColumnInt(8), st.ColumnInt(9)};
    return h;
}

std::string RegeneratedIsoDay(int year, int month, int day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

class Regeneration {
public:
    Regeneration(data::Session& db, int year, int period, int vid)
        : db_(db), year_(year), period_(period), vid_(vid),
          decimals_(ledger::ReadDecimals(db).Amount) {}

    // Writes the rows the document gives in the regenerated ledger.
    void Document(ledger::DocumentArray array, const RegeneratedHead& h) {
        const ledger::DocumentType* type = TypeOf(h.Ned);
        if (type == nullptr || type->VatRowKind == 0)
            return;
        std::vector<ledger::DocumentRow> rows;
        {
            auto st = db_.Db().Prepare("SELECT SARN, BelR, SUD FROM " +
                                       ledger::ArrayTable(array, "SYS_VR") +
                                       " WHERE Godina = ? AND Mesec = ? AND NED = ? AND SAR1 = ?"
                                       " AND SAR2 = ? AND BelR = ? ORDER BY SARN");
            st.Bind({h.Godina, h.Mesec, h.Ned, h.Arh.Sar1, h.Arh.Sar2, type->VatRowKind});
            while (st.Step())
                rows.push_back({st.ColumnInt(0), st.ColumnInt(1),
                                ledger::SplitStoredValues(st.ColumnText(2))});
        }
        if (rows.empty())
            return;
        ledger::BuiltDocument built;
        built.Head.VKurs = h.VKurs;
        ledger::StoredDocument stored;
        stored.Godina = h.Godina;
        stored.Mesec = h.Mesec;
        stored.Ned = h.Ned;
        stored.Arh = h.Arh;
        if (const auto day = core::FromIso(h.DataSch))
            stored.DataSch = *day;
        if (h.BelStorno == ledger::kReversal) {
            ledger::StoredDocument original;
            original.Ned = h.Ned;
            original.Arh = h.Star;
            RewriteVatLedgerRows(db_, *type, rows, built, stored, &original, year_, period_, vid_,
                                 decimals_);
        } else {
            RewriteVatLedgerRows(db_, *type, rows, built, stored, nullptr, year_, period_, vid_,
                                 decimals_);
        }
    }

private:
    const ledger::DocumentType* TypeOf(int ned) {
        auto it = types_.find(ned);
        if (it == types_.end())
            it = types_.emplace(ned, ledger::FindDocumentType(ned)).first;
        return it->second ? &*it->second : nullptr;
    }

    data::Session& db_;
    int year_, period_, vid_, decimals_;
    std::map<int, std::optional<ledger::DocumentType>> types_;
};

} // namespace

VatPeriodDays PeriodDays(data::Session& db, int Year, int Period) {
    if (db.TableExists("DBSys", "DDS_Period")) {
        auto st = db.Db().Prepare("SELECT PStart, PFinish FROM DBSys.DDS_Period WHERE PYear = ? AND"
                                  " PID = ? AND PStart IS NOT NULL AND PFinish IS NOT NULL");
        st.Bind({Year, Period});
        if (st.Step())
            return {st.ColumnText(0).substr(0, 10), st.ColumnText(1).substr(0, 10)};
    }
    const int last = core::DaysInMonth(Year, Period);
    return {RegeneratedIsoDay(Year, Period, 1), RegeneratedIsoDay(Year, Period, last)};
}

bool RegenerateVatLedger(data::Session& db, int Year, int Period, int Vid) {
    if ((Vid != kSalesLedger && Vid != kPurchaseLedger) || Year < kFirstCurrentLedgerYear ||
        Year > 9999 || Period < 1 || Period > 12)
        return false;
    if (VatPeriodClosed(db, Year, Period))
        return false;
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const VatPeriodDays days = PeriodDays(db, Year, Period);
    // The old rows are set aside under the negative period: the documents they name are written
    // again too, and the rest is dropped at the end.
    d.Execute("UPDATE DBSys.DDSPROD_EURO SET Period = -Period WHERE Godina = ? AND Period = ? AND"
              " Vid = ?",
              {Year, Period, Vid});
    Regeneration regen(db, Year, Period, Vid);
    const auto firstMonth = core::TryStrToInt(days.First.substr(5, 2)).value_or(1);
    const auto lastMonth = core::TryStrToInt(days.Last.substr(5, 2)).value_or(12);
    for (const auto array : kRegeneratedArrays) {
        auto st = d.Prepare(std::string("SELECT ") + kRegeneratedHeadColumns + " FROM " +
                            ledger::ArrayTable(array, "SYS_VD") +
                            " WHERE Godina = ? AND Mesec BETWEEN ? AND ? AND DataSch BETWEEN ? AND"
                            " ? ORDER BY Godina, Mesec, NED, SAR1, SAR2");
        st.Bind({Year, firstMonth, lastMonth, days.First, days.Last + " 99"});
        while (st.Step())
            regen.Document(array, ReadRegeneratedHead(st));
    }
    {
        // The documents the old rows name that are not dated in the period (those were written
        // above).
        std::string dated;
        for (const auto array : kRegeneratedArrays)
            dated += " AND NOT EXISTS (SELECT 1 FROM " + ledger::ArrayTable(array, "SYS_VD") +
                     " d WHERE d.SAR1 = e.Sar1 AND d.SAR2 = e.Sar2 AND d.DataSch BETWEEN ?4 AND"
                     " ?5)";
        auto named = d.Prepare("SELECT DISTINCT e.Sar1, e.Sar2 FROM DBSys.DDSPROD_EURO e WHERE"
                               " e.Godina = ?1 AND e.Period = ?2 AND e.Vid = ?3 AND (e.Sar1 <> 0"
                               " OR e.Sar2 <> 0)" +
                               dated);
        named.Bind({Year, -Period, Vid, days.First, days.Last + " 99"});
        while (named.Step()) {
            const std::int64_t sar1 = named.ColumnInt(0), sar2 = named.ColumnInt(1);
            for (const auto array : kRegeneratedArrays) {
                auto st = d.Prepare(std::string("SELECT ") + kRegeneratedHeadColumns + " FROM " +
                                    ledger::ArrayTable(array, "SYS_VD") +
                                    " WHERE SAR1 = ? AND SAR2 = ? LIMIT 1");
                st.Bind({sar1, sar2});
                if (!st.Step())
                    continue;
                const RegeneratedHead h = ReadRegeneratedHead(st);
                st.Reset();
                regen.Document(array, h);
                break;
            }
        }
    }
    d.Execute("DELETE FROM DBSys.DDSPROD_EURO WHERE Godina = ? AND Period = ? AND Vid = ?",
              {Year, -Period, Vid});
    tx.Commit();
    return true;
}

namespace {

bool RegenerateDDSProd_Euro(const server::CallContext&, server::FirmSession& firm,
                            const std::int32_t& Godina, const std::int32_t& Period,
                            const std::int32_t& Vid) {
    if (!firm.IsAdmin() &&
        !firm.HasRight(kRegenerationRight[0], kRegenerationRight[1], kRegenerationRight[2])) {
        firm.LogEvent("RegenerateDDSRefused", "без права за регенериране на дневниците");
        return false;
    }
    const std::string what =
        std::to_string(Godina) + "/" + std::to_string(Period) + " вид " + std::to_string(Vid);
    try {
        auto writer = firm.TakeWriter();
        if (!RegenerateVatLedger(writer->Data(), Godina, Period, Vid)) {
            firm.LogEvent("RegenerateDDSRefused", what);
            return false;
        }
    } catch (const std::exception& e) {
        firm.Log("RegenerateDDSProd_Euro", what + ": " + e.what());
        return false;
    }
    firm.LogEvent("RegenerateDDSProd_Euro", what);
    return true;
}

} // namespace

void RegisterVatLedgerRegeneration(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::RegenerateDDSProd_Euro>(&RegenerateDDSProd_Euro);
}

} // namespace vat
