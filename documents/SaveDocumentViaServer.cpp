// The save of a screen document.
#include "documents/SaveDocumentViaServer.h"

#include <string>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentServices.h"
#include "documents/TErrorFrm.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {

// Sends a screen document to the server and tells the user when it was not stored.
// SaveDocumentViaServer makes the call and sorts its outcomes; the other two savers stream a
// record set first and pass neutral values for the options they do not use. After a successful
// save SaveDocumentAndReopen works in a fixed order: archive numbers into the session, window
// closed, after-save step, message to the main window.
constexpr int kMonthlyPostingNED = 838; // a long save: the inactivity timer waits for it

// Stops the inactivity timer for a long save and starts it again however the save ends.
class InactivityPause {
public:
    explicit InactivityPause(bool on) : on_(on) {
        // The hook may be unset, so both ends of the pause test it before calling.
        if (on_ && Services().SetInactivityTimer)
            Services().SetInactivityTimer(false);
    }
    ~InactivityPause() {
        if (on_ && Services().SetInactivityTimer)
            Services().SetInactivityTimer(true);
    }
    // A copy would start the timer again when it was destroyed, while the save might still be
    // running.
    InactivityPause(const InactivityPause&) = delete;
    InactivityPause& operator=(const InactivityPause&) = delete;

private:
    bool on_;
};

} // namespace

std::string SaveErrorText(int NED) {
    return "Внимание ! Внимание ! Внимание!\r\nВъзникна грешка при запис на документа!!!\r\nНЕД " +
           std::to_string(NED) + " документ номер ";
}

std::string RefusalText(const std::string& why) {
    return "Документът не е записан!\r\n" + why;
}

bool SaveDocumentViaServer(const data::MemoryStream& SMStream, int UserId, int NED,
                           std::int64_t SMStreamSize, std::int64_t& Sar1, std::int64_t& Sar2,
                           int Storno, core::DateTime SchDate, std::int64_t Star1,
                           std::int64_t Star2, const data::MemoryStream* SMOStream,
                           std::int64_t SMOStreamSize, bool MarkForExportFL, int SImport,
                           core::DateTime RealDateTime) {
    const data::Bytes none;
    bool ok = false;
    bool refused = false;
    std::string why;
    {
        // The inner block ends the pause before any message window opens, so the timer is already
        // running again while the user reads it.
        InactivityPause pause(NED == kMonthlyPostingNED);
        try {
            ok = common::ConnectedServer().SOBRA(
                SMStream.Data(), SMStreamSize, UserId, NED, Sar1, Sar2, Storno,
                SchDate.value > 0 ? core::DateToStr(SchDate) : std::string(), Star1, Star2,
                SMOStream ? SMOStream->Data() : none, SMOStreamSize, MarkForExportFL, SImport,
                RealDateTime.value > 0 ? core::DateTimeToStr(RealDateTime) : std::string());
        } catch (const net::SessionError&) {
            // Skips the clock reset and both windows below; the pause still ends as the exception
            // leaves the block.
            throw; // the connection is gone: the shell ends the program
        } catch (const net::RefusedError& e) {
            refused = true; // the server refused the document's content and says why
            why = e.what();
        } catch (const net::RemoteError& e) {
            why = e.what(); // the call failed on the server
        }
        // Reached after a plain answer, a refusal or an error reported by the server, since each
        // of them ends the wait for the call.
        common::ResetSessionClock();
    }
    if (refused) {
        ui::ShowMessageDialog(RefusalText(why), ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    if (!ok) {
        auto frm = ui::MakeForm<TErrorFrm>();
        // A plain false answer carries no reason, so why is empty and only the general text is
        // shown.
        frm->ErrLb.SetCaption(SaveErrorText(NED) + (why.empty() ? "" : "\r\n" + why));
        frm->ShowModal();
    }
    return ok;
}

bool SaveRecordsViaServer(std::unique_ptr<data::MemTable>& Records, int NED, std::int64_t& Sar1,
                          std::int64_t& Sar2) {
    data::MemoryStream stream;
    // Streaming fills the stream and yields its size, so it has to come before the save that
    // passes both on.
    const std::int64_t size = data::SaveClientDataSetToStream(Records, stream, true);
    return SaveDocumentViaServer(stream, common::CurrentSession().CurrentUserNo, NED, size, Sar1,
                                 Sar2, 0, core::DateTime{}, 0, 0, nullptr, 0, false, 0,
                                 core::DateTime{});
}

bool SaveDocumentAndReopen(ui::Form& Form, std::unique_ptr<data::MemTable>& Records,
                           data::MemoryStream& Stream, core::DateTime SchDate, int ReopenMessage,
                           int MenuGroup) {
    auto& session = common::CurrentSession();
    // Read while the form is still open, because the number is needed again after Close.
    const int ned = Form.Tag();
    const std::int64_t size = data::SaveClientDataSetToStream(Records, Stream, true);
    // Local numbers keep a failed save from overwriting the pair the session already holds.
    std::int64_t sar1 = 0, sar2 = 0;
    if (!SaveDocumentViaServer(Stream, session.CurrentUserNo, ned, size, sar1, sar2, 0,
                               core::DateTime(), 0, 0, nullptr, 0, false, 0, core::DateTime()))
        return false;
    // Stored before the form closes and the after-save step runs, so code reached from either
    // finds the new numbers in the session.
    session.Sar1 = sar1;
    session.Sar2 = sar2;
    Form.ForgetTypedWork();
    Form.Close();
    AfterDocumentSaved(true, "", "", SchDate, ned, sar1, sar2, "");
    // There may be no main window, in which case nothing is posted and the save still counts as
    // done.
    if (ui::Form* main = ui::App().MainForm(); main && ReopenMessage != 0)
        ui::App().PostMessage(*main, ReopenMessage, MenuGroup, ned);
    return true;
}

} // namespace documents
