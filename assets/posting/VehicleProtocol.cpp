// Document 9101: the protocol's number (drawn when the header has none), its rows in the service
// history, the vehicles' mileages, and their undoing by a reversal.
#include "assets/posting/VehicleProtocol.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "assets/posting/VehicleProtocolRowViews.h"
#include "catalogs/posting/DocumentCounters.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

namespace vr = vehicle_rows;

// Supplies the steps by which the ledger handles a vehicle service protocol. BuildProtocol reads
// the head row and settles the dates and the number; StoreProtocol then writes a history record
// per line and raises the vehicles' mileage. ReverseProtocol finds those records by the archive
// number pair stored with them, deletes them and works the mileage out again from what is left.
// The functions share no state beyond the tables and the built document, so building and storing
// each split the rows anew.
constexpr std::int64_t kMaxMileage = 100000000;

// Holds pointers into the caller's rows, so it is valid only while that vector lives unchanged.
struct Protocol {
    const ledger::DocumentRow* Head = nullptr;
    std::vector<const ledger::DocumentRow*> Lines;
};

// Sorts rows by kind wherever they stand; the head need not come first. On return there is exactly
// one head and at least one line, so callers use Head without a test.
Protocol SplitProtocol(const std::vector<ledger::DocumentRow>& rows) {
    Protocol p;
    for (const auto& row : rows) {
        if (row.TipRec == vr::kProtocolHead) {
            if (p.Head)
                throw ledger::DocumentError("Протоколът има повече от една заглавна част");
            p.Head = &row;
        } else if (row.TipRec == vr::kProtocolLine) {
            p.Lines.push_back(&row);
        } else {
            ledger::RefuseRowKind(row);
        }
    }
    if (!p.Head)
        throw ledger::DocumentError("Липсва заглавната част на протокола");
    if (p.Lines.empty())
        throw ledger::DocumentError("Протоколът няма редове");
    return p;
}

core::DateTime ProtocolDate(const vr::HeadRow& head) {
    const auto d = ledger::ParseDocumentDate(core::Trim(head.Data()));
    if (!d)
        throw ledger::DocumentError("Некоректно въведена дата");
    return *d;
}

// The finite test keeps NaN out, and the floor test refuses part kilometres, so the cast is exact.
// Zero and the maximum itself are accepted.
std::int64_t WholeMileage(double v, const char* what, const std::string& vehicle) {
    if (!std::isfinite(v) || v < 0 || v > kMaxMileage || v != std::floor(v))
        throw ledger::DocumentError(std::string("Невалиден ") + what + " на МПС " + vehicle);
    return static_cast<std::int64_t>(v);
}

// Numbers can also be typed by hand, so a drawn one may already be in the history. If 41 was typed
// earlier and the counter gives 41, the loop goes on to 42. A result of 0 or less ends the tries
// at once, and their count is bounded.
std::string DrawNumber(data::Session& db) {
    for (int tries = 0; tries < catalogs::kMaxSkippedNumbers; ++tries) {
        const std::int64_t n =
            catalogs::TakeDocumentNumber(db, kVehicleProtocolCounter, 0, false, "", "");
        if (n <= 0)
            break;
        const std::string text = std::to_string(n);
        if (!ProtocolNumberTaken(db, text))
            return text;
    }
    throw ledger::DocumentError("Не може да бъде получен номер на протокола");
}

ledger::BuiltDocument BuildProtocol(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows) {
    const Protocol p = SplitProtocol(rows);
    const vr::HeadRow head(*p.Head);
    ledger::BuiltDocument doc;
    doc.Head.DataSch = ProtocolDate(head);
    // Unlike the posting date, this one is optional: an unreadable text is not refused here.
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(head.OtData()));
    const std::string typed = core::Trim(head.NProt());
    if (core::Length(typed) > 20)
        throw ledger::DocumentError("Номерът на протокола е по-дълъг от 20 знака!");
    // The counter is used only when no number was typed. Whether a typed number is taken is
    // checked later, in StoreProtocol.
    doc.Head.NDoc = typed.empty() ? DrawNumber(db) : typed;
    return doc;
}

// The vehicle's mileage and date set to its highest record, or to its initial mileage.
void SetMileageToHistory(data::Database& d, const std::string& vehicle) {
    // With records at 52000 and 60000, removing the second brings the mileage back to 52000 with
    // that record's date. With no records left the mileage is KM1, or 0, and the date becomes
    // NULL.
    d.Execute("UPDATE DBKart.TR_KART_MPS SET "
              "Kilometraj = coalesce((SELECT max(KM) FROM DBKart.TR_SERVIZ WHERE ID_MPS = ?1), "
              "KM1, 0), "
              "Data_Z = (SELECT DATA FROM DBKart.TR_SERVIZ WHERE ID_MPS = ?1 "
              "ORDER BY KM DESC, DATA DESC LIMIT 1) "
              "WHERE ID = ?1",
              {data::Value(vehicle)});
}

