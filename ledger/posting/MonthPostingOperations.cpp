// The server's operations on the monthly posting records: the replacement of a month's set of
// one kind, and the build of kind 146 from the month's sales lines.
#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/MonthPostingRecords.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace ledger {

namespace {

// The features that produce monthly posting records, whose right allows the replacement.
constexpr int kProducerRights[][3] = {{2, 810, 998}, {2, 810, 605}, {2, 893, 895}, {2, 891, 892},
                                      {2, 891, 895}, {2, 810, 608}, {2, 898, 893}, {2, 893, 894},
                                      {2, 894, 895}, {2, 810, 997}};

constexpr std::size_t kMaxRowsBytes = 64u << 20;

bool MayReplace(server::FirmSession& firm) {
    if (firm.IsAdmin())
        return true;
    for (const auto& r : kProducerRights)
        if (firm.HasRight(r[0], r[1], r[2]))
            return true;
    return false;
}

bool ReplaceMonthPosting(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                         const std::int32_t& Godina, const std::int32_t& Mesec,
                         const std::string& NInf, const data::Bytes& Rows,
                         const std::int64_t& RowsSize, std::string& Msg) {
    Msg.clear();
    if (!MayReplace(firm)) {
        Msg = "Липсват права за работа с този документ!";
        return false;
    }
    try {
        if (Rows.size() > kMaxRowsBytes ||
            (RowsSize != 0 && static_cast<std::uint64_t>(RowsSize) != Rows.size()))
            throw core::Error("Невалиден размер на данните");
        data::MemTable table;
        if (!Rows.empty())
            data::LoadDataSetFromBytes(Rows, table);
        const auto records =
            Rows.empty() ? std::vector<MonthPostingRecord>() : ReadMonthPostingRecords(table);
        auto writer = firm.TakeWriter();
        ReplaceMonthPostingSet(writer->Data(), Godina, Mesec, NInf, records);
        return true;
    } catch (const std::exception& e) {
        firm.Log("ReplaceMonthPosting", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
}

std::int32_t Obra605(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                     const std::int32_t& God, const std::int32_t& Mes, const std::string& Smetka,
                     const std::string& Sklad) {
    constexpr std::int32_t kDone = 1, kNoData = -100, kError = -1;
    if (!firm.IsAdmin() && !firm.HasRight(2, 810, 605))
        return kError;
    try {
        if (core::Trim(Smetka).empty() || core::Length(Smetka) > 20 || core::Length(Sklad) > 30)
            return kError;
        auto writer = firm.TakeWriter();
        data::Session& db = writer->Data();
        const auto records = SalesReversalRecords(db, God, Mes, Smetka, Sklad);
        if (records.empty())
            return kNoData;
        ReplaceMonthPostingSet(db, God, Mes, "146", records);
        return kDone;
    } catch (const std::exception& e) {
        firm.Log("Obra605", e.what());
        return kError;
    }
}

} // namespace

void RegisterMonthPostingOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ReplaceMonthPosting>(&ReplaceMonthPosting);
    registry.Register<op::Obra605>(&Obra605);
}

} // namespace ledger
