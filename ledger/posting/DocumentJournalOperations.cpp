// The server's journals of entered documents: the postings of one document by its archive
// numbers (Rep_DVDArh) and the journal of a period with its filters (Rep_DVD_vl).
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentJournals.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

void SetStream(const data::MemTable& rows, data::Bytes& stream, std::int64_t& size,
               std::int64_t& idx) {
    stream = data::SaveDataSetToBytes(rows);
    size = static_cast<std::int64_t>(stream.size());
    idx = 0;
}

bool Rep_DVDArh(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                const std::int32_t& PGod, const std::int32_t& PMes, const std::int32_t& Ned,
                const std::int32_t& Arh1, const std::int32_t& Arh2, std::string& Data,
                std::int32_t& NoPapka, data::Bytes& ResStream, std::int64_t& ResSize,
                std::int64_t& ResIdx) {
    data::Session& db = firm.Data();
    const auto date = DocumentDateArgument(Data, "дата");
    std::string where = "Godina = ? AND Mesec = ? AND SAR1 = ? AND SAR2 = ?";
    std::vector<data::Value> values = {PGod, PMes, data::Value(std::int64_t{Arh1}),
                                       data::Value(std::int64_t{Arh2})};
    if (Ned != 0) {
        where += " AND NED = ?";
        values.emplace_back(Ned);
    }
    if (date) {
        where += " AND DataSch = ?";
        values.emplace_back(core::ToIsoDate(*date));
    }
    for (const auto array : {DocumentArray::Daily, DocumentArray::Archive}) {
        const JournalTables tables = ArrayJournalTables(array);
        auto st = db.Db().Prepare("SELECT NED, DataSch, NPapka FROM " + tables.Heads + " WHERE " +
                                  where + " ORDER BY NED LIMIT 1");
        st.Bind(values);
        if (!st.Step())
            continue;
        const int ned = static_cast<int>(st.ColumnInt(0));
        if (!MayReadDocumentType(firm, ned))
            return false;
        const auto dataSch = ParseDocumentDate(st.ColumnText(1));
        Data = dataSch ? FormatDocumentDate(*dataSch) : std::string();
        NoPapka = static_cast<std::int32_t>(st.ColumnInt(2));
        JournalQuery q;
        q.Sql = JournalRowsSql(tables,
                               "h.Godina = :y AND h.Mesec = :m AND h.NED = :ned AND h.SAR1 = :s1 "
                               "AND h.SAR2 = :s2",
                               "p.SARN, p.NStat");
        q.Values = {{"y", data::Value(PGod)},
                    {"m", data::Value(PMes)},
                    {"ned", data::Value(ned)},
                    {"s1", data::Value(std::int64_t{Arh1})},
                    {"s2", data::Value(std::int64_t{Arh2})}};
        const auto rows = ReadJournalRows(db, q);
        SetStream(*rows, ResStream, ResSize, ResIdx);
        return true;
    }
    return false;
}

bool Rep_DVD_vl(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                const std::string& Den, const std::string& OtData, const std::string& DoData,
                const bool& All, data::Bytes& RSStream, std::int64_t& RSSize, std::int64_t& RSIdx,
                const std::string& NEDFL, const std::string& USR, const bool& /*ObFl*/,
                const std::string& SM, const std::string& CuFL) {
    data::Session& db = firm.Data();
    PeriodJournalFilter f;
    f.Yesterday = core::SameText(core::Trim(Den), "DK");
    f.DateFrom = OtData;
    f.DateTo = DoData;
    f.All = All;
    f.DocType = NEDFL;
    f.User = USR;
    f.Account = SM;
    f.Contragent = CuFL;
    const auto query = PeriodJournalQuery(f);
    const auto rows = ReadJournalRows(db, query);
    if (rows->RecordCount() == 0)
        return false;
    SetStream(*rows, RSStream, RSSize, RSIdx);
    return true;
}

} // namespace

void RegisterDocumentJournalOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Rep_DVDArh>(&Rep_DVDArh);
    registry.Register<op::Rep_DVD_vl>(
        &Rep_DVD_vl, server::RightsOfFeatures({"AskEnteredDocumentsJournalForPeriod"}));
}

} // namespace ledger
