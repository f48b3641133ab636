// The after-save step of documents.
#include "documents/AfterDocumentSaved.h"

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "documents/SettingLists.h"
#include "documents/TArhNoForm.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"

namespace documents {

namespace {

// This type skips the notice before any setting is read, so it gets no package e-mail either;
// printing does not depend on it.
constexpr std::int64_t kNoNoticeNED = 881;

// A switched-off setting, an empty type list or an unlisted type ends this silently, so the
// address warning appears only for types that are set up for mailing.
void MailDocumentPackage(const TArhNoForm& notice, const std::string& Mail1,
                         const std::string& Mail2) {
    const std::string types = common::GetNastr(1, 805, 848, 515);
    if (!common::ReadBoolSetting(1, 805, 848, 514) || types.empty() ||
        !DocumentTypeListed(types, notice.SNOMER))
        return;
    if (core::Trim(Mail1).empty() || core::Trim(Mail2).empty()) {
        ui::ShowMessageDialog("Невалиден email ! (документа няма да бъде изпратен)", ui::mtWarning,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    // The export has to return true before anything is sent; an unset export service or a false
    // result ends the step without a message.
    const auto& exportPackage = Services().ExportDocumentPackage;
    if (!exportPackage ||
        !exportPackage(notice.SGOD, notice.SMES, notice.SNOMER, notice.S1, notice.S2, true))
        return;
    if (Services().SendDailyData)
        Services().SendDailyData(Mail1, Mail2);
}

void PrintDocument(std::int64_t NED, const std::string& PrintInfo, core::DateTime SchDate,
                   std::int64_t Sar1, std::int64_t Sar2) {
    if (!Services().PrintPostedDocument) {
        ui::ShowMessageDialog("Печатът на документи все още не е достъпен.", ui::mtInformation,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    Services().PrintPostedDocument(NED, true, PrintInfo, SchDate, Sar1, Sar2);
}

} // namespace

// The fixed type wins over the settings. Otherwise the switch must be on and the list must name
// the current user; an empty list skips nobody.
bool SkipArchiveNotice(std::int64_t NED) {
    if (NED == kNoNoticeNED)
        return true;
    if (!common::ReadBoolSetting(1, 703, 800, 11))
        return false;
    const std::string users = common::GetNastr(1, 703, 800, 8);
    return !users.empty() && UserListed(users, common::CurrentSession().CurrentUserNo);
}

void AfterDocumentSaved(bool Print, const std::string& PrintInfo, const std::string& Mail1,
                        core::DateTime SchDate, std::int64_t NED, std::int64_t Sar1,
                        std::int64_t Sar2, const std::string& Mail2) {
    RunAfterSaveStep(Print, true, PrintInfo, Mail1, SchDate, NED, Sar1, Sar2, Mail2);
}

// The notice form also carries the type, period and archive numbers to the mailing, so mailing
// sits in the same block and is dropped when the notice is skipped.
void RunAfterSaveStep(bool Print, bool Mail, const std::string& PrintInfo, const std::string& Mail1,
                      core::DateTime SchDate, std::int64_t NED, std::int64_t Sar1,
                      std::int64_t Sar2, const std::string& Mail2) {
    if (!SkipArchiveNotice(NED)) {
        auto notice = ui::MakeForm<TArhNoForm>();
        // A date of 5 March 2024 gives SGOD 2024 and SMES 3; archive numbers 12 and 15 give the
        // caption 12-15.
        const core::DateParts d = core::DecodeDate(SchDate);
        notice->SNOMER = NED;
        notice->SGOD = d.year;
        notice->SMES = d.month;
        notice->S1 = Sar1;
        notice->S2 = Sar2;
        notice->SchData = SchDate;
        notice->ArhL.SetCaption(std::to_string(Sar1) + "-" + std::to_string(Sar2));
        notice->ShowModal();
        if (Mail)
            MailDocumentPackage(*notice, Mail1, Mail2);
    }
    if (!Print)
        return;
    // The type list is read only when the switch is on; if the type is listed, the question below
    // is never asked.
    const bool atOnce = common::ReadBoolSetting(1, 703, 789, 737) &&
                        DocumentTypeListed(common::GetNastr(1, 703, 789, 736), NED);
    if (atOnce || ui::AskYesNo("Желаете ли отпечатване на документа?") == ui::mrYes)
        PrintDocument(NED, PrintInfo, SchDate, Sar1, Sar2);
}

} // namespace documents
