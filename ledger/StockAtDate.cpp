// The stock at a date through NalKumData, loaded into a table.
#include "ledger/StockAtDate.h"

#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

StockAtDateLoad ReadStockAtDate(const StockAtDateQuery& q, data::MemTable& rows) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> loaded;
    std::string sid;
    common::NewSessionId("", sid);
    try {
        // A DateText takes precedence over Date. When the server answers false, the result is
        // NoRows and the caller's table keeps what it held.
        if (!common::ConnectedServer().NalKumData(
                q.Subject, q.Warehouse, q.Article,
                q.DateText.empty() ? core::DateToStr(q.Date) : q.DateText, stream, size, idx,
                q.ByBatches, sid, q.WithNames, q.Group, q.SubGroup, q.Kind, q.Blocked, q.OrderNo))
            return StockAtDateLoad::NoRows;
        if (!stream || !data::StreamToClientDataSet(stream, loaded, size, idx, true) || !loaded) {
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
            return StockAtDateLoad::Failed;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return StockAtDateLoad::Failed;
    }
    // The caller's table is touched once the answer has loaded completely, so a failed load leaves
    // its former rows. These steps stand outside the try, and an exception from them reaches the
    // caller.
    rows.Close();
    rows.CopyDataSet(*loaded, true);
    rows.Open();
    rows.First();
    // An answer that loads but has no records also counts as NoRows; here the table has been
    // replaced.
    return rows.RecordCount() > 0 ? StockAtDateLoad::Rows : StockAtDateLoad::NoRows;
}

// False covers both no stock and a failure; use ReadStockAtDate where the two must be told apart.
bool LoadStockAtDate(const StockAtDateQuery& q, data::MemTable& rows) {
    return ReadStockAtDate(q, rows) == StockAtDateLoad::Rows;
}

} // namespace ledger
