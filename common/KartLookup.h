// Catalogue number-to-name lookups and the workstation's side of the card arrays: typed key
// values and their key text, lookups through the server's card arrays or its direct lookup.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/WireBatch.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace common {

// One typed key value; Tag is the platform's open-array type code.
struct KeyValue {
    int Tag = 17;
    std::string Text;

    static KeyValue Unicode(std::string s) { return {17, std::move(s)}; }
    static KeyValue Int(std::int32_t v) { return {0, std::to_string(v)}; }
    static KeyValue Int64(std::int64_t v) { return {16, std::to_string(v)}; }
    static KeyValue Bool(bool v) { return {1, v ? "True" : "False"}; }
};

// The text of one value: "" for the tags without a text (pointer, interface, unknown).
std::string VarRecToStr(const KeyValue& v);
// Per value: the character (tag + 1), its text, #0.
std::string TypedKeyString(const std::vector<KeyValue>& keys);

// Res is cleared; with skipEmptyKey a blank key gives False without a lookup; otherwise the
// server operation NoToName.
bool KartNoToName(const std::string& alias, const std::string& kartName,
                  const std::string& returnField, const std::string& keyValue, std::string& res,
                  bool skipEmptyKey);
// The number of the session's card array over the catalogue (the server operation
// RemKartArray_OpenKart, no new instance): a number that stays open for the connection (1 to 11)
// is asked once per session. 0 when the server has none to give.
int OpenKartArray(const std::string& alias, const std::string& kartName);
// The session's card arrays of the catalogues (alias, name) opened ahead: those not kept yet are
// asked in one call (RemKartArray_OpenKarts) and kept as OpenKartArray keeps them; a catalogue
// the server does not open is left to OpenKartArray.
void OpenKartArrays(const std::vector<std::pair<std::string, std::string>>& karts);
// Forgets the number kept for the catalogue (the server would not use it).
void ForgetKartArray(const std::string& alias, const std::string& kartName);

// The calls that KartNoToName and an exact KartArrayNoToName make, to be asked ahead; none for a
// card array not yet open in the session.
net::BatchedCall KartNoToNameRead(const std::string& alias, const std::string& kartName,
                                  const std::string& returnField, const std::string& keyValue);
std::optional<net::BatchedCall> KartArrayRead(const std::string& alias, const std::string& kartName,
                                              const std::string& returnField,
                                              const std::vector<KeyValue>& keys);

// The call of RemoteKartFindKeyToMemTable on the session's card array of the catalogue; none
// while the array is not open in the session.
std::optional<net::BatchedCall> KartRowsRead(const std::string& alias, const std::string& kartName,
                                             const std::vector<KeyValue>& keys, int rowOffset,
                                             int rowCount);

// Mode 0 exact key, 1 nearest, through a server card array (numbers 12..89999 are freed
// afterwards; outside 1..89999 RemNoToNameV answers).
bool KartArrayNoToName(const std::string& alias, const std::string& kartName,
                       const std::string& returnField, const std::vector<KeyValue>& keys,
                       std::string& res, int mode);

// The row whose locate fields (";" or ",") hold the values (";" between several): the server
// operation AFind.
bool KartFind(const std::string& alias, const std::string& table, const std::string& locateFields,
              const std::string& values, const std::string& returnFields, std::string& res);

// Card-array lookups.
bool RemoteKartFindKeyField(int kartIndex, const std::vector<KeyValue>& keys,
                            const std::string& returnField, std::string& res);
bool RemoteKartFindNearestField(int kartIndex, const std::vector<KeyValue>& keys,
                                const std::string& returnField, std::string& res);
bool RemoteKartLocateField(int kartIndex, const std::string& locateFields,
                           const std::vector<KeyValue>& values, const std::string& returnField,
                           std::string& res);
// A window of rows of the card array into dataset (created anew when createNew or when there is
// none, else refilled): rowCount rows from the row with the key, moved by rowOffset. False when
// the server finds nothing or the rows do not load; dataset is then unchanged.
bool RemoteKartFindKeyToCDS(int kartIndex, const std::vector<KeyValue>& keys,
                            std::unique_ptr<data::MemTable>& dataset, bool createNew, int rowOffset,
                            int rowCount);
// The same into memTable.
bool RemoteKartFindKeyToMemTable(int kartIndex, const std::vector<KeyValue>& keys,
                                 std::unique_ptr<data::MemTable>& memTable, bool createNew,
                                 int rowOffset, int rowCount);

} // namespace common
