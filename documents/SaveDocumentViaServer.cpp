// The save of a screen document.
#include "documents/SaveDocumentViaServer.h"

#include <string>

#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "documents/DocumentServices.h"
#include "documents/LocalDocumentStore.h"
#include "documents/PostedDocuments.h"
#include "documents/TErrorFrm.h"
#include "platform/core/Format.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {

constexpr int kMonthlyPostingNED = 838; // a long save: the inactivity timer waits for it

// Stops the inactivity timer for a long save and starts it again however the save ends.
class InactivityPause {
public:
    explicit InactivityPause(bool on) : on_(on) {
        if (on_ && Services().SetInactivityTimer)
            Services().SetInactivityTimer(false);
    }
    ~InactivityPause() {
        if (on_ && Services().SetInactivityTimer)
            Services().SetInactivityTimer(true);
    }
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

bool SaveDocumentViaServer(const data::MemoryStream& SMStream, int UserId, int NED,
                           std::int64_t SMStreamSize, std::int64_t& Sar1, std::int64_t& Sar2,
                           int Storno, core::DateTime SchDate, std::int64_t Star1,
                           std::int64_t Star2, const data::MemoryStream* SMOStream,
                           std::int64_t SMOStreamSize, bool MarkForExportFL, int SImport,
                           core::DateTime RealDateTime) {
    SaveRequest r;
    r.SMStream = SMStream.Data();
    r.SMStreamSize = SMStreamSize;
    r.SPOT = UserId;
    r.SNOM = NED;
    r.STORNO = Storno;
    r.SchDataStStr = SchDate.value > 0 ? core::DateToStr(SchDate) : std::string();
    r.Star1 = Star1;
    r.Star2 = Star2;
    if (SMOStream)
        r.SMOStream = SMOStream->Data();
    r.SMOStreamSize = SMOStreamSize;
    r.MarkForExportFL = MarkForExportFL;
    r.SImport = SImport;
    r.RealDateTimeStr = RealDateTime.value > 0 ? core::DateTimeToStr(RealDateTime) : std::string();

    bool ok = false;
    {
        InactivityPause pause(NED == kMonthlyPostingNED);
        if (UseServer()) {
            ok = common::ConnectedServer().SOBRA(r.SMStream, r.SMStreamSize, r.SPOT, r.SNOM, Sar1,
                                                 Sar2, r.STORNO, r.SchDataStStr, r.Star1, r.Star2,
                                                 r.SMOStream, r.SMOStreamSize, r.MarkForExportFL,
                                                 r.SImport, r.RealDateTimeStr);
        } else if (LocalStore().Save) {
            ok = LocalStore().Save(r, Sar1, Sar2);
        }
        common::ResetSessionClock();
    }
    if (!ok) {
        auto frm = ui::MakeForm<TErrorFrm>();
        frm->ErrLb.SetCaption(SaveErrorText(NED));
        frm->ShowModal();
    }
    return ok;
}

} // namespace documents
