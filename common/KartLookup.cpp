// Number-to-name lookups and the client side of the server's card arrays.
#include "common/KartLookup.h"

#include <map>
#include <mutex>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/NetErrors.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/api/WireArgs.h"

namespace common {

namespace {

// Turns catalogue keys into field values or windows of rows by calling the server, either directly
// by alias and table name or through numbered card arrays. OpenKartArray and OpenKartArrays
// remember the numbers 1 to 11 under the current session token, in one map that a mutex guards; a
// new token empties it. KartArrayNoToName ties the steps together: open, search, then free a
// temporary array or forget a kept one that failed. The functions ending in Read only build such
// calls for a batch and send nothing.
TServerMethods1Client& Server() {
    if (!DataModule() || !DataModule()->AppServer)
        throw core::Error("Няма връзка със сървъра");
    return *DataModule()->AppServer;
}

bool InRange(int n, int lo, int hi) {
    return n >= lo && n <= hi;
}

// The permanent array numbers of the current session, by alias and catalogue.
struct KeptArrays {
    // Guards Session and Numbers together. It is held for work on the map only, not during a
    // server call, so a slow server does not block other threads here.
    std::mutex Mutex;
    // The token under which Numbers were obtained; under another token they mean nothing and must
    // not be used.
    std::string Session;
    std::map<std::string, int> Numbers;
};

KeptArrays& Kept() {
    // Built at the first call and shared by all threads; the language makes that first
    // construction thread-safe.
    static KeptArrays kept;
    return kept;
}

std::string SessionToken() {
    if (!DataModule())
        return {};
    return DataModule()->ClientSQLCon.DBXConnection().SessionToken();
}

std::string ArrayKey(const std::string& alias, const std::string& kartName) {
    // Case and outer blanks do not matter, so " mat" and "MAT" share one number. The separator
    // character keeps the pairs "AB", "C" and "A", "BC" apart.
    return core::UpperCase(core::Trim(alias)) + '\x1f' + core::UpperCase(core::Trim(kartName));
}

} // namespace

int OpenKartArray(const std::string& alias, const std::string& kartName) {
    const std::string session = SessionToken();
    const std::string key = ArrayKey(alias, kartName);
    KeptArrays& kept = Kept();
    {
        std::lock_guard<std::mutex> lock(kept.Mutex);
        // The session has changed since the last call, so the old numbers go before the search
        // below can return one.
        if (kept.Session != session) {
            kept.Session = session;
            kept.Numbers.clear();
        }
        if (const auto found = kept.Numbers.find(key); found != kept.Numbers.end())
            return found->second;
    }
    // The lock is released by now, so two threads may ask for the same catalogue at once; the
    // later answer replaces the earlier one in the map.
    const int number = Server().RemKartArray_OpenKart(alias, kartName, false);
    // Higher numbers are left out because KartArrayNoToName frees them after one use, and 0 is
    // left out so that the next call asks again.
    if (!session.empty() && InRange(number, 1, 11)) {
        std::lock_guard<std::mutex> lock(kept.Mutex);
        // Another thread may have moved the map to a new session during the call; this number
        // would be wrong there.
        if (kept.Session == session)
            kept.Numbers[key] = number;
    }
    return number;
}

void OpenKartArrays(const std::vector<std::pair<std::string, std::string>>& karts) {
    constexpr std::size_t kMaxArrays = 11; // the arrays that stay open for the connection
    const std::string session = SessionToken();
    // Without a session the numbers could not be kept, so opening ahead would gain nothing.
    if (session.empty())
        return;
    std::vector<std::pair<std::string, std::string>> asked;
    std::string aliases, names;
    {
        KeptArrays& kept = Kept();
        std::lock_guard<std::mutex> lock(kept.Mutex);
        if (kept.Session != session) {
            kept.Session = session;
            kept.Numbers.clear();
        }
        for (const auto& [alias, name] : karts) {
            const std::string key = ArrayKey(alias, name);
            // Left for their first use are catalogues beyond the limit and those with ";" in a
            // name, which would break the joined lists; those already kept need no call.
            if (kept.Numbers.count(key) != 0 || asked.size() >= kMaxArrays ||
                alias.find(';') != std::string::npos || name.find(';') != std::string::npos)
                continue;
            // Repeats are compared by the map key, so "Mat" and "MAT" under one alias are asked
            // once.
            bool twice = false;
            for (const auto& a : asked)
                twice = twice || ArrayKey(a.first, a.second) == key;
            if (twice)
                continue;
            // Both lists grow in step, and the position links an alias to its name: Mat and Mol of
            // FBDATA are sent as "FBDATA;FBDATA" and "Mat;Mol".
            aliases += (asked.empty() ? "" : ";") + alias;
            names += (asked.empty() ? "" : ";") + name;
            asked.emplace_back(alias, name);
        }
    }
    if (asked.size() < 2) // one is opened at its first use all the same
        return;
    std::vector<std::string> numbers;
    try {
        numbers = core::Split(Server().RemKartArray_OpenKarts(aliases, names), ';');
    } catch (const net::ConnectionError&) {
        // A lost connection is passed on to the caller, while other failures only cancel the
        // opening ahead. This handler must stay before the general one, which would otherwise take
        // the error.
        throw;
    } catch (const std::exception&) {
        return; // each is opened at its first use then
    }
    KeptArrays& kept = Kept();
    std::lock_guard<std::mutex> lock(kept.Mutex);
    // The answers belong to the session that asked; if the map has moved on, they are dropped.
    if (kept.Session != session)
        return;
    // Answers are matched to requests by position. A short reply leaves the rest unkept, and a
    // part that is not a number becomes 0 and fails the range test.
    for (std::size_t i = 0; i < asked.size() && i < numbers.size(); ++i) {
        const int number = core::TryStrToInt(core::Trim(numbers[i])).value_or(0);
        if (InRange(number, 1, 11))
            kept.Numbers[ArrayKey(asked[i].first, asked[i].second)] = number;
    }
}

namespace {

// The number of the card array this session keeps open; none when it keeps none.
std::optional<std::int32_t> KeptArrayNumber(const std::string& alias, const std::string& kartName) {
    const std::string session = SessionToken();
    KeptArrays& kept = Kept();
    std::lock_guard<std::mutex> lock(kept.Mutex);
    const auto found = kept.Numbers.find(ArrayKey(alias, kartName));
    // A map from another session counts as having no number. It is not emptied here; the opening
    // functions do that.
    if (kept.Session != session || found == kept.Numbers.end())
        return std::nullopt;
    return static_cast<std::int32_t>(found->second);
}

} // namespace

std::optional<net::BatchedCall> KartArrayRead(const std::string& alias, const std::string& kartName,
                                              const std::string& returnField,
                                              const std::vector<KeyValue>& keys) {
    // Nothing is opened here: without a kept number the caller gets no call to put in its batch.
    const auto number = KeptArrayNumber(alias, kartName);
    if (!number)
        return std::nullopt;
    // The arguments must stay in the order RemoteKartFindKeyField uses. The empty text takes the
    // place of res, and the final false asks for an exact match.
    return net::BatchedCall{"RemKartArray_FindKey",
                            {net::WireValue(*number), net::WireValue(TypedKeyString(keys)),
                             net::WireValue(static_cast<std::int32_t>(keys.size())),
                             net::WireValue(returnField), net::WireValue(""),
                             net::WireValue(false)}};
}

std::optional<net::BatchedCall> KartRowsRead(const std::string& alias, const std::string& kartName,
                                             const std::vector<KeyValue>& keys, int rowOffset,
                                             int rowCount) {
    // In the call built below the key count comes before the key text, the reverse of
    // KartArrayRead. The empty stream, 0 and 100 match the starting values in
    // RemoteKartFindKeyToMemTable.
    const auto number = KeptArrayNumber(alias, kartName);
    if (!number)
        return std::nullopt;
    // As RemoteKartFindKeyToMemTable sends it.
    return net::BatchedCall{"RemKartArray_FindKeyRCDS",
                            {net::WireValue(*number),
                             net::WireValue(static_cast<std::int32_t>(keys.size())),
                             net::WireValue(TypedKeyString(keys)),
                             server::wire::StreamToWire(std::unique_ptr<data::Stream>()),
                             net::WireValue(std::int64_t{0}), net::WireValue(std::int64_t{100}),
                             net::WireValue(static_cast<std::int32_t>(rowOffset)),
                             net::WireValue(static_cast<std::int32_t>(rowCount))}};
}

net::BatchedCall KartNoToNameRead(const std::string& alias, const std::string& kartName,
                                  const std::string& returnField, const std::string& keyValue) {
    // A blank key is sent like any other, whereas KartNoToName can skip it.
    return {"NoToName",
            {net::WireValue(alias), net::WireValue(kartName), net::WireValue(returnField),
             net::WireValue(keyValue), net::WireValue("")}};
}

void ForgetKartArray(const std::string& alias, const std::string& kartName) {
    KeptArrays& kept = Kept();
    std::lock_guard<std::mutex> lock(kept.Mutex);
    // Only the local number goes; the server is not told. Without this, OpenKartArray would hand
    // out the same number again.
    kept.Numbers.erase(ArrayKey(alias, kartName));
}

bool KartFind(const std::string& alias, const std::string& table, const std::string& locateFields,
              const std::string& values, const std::string& returnFields, std::string& res) {
    // Cleared before the connection is tested, so res holds no old value even when the call
    // raises.
    res.clear();
    return Server().AFind(alias, table, locateFields, values, returnFields, res);
}

std::string VarRecToStr(const KeyValue& v) {
    // A tag not listed gives an empty text, yet TypedKeyString still writes its tag and
    // terminator, so the number of entries matches the number of keys.
    switch (v.Tag) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
        return v.Text;
    default:
        return "";
    }
}

