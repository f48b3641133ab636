// The fixed-asset register's server operations. Each checks the user's right, bounds what the
// workstation sent and runs in one transaction; a refusal leaves the tables as they were and
// answers False with the reason in Msg.
#include "assets/posting/AssetOperations.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "assets/posting/AssetRateLines.h"
#include "assets/posting/AssetRegisterWrites.h"
#include "assets/posting/AssetReportOperations.h"
#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/AssetTransfer.h"
#include "assets/posting/AssetWriteOff.h"
#include "assets/posting/DepreciationOperations.h"
#include "assets/posting/RevaluationOperations.h"
#include "assets/posting/VehicleOperations.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/GuardedWrite.h"
#include "server/api/TableWriteRights.h"

namespace assets {

namespace {

// Handles four writes of the fixed-asset register and registers them together with the operations
// of the other asset modules. Each handler gives its rights and a lambda to Guarded, which works
// out the permission and passes both to server::GuardedWrite, with Msg for the answer. Inside the
// lambda, helpers such as Keys, LoadRows, KeyText and Number bound what was sent, and a refusal is
// a thrown core::Error. The two handlers that take a dataset fetch the key's Field reference
// before the loop and read it again for each row as the cursor moves. AssetTaxPlanWrite replaces a
// whole year, while the others change rows key by key.
constexpr int kMaxRows = 200000;
constexpr std::size_t kMaxKeysText = 4 * 1024 * 1024;

struct Right {
    int L1, L2, L3;
};

// The rights are alternatives: an administrator passes, and so does a user who holds at least one
// of the listed triples. An empty list would leave the operation to administrators. The body gets
// the session to write through and reports a refusal by throwing.
bool Guarded(server::FirmSession& firm, const char* name, std::initializer_list<Right> rights,
             std::string& Msg, const std::function<void(data::Session&)>& body) {
    bool allowed = firm.IsAdmin();
    for (const auto& r : rights)
        allowed = allowed || firm.HasRight(r.L1, r.L2, r.L3);
    return server::GuardedWrite(firm, name, allowed,
                                {"без права", "Нямате права за тази операция!"}, Msg, body);
}

// The keys of a list, one a line, blank lines left out; each at most width characters.
std::vector<std::string> Keys(const std::string& text, int width) {
    // The size is checked before the split, so an oversized text is refused without building its
    // list of lines.
    if (text.size() > kMaxKeysText)
        throw core::Error("Списъкът е твърде дълъг");
    std::vector<std::string> out;
    for (const auto& line : core::Split(text, '\n')) {
        const std::string key = core::Trim(line);
        if (key.empty())
            continue;
        // The width applies to the trimmed key. One key that is too long refuses the whole list,
        // not just its own line.
        if (core::Length(key) > width)
            throw core::Error("Кодът \"" + key + "\" е по-дълъг от " + std::to_string(width) +
                              " знака!");
        out.push_back(key);
    }
    return out;
}

// The limit is tested once the stream is loaded, because the row count is known only then; exactly
// kMaxRows rows still pass.
void LoadRows(const data::Bytes& bytes, data::MemTable& rows) {
    data::LoadDataSetFromBytes(bytes, rows);
    if (rows.RecordCount() > kMaxRows)
        throw core::Error("Твърде много редове: " + std::to_string(rows.RecordCount()));
}

// Turns a missing column into a refusal that names it, so callers can use the reference without a
// null test. The reference belongs to rows and must not outlive it.
const data::Field& Column(data::MemTable& rows, const char* name) {
    const data::Field* f = rows.FindField(name);
    if (f == nullptr)
        throw core::Error(std::string("Липсва полето ") + name);
    return *f;
}

// A null, blank or overlong number is refused. Callers must store and compare the returned trimmed
// text, not the raw field.
std::string KeyText(const data::Field& f, int width) {
    const std::string key = f.IsNull() ? std::string() : core::Trim(f.AsString());
    if (key.empty())
        throw core::Error("Липсва инвентарен номер!");
    if (core::Length(key) > width)
        throw core::Error(kLongInventoryNumber);
    return key;
}

// Null reads as 0, so a caller that has to keep null apart must test for it first, as
// AssetTaxPlanWrite does. The isfinite test is needed because a NaN compares false with 1e15 and
// would slip through the range check. Negative values pass down to -1e15.
double Number(const data::Field& f, const std::string& inv) {
    const double v = f.IsNull() ? 0 : f.AsFloat();
    if (!std::isfinite(v) || std::fabs(v) > 1e15)
        throw core::Error("Невалидна стойност в поле " + f.FieldName() + " на актив " + inv);
    return v;
}

bool AssetExclusionsWrite(const server::CallContext&, server::FirmSession& firm,
                          const std::int32_t& Kind, const std::string& AddKeys,
                          const std::string& RemoveKeys, std::string& Msg) {
    return Guarded(firm, "AssetExclusionsWrite", {{4, 901, 775}}, Msg, [&](data::Session& db) {
        const char* table = nullptr;
        const char* column = nullptr;
        int width = 0;
        // Kind picks the table, its key column and the width together, so a new kind has to set
        // all three.
        if (Kind == static_cast<int>(ExclusionKind::Assets)) {
            table = "DBSys.DA_Izkl";
            column = "INV_N";
            width = 15;
        } else if (Kind == static_cast<int>(ExclusionKind::Units)) {
            table = "DBSys.DA_ZvenaIzkl";
            column = "Zveno";
            width = 10;
        } else {
            throw core::Error("Непознат вид изключения: " + std::to_string(Kind));
        }
        // Table and column names cannot be bound as SQL parameters, so they are joined in from the
        // literals above; the keys themselves are bound. OR IGNORE lets a key that would break a
        // uniqueness constraint be skipped instead of failing the call.
        const std::string insert =
            std::string("INSERT OR IGNORE INTO ") + table + " (" + column + ") VALUES (?1)";
        const std::string remove =
            std::string("DELETE FROM ") + table + " WHERE " + column + " = ?1";
        // Additions run before removals, so a key sent in both lists ends up not excluded.
        for (const auto& key : Keys(AddKeys, width))
            db.Db().Execute(insert, {data::Value(key)});
        for (const auto& key : Keys(RemoveKeys, width))
            db.Db().Execute(remove, {data::Value(key)});
    });
}

bool AssetRatesWrite(const server::CallContext&, server::FirmSession& firm, const data::Bytes& Rows,
                     const std::int64_t&, std::string& Msg) {
    // Either of the two rights is enough.
    return Guarded(
        firm, "AssetRatesWrite", {{1, 710, 719}, {2, 893, 896}}, Msg, [&](data::Session& db) {
            data::MemTable rows;
            LoadRows(Rows, rows);
            const data::Field& inv = Column(rows, "INV_N");
            const data::Field& srok = Column(rows, "Srok");
            const data::Field& danni = Column(rows, "Danni");
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const std::string key = KeyText(inv, 15);
                const std::string text = danni.IsNull() ? std::string() : danni.AsString();
                if (core::Length(text) > 240)
                    throw core::Error("Нормите на актив " + key + " са по-дълги от 240 знака!");
                // Parsed to validate the text and count its rates; the text itself is what gets
                // stored. For example "25@@25@@" gives two rates, because the blank line at the
                // end is dropped, so Srok must be 2.
                const auto lines = AssetRateLines(key, text);
                const double years = Number(srok, key);
                // Compared as doubles so that a term such as 2.5 is refused and not cut to 2. An
                // empty text has no rates and needs a term of 0 or null.
                if (years != static_cast<double>(lines.size()))
                    throw core::Error("Срокът на актив " + key + " не отговаря на броя на нормите");
                auto st =
                    db.Db().Prepare("SELECT Danni, Metod FROM DBKart.DA_Amortiz WHERE INV_N = ?1");
                st.Bind({data::Value(key)});
                // Without this check the UPDATE below would match no row for an unknown asset and
                // the edit would be lost without a message.
                if (!st.Step())
                    throw core::Error("Няма данни за амортизация на актив " + key);
                const std::string stored = st.ColumnText(0);
                const bool declining = st.ColumnValue(1).IsNull() ? false
                                                                  : st.ColumnValue(1).AsInteger() ==
                                                                        kDecliningBalanceMethod;
                // For this method Danni is not a list of rates to edit, so only a text identical
                // to the stored one passes. The comparison is exact: an added space already counts
                // as a change.
                if (declining && stored != text)
                    throw core::Error(kDecliningBalanceRefusal);
                db.Db().Execute("UPDATE DBKart.DA_Amortiz SET Srok = ?1, Danni = ?2 "
                                "WHERE INV_N = ?3",
                                {data::Value(years), data::Value(text), data::Value(key)});
            }
        });
}

bool AssetTaxPlanWrite(const server::CallContext&, server::FirmSession& firm,
                       const std::int32_t& Godina, const data::Bytes& Rows, const std::int64_t&,
                       std::string& Msg) {
    return Guarded(firm, "AssetTaxPlanWrite", {{2, 810, 994}}, Msg, [&](data::Session& db) {
        // The year is checked before the DELETE that uses it.
        if (Godina < 1900 || Godina > 9999)
            throw core::Error("Невалидна година!");
        data::MemTable rows;
        LoadRows(Rows, rows);
        const data::Field& inv = Column(rows, "INV_N");
        const char* const numbers[] = {"PStoin", "Amort", "Procent", "Kvota"};
        // The sent rows become the whole plan of the year: an asset left out loses its row, and an
        // empty dataset clears the year. INV_N has been looked up by now, so a dataset without it
        // is refused before anything is deleted.
        db.Db().Execute("DELETE FROM DBSys.DA_DanPlan WHERE Godina = ?1", {Godina});
        std::set<std::string> seen;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const std::string key = KeyText(inv, 15);
            // The set holds trimmed numbers, so "A1" and "A1 " count as the same asset.
            if (!seen.insert(key).second)
                throw core::Error("Активът " + key + " е въведен два пъти в плана!");
            std::vector<data::Value> values{data::Value(Godina), data::Value(key)};
            for (const char* n : numbers) {
                const data::Field* f = rows.FindField(n);
                // An absent column or a null goes in as an empty Value; passing it through Number
                // would turn it into 0.
                if (f == nullptr || f->IsNull())
                    values.emplace_back();
                else
                    values.emplace_back(Number(*f, key));
            }
            db.Db().Execute("INSERT INTO DBSys.DA_DanPlan (Godina, INV_N, PStoin, Amort, "
                            "Procent, Kvota) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                            values);
        }
    });
}

// The accessories entered for an asset whose adding was cancelled: they go unless the asset is
// stored (a stored asset's accessories stay, whoever asks).
bool AssetAccessoriesDrop(const server::CallContext&, server::FirmSession& firm,
                          const std::string& InvN, std::string& Msg) {
    return Guarded(firm, "AssetAccessoriesDrop", {{4, 901, 773}}, Msg, [&](data::Session& db) {
        const std::string key = core::Trim(InvN);
        // A blank or overlong number makes the call a no-op, not a refusal.
        if (key.empty() || core::Length(key) > 15)
            return;
        // The test for a stored asset is part of the DELETE itself, so no card can be saved
        // between the check and the removal.
        db.Db().Execute("DELETE FROM DBKart.DA_Prinadlej WHERE INV_ID = ?1 AND NOT EXISTS "
                        "(SELECT 1 FROM DBKart.DA_Main WHERE INV_N = ?1)",
                        {data::Value(key)});
    });
}

} // namespace

