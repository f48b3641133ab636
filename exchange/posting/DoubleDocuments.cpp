// The package's heads in, the heads whose key (Godina, Mesec, NED, SAR1, SAR2) is in the archive
// array or the daily array out: one bound statement per chunk of keys and array.
#include "exchange/posting/DoubleDocuments.h"

#include <set>
#include <tuple>

#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace exchange {

namespace {

using HeadKey = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

// The count is tested after loading and before any query: exactly 1,000,000 heads pass, one more
// is refused.
constexpr std::int64_t kMaxPackageHeads = 1000000;
// A full chunk binds 150 * 5 = 750 values; 400 keys go out as statements of 150, 150 and 100.
constexpr std::size_t kKeysPerStatement = 150; // 5 values each, within SQLite's bound limit

const char* const kKeyColumns[] = {"Godina", "Mesec", "NED", "SAR1", "SAR2"};

// The field order must stay that of FindHeld's SELECT. Tuples compare by position, so a swap on
// one side would make held heads look new and drop them from the answer.
HeadKey KeyOfHead(data::DataSet& ds) {
    return {ds.FieldByName("Godina").AsLargeInt(), ds.FieldByName("Mesec").AsLargeInt(),
            ds.FieldByName("NED").AsLargeInt(), ds.FieldByName("SAR1").AsLargeInt(),
            ds.FieldByName("SAR2").AsLargeInt()};
}

// The keys of `keys` that the table holds.
void FindHeld(data::Session& db, const std::string& table, const std::vector<HeadKey>& keys,
              std::set<HeadKey>& held) {
    for (std::size_t from = 0; from < keys.size(); from += kKeysPerStatement) {
        const std::size_t to = std::min(keys.size(), from + kKeysPerStatement);
        std::string marks;
        std::vector<data::Value> values;
        for (std::size_t i = from; i < to; ++i) {
            // The comma depends on the chunk's first index, not on zero, so the second chunk,
            // which starts at 150, also opens without one.
            marks += (i == from ? "" : ", ") + std::string("(?, ?, ?, ?, ?)");
            const auto& [g, m, n, s1, s2] = keys[i];
            values.insert(values.end(), {g, m, n, s1, s2});
        }
        auto st =
            db.Db().Prepare("SELECT Godina, Mesec, NED, SAR1, SAR2 FROM " + table +
                            " WHERE (Godina, Mesec, NED, SAR1, SAR2) IN (VALUES " + marks + ")");
        st.Bind(values);
        // The caller passes the same set for both tables, so a key found in both, or twice in one,
        // is kept once.
        while (st.Step())
            held.insert({st.ColumnInt(0), st.ColumnInt(1), st.ColumnInt(2), st.ColumnInt(3),
                         st.ColumnInt(4)});
    }
}

bool FindDoubleDocs(const server::CallContext&, server::FirmSession& firm, data::Bytes& DocStream,
                    std::int64_t& DSSize, std::int64_t& DSIdx) {
    // Both outputs are set before the first exit, so an empty package returns true with zeros.
    DSIdx = 0;
    DSSize = 0;
    if (DocStream.empty())
        return true; // no documents, none held
    data::MemTable heads;
    try {
        data::LoadDataSetFromBytes(DocStream, heads);
    } catch (const std::exception&) {
        throw core::Error("Списъкът на документите за импорт не може да бъде прочетен");
    }
    if (heads.RecordCount() > kMaxPackageHeads)
        throw core::Error("Списъкът на документите за импорт е твърде голям");
    // A missing column is reported by its name here, before KeyOfHead reads the fields.
    for (const char* column : kKeyColumns)
        if (!heads.FindField(column))
            throw core::Error(std::string("Пакетът не съдържа колона ") + column + " в S_VD_DO");
    std::vector<HeadKey> keys;
    for (heads.First(); !heads.Eof(); heads.Next())
        keys.push_back(KeyOfHead(heads));
    std::set<HeadKey> held;
    data::Session& db = firm.Data();
    FindHeld(db, "DbSysA.SYS_VD_A", keys, held);
    FindHeld(db, "DbSysD.SYS_VD_D", keys, held);
    // The key pass left the cursor at the end, so the second pass has to rewind.
    heads.First();
    // Next is called only for a head that stays. After Delete the loop counts on the cursor
    // standing on the following record; advancing as well would leave that head untested.
    while (!heads.Eof()) {
        if (held.count(KeyOfHead(heads)) == 0)
            heads.Delete();
        else
            heads.Next();
    }
    // The parameter is both input and output: the reduced dataset replaces the package's heads,
    // and the size is taken from the new bytes. The answer is true even when no head remains.
    DocStream = data::SaveDataSetToBytes(heads);
    DSSize = static_cast<std::int64_t>(DocStream.size());
    return true;
}

} // namespace

void RegisterDoubleDocuments(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::FindDoubleDocs>(
        &FindDoubleDocs, server::RightsOfFeatures({"ImportDailyDataPackage"}));
}

} // namespace exchange
