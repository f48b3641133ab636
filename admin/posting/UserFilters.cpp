// The users' filters written by the administrators, checked against the users and warehouses.
#include "admin/posting/UserFilters.h"

#include <map>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/FieldReads.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace admin {

namespace {

constexpr int kChars = 255;

struct FilterRow {
    std::int64_t User = 0;
    bool Deleted = false;
    std::vector<std::string> Values; // UserFilterFields() in order
};

std::string FieldText(data::DataSet& rows, const char* name) {
    return core::Trim(data::TextOrEmpty(rows, name));
}

void CheckUser(data::Database& d, std::int64_t user) {
    if (user <= 0 ||
        d.QueryValue("SELECT 1 FROM DBPelva.SPOTR WHERE SPOTR_Id = ?", {user}).IsNull())
        throw core::Error("Несъществуващ номер потребител: " + std::to_string(user));
}

void CheckWarehouses(data::Database& d, const std::string& list) {
    for (const std::string& part : core::Split(list, ',')) {
        const std::string code = core::Trim(part);
        if (code.empty())
            continue;
        if (d.QueryValue("SELECT 1 FROM DBKart.Skld WHERE Id = ?", {code}).IsNull())
            throw core::Error("Няма такъв склад в картотеката: " + code);
    }
}

std::vector<FilterRow> CheckedRows(data::Database& d, data::DataSet& rows) {
    const std::vector<const char*>& fields = UserFilterFields();
    std::vector<FilterRow> out;
    std::set<std::int64_t> users;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        FilterRow r;
        const std::string user = FieldText(rows, "UsrId");
        const auto n = core::TryStrToInt64(user);
        if (!n)
            throw core::Error("Несъществуващ номер потребител: " + user);
        r.User = *n;
        const data::Field* deleted = rows.FindField("Deleted");
        r.Deleted = deleted != nullptr && !deleted->IsNull() && deleted->AsBoolean();
        if (!users.insert(r.User).second)
            throw core::Error("Филтърът на потребител " + user + " е посочен повече от веднъж");
        if (!r.Deleted) {
            CheckUser(d, r.User);
            for (const char* f : fields) {
                r.Values.push_back(FieldText(rows, f));
                if (core::Length(r.Values.back()) > kChars)
                    throw core::Error("Потребител " + user + ": полето " + f + " е по-дълго от " +
                                      std::to_string(kChars) + " знака");
            }
            CheckWarehouses(d, r.Values.front());
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::string InsertSql() {
    std::string names = "UsrId", marks = "?";
    for (const char* f : UserFilterFields()) {
        names += std::string(", ") + f;
        marks += ", ?";
    }
    return "INSERT INTO DBPelva.FiltUsrSkl (" + names + ", PremFl, CustGroups) VALUES (" + marks +
           ", ?, ?)";
}

bool SaveUserFilters(const server::CallContext&, server::FirmSession& firm, const data::Bytes& Rows,
                     const std::int64_t&, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn() || !firm.IsAdmin()) {
        Msg = "Само администратор променя филтрите на потребителите!";
        firm.LogEvent("SaveUserFiltersRefused", "без права на администратор");
        return false;
    }
    try {
        data::MemTable rows;
        data::LoadDataSetFromBytes(Rows, rows);
        firm.Data();
        const auto writer = firm.TakeWriter();
        WriteUserFilters(writer->Data(), rows);
    } catch (const std::exception& e) {
        firm.Log("SaveUserFilters", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent("SaveUserFilters", "");
    return true;
}

} // namespace

const std::vector<const char*>& UserFilterFields() {
    static const std::vector<const char*> fields = {"SKL", "RON",   "Mat",         "Stok",
                                                    "GP",  "DA",    "Prot",        "KonsProt",
                                                    "Usl", "PoKfl", "VisibleUsers"};
    return fields;
}

void WriteUserFilters(data::Session& db, data::DataSet& rows) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const std::vector<FilterRow> checked = CheckedRows(d, rows);
    const std::string insert = InsertSql();
    for (const FilterRow& r : checked) {
        // What the pages do not edit stays as stored.
        data::Value kept[2];
        auto st = d.Prepare("SELECT PremFl, CustGroups FROM DBPelva.FiltUsrSkl WHERE UsrId = ?");
        st.Bind({data::Value(r.User)});
        if (st.Step()) {
            for (int i = 0; i < 2; ++i)
                if (!st.ColumnIsNull(i))
                    kept[i] = data::Value(st.ColumnText(i));
        }
        d.Execute("DELETE FROM DBPelva.FiltUsrSkl WHERE UsrId = ?", {r.User});
        if (r.Deleted)
            continue;
        std::vector<data::Value> values{data::Value(r.User)};
        for (const std::string& v : r.Values)
            values.emplace_back(v);
        values.push_back(kept[0]);
        values.push_back(kept[1]);
        d.Execute(insert, values);
    }
    tx.Commit();
}

void RegisterUserFilterOperations(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::SaveUserFilters>(&SaveUserFilters);
}

} // namespace admin