// The handlers of this namespace are bound to their operation types here, and the other asset
// modules add theirs to the same registry. Table rights go into writes, which the card and vehicle
// modules also fill.
void RegisterAssetOperations(server::TServerMethods1Registry& registry,
                             server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::AssetExclusionsWrite>(&AssetExclusionsWrite);
    registry.Register<op::AssetRatesWrite>(&AssetRatesWrite);
    registry.Register<op::AssetTaxPlanWrite>(&AssetTaxPlanWrite);
    registry.Register<op::AssetAccessoriesDrop>(&AssetAccessoriesDrop);
    RegisterDepreciationOperations(registry);
    RegisterRevaluationOperations(registry);
    RegisterAssetReportOperations(registry);
    RegisterServiceEntryType();
    RegisterWriteOffType();
    RegisterTransferType();
    RegisterAssetCardWrites(writes);
    // The asset cards, erased with their depreciation and accessories on request (6/75/749).
    writes.WholeTables().Allow(server::TableKind::ErasedCatalogue, {{"DBKart", "DA_Main"}});
    // The registers of the movement documents, erased with them before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "DA_PV"}, {"DBSys", "DA_Otp"}, {"DBSys", "DA_Prem"}});
    RegisterVehicleOperations(registry, writes);
}

} // namespace assets
