// The card by transactions asked of the server and loaded into the caller's table.
#include "reports/stock/MaterialCardByTransactions.h"

#include <memory>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reports/stock/StockReportFrame.h"
#include "server/TServerMethods1Client.h"

namespace stock {

// Builds the movement card of one article in one warehouse with a single server call and hands the
// rows to the caller. Both codes are looked up first, the warehouse before the article, so an
// unknown one is named in a message. The answer comes as a stream and is decoded into a local
// table; ResultCDS is touched only once that has succeeded.
bool BuildMaterialCardByTransactions(const std::string& Mat, const std::string& Skld, int Kind,
                                     core::DateTime FromDate, core::DateTime ToDate, bool NoStorno,
                                     int PrintFlag, const std::string& /*SessionId*/,
                                     data::MemTable& ResultCDS, bool NoLots) {
    const std::string warehouse = core::Trim(Skld), article = core::Trim(Mat);
    std::string name;
    if (!common::KartNoToName("FBDATA", "Skld", "Text_Text", warehouse, name, true)) {
        ui::ShowPlainMessage("Склад №" + warehouse + " го няма в картотеката!");
        return false;
    }
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", article, name, true)) {
        ui::ShowPlainMessage("Материал №" + article + " го няма в картотеката!");
        return false;
    }
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> loaded;
    try {
        // With NoLots the article "100" is sent as "100.", and the flag itself goes along too.
        if (!common::ConnectedServer().spravka_KartonMoveTranz(
                core::DateToStr(FromDate), core::DateToStr(ToDate),
                NoLots ? article + "." : article, warehouse, Kind, NoStorno ? 1 : 0, NoLots, stream,
                size, idx)) {
            // The error code comes back in size. Only -4 is explained to the user here; after
            // other refusals the caller just gets false.
            if (size == -4)
                ShowStockMessageBox("Има непопълнени полета!\r\nERROR:-4");
            return false;
        }
        if (!stream || !data::StreamToClientDataSet(stream, loaded, size, idx, true) || !loaded)
            return false;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    // A nonzero PrintFlag only asks whether there is something to show: the last row holds the
    // totals, so two rows or more mean at least one transaction. ResultCDS stays as it was.
    if (PrintFlag != 0)
        return loaded->RecordCount() > 1;
    ResultCDS.Close();
    ResultCDS.CopyDataSet(*loaded, true);
    ResultCDS.Open();
    // Only the totals row: nothing moved and nothing stood.
    return ResultCDS.RecordCount() > 0;
}

} // namespace stock
