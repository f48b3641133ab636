// Keyed row writes on both paths and the day-state accessors.
#include "common/KeyedWrites.h"

#include <algorithm>

#include "common/LocalSession.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

bool UseServer() {
    return ::ServerMode && ::DataSnapClient_Frm && ::DataSnapClient_Frm->AppServer;
}

std::vector<std::string> SplitBy(const std::string& text, const std::string& sep) {
    if (sep.empty())
        return {text};
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(sep, from);
        if (at == std::string::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
}

bool EmptyKey(const std::vector<KeyValue>& keys) {
    return keys.empty() || (keys.front().Tag == 17 && keys.front().Text.empty());
}

data::Value BindOf(const KeyValue& k) {
    switch (k.Tag) {
    case 0:
    case 16:
        if (const auto v = core::TryStrToInt64(k.Text))
            return data::Value(*v);
        break;
    case 1:
        return data::Value(core::SameText(k.Text, "True") ? 1 : 0);
    default:
        break;
    }
    return data::Value(VarRecToStr(k));
}

struct LocalTable {
    std::string Qualified;
    std::vector<std::string> Columns;
    std::vector<std::string> Key;
};

LocalTable Describe(data::Session& s, const std::string& alias, const std::string& table) {
    LocalTable t;
    t.Qualified = s.QualifiedName(data::Session::CheckAlias(alias), table);
    auto st = s.Db().Prepare("SELECT name, pk FROM pragma_table_info(?, ?) ORDER BY cid");
    st.Bind({data::Value(table), data::Value(s.SchemaName(data::Session::CheckAlias(alias)))});
    std::vector<std::pair<std::int64_t, std::string>> key;
    while (st.Step()) {
        t.Columns.push_back(st.ColumnText(0));
        if (const auto pk = st.ColumnInt(1); pk > 0)
            key.emplace_back(pk, st.ColumnText(0));
    }
    if (t.Columns.empty())
        throw core::Error("Липсва таблица " + alias + "." + table);
    std::sort(key.begin(), key.end());
    for (auto& k : key)
        t.Key.push_back(k.second);
    return t;
}

std::string Column(const LocalTable& t, const std::string& name) {
    const std::string n = core::Trim(name);
    for (const auto& c : t.Columns)
        if (core::SameText(c, n))
            return c;
    throw core::Error("Липсва поле " + n);
}

bool WriteLocal(const std::string& alias, const std::string& tableName,
                const std::vector<KeyValue>& keys, const std::string& fieldNames,
                const std::string& fieldValues, bool append, const std::string& namesSep,
                const std::string& valuesSep) {
    data::Session* local = LocalSession();
    if (!local)
        return false;
    data::Session& s = *local;
    const LocalTable t = Describe(s, alias, tableName);
    const auto names = SplitBy(fieldNames, namesSep);
    const auto values = SplitBy(fieldValues, valuesSep);
    if (names.size() != values.size())
        return false;
    std::vector<std::string> cols;
    std::vector<data::Value> vals;
    for (std::size_t i = 0; i < names.size(); ++i) {
        cols.push_back(Column(t, names[i]));
        vals.emplace_back(values[i]);
    }
    const bool emptyKey = EmptyKey(keys);
    data::Transaction tx(s.Db());
    data::Value rowid;
    std::vector<std::string> keyCols;
    std::vector<data::Value> keyVals;
    if (emptyKey) {
        std::string order;
        for (const auto& k : t.Key)
            order += (order.empty() ? "" : ", ") + data::QuoteIdentifier(k);
        rowid = s.Db().QueryValue("SELECT rowid FROM " + t.Qualified + " ORDER BY " +
                                  (order.empty() ? std::string("rowid") : order) + " LIMIT 1");
    } else if (!t.Key.empty() && keys.size() <= t.Key.size()) {
        std::string where;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            where += (i ? " AND " : "") + data::QuoteIdentifier(t.Key[i]) + " = ?";
            keyCols.push_back(t.Key[i]);
            keyVals.push_back(BindOf(keys[i]));
        }
        rowid = s.Db().QueryValue(
            "SELECT rowid FROM " + t.Qualified + " WHERE " + where + " LIMIT 1", keyVals);
    }
    if (!rowid.IsNull()) {
        std::string set;
        for (const auto& c : cols)
            set += (set.empty() ? "" : ", ") + data::QuoteIdentifier(c) + " = ?";
        vals.push_back(rowid);
        s.Db().Execute("UPDATE " + t.Qualified + " SET " + set + " WHERE rowid = ?", vals);
    } else {
        if (!emptyKey && !append)
            return false;
        // The key's values first; a field of the list overrides them.
        for (std::size_t k = 0; k < keyCols.size(); ++k) {
            bool listed = false;
            for (const auto& c : cols)
                listed = listed || c == keyCols[k];
            if (!listed) {
                cols.push_back(keyCols[k]);
                vals.push_back(keyVals[k]);
            }
        }
        std::string list, marks;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            list += (i ? ", " : "") + data::QuoteIdentifier(cols[i]);
            marks += i ? ", ?" : "?";
        }
        s.Db().Execute("INSERT INTO " + t.Qualified + " (" + list + ") VALUES (" + marks + ")",
                       vals);
    }
    tx.Commit();
    return true;
}

std::string DayField(const std::string& field) {
    std::string res;
    if (!KartNoToName("DBSys", "DayState", field, "", res, false))
        return {};
    return res;
}

} // namespace

bool WriteTableFields(const std::string& Alias, const std::string& TableName,
                      const std::vector<KeyValue>& Keys, const std::string& FieldNames,
                      const std::string& FieldValues, bool Append, const std::string& NamesSep,
                      const std::string& ValuesSep) {
    if (UseServer()) {
        try {
            std::string names = FieldNames;
            if (!NamesSep.empty() && NamesSep != ",") {
                names.clear();
                for (const auto& n : SplitBy(FieldNames, NamesSep))
                    names += (names.empty() ? "" : ",") + n;
            }
            const std::string idx = EmptyKey(Keys) ? std::string() : TypedKeyString(Keys);
            return ::DataSnapClient_Frm->AppServer->PostFieldsToTable(
                Alias, TableName, idx, names, FieldValues, Append, ValuesSep);
        } catch (const std::exception& e) {
            ui::ShowPlainMessage(e.what());
            return false;
        }
    }
    try {
        return WriteLocal(Alias, TableName, Keys, FieldNames, FieldValues, Append, NamesSep,
                          ValuesSep);
    } catch (const std::exception&) {
        return false;
    }
}

int ReadDayState() {
    return core::TryStrToInt(core::Trim(DayField("State"))).value_or(0);
}

bool ReadFirmaExportFlag() {
    const std::string text = core::Trim(DayField("FirmaExport"));
    if (core::SameText(text, "True"))
        return true;
    if (const auto n = core::TryStrToInt64(text))
        return *n != 0;
    return false;
}

void WriteDayState(int State) {
    WriteTableFields("DBSys", "DayState", {}, "State", std::to_string(State), false, ",", ",");
}

} // namespace common
