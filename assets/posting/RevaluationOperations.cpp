// The collections of the revaluation and the group transfer, and the write of the groups' new
// accounts. Each is for administrators and the holders of its feature's right.
#include "assets/posting/RevaluationOperations.h"

#include <string>
#include <vector>

#include "assets/posting/AssetGroupTransfer.h"
#include "assets/posting/AssetRevaluation.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/GuardedWrite.h"
#include "server/api/OperationRights.h"

namespace assets {

namespace {

constexpr const char* kRevaluationNoRight = "Нямате права за тази операция!";
// 4u << 20 is 4,194,304 bytes. It is compared before decoding, so a larger stream is never
// unpacked; the row limit can be tested only afterwards.
constexpr std::size_t kMaxGroupRowsBytes = 4u << 20;
constexpr int kMaxGroupRows = 10000;

bool HoldsRight(server::FirmSession& firm, int l1, int l2, int l3) {
    return firm.IsAdmin() || firm.HasRight(l1, l2, l3);
}

// Sets stream and size together, so the size returned to the caller is the length of the bytes
// just written.
void PutRows(data::MemTable& table, data::Bytes& stream, std::int64_t& size) {
    stream = data::SaveDataSetToBytes(table);
    size = static_cast<std::int64_t>(stream.size());
}

// Empties the results first, then tests right and year, so a thrown refusal leaves nothing in
// them. An empty collection still returns true.
bool CollectRevaluationRowsOp(const server::CallContext&, server::FirmSession& firm,
                              const std::int32_t& Godina, data::Bytes& ResStream,
                              std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    if (!HoldsRight(firm, 2, 894, 895))
        throw core::Error(kRevaluationNoRight);
    // Both bounds are excluded: 1901 to 2199 pass.
    if (Godina <= 1900 || Godina >= 2200)
        throw core::Error("Невалидна година: " + std::to_string(Godina));
    PutRows(*RevaluationTable(CollectRevaluationRows(firm.Data(), Godina)), ResStream, ResSize);
    return true;
}

bool CollectGroupTransferRowsOp(const server::CallContext&, server::FirmSession& firm,
                                const std::int32_t& Godina, const std::int32_t& Mesec,
                                data::Bytes& ResStream, std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    if (!HoldsRight(firm, 2, 810, 997))
        throw core::Error(kRevaluationNoRight);
    PutRows(*GroupTransferTable(CollectGroupTransferRows(firm.Data(), Godina, Mesec)), ResStream,
            ResSize);
    return true;
}

// Checks the stream, decodes it into a table, turns the rows into groups and hands them over in
// one call to WriteGroupNewAccounts. All of it runs inside the callback, so each refusal passes
// through GuardedWrite.
bool SmChangeDAWriteOp(const server::CallContext&, server::FirmSession& firm,
                       const data::Bytes& Rows, const std::int64_t& RowsSize, std::string& Msg) {
    return server::GuardedWrite(
        firm, "SmChangeDAWrite", HoldsRight(firm, 2, 810, 997), {"без права", kRevaluationNoRight},
        Msg, [&](data::Session& db) {
            if (Rows.size() > kMaxGroupRowsBytes ||
                (RowsSize != 0 && static_cast<std::uint64_t>(RowsSize) != Rows.size()))
                throw core::Error("Невалиден размер на данните");
            data::MemTable rows;
            // With no bytes the table stays empty and WriteGroupNewAccounts receives an empty
            // list.
            if (!Rows.empty())
                data::LoadDataSetFromBytes(Rows, rows);
            if (rows.RecordCount() > kMaxGroupRows)
                throw core::Error("Твърде много редове: " + std::to_string(rows.RecordCount()));
            // A missing field reads like a null one, as empty text, so a dataset without one of
            // the columns is not refused here.
            const auto text = [&rows](const char* name) {
                const auto* f = rows.FindField(name);
                return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
            };
            std::vector<GroupNewAccounts> groups;
            for (rows.First(); !rows.Eof(); rows.Next())
                groups.push_back({text("GR"), text("BalSm"), text("AmSm"), text("RezSm")});
            WriteGroupNewAccounts(db, groups);
        });
}

} // namespace

void RegisterRevaluationOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::CollectRevaluationRows>(
        &CollectRevaluationRowsOp, server::RightsOfFeatures({"RunAssetRevaluation"}));
    registry.Register<op::CollectGroupTransferRows>(
        &CollectGroupTransferRowsOp, server::RightsOfFeatures({"TfmChangeSmetkiDA"}));
    // Registered without a feature list; the handler tests right 2/810/997 itself, the same one as
    // for collecting the rows.
    registry.Register<op::SmChangeDAWrite>(&SmChangeDAWriteOp);
}

} // namespace assets
