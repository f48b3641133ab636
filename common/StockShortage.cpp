// Stock shortage of a document's lines: the server checks the rows against the firm's stock
// with its exemptions for selling below zero; every short position is reported.
#include "common/StockShortage.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace common {

// Sends the document's rows to the server in one call and turns the answer into a result for the
// caller. The dataset is packed into bytes and goes out with the date as text and the session's
// work year. True from the server ends the function at once; otherwise the returned stream is
// loaded into a memory table and each of its rows is shown as a warning. False is returned even
// when no list could be loaded, so it can come without a message.
bool CheckStockShortage(data::DataSet& RecordSet, const std::string& TipoveRec,
                        const std::string& NoFields, int NED, core::DateTime Date) {
    // The caller's position in RecordSet is not kept.
    RecordSet.First();
    const data::Bytes bytes = data::SaveDataSetToBytes(RecordSet);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (ConnectedServer().TestNalichKolAll(bytes, static_cast<std::int64_t>(bytes.size()),
                                           TipoveRec, NoFields, core::DateToStr(Date), NED,
                                           CurrentSession().WorkYear, stream, size))
        return true;
    std::unique_ptr<data::MemTable> rows;
    std::int64_t idx = 0;
    // The order matters: the stream must exist before it is loaded, and rows is used only when the
    // loading succeeded and made a table.
    if (stream && data::StreamToClientDataSet(stream, rows, size, idx, true) && rows) {
        rows->Open();
        for (rows->First(); !rows->Eof(); rows->Next())
            ui::ShowMessageDialog(
                "Недостиг на материали(стока):\r\nСклад: " + rows->FieldByName("Skl").AsString() +
                    "\r\n" + "Артикул: " + rows->FieldByName("ID").AsString() + " - " +
                    rows->FieldByName("Name").AsString() + "\r\n" +
                    "Необходимо количество: " + rows->FieldByName("Nkol").AsString() + "\r\n" +
                    "Налично количество: " + rows->FieldByName("NalKol").AsString(),
                ui::mtWarning, "PELVA '98", {ui::mbOK});
    }
    return false;
}

} // namespace common
