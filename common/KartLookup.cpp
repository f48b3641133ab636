// Number-to-name lookups on both paths and the client side of the card arrays.
#include "common/KartLookup.h"

#include <algorithm>
#include <optional>

#include "common/LocalSession.h"
#include "common/LocalTable.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {

namespace {

TServerMethods1Client& Server() {
    if (!DataSnapClient_Frm || !DataSnapClient_Frm->AppServer)
        throw core::Error("Няма връзка със сървъра");
    return *DataSnapClient_Frm->AppServer;
}

bool InRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

// The fields of a ","-list, each checked as an identifier and quoted.
std::string QuotedFields(const std::string& list) {
    std::string out;
    for (const auto& f : core::Split(list, ',')) {
        const std::string n = core::Trim(f);
        data::CheckIdentifier(n);
        out += (out.empty() ? "" : ", ") + data::QuoteIdentifier(n);
    }
    return out;
}

bool LocalLookup(const std::string& alias, const std::string& kartName,
                 const std::string& returnField, const std::vector<KeyValue>& keys, bool nearest,
                 std::string& res) {
    data::Session* localData = LocalSession();
    if (!localData)
        return false;
    const auto t = FindLocalTable(*localData, alias, kartName);
    if (!t)
        return false;
    std::string order;
    for (const auto& k : t->Key)
        order += (order.empty() ? "" : ", ") + data::QuoteIdentifier(k);
    const bool emptyKey = std::all_of(keys.begin(), keys.end(), [](const KeyValue& k) {
        return core::Trim(k.Text).empty();
    });
    const std::size_t n = (!t->Keyed && emptyKey) ? 0 : std::min(keys.size(), t->Key.size());
    std::string cond;
    std::vector<data::Value> params;
    for (std::size_t i = 0; i < n; ++i) {
        cond += (i ? ", " : "") + data::QuoteIdentifier(t->Key[i]);
        if ((keys[i].Tag == 0 || keys[i].Tag == 16) && core::TryStrToInt64(keys[i].Text))
            params.emplace_back(*core::TryStrToInt64(keys[i].Text));
        else
            params.emplace_back(keys[i].Text);
    }
    std::string marks;
    for (std::size_t i = 0; i < n; ++i)
        marks += i ? ", ?" : "?";
    const std::string select = "SELECT " + QuotedFields(returnField) + " FROM " + t->Qualified;
    const auto run = [&](const std::string& sql, const std::vector<data::Value>& p) {
        auto st = localData->Db().Prepare(sql);
        st.Bind(p);
        if (!st.Step())
            return false;
        std::string out;
        for (int i = 0; i < st.ColumnCount(); ++i)
            out += (i ? std::string(1, '\0') : std::string()) + st.ColumnValue(i).AsString();
        res = std::move(out);
        return true;
    };
    if (n == 0)
        return run(select + " ORDER BY " + order + " LIMIT 1", {});
    const std::string where = " WHERE (" + cond + ") " + (nearest ? ">=" : "=") + " (" + marks + ")";
    if (run(select + where + " ORDER BY " + order + " LIMIT 1", params))
        return true;
    std::string desc;
    for (const auto& k : t->Key)
        desc += (desc.empty() ? "" : ", ") + data::QuoteIdentifier(k) + " DESC";
    return nearest && run(select + " ORDER BY " + desc + " LIMIT 1", {});
}

} // namespace

bool KartFind(const std::string& alias, const std::string& table, const std::string& locateFields,
              const std::string& values, const std::string& returnFields, std::string& res) {
    res.clear();
    if (ServerMode)
        return Server().AFind(alias, table, locateFields, values, returnFields, res);
    data::Session* localData = LocalSession();
    if (!localData)
        return false;
    const auto t = FindLocalTable(*localData, alias, table);
    if (!t)
        return false;
    std::string names = locateFields;
    std::replace(names.begin(), names.end(), ';', ',');
    const auto fields = core::Split(names, ',');
    const auto vals = fields.size() > 1 ? core::Split(values, ';') : std::vector<std::string>{values};
    if (vals.size() != fields.size())
        return false;
    std::string where;
    std::vector<data::Value> params;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string f = core::Trim(fields[i]);
        data::CheckIdentifier(f);
        where += (i ? " AND " : "") + data::QuoteIdentifier(f) + " = ?";
        params.emplace_back(vals[i]);
    }
    auto st = localData->Db().Prepare("SELECT " + QuotedFields(returnFields) + " FROM " +
                                      t->Qualified + " WHERE " + where + " LIMIT 1");
    st.Bind(params);
    if (!st.Step())
        return false;
    for (int i = 0; i < st.ColumnCount(); ++i)
        res += (i ? std::string(1, '\0') : std::string()) + st.ColumnValue(i).AsString();
    return true;
}

