// The server's turnover operations: the three blocks of an account (OborotiR), the turnover
// sheet (Rep833) and the general ledger of a month (GlavnaKniga).
#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/TurnoverSheetRows.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

// Translates remote calls into the ledger's computing functions and packs their results for the
// client, without any arithmetic of its own. Each handler reads through the firm's session, fills
// its output arguments and returns true; a bad year or date is reported by an exception, not by
// false. OborotiR returns text blocks, while the other two return serialized data sets with their
// sizes. Rights are attached at registration, so the handlers do not test them.
void CheckTurnoverYear(int year) {
    if (year < 1 || year > 9999)
        throw core::Error("Невалидна година: " + std::to_string(year));
}

bool OborotiR(const server::CallContext& /*ctx*/, server::FirmSession& firm,
              const std::int32_t& PYear, const std::string& Smetka, std::string& obD,
              std::string& obA, std::string& obS, const std::int32_t& /*CreateFlag*/) {
    CheckTurnoverYear(PYear);
    // One read supplies all three blocks, and each is then packed into its own string.
    const auto blocks = ReadAccountBlocks(firm.Data(), Smetka, PYear);
    obD = PackTurnoverBlock(blocks.Daily);
    obA = PackTurnoverBlock(blocks.Archive);
    obS = PackTurnoverBlock(blocks.Total);
    return true;
}

bool Rep833(const server::CallContext& /*ctx*/, server::FirmSession& firm, const std::int32_t& PGod,
            const std::int32_t& MFrom, const std::int32_t& MTo, const std::int32_t& Gr,
            const std::string& Sm1, data::Bytes& RStream, std::int64_t& RSize, std::int64_t& RIdx,
            const bool& FiltVidSm, const std::int32_t& Lang) {
    SheetRequest r;
    r.Year = PGod;
    r.From = MFrom;
    r.To = MTo;
    r.Grouping = Gr;
    // The account text goes into Like here, while GlavnaKniga puts its own into Account; the field
    // not set keeps the default of SheetRequest.
    r.Like = Sm1;
    r.OnlyBalanceKinds = FiltVidSm;
    r.Language = Lang;
    const auto rows = ComputeTurnoverSheet(firm.Data(), r);
    RStream = data::SaveDataSetToBytes(*rows);
    // The size is taken from the finished stream, so it has to be set after the stream is filled.
    RSize = static_cast<std::int64_t>(RStream.size());
    RIdx = 0;
    return true;
}

bool GlavnaKniga(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                 const std::string& KumData, const std::string& Smetka, data::Bytes& GKStream,
                 data::Bytes& OVStream, std::int64_t& GKSize, std::int64_t& OVSize) {
    const auto date = core::TryStrToDate(KumData);
    if (!date)
        throw core::Error("Невалидна дата: " + KumData);
    // Only the year and month are used from here on: the 1st and the 31st of March give the same
    // ledger.
    const auto parts = core::DecodeDate(*date);
    CheckTurnoverYear(parts.year);
    data::Session& db = firm.Data();
    const auto lines = ComputeGeneralLedgerLines(db, parts.year, parts.month, Smetka);
    SheetRequest r;
    r.Year = parts.year;
    // The same month at both ends makes the sheet a one-month period, matching the month of the
    // ledger lines.
    r.From = parts.month;
    r.To = parts.month;
    r.Account = Smetka;
    r.OnlyBalanceKinds = false;
    // Both results are computed before either stream is assigned, so an error in a computation
    // leaves the output arguments as they were.
    const auto balances = ComputeTurnoverSheet(db, r);
    GKStream = data::SaveDataSetToBytes(*lines);
    OVStream = data::SaveDataSetToBytes(*balances);
    GKSize = static_cast<std::int64_t>(GKStream.size());
    OVSize = static_cast<std::int64_t>(OVStream.size());
    return true;
}

} // namespace

void RegisterTurnoverSheetOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The feature names given here carry the access rule of each operation. Rep833 serves five
    // features and names them all.
    registry.Register<op::OborotiR>(&OborotiR, server::RightsOfFeatures({"AskLedgerReportKind"}));
    registry.Register<op::Rep833>(
        &Rep833, server::RightsOfFeatures(
                     {"AskTurnoverSheet", "AskTurnoverSheetByGroups", "AskTurnoverSheetForPeriod",
                      "AskTurnoverSheetYearToDate", "AskTurnoverSheetYesterday"}));
    registry.Register<op::GlavnaKniga>(&GlavnaKniga,
                                       server::RightsOfFeatures({"AskGeneralLedger"}));
}

} // namespace ledger
