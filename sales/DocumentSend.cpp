// The send of a sales document's record set and the reopening of its window.
#include "sales/DocumentSend.h"

#include <exception>

#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"

namespace sales {

// Carries a sales document from an empty record set to the server and back to a fresh window.
// Records are created and filled first, then serialised and sent, and the caller may then ask for
// the window to open again. Failures come back as false, and a failed preparation also drops the
// record set, so a half-filled one cannot be sent.
bool PrepareDocumentRecords(
    std::unique_ptr<data::MemTable>& records, std::unique_ptr<data::MemoryStream>& stream,
    const std::function<bool(data::MemTable& records, std::string& lineMessage)>& fill) {
    std::string lineMessage;
    bool built = false;
    if (data::CreateDocumentRecordSet(records, stream)) {
        try {
            built = fill(*records, lineMessage);
        } catch (const std::exception&) {
            // An exception from fill discards any line message it had set, so the general warning
            // is shown instead.
            built = false;
            lineMessage.clear();
        }
    }
    if (built)
        return true;
    records.reset();
    // A refused line says what is wrong with it; the general message only when none does.
    if (!lineMessage.empty())
        ui::ShowPlainMessage(lineMessage);
    else
        ui::ShowMessageDialog("Грешка при подготовка на SM_ !", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
    return false;
}

bool SendDocumentRecords(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream,
                         int docType, std::int64_t& sar1, std::int64_t& sar2) {
    auto& s = common::CurrentSession();
    // Serialising comes first because the send needs the size of the stream; the record set is
    // used up here, so a new attempt has to prepare it again.
    const std::int64_t size = data::SaveClientDataSetToStream(records, stream, true);
    sar1 = sar2 = 0;
    if (!documents::SaveDocumentViaServer(stream, s.CurrentUserNo, docType, size, sar1, sar2, 0,
                                          core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                          core::DateTime()))
        return false;
    // Written only after success, so a refused send leaves the session's pair of the previous
    // document untouched.
    s.Sar1 = sar1;
    s.Sar2 = sar2;
    return true;
}

// False covers both a save that refused and one that threw; only the thrown one gets its message
// shown here.
bool RunDocumentSave(const std::function<bool()>& save) {
    try {
        return save();
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return false;
    }
}

void ReopenDocumentWindow(int group, int docType) {
    constexpr int kReopenMessage = 2015;
    // Without a main window there is nobody to receive the message, and nothing is reopened.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, group, docType);
}

} // namespace sales