std::string VarRecToStr(const KeyValue& v) {
    switch (v.Tag) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 9:
    case 11: case 12: case 13: case 15: case 16: case 17:
        return v.Text;
    default:
        return "";
    }
}

std::string TypedKeyString(const std::vector<KeyValue>& keys) {
    std::string out;
    for (const auto& k : keys) {
        out += static_cast<char>(k.Tag + 1);
        out += VarRecToStr(k);
        out += '\0';
    }
    return out;
}


bool KartNoToName(const std::string& alias, const std::string& kartName,
                  const std::string& returnField, const std::string& keyValue, std::string& res,
                  bool skipEmptyKey) {
    res.clear();
    if (skipEmptyKey && core::Trim(keyValue).empty())
        return false;
    if (ServerMode)
        return Server().NoToName(alias, kartName, returnField, keyValue, res);
    return KartArrayNoToName(alias, kartName, returnField, {KeyValue::Unicode(keyValue)}, res, 0);
}

bool KartArrayNoToName(const std::string& alias, const std::string& kartName,
                       const std::string& returnField, const std::vector<KeyValue>& keys,
                       std::string& res, int mode) {
    res.clear();
    if (!ServerMode)
        return LocalLookup(alias, kartName, returnField, keys, mode == 1, res);
    auto& app = Server();
    const int number = app.RemKartArray_OpenKart(alias, kartName, false);
    if (InRange(number, 1, 89999)) {
        const bool found = mode == 1 ? RemoteKartFindNearestField(number, keys, returnField, res)
                                     : RemoteKartFindKeyField(number, keys, returnField, res);
        if (InRange(number, 12, 89999))
            app.RemKartArray_CloseAndFreeKart(number);
        return found;
    }
    return app.RemNoToNameV(alias, kartName, returnField, TypedKeyString(keys), res);
}

bool RemoteKartFindKeyField(int kartIndex, const std::vector<KeyValue>& keys,
                            const std::string& returnField, std::string& res) {
    if (!ServerMode)
        return false;
    return Server().RemKartArray_FindKey(kartIndex, TypedKeyString(keys),
                                         static_cast<std::int32_t>(keys.size()), returnField, res,
                                         false);
}

bool RemoteKartFindNearestField(int kartIndex, const std::vector<KeyValue>& keys,
                                const std::string& returnField, std::string& res) {
    if (!ServerMode)
        return false;
    return Server().RemKartArray_FindKey(kartIndex, TypedKeyString(keys),
                                         static_cast<std::int32_t>(keys.size()), returnField, res,
                                         true);
}

bool RemoteKartLocateField(int kartIndex, const std::string& locateFields,
                           const std::vector<KeyValue>& values, const std::string& returnField,
                           std::string& res) {
    if (!ServerMode)
        return false;
    return Server().RemKartArray_Locate(kartIndex, locateFields, TypedKeyString(values),
                                        returnField, res);
}

bool RemoteKartFindKeyToCDS(int kartIndex, const std::vector<KeyValue>& keys,
                            std::unique_ptr<data::MemTable>& dataset, bool createNew,
                            int rowOffset, int rowCount) {
    if (!ServerMode)
        return false;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    if (!Server().RemKartArray_FindKeyRCDS(kartIndex, static_cast<std::int32_t>(keys.size()),
                                           TypedKeyString(keys), stream, size, idx, rowOffset,
                                           rowCount))
        return false;
    return data::StreamToClientDataSet(stream, dataset, size, idx, createNew || !dataset);
}

bool RemoteKartFindKeyToMemTable(int kartIndex, const std::vector<KeyValue>& keys,
                                 std::unique_ptr<data::MemTable>& memTable, bool createNew,
                                 int rowOffset, int rowCount) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 100;
    if (!Server().RemKartArray_FindKeyRCDS(kartIndex, static_cast<std::int32_t>(keys.size()),
                                           TypedKeyString(keys), stream, size, idx, rowOffset,
                                           rowCount))
        return false;
    return data::StreamToMemTable(stream, memTable, size, createNew || !memTable);
}

} // namespace common