std::string TypedKeyString(const std::vector<KeyValue>& keys) {
    std::string out;
    for (const auto& k : keys) {
        // Adding 1 keeps tag 0 from looking like the terminator. Int(5) followed by Unicode("A")
        // becomes the characters 1, "5", 0, 18, "A", 0. The result contains zero characters, so
        // its length must travel with it.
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
    // Fetched outside the try, so a missing data module or server object raises an error instead
    // of passing for a row not found.
    auto& app = Server();
    try {
        return app.NoToName(alias, kartName, returnField, keyValue, res);
    } catch (const std::exception&) {
        res.clear();
        return false; // a table the server cannot open has no such row
    }
}

bool KartArrayNoToName(const std::string& alias, const std::string& kartName,
                       const std::string& returnField, const std::vector<KeyValue>& keys,
                       std::string& res, int mode) {
    res.clear();
    auto& app = Server();
    // Runs at most twice: only a kept number that fails on the first pass leads to another.
    for (int attempt = 0;; ++attempt) {
        int number = 0;
        try {
            number = OpenKartArray(alias, kartName);
        } catch (const std::exception&) {
            return false; // a table the server cannot open has no such row
        }
        // With 0 or a number above the range there is no array to search, and the direct lookup
        // after the loop answers.
        if (!InRange(number, 1, 89999))
            break;
        bool found = false;
        try {
            found = mode == 1 ? RemoteKartFindNearestField(number, keys, returnField, res)
                              : RemoteKartFindKeyField(number, keys, returnField, res);
        } catch (const std::exception&) {
            // A temporary array is freed before the error goes on, or it would stay open on the
            // server.
            if (InRange(number, 12, 89999))
                app.RemKartArray_CloseAndFreeKart(number);
            // The error is final for a temporary array and on the second pass. If kept number 3
            // fails first, it is forgotten, a new number is asked for, and that search decides.
            if (attempt > 0 || !InRange(number, 1, 11))
                throw;
            ForgetKartArray(alias, kartName); // closed since: opened again once
            continue;
        }
        if (InRange(number, 12, 89999))
            app.RemKartArray_CloseAndFreeKart(number);
        return found;
    }
    return app.RemNoToNameV(alias, kartName, returnField, TypedKeyString(keys), res);
}

bool RemoteKartFindKeyField(int kartIndex, const std::vector<KeyValue>& keys,
                            const std::string& returnField, std::string& res) {
    // The exact and nearest searches are one server operation and differ only in the last
    // argument, false here and true in RemoteKartFindNearestField.
    return Server().RemKartArray_FindKey(kartIndex, TypedKeyString(keys),
                                         static_cast<std::int32_t>(keys.size()), returnField, res,
                                         false);
}

bool RemoteKartFindNearestField(int kartIndex, const std::vector<KeyValue>& keys,
                                const std::string& returnField, std::string& res) {
    return Server().RemKartArray_FindKey(kartIndex, TypedKeyString(keys),
                                         static_cast<std::int32_t>(keys.size()), returnField, res,
                                         true);
}

bool RemoteKartLocateField(int kartIndex, const std::string& locateFields,
                           const std::vector<KeyValue>& values, const std::string& returnField,
                           std::string& res) {
    // The values are packed as keys are, but no count is sent with them.
    return Server().RemKartArray_Locate(kartIndex, locateFields, TypedKeyString(values),
                                        returnField, res);
}

bool RemoteKartFindKeyToCDS(int kartIndex, const std::vector<KeyValue>& keys,
                            std::unique_ptr<data::MemTable>& dataset, bool createNew, int rowOffset,
                            int rowCount) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    if (!Server().RemKartArray_FindKeyRCDS(kartIndex, static_cast<std::int32_t>(keys.size()),
                                           TypedKeyString(keys), stream, size, idx, rowOffset,
                                           rowCount))
        return false;
    // The server has filled stream, size and idx by now. A null dataset forces a new one even when
    // createNew is false.
    return data::StreamToClientDataSet(stream, dataset, size, idx, createNew || !dataset);
}

bool RemoteKartFindKeyToMemTable(int kartIndex, const std::vector<KeyValue>& keys,
                                 std::unique_ptr<data::MemTable>& memTable, bool createNew,
                                 int rowOffset, int rowCount) {
    std::unique_ptr<data::Stream> stream;
    // Unlike in RemoteKartFindKeyToCDS, idx starts at 100 and is not handed to the loader
    // afterwards.
    std::int64_t size = 0, idx = 100;
    if (!Server().RemKartArray_FindKeyRCDS(kartIndex, static_cast<std::int32_t>(keys.size()),
                                           TypedKeyString(keys), stream, size, idx, rowOffset,
                                           rowCount))
        return false;
    return data::StreamToMemTable(stream, memTable, size, createNew || !memTable);
}

} // namespace common