void StoreProtocol(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const Protocol p = SplitProtocol(rows);
    const core::DateTime date = ProtocolDate(vr::HeadRow(*p.Head));
    const std::string number = built.Head.NDoc;
    // Must come before the first insert, because the protocol's own records carry the same number
    // and would be found by it.
    if (ProtocolNumberTaken(db, number))
        throw ledger::DocumentError(kProtocolNumberTaken + number);
    data::Database& d = db.Db();
    const std::string iso = core::ToIsoDate(date);
    for (const auto* r : p.Lines) {
        const vr::LineRow line(*r);
        const std::string vehicle = core::Trim(line.RNum());
        // Read anew for each line, because an earlier line may have raised the same vehicle's
        // mileage. From 50000, lines of 52000 and 51000 leave 52000.
        auto st = d.Prepare("SELECT KM1, Kilometraj FROM DBKart.TR_KART_MPS WHERE ID = ?1");
        st.Bind({data::Value(vehicle)});
        if (vehicle.empty() || !st.Step())
            throw ledger::DocumentError("Грешно МПС " + vehicle);
        const std::int64_t initial = st.ColumnIsNull(0) ? 0 : st.ColumnInt(0);
        const std::int64_t current = st.ColumnIsNull(1) ? 0 : st.ColumnInt(1);
        const double kindValue = line.Podr();
        // The kind arrives as a floating value; it must be whole and within the 32-bit range
        // before it is cast.
        if (kindValue != std::floor(kindValue) || kindValue < 0 || kindValue > 2147483647.0)
            throw ledger::DocumentError("Невалиден вид обслужване на МПС " + vehicle);
        const auto kind = static_cast<std::int64_t>(kindValue);
        if (d.QueryValue("SELECT 1 FROM DBKart.TR_KART_PODRAJKA WHERE ID = ?1", {kind}).IsNull())
            throw ledger::DocumentError("Непознат вид обслужване " + std::to_string(kind));
        const std::int64_t km = WholeMileage(line.Km(), "километраж", vehicle);
        // Compared with the initial mileage and not the current one, so an older service can still
        // be entered late.
        if (km < initial)
            throw ledger::DocumentError(std::string(kMileageBelowInitial) + " (" + vehicle + ")");
        const std::int64_t nextKm = WholeMileage(line.NextKm(), "следващ километраж", vehicle);
        const auto next = ledger::ParseDocumentDate(core::Trim(line.NextData()));
        // An empty, unreadable or default date is stored as NULL, meaning no next date.
        const data::Value nextDate =
            next && *next > core::DateTime{} ? data::Value(core::ToIsoDate(*next)) : data::Value();
        // ArhNo1 and ArhNo2 tie the record to the stored document; they are all that
        // ReverseProtocol has to find it by.
        d.Execute("INSERT INTO DBKart.TR_SERVIZ (ID_MPS, ID_PODR, DATA, KM, NEXT_DATA, NEXT_KM, "
                  "N_Prot, Kol, EdCena, Suma, ArhNo1, ArhNo2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                  "?7, ?8, ?9, ?10, ?11, ?12)",
                  {data::Value(vehicle), kind, data::Value(iso), km, nextDate, nextKm,
                   data::Value(number), line.Kol(), line.EdCena(), line.Suma(),
                   data::Value(stored.Arh.Sar1), data::Value(stored.Arh.Sar2)});
        // The mileage only goes up here; a late entry with a lower reading leaves it and its date
        // alone.
        if (km > current)
            d.Execute("UPDATE DBKart.TR_KART_MPS SET Kilometraj = ?1, Data_Z = ?2 WHERE ID = ?3",
                      {km, data::Value(iso), data::Value(vehicle)});
    }
}

void ReverseProtocol(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument& /*reversal*/) {
    data::Database& d = db.Db();
    // The vehicles are collected before the DELETE, since afterwards nothing links them to this
    // document.
    std::vector<std::string> vehicles;
    auto st = d.Prepare("SELECT DISTINCT ID_MPS FROM DBKart.TR_SERVIZ WHERE ArhNo1 = ?1 AND "
                        "ArhNo2 = ?2");
    st.Bind({data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar2)});
    while (st.Step())
        vehicles.push_back(st.ColumnText(0));
    d.Execute("DELETE FROM DBKart.TR_SERVIZ WHERE ArhNo1 = ?1 AND ArhNo2 = ?2",
              {data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar2)});
    // Runs after the delete so that the highest remaining record no longer includes the reversed
    // ones.
    for (const auto& v : vehicles)
        SetMileageToHistory(d, v);
}

} // namespace

// The period includes its first day: 12 months from 15.01.2024 end on 14.01.2025.
core::DateTime NextServiceDate(core::DateTime date, int months) {
    return core::IncDay(core::IncMonth(date, months), -1);
}

core::DateTime NoServiceDate() {
    return core::EncodeDate(200, 1, 1);
}

// Looks through the whole history whatever the year or vehicle, so a number becomes free again
// only when its records are deleted.
bool ProtocolNumberTaken(data::Session& db, const std::string& number) {
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBKart.TR_SERVIZ WHERE N_Prot = ?1 LIMIT 1",
                            {data::Value(core::Trim(number))})
                .IsNull();
}

// The checks and steps are handed over as function pointers. StoreProtocol relies on the number
// BuildProtocol put in the built document, so the two belong together.
void RegisterVehicleProtocolType() {
    ledger::DocumentType type;
    type.Ned = kVehicleProtocolNed;
    type.RightL1 = 1;
    type.RightL2 = 910;
    type.RightL3 = 9101;
    type.CheckValues = &vehicle_rows::CheckRowValues;
    type.Build = &BuildProtocol;
    type.AfterStore = &StoreProtocol;
    type.AfterReverse = &ReverseProtocol;
    ledger::RegisterDocumentType(type);
}

} // namespace assets
