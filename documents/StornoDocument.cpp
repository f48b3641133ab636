// The reversal of posted documents.
#include "documents/StornoDocument.h"

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "documents/TStornoForm.h"
#include "documents/TStornoRUF.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"

namespace documents {

namespace {

// MakeStorno hands these codes back through sar1 when it returns false. After a success the same
// variable holds the first part of the reversal's own archive number, so test it only on the
// failure path.
constexpr std::int64_t kClosedVatPeriod = -200;
constexpr std::int64_t kAlreadyReversed = -100;

// An empty user list in this setting lets everyone reverse. Otherwise the current user's number
// must be an item of the comma-separated list.
bool MayReverse() {
    const std::string users = common::GetNastr(55, 55, 55, 55);
    return users.empty() ||
           common::IsListItem(std::to_string(common::CurrentSession().CurrentUserNo), users, U',');
}

} // namespace

bool StornoDocument(int NED, bool Prefilled, int Year, int Month, std::int64_t Star1,
                    std::int64_t Star2, core::DateTime SchDate) {
    if (!MayReverse()) {
        ui::ShowMessageDialog("Нямате необходимите права за операция сторно!!!", ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        ui::App().Beep();
        return false;
    }
    auto dlg = ui::MakeForm<TStornoForm>();
    // A wider condition than the one that fills the dialog: Prefilled with Year 0 unlocks the type
    // field but leaves the date, year, month and archive numbers alone. With Prefilled false and
    // Year 0 the type is fixed to the caller's NED.
    const bool nedEditable = Prefilled || Year != 0;
    dlg->NEDL.SetText(std::to_string(NED));
    dlg->NEDL.SetReadOnly(!nedEditable);
    if (Prefilled && Year > 0) {
        dlg->DataE.SetText(core::DateToStr(SchDate));
        dlg->GodE.SetText(std::to_string(Year));
        dlg->MesE.SetText(std::to_string(Month));
        dlg->ANE1.SetText(std::to_string(Star1));
        dlg->ANE2.SetText(std::to_string(Star2));
    }
    if (dlg->ShowModal() != ui::mrOk)
        return false;

    std::int64_t ned = NED;
    // Text that is no whole number falls back to the caller's NED. A locked field is not read back
    // at all.
    if (nedEditable)
        ned = core::TryStrToInt64(core::Trim(dlg->NEDL.Text())).value_or(NED);
    // The parameters are overwritten with what the user confirmed, so the server call, the refusal
    // text and the print all name the same document. An unreadable number becomes 0.
    Star1 = dlg->Number(dlg->ANE1).value_or(0);
    Star2 = dlg->Number(dlg->ANE2).value_or(0);
    const core::DateTime date = dlg->Date().value_or(core::DateTime());
    const std::string dateText = core::DateToStr(date);

    std::int64_t sar1 = 0, sar2 = 0;
    bool ok = false;
    try {
        ok = MakeStorno(dateText, ned, Star1, Star2, sar1, sar2);
    } catch (const net::SessionError&) {
        throw; // the connection is gone: the shell ends the program
    } catch (const net::RemoteError& e) {
        // The server refused the reversal and says why.
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    if (!ok) {
        if (sar1 == kClosedVatPeriod)
            ui::ShowMessageDialog(
                "Документа, не може да бъде сторниран - намира се в приключен ДДС период!",
                ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        else if (sar1 == kAlreadyReversed)
            ui::ShowMessageDialog("Документа, въведен с екранен документ номер " +
                                      std::to_string(ned) + ", година " + dlg->GodE.Text() +
                                      ", месец " + dlg->MesE.Text() + ", със арх. номер документ " +
                                      std::to_string(Star1) + "-" + std::to_string(Star2) +
                                      " е ВЕЧЕ СТОРНИРАН! ",
                                  ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return false;
    }

    // From here on the reversal is posted: declining the print or the extraction still returns
    // true. The after-save step gets sar1 and sar2, the numbers of the new document.
    RunAfterSaveStep(false, false, "", "", date, ned, sar1, sar2, "");
    if (ui::AskYesNo("Печат на Сторно-документ") == ui::mrYes) {
        StornoPrintData print;
        print.ArhNo = std::to_string(sar1) + "-" + std::to_string(sar2);
        print.SchData = dateText;
        print.Godina = dlg->GodE.Text();
        print.Mesec = dlg->MesE.Text();
        print.NED = std::to_string(ned);
        // ArhNo is the reversal's own number and OldArhNo that of the reversed document; swapping
        // them would print the wrong reference.
        print.OldArhNo = std::to_string(Star1) + "-" + std::to_string(Star2);
        print.Prichina = dlg->PrichinaMemo.Lines().Strings();
        print.UserName = common::CurrentSession().CurrentUserName;
        PrintStornoDocument(print);
    }
    // The extraction concerns the reversed document, hence the numbers from the dialog and not
    // sar1 and sar2. It needs both the tick and an installed service; a year or month that is no
    // number is passed as 0.
    if (dlg->IzvlCB.Checked() && Services().ShowExtractDocument)
        Services().ShowExtractDocument(ned, core::TryStrToInt(dlg->GodE.Text()).value_or(0),
                                       core::TryStrToInt(dlg->MesE.Text()).value_or(0),
                                       dlg->ANE1.Text(), dlg->ANE2.Text(), dateText);
    return true;
}

} // namespace documents
