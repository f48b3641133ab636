// The posted documents of one type and year whose number lies in a range, read from both arrays
// for the daily-data package: their heads, screen-document rows and postings as three streams.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

// A package holds at most this many documents; a wider range is refused.
constexpr std::size_t kMaxDocuments = 20000;

struct Found {
    DocumentArray Array;
    int Mesec = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
};

// The documents in the range, the daily array's copy of a key before the archive's, in the
// order of the arrays and their rows. A number that is not a whole number is in no range.
std::vector<Found> FindInRange(data::Session& db, int godina, int ned, std::int64_t from,
                               std::int64_t to, bool withStorno) {
    std::vector<Found> out;
    std::map<std::tuple<int, std::int64_t, std::int64_t>, bool> seen;
    for (const DocumentArray array : {DocumentArray::Daily, DocumentArray::Archive}) {
        auto st = db.Db().Prepare("SELECT Mesec, SAR1, SAR2, NDoc FROM " +
                                  ArrayTable(array, "SYS_VD") + " WHERE Godina = ? AND NED = ?" +
                                  (withStorno ? std::string() : " AND COALESCE(BelStorno, 0) = 0") +
                                  " ORDER BY rowid");
        st.Bind({godina, ned});
        while (st.Step()) {
            const auto no = core::TryStrToInt64(core::Trim(st.ColumnText(3)));
            if (!no || *no < from || *no > to)
                continue;
            Found f{array, static_cast<int>(st.ColumnInt(0)), st.ColumnInt(1), st.ColumnInt(2)};
            if (!seen.emplace(std::make_tuple(f.Mesec, f.Sar1, f.Sar2), true).second)
                continue;
            if (out.size() >= kMaxDocuments)
                throw core::Error("Твърде много документи в диапазона - стеснете го!");
            out.push_back(f);
        }
    }
    return out;
}

// The rows of one document's table, added to `into` (its fields taken from the first).
void AddRows(data::Session& db, data::MemTable& into, bool& defined, const std::string& columns,
             const std::string& table, int godina, int ned, const Found& f) {
    data::Query q(db);
    q.SetSQL("SELECT " + columns + " FROM " + table +
             " WHERE Godina = :g AND Mesec = :m AND NED = :n AND SAR1 = :a AND SAR2 = :b "
             "ORDER BY rowid");
    q.ParamByName("g") = data::Value(godina);
    q.ParamByName("m") = data::Value(f.Mesec);
    q.ParamByName("n") = data::Value(ned);
    q.ParamByName("a") = data::Value(f.Sar1);
    q.ParamByName("b") = data::Value(f.Sar2);
    q.Open();
    if (!defined) {
        into.CopyDataSet(q, true);
        defined = true;
        return;
    }
    for (q.First(); !q.Eof(); q.Next()) {
        std::vector<data::Value> values;
        for (int i = 0; i < q.FieldCount(); ++i)
            values.push_back(q.Fields(i).AsValue());
        into.AppendRecord(values);
    }
}

// The documents of type NED and year Godina numbered FromNo to ToNo, reversed ones only with
// WithStorno: in VD their heads (every field), in VR their rows (SAR1, SAR2, SARN, Godina,
// Mesec, NED, BELR, SUD), in VS their postings (every field). False when none lies in the range
// or the arguments are out of bounds. Needs the administrator or the right of 5/50/551.
bool ExportDocumentRange(const server::CallContext& ctx, server::FirmSession& firm,
                         const std::int32_t& Godina, const std::int32_t& NED,
                         const std::int64_t& FromNo, const std::int64_t& ToNo,
                         const bool& WithStorno, data::Bytes& VD, data::Bytes& VR,
                         data::Bytes& VS) {
    VD.clear();
    VR.clear();
    VS.clear();
    if (!firm.LoggedIn() || ctx.FirmId <= 0 || Godina < 1900 || Godina > 9999 || NED <= 0 ||
        FromNo > ToNo)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(5, 50, 551)) {
        firm.LogEvent("ExportDocumentRangeRefused", "без права за експорт на документи");
        return false;
    }
    data::Session& db = firm.Data();
    const auto found = FindInRange(db, Godina, NED, FromNo, ToNo, WithStorno);
    if (found.empty())
        return false;
    data::MemTable heads, rows, postings;
    bool headsDefined = false, rowsDefined = false, postingsDefined = false;
    for (const Found& f : found) {
        AddRows(db, heads, headsDefined, "*", ArrayTable(f.Array, "SYS_VD"), Godina, NED, f);
        AddRows(db, rows, rowsDefined, "SAR1, SAR2, SARN, Godina, Mesec, NED, BELR, SUD",
                ArrayTable(f.Array, "SYS_VR"), Godina, NED, f);
        AddRows(db, postings, postingsDefined, "*", ArrayTable(f.Array, "SYS_VS"), Godina, NED, f);
    }
    VD = data::SaveDataSetToBytes(heads, true);
    VR = data::SaveDataSetToBytes(rows, true);
    VS = data::SaveDataSetToBytes(postings, true);
    return true;
}

} // namespace

void RegisterDocumentRangeExport(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::ExportDocumentRange>(
        &ExportDocumentRange, server::RightsOfFeatures({"ExportDocumentsByNumberRange"}));
}

} // namespace ledger
