// The save of a cash window's document.
#include "cash/CashDocumentSend.h"

#include "common/ClientSession.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace cash {

bool SendCashDocument(ui::Form& window, std::unique_ptr<data::MemTable>& records,
                      data::MemoryStream& stream, core::DateTime accountingDate) {
    const std::int64_t size = data::SaveClientDataSetToStream(records, stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    const common::ClientSession* s = common::InstalledSession();
    if (!documents::SaveDocumentViaServer(stream, s != nullptr ? s->CurrentUserNo : 0, window.Tag(),
                                          size, sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0,
                                          false, 0, core::DateTime()))
        return false;
    const int ned = window.Tag();
    window.ForgetTypedWork();
    window.Close();
    documents::AfterDocumentSaved(true, "", "", accountingDate, ned, sar1, sar2, "");
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, 2015, 707, ned);
    return true;
}

} // namespace cash
