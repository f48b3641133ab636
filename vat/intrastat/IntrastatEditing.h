// The server's editing of the Intrastat rows: one session at a time holds the firm's edit,
// fetches a month's rows, stages changed rows and writes or drops them in one transaction; the
// declaration counters of the two flows.
#pragma once
#include <cstdint>
#include <string>

#include "platform/data/DataStream.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace vat {

// The next declaration number of the flow (1 arrivals, 2 dispatches) from Intrastat_Nom, written
// back, inside the caller's transaction: the stored number plus 1, or 1 when it is no positive
// number (the counter row made when the table has none).
std::int64_t DrawIntrastatNumber(data::Session& db, int flow);

// Filter is not used: the edit covers the firm's rows. False while another session holds it.
bool OpenIntraStat(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::string& Filter);
bool FetchIntraStat(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::int32_t& Godina, const std::int32_t& Mesec, data::Bytes& ResStream,
                    std::int64_t& ResSize);
// Stages the rows after checking them, and checking that they could be written over the table
// as it stands; Msg names the first fault.
bool ApplyIntraStat(const server::CallContext& ctx, server::FirmSession& firm,
                    const data::Bytes& Changes, const std::int64_t& ChangesSize, std::string& Msg);
// 1 writes the staged rows in one transaction (deletions first) and ends the edit; a refusal
// drops them and keeps the edit open. 2 drops them and ends the edit.
bool CloseIntraStat(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::int32_t& Command);
bool NextIntrastatNumber(const server::CallContext& ctx, server::FirmSession& firm,
                         const std::int32_t& Vid, std::int32_t& Nom);

} // namespace vat
