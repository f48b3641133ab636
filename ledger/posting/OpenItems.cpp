// InfoForRazchetAccount: the open items of a settlement account from the posting lines of the
// daily and the archive array, for the open-items pickers of the cash and ledger windows.
#include "ledger/posting/OpenItems.h"

#include <cmath>
#include <optional>

#include "catalogs/posting/AnalyticCodeNames.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace ledger {

namespace {

std::string StoredText(const data::Value& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

// An ISO date of a stored row as "dd.MM.yyyy"; empty when there is none.
std::string StoredDayText(const std::string& iso) {
    const auto day = core::FromIso(core::Trim(iso));
    return day ? core::DateToStr(*day) : std::string();
}

// The due date of the invoice the code names in the register of the raising side.
std::string ItemDueDate(data::Session& db, bool credit, const OpenItemsQuery& q,
                        const std::string& code) {
    if (!db.TableExists("DBSys", credit ? "F_Dost" : "F_PROD"))
        return {};
    data::Value v;
    if (!credit) {
        v = db.Db().QueryValue("SELECT SrokPL FROM DBSys.F_PROD WHERE NDoc = ?", {code});
    } else if (q.Level > 1 && !core::Trim(q.Levels[0]).empty()) {
        v = db.Db().QueryValue("SELECT SrokPl FROM DBSys.F_Dost WHERE NDoc = ? AND NDost = ?",
                               {code, core::Trim(q.Levels[0])});
    } else {
        v = db.Db().QueryValue(
            "SELECT SrokPl FROM DBSys.F_Dost WHERE NDoc = ? ORDER BY NDost LIMIT 1", {code});
    }
    return StoredDayText(StoredText(v));
}

core::Currency ItemAmount(double value, int decimals) {
    return core::Currency::FromDouble(value).Round(decimals);
}

bool InfoForRazchetAccount(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                           const std::string& sm, const std::string& a1, const std::string& a2,
                           const std::string& a3, const std::string& a4, const std::string& a5,
                           const std::string& dat, const std::int32_t& nivo,
                           const std::int32_t& Knd, data::Bytes& ResStream, std::int64_t& ResSize,
                           std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = 0;
    ResIdx = 0;
    // Only the open items of one level (kind 0) are defined.
    if (Knd != 0 || nivo < 1 || nivo > 5 || core::Trim(sm).empty())
        return false;
    const auto date = DocumentDateArgument(dat, "дата");
    if (!date)
        return false;
    OpenItemsQuery q;
    q.Account = core::Trim(sm);
    q.Levels = {a1, a2, a3, a4, a5};
    q.Date = *date;
    q.Level = nivo;
    data::MemTable rows;
    ListOpenItems(firm.Data(), q, rows);
    ResStream = data::SaveDataSetToBytes(rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

} // namespace

bool RaisesOnCredit(data::Session& db, const std::string& account) {
    auto st = db.Db().Prepare("SELECT MS_Raz, MS_Status FROM DBPelva.MS WHERE Ms_id = ?");
    st.Bind({data::Value(core::Trim(account))});
    if (!st.Step())
        return false;
    const auto raz = st.ColumnInt(0);
    if (raz == 1 || raz == 2)
        return raz == 2;
    return st.ColumnInt(1) == 2;
}

void ListOpenItems(data::Session& db, const OpenItemsQuery& query, data::MemTable& rows) {
    rows.Close();
    rows.FieldDefs().clear();
    rows.AddFieldDef("Id", data::FieldType::String, 40);
    rows.AddFieldDef("Text", data::FieldType::String, 120);
    rows.AddFieldDef("zad", data::FieldType::Float);
    rows.AddFieldDef("pl", data::FieldType::Float);
    rows.AddFieldDef("ost", data::FieldType::Float);
    rows.AddFieldDef("OtData", data::FieldType::String, 10);
    rows.AddFieldDef("Padej", data::FieldType::String, 10);
    rows.AddFieldDef("Smetka", data::FieldType::String, 30);
    rows.CreateDataSet();
    if (query.Level < 1 || query.Level > 5)
        return;

    // The level's column is the program's (1..5); the account, the codes and the date are bound.
    const std::string item = "An" + std::to_string(query.Level);
    std::string where = "Smetka = ? AND DataSch <= ?";
    std::vector<data::Value> bound = {data::Value(query.Account),
                                      data::Value(core::ToIsoDate(query.Date))};
    for (int i = 1; i < query.Level; ++i) {
        const std::string code = core::Trim(query.Levels[static_cast<std::size_t>(i - 1)]);
        if (code.empty())
            continue;
        where += " AND An" + std::to_string(i) + " = ?";
        bound.emplace_back(code);
    }
    std::string lines;
    std::vector<data::Value> params;
    for (const auto array : {DocumentArray::Daily, DocumentArray::Archive}) {
        if (!lines.empty())
            lines += " UNION ALL ";
        lines += "SELECT " + item + " AS Code, SumDt, SumKt, DataDoc FROM " +
                 ArrayTable(array, "S_MST") + " WHERE " + where;
        params.insert(params.end(), bound.begin(), bound.end());
    }
    const bool credit = RaisesOnCredit(db, query.Account);
    const std::string raising = credit ? "SumKt" : "SumDt";
    auto st = db.Db().Prepare("SELECT Code, SUM(SumDt), SUM(SumKt), MIN(CASE WHEN " + raising +
                              " <> 0 THEN DataDoc END) FROM (" + lines +
                              ") L GROUP BY Code ORDER BY Code");
    st.Bind(params);

    const int decimals = ReadDecimals(db).Amount;
    const std::string levelId = [&] {
        const auto v = db.Db().QueryValue("SELECT MS_L" + std::to_string(query.Level) +
                                              " FROM DBPelva.MS WHERE Ms_id = ?",
                                          {query.Account});
        return core::Trim(StoredText(v));
    }();
    while (st.Step()) {
        const std::string code = st.ColumnText(0);
        const core::Currency dt = ItemAmount(st.ColumnDouble(1), decimals);
        const core::Currency kt = ItemAmount(st.ColumnDouble(2), decimals);
        const core::Currency zad = credit ? kt : dt;
        const core::Currency pl = credit ? dt : kt;
        const core::Currency ost = zad - pl;
        if (ost.Raw() == 0)
            continue;
        rows.AppendRecord(
            {data::Value(code),
             data::Value(catalogs::AnalyticCodeName(db, levelId, code).value_or("")),
             data::Value(zad.ToDouble()), data::Value(pl.ToDouble()), data::Value(ost.ToDouble()),
             data::Value(StoredDayText(st.ColumnText(3))),
             data::Value(ItemDueDate(db, credit, query, code)), data::Value(query.Account)});
    }
    rows.First();
}

void RegisterOpenItemOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::InfoForRazchetAccount>(&InfoForRazchetAccount);
}

} // namespace ledger
