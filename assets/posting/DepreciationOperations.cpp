// The server operations of the depreciation: the month's run, the balance of an asset account at
// a date, the tax data of assets, the tax groups of a year, the value increases and the
// conversion of the tax data up to 2003. The writes run in one transaction each; a refusal
// leaves the tables as they were and answers False with the reason in Msg.
#include "assets/posting/DepreciationOperations.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/posting/AssetMonths.h"
#include "assets/posting/DepreciationRun.h"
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
#include "server/api/OperationRights.h"

namespace assets {

namespace {

// Checks the requests for the depreciation operations and passes them on to the database or to the
// calculation. The write handlers go through Guarded and refuse by throwing core::Error from the
// body, while the two reading handlers let their errors reach the caller. LoadRows, TextOf and
// NumberOf turn a received stream into checked values, and the handlers then work on the firm's
// session. RegisterDepreciationOperations ties each handler to its operation.
constexpr int kMaxAssetRows = 200000;
constexpr std::size_t kMaxStreamBytes = 64u << 20;
constexpr std::size_t kMaxRemovedText = 4u << 20;
constexpr const char* kNoRight = "Нямате права за тази операция!";

// The body returns nothing: throwing is its way to refuse, and returning normally accepts the
// write. An administrator passes without holding the right.
bool Guarded(server::FirmSession& firm, const char* name, int l1, int l2, int l3, std::string& Msg,
             const std::function<void(data::Session&)>& body) {
    const bool allowed = firm.IsAdmin() || firm.HasRight(l1, l2, l3);
    return server::GuardedWrite(firm, name, allowed, {"без права", kNoRight}, Msg, body);
}

void LoadRows(const data::Bytes& bytes, std::int64_t size, data::MemTable& rows) {
    // A stated size of 0 skips the comparison. A negative size turns into a huge unsigned number
    // here and is refused as a mismatch.
    if (bytes.size() > kMaxStreamBytes ||
        (size != 0 && static_cast<std::uint64_t>(size) != bytes.size()))
        throw core::Error("Невалиден размер на данните");
    data::LoadDataSetFromBytes(bytes, rows);
    // The number of rows is known only after decoding, so this limit comes on top of the one on
    // bytes.
    if (rows.RecordCount() > kMaxAssetRows)
        throw core::Error("Твърде много редове: " + std::to_string(rows.RecordCount()));
}

// A missing column, a null and a blank text all come back as the empty string, so callers have one
// case to test.
std::string TextOf(data::MemTable& rows, const char* name) {
    const data::Field* f = rows.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// A number of a row: null when missing or empty; refused when it is no finite number.
data::Value NumberOf(data::MemTable& rows, const char* name, const std::string& key) {
    const data::Field* f = rows.FindField(name);
    if (f == nullptr || f->IsNull())
        return {};
    double v = 0;
    try {
        // The conversion's own error is replaced by one that names the field and the row's key.
        v = f->AsFloat();
    } catch (const std::exception&) {
        throw core::Error("Невалидни данни за числово поле! (" + std::string(name) + ", " + key +
                          ")");
    }
    // NaN, infinity and amounts beyond 1e15 either way are refused; 1e15 itself passes.
    if (!std::isfinite(v) || std::fabs(v) > 1e15)
        throw core::Error("Невалидни данни за числово поле! (" + std::string(name) + ", " + key +
                          ")");
    return data::Value(v);
}

// Hands the key back so that it can be checked where it is read; the callers trim it first, so a
// number of blanks counts as missing.
std::string InventoryNumber(const std::string& key) {
    if (key.empty())
        throw core::Error("Липсва инвентарен номер!");
    if (core::Length(key) > 15)
        throw core::Error("Инвентарният номер е по-дълъг от 15 знака!");
    return key;
}

void CheckYear(int year) {
    if (year < 1990 || year > 2100)
        throw core::Error("Невалидна година!");
}

bool CalcAmortization(const server::CallContext&, server::FirmSession& firm,
                      const std::int32_t& Godina, const std::int32_t& Mesec, data::Bytes& RSStream,
                      std::int64_t& RSSize, std::int64_t& RSIdx) {
    // The outputs are cleared first, so a refusal leaves an empty stream with size 0 rather than
    // old data.
    RSStream.clear();
    RSSize = 0;
    RSIdx = 0;
    if (!firm.IsAdmin() && !firm.HasRight(2, 893, 894))
        throw core::Error(kNoRight);
    CheckAssetMonth(Godina, Mesec, kRunFirstYear, kRunLastYear);
    const auto rows = ComputeMonthlyDepreciation(firm.Data(), Godina, Mesec);
    RSStream = data::SaveDataSetToBytes(*DepreciationTable(rows));
    RSSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

double DActiv_GetSaldo(const server::CallContext&, server::FirmSession& firm,
                       const std::string& Data, const std::string& Smetka, const std::string& An1,
                       const std::string& An2, const std::string& An3, std::string& Zveno,
                       std::string& Mol, const bool& DoAbs) {
    // Surrounding blanks are accepted; a text that is no date is quoted in the error up to its
    // first 20 characters.
    const auto date = core::TryStrToDate(core::Trim(Data));
    if (!date)
        throw core::Error("Невалидна дата: \"" + core::Copy(Data, 1, 20) + "\"");
    for (const std::string* s : {&Smetka, &An1, &An2, &An3})
        if (core::Length(*s) > 30)
            throw core::Error("Твърде дълъг код: \"" + core::Copy(*s, 1, 30) + "\"");
    return AssetSaldoAtDate(firm.Data(), *date, Smetka, An1, An2, An3, Zveno, Mol, DoAbs);
}

bool AssetTaxDataWrite(const server::CallContext&, server::FirmSession& firm,
                       const data::Bytes& Rows, const std::int64_t& RowsSize, std::string& Msg) {
    return Guarded(firm, "AssetTaxDataWrite", 1, 711, 735, Msg, [&](data::Session& db) {
        data::MemTable rows;
        LoadRows(Rows, RowsSize, rows);
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const std::string inv = InventoryNumber(TextOf(rows, "INV_N"));
            // The asset must exist in the main table; a single unknown number refuses the whole
            // set, rows already written included.
            if (db.Db()
                    .QueryValue("SELECT COUNT(*) FROM DBKart.DA_Main WHERE INV_N = ?1", {inv})
                    .AsInteger() == 0)
                throw core::Error("Инвентарен номер " + inv + " не може да бъде намерен!");
            const data::Value group = NumberOf(rows, "Dan_Grupa", inv);
            // Zero is a valid group and a missing one is not: 3 passes, while 3.5, -1 and 32768
            // are refused.
            if (group.IsNull() || group.AsFloat() != std::floor(group.AsFloat()) ||
                group.AsFloat() < 0 || group.AsFloat() > 32767)
                throw core::Error("Невалидна данъчна група на актив " + inv);
            const std::string start = TextOf(rows, "RealDatePV");
            // Stays null without a start date, and the null then replaces a date stored before.
            data::Value realDate;
            if (!start.empty()) {
                const auto d = core::TryStrToDate(start);
                if (!d)
                    throw core::Error("Некоректно въведена дата");
                realDate = data::Value(core::ToIsoDate(*d));
            }
            // Unlike the group, a missing amount is no error and is stored as 0.
            const auto amount = [&](const char* name) {
                const data::Value v = NumberOf(rows, name, inv);
                return v.IsNull() ? data::Value(0.0) : v;
            };
            // Updates the asset's row if there is one. The numbered parameters serve both the
            // insert and the update, so seven values are enough, and if a number comes twice the
            // later row wins.
            db.Db().Execute(
                "INSERT INTO DBKart.DA_DanDanni (INV_N, PStoin, Amort, PRezerv, Likvid, "
                "Dan_Grupa, RealDatePV) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (INV_N) "
                "DO UPDATE SET PStoin = ?2, Amort = ?3, PRezerv = ?4, Likvid = ?5, "
                "Dan_Grupa = ?6, RealDatePV = ?7",
                {data::Value(inv), amount("PStoin"), amount("Amort"), amount("PRezerv"),
                 amount("Likvid"), data::Value(static_cast<std::int64_t>(group.AsFloat())),
                 realDate});
        }
    });
}

bool AssetTaxDataDelete(const server::CallContext&, server::FirmSession& firm,
                        const std::string& InvN, std::string& Msg) {
    return Guarded(firm, "AssetTaxDataDelete", 1, 711, 735, Msg, [&](data::Session& db) {
        const std::string inv = InventoryNumber(core::Trim(InvN));
        // A number without a row deletes nothing and raises no error here.
        db.Db().Execute("DELETE FROM DBKart.DA_DanDanni WHERE INV_N = ?1", {data::Value(inv)});
    });
}

bool AssetTaxGroupsWrite(const server::CallContext&, server::FirmSession& firm,
                         const std::int32_t& Godina, const data::Bytes& Rows,
                         const std::int64_t& RowsSize, std::string& Msg) {
    return Guarded(firm, "AssetTaxGroupsWrite", 1, 711, 737, Msg, [&](data::Session& db) {
        CheckYear(Godina);
        data::MemTable rows;
        LoadRows(Rows, RowsSize, rows);
        // The rows received replace the whole year, so a group left out is gone and an empty set
        // clears the year. Deleting after LoadRows means that an unreadable stream is refused
        // before the table is touched.
        db.Db().Execute("DELETE FROM DBKart.DA_DanGrupi WHERE Godina = ?1", {Godina});
        std::set<std::int64_t> seen;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const data::Value grupa = NumberOf(rows, "Grupa", "Група");
            if (grupa.IsNull() || grupa.AsFloat() != std::floor(grupa.AsFloat()) ||
                grupa.AsFloat() < 0 || grupa.AsFloat() > 32767)
                throw core::Error("Невалиден номер на група!");
            const auto g = static_cast<std::int64_t>(grupa.AsFloat());
            // The insert reports false when the group is already in the set, so the second row of
            // group 3 stops the write and the message can name it.
            if (!seen.insert(g).second)
                throw core::Error("Група " + std::to_string(g) + " е въведена два пъти!");
            const std::string ime = TextOf(rows, "Ime");
            if (core::Length(ime) > 60)
                throw core::Error("Наименованието на група " + std::to_string(g) +
                                  " е по-дълго от 60 знака!");
            // A missing Procent is stored as null, not as 0. DepreciationCaches reads this column
            // as text by the same year and group.
            db.Db().Execute("INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) "
                            "VALUES (?1, ?2, ?3, ?4)",
                            {Godina, data::Value(g), data::Value(ime),
                             NumberOf(rows, "Procent", std::to_string(g))});
        }
    });
}

bool AssetIncreasesWrite(const server::CallContext&, server::FirmSession& firm,
                         const data::Bytes& Rows, const std::int64_t& RowsSize,
                         const std::string& Removed, std::string& Msg) {
    return Guarded(firm, "AssetIncreasesWrite", 1, 711, 727, Msg, [&](data::Session& db) {
        if (Removed.size() > kMaxRemovedText)
            throw core::Error("Списъкът е твърде дълъг");
        // Removals come before the writes, so a key that is both removed and sent again ends with
        // the new row.
        for (const auto& line : core::Split(Removed, '\n')) {
            const std::string key = core::Trim(line);
            if (key.empty())
                continue;
            // A line has the form year;number, as in 2024;1001. The split is at the first
            // semicolon, so later ones belong to the number.
            const auto at = key.find(';');
            const auto year =
                at == std::string::npos ? std::nullopt : core::TryStrToInt(key.substr(0, at));
            if (!year)
                throw core::Error("Невалиден ключ: \"" + core::Copy(key, 1, 40) + "\"");
            db.Db().Execute("DELETE FROM DBKart.DA_Dobavki WHERE Godina = ?1 AND Inv_N = ?2",
                            {data::Value(*year), data::Value(core::Trim(key.substr(at + 1)))});
        }
        data::MemTable rows;
        LoadRows(Rows, RowsSize, rows);
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const std::string inv = InventoryNumber(TextOf(rows, "Inv_N"));
            const data::Value year = NumberOf(rows, "Godina", inv);
            if (year.IsNull() || year.AsFloat() != std::floor(year.AsFloat()))
                throw core::Error("Невалидна година!");
            CheckYear(static_cast<int>(year.AsFloat()));
            std::vector<data::Value> values{data::Value(static_cast<std::int64_t>(year.AsFloat())),
                                            data::Value(inv)};
            // The three lists grow together for the statement below. Parameters 1 and 2 are the
            // key, so month m takes m + 2: M1 is ?3 and M12 is ?14, matching the order in values.
            std::string names, marks, sets;
            for (int m = 1; m <= 12; ++m) {
                const std::string name = "M" + std::to_string(m);
                // A month without a number goes in as null, and on an update it clears the amount
                // stored before.
                values.push_back(NumberOf(rows, name.c_str(), inv));
                names += ", " + name;
                marks += ", ?" + std::to_string(m + 2);
                sets += std::string(m == 1 ? "" : ", ") + name + " = ?" + std::to_string(m + 2);
            }
            db.Db().Execute("INSERT INTO DBKart.DA_Dobavki (Godina, Inv_N" + names +
                                ") VALUES (?1, ?2" + marks +
                                ") ON CONFLICT (Godina, Inv_N) DO UPDATE SET " + sets,
                            values);
        }
    });
}

bool ConvertAssetTaxData2003(const server::CallContext&, server::FirmSession& firm,
                             std::string& Msg) {
    // The conversion asks for a right of its own, 2/893/899, where the other writes here ask for
    // one under 1/711.
    return Guarded(firm, "ConvertAssetTaxData2003", 2, 893, 899, Msg,
                   [&](data::Session& db) { ConvertTaxData2003(db); });
}

} // namespace

void RegisterDepreciationOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The rights passed here are looked up by the feature's name; the handler checks 2/893/894
    // itself as well.
    registry.Register<op::CalcAmortization>(
        &CalcAmortization, server::RightsOfFeatures({"RunDepreciationProcessing"}));
    registry.Register<op::DActiv_GetSaldo>(&DActiv_GetSaldo);
    registry.Register<op::AssetTaxDataWrite>(&AssetTaxDataWrite);
    registry.Register<op::AssetTaxDataDelete>(&AssetTaxDataDelete);
    registry.Register<op::AssetTaxGroupsWrite>(&AssetTaxGroupsWrite);
    registry.Register<op::AssetIncreasesWrite>(&AssetIncreasesWrite);
    registry.Register<op::ConvertAssetTaxData2003>(&ConvertAssetTaxData2003);
}

} // namespace assets
