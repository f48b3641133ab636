// The server's editing of a VAT period's ledgers: one session edits a period at a time (its
// reversed rows marked when it opens), fetches the rows, stages changes and writes or drops them
// in one transaction; the renumbering of a ledger; the copies of a period's ledgers and their
// restore.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/data/DataStream.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace vat {

// Year and period of a filter "(Godina=Y)And(Period=P)", blanks and letter case aside; nullopt
// for any other text.
std::optional<std::pair<int, int>> ParseLedgerFilter(const std::string& filter);

// Marks FlagStorno 1 on the rows of the period that a storno row (flag 9) of the same period
// names by both archive numbers. The number of rows marked.
std::int64_t MarkReversedRows(data::Session& db, int year, int period);

// The renumbering orders: false for a code without one.
bool RenumberLedger(data::Session& db, int year, int period, int vid, int knd);

// A feature that renumbers the ledgers; its right lets ReNumDDS renumber the ledgers it prints or
// writes.
struct RenumberingFeature {
    int Menu1 = 0, Menu2 = 0, Feature = 0;
};
inline constexpr RenumberingFeature kRenumberByManipulation{2, 850, 820};
inline constexpr RenumberingFeature kRenumberBySalesPrint{3, 308, 8971};
inline constexpr RenumberingFeature kRenumberByPurchasePrint{3, 308, 8972};
inline constexpr RenumberingFeature kRenumberByImportedPrint{3, 308, 8973};
inline constexpr RenumberingFeature kRenumberByVatFiles{5, 50, 579};

// Whether feature m1/m2/m3 is one that renumbers ledger kind vid (1 sales, 2 purchases).
bool FeatureRenumbers(int m1, int m2, int m3, int vid);

bool OpenDDS(const server::CallContext& ctx, server::FirmSession& firm, const std::string& Filter);
bool FetchDDS(const server::CallContext& ctx, server::FirmSession& firm, data::Bytes& ResStream,
              std::int64_t& ResSize);
bool ApplyDDS(const server::CallContext& ctx, server::FirmSession& firm, const data::Bytes& Changes,
              const std::int64_t& ChangesSize, std::string& Msg);
bool CloseDDS(const server::CallContext& ctx, server::FirmSession& firm,
              const std::int32_t& Command);
bool ReNumDDS(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& Godina,
              const std::int32_t& Period, const std::int32_t& Vid, const std::int32_t& Knd,
              const std::int32_t& M1, const std::int32_t& M2, const std::int32_t& M3);
bool BackUpDDS(const server::CallContext& ctx, server::FirmSession& firm,
               const std::int32_t& Godina, const std::int32_t& NPeriod, std::int32_t& RS);
bool RestoreDDS(const server::CallContext& ctx, server::FirmSession& firm,
                const std::int32_t& Godina, const std::int32_t& Period);

// Registers the operations above.
void RegisterVatLedgerEditing(server::TServerMethods1Registry& registry);

// Whether the VAT period is closed in DDSFINISH while the control setting (4, 802, 880, 501) is
// on: no change may reach its ledgers then.
bool VatPeriodClosed(data::Session& db, int year, int period);

} // namespace vat
