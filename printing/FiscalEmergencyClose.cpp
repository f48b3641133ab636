// The fiscal device's log document and the recorded emergency close of an open receipt.
#include "printing/FiscalEmergencyClose.h"

#include <memory>

#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/posting/FiscalReportLog.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/device/FiscalPrinter.h"
#include "platform/ui/MessageDialog.h"

namespace printing {

namespace {

std::string Amount(double v) {
    return core::FormatFloat("0.00", v, core::DotFormatSettings());
}

} // namespace

bool RecordFiscalDeviceLog(int kind, const std::string& title, const std::string& first,
                           const std::string& second) {
    const std::string sud = core::FormatDateTime("dd.MM.yyyy", core::Now()) + "\r\n" +
                            std::to_string(kind) + "\r\n" + title + "\r\n" + first + "\r\n" +
                            second;
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            throw core::Error("записът не може да се създаде");
        records->AppendRecord({1, ledger::kFiscalReportRow, sud});
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        return documents::SaveDocumentViaServer(
            *stream, common::CurrentSession().CurrentUserNo, ledger::kFiscalReportNed, size, sar1,
            sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0, core::DateTime());
    } catch (const std::exception& e) {
        const std::string what =
            kind == kEmergencyCloseKind ? "Бонът е затворен" : "Отчетът е отпечатан";
        ui::ShowMessageDialog(what + ", но не е записан: " + std::string(e.what()), ui::mtError,
                              "PELVA '98", {ui::mbOK});
        return false;
    }
}

bool EmergencyCloseFiscalReceipt(device::FiscalPrinter& dev,
                                 const device::FiscalReceiptStatus& status) {
    if (!dev.CloseFiscalCheck())
        return false;
    RecordFiscalDeviceLog(kEmergencyCloseKind, "Аварийно затваряне на фискален бон",
                          core::FormatDateTime("dd.MM.yyyy", core::Date()),
                          "Продажби: " + std::to_string(status.Items) + ", сума: " +
                              Amount(status.Amount) + ", платено: " + Amount(status.Tender));
    return true;
}

} // namespace printing
