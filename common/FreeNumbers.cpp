// First free codes, second key parts and batch numbers.
#include "common/FreeNumbers.h"

#include <cstdint>
#include <exception>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

constexpr std::int64_t kLastNumber = 999999999;

} // namespace

void GetFirstFreeNumber(const std::string& Alias, const std::string& Table, int Razr,
                        const std::string& Prefix, int MinID, int MaxId, std::string& Res) {
    // The bounds are settled here; the server takes them as given.
    std::int64_t from = MinID, to = MaxId;
    if (from == 0 || from == to)
        from = 1;
    if (to == 0)
        to = kLastNumber;
    // The server answers "" when every candidate is taken.
    Res = ConnectedServer().ShowFirstFree(
        Alias, Table, Razr, Prefix, static_cast<std::int32_t>(from), static_cast<std::int32_t>(to));
    if (Res.empty())
        Res = "-1";
}

void GetFirstFreeSubKey(const std::string& Alias, const std::string& Table,
                        const std::string& FirstKey, std::string& Res) {
    Res = "-1";
    std::string keyField;
    std::string fields;
    ConnectedServer().SetKartName(Alias, Table, fields, "");
    const auto keys = core::Split(fields, ';');
    if (!keys.empty())
        keyField = core::Trim(keys.front());
    for (std::int64_t n = 1; n < kLastNumber; ++n) {
        std::string found;
        if (!KartArrayNoToName(Alias, Table, keyField,
                               {KeyValue::Unicode(FirstKey), KeyValue::Unicode(std::to_string(n))},
                               found, 0)) {
            Res = std::to_string(n);
            return;
        }
    }
}

void GetFirstFreeLot(const std::string& Alias, const std::string& Table, const std::string& Kind,
                     std::string& Res) {
    Res = ConnectedServer().ShowFirstFreePartid(Alias, Table, Kind);
}

bool CreateNewPartidaViaServer(const std::string& New, const std::string& Like, bool Ceni,
                               bool ExtMat, std::string& NP) {
    NP.clear();
    try {
        return ConnectedServer().CreateNewPartida(New, Like, Ceni, ExtMat, NP, "", "", "", "", "",
                                                  "", "", "", "", false, "", "", "");
    } catch (const std::exception&) {
        NP.clear();
        return false;
    }
}

} // namespace common
