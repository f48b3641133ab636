// First free codes, second key parts and batch numbers.
#include "common/FreeNumbers.h"

#include <cstdint>

#include "common/KartLookup.h"
#include "common/LocalSession.h"
#include "common/LocalTable.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

constexpr std::int64_t kLastNumber = 999999999;

data::Session& LocalData() {
    data::Session* local = LocalSession();
    if (!local)
        throw core::Error("Няма отворена локална база данни");
    return *local;
}

LocalTable OpenLocal(const std::string& alias, const std::string& table) {
    auto t = FindLocalTable(LocalData(), alias, table);
    if (!t)
        throw core::Error("Таблицата " + alias + "." + table + " не съществува");
    return *t;
}

std::string Candidate(std::int64_t n, int razr, const std::string& prefix) {
    std::string c = std::to_string(n);
    if (razr == 0 && !prefix.empty())
        return prefix + c;
    if (razr > 0) {
        const int fill = razr - core::Length(prefix) - static_cast<int>(c.size());
        return prefix + std::string(fill > 0 ? static_cast<std::size_t>(fill) : 0, '0') + c;
    }
    return c;
}

} // namespace

void GetFirstFreeNumber(const std::string& Alias, const std::string& Table, int Razr,
                        const std::string& Prefix, int MinID, int MaxId, std::string& Res) {
    // The bounds are settled here for both paths; the server takes them as given.
    std::int64_t from = MinID, to = MaxId;
    if (from == 0 || from == to)
        from = 1;
    if (to == 0)
        to = kLastNumber;
    if (ServerMode) {
        // The server makes the codes as Candidate does and answers "" where this gives "-1".
        Res = ConnectedServer().ShowFirstFree(Alias, Table, Razr, Prefix,
                                              static_cast<std::int32_t>(from),
                                              static_cast<std::int32_t>(to));
        if (Res.empty())
            Res = "-1";
        return;
    }
    const LocalTable t = OpenLocal(Alias, Table);
    auto probe = LocalData().Db().Prepare("SELECT 1 FROM " + t.Qualified + " WHERE " +
                                          data::QuoteIdentifier(t.Key.front()) + " = ? LIMIT 1");
    Res = "-1";
    for (std::int64_t n = from; n <= to; ++n) {
        const std::string c = Candidate(n, Razr, Prefix);
        probe.Reset();
        probe.Bind({data::Value(c)});
        if (!probe.Step()) {
            Res = c;
            return;
        }
    }
}

void GetFirstFreeSubKey(const std::string& Alias, const std::string& Table,
                        const std::string& FirstKey, std::string& Res) {
    Res = "-1";
    std::string keyField;
    if (ServerMode) {
        std::string fields;
        ConnectedServer().SetKartName(Alias, Table, fields, "");
        const auto keys = core::Split(fields, ';');
        if (!keys.empty())
            keyField = core::Trim(keys.front());
        for (std::int64_t n = 1; n < kLastNumber; ++n) {
            std::string found;
            if (!KartArrayNoToName(
                    Alias, Table, keyField,
                    {KeyValue::Unicode(FirstKey), KeyValue::Unicode(std::to_string(n))}, found,
                    0)) {
                Res = std::to_string(n);
                return;
            }
        }
        return;
    }
    const LocalTable t = OpenLocal(Alias, Table);
    if (t.Key.size() < 2)
        throw core::Error("Таблицата " + Table + " няма ключ от две части");
    auto probe = LocalData().Db().Prepare("SELECT 1 FROM " + t.Qualified + " WHERE " +
                                          data::QuoteIdentifier(t.Key[0]) + " = ? AND " +
                                          data::QuoteIdentifier(t.Key[1]) + " = ? LIMIT 1");
    for (std::int64_t n = 1; n < kLastNumber; ++n) {
        probe.Reset();
        probe.Bind({data::Value(FirstKey), data::Value(std::to_string(n))});
        if (!probe.Step()) {
            Res = std::to_string(n);
            return;
        }
    }
}

void GetFirstFreeLot(const std::string& Alias, const std::string& Table, const std::string& Kind,
                     std::string& Res) {
    if (ServerMode)
        Res = ConnectedServer().ShowFirstFreePartid(Alias, Table, Kind);
}

} // namespace common
