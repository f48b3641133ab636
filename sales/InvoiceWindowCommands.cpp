// What the sales invoice windows do alike beside their header checks.
#include "sales/InvoiceWindowCommands.h"

#include <array>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/Settings.h"
#include "common/TFmInfoFirma.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TFmCust_M.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DirectionInvoiceParts.h"
#include "sales/DirectionPosting.h"
#include "sales/InvoiceDirection.h"

namespace sales {

// Free functions that work on the invoice window passed to them and keep no state of their own;
// what must last between calls lives in the form or in the caller's variables. For posting,
// GSmetka to GVari hold the sale side, GSmetka_501 to GAn5_501 the cash side, and fl501 tells
// whether a cash scheme is in force. Both posting functions write the cash side through
// SetCashSide.
void ReverseDocumentOfType(int type) {
    documents::StornoDocument(type, false, 0, 0, 0, 0, core::DateTime());
}

void ExtractDocumentOfType(int type) {
    // A handler set in the services takes the place of the standard dialog; both get the same
    // arguments.
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(type, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(type, 0, 0, "", "", "");
}

namespace {

// The sign of a line taken from a consignment protocol.
constexpr int kProtocolLineSign = 25;

// Any answer other than Yes counts as a refusal.
bool ConfirmedLineCommand(const std::string& question) {
    return ui::ShowMessageDialog(question, ui::mtConfirmation, "Pelva'98", {ui::mbYes, ui::mbNo}) ==
           ui::mrYes;
}

} // namespace

void DeleteCurrentLine(documents::TFmCust_M& f,
                       const std::function<void(const std::string&)>& say) {
    if (f.LineCount() == 0) {
        say("Няма данни за изтриване!");
        return;
    }
    if (!ConfirmedLineCommand("Сигурни ли сте, че желаете изтриване?"))
        return;
    // ForProt has to run before Delete, while the protocol line is still the current one.
    if (f.TempCDS->FieldByName("Sign").AsInteger() == kProtocolLineSign)
        f.ForProt(&f.delBtn);
    f.TempCDS->Delete();
}

bool ConfirmInvoiceDrop() {
    return ConfirmedLineCommand("Сигурни ли сте, че желаете изход?");
}

bool TakeSupplierBankDetails(documents::TFmCust_M& f) {
    std::string firm = common::FirmText("f_text");
    return common::ShowFirmBankInfo(firm, f.Dost_bank, f.Dost_bankA, f.Dost_Mol, f.DDSBank,
                                    f.DDSSM);
}

void ScrollTitle(ui::Label& title, int& left, bool wrapFirst) {
    // With width 80 and left at -79, the default order steps to -80 and shows 125 at once. With
    // wrapFirst the title is shown at -80, and the next call wraps to 125 and shows 124.
    if (wrapFirst && left <= -title.Width())
        left = 125;
    left -= 1;
    if (!wrapFirst && left <= -title.Width())
        left = 125;
    title.SetLeft(left);
}

void ShowNumberCounters(documents::TFmCust_M& f, ui::Panel& panel, ui::RadioButton& first,
                        ui::RadioButton& second) {
    if (!common::CurrentSession().Nastr_1_703_789_723)
        return;
    panel.SetVisible(true);
    first.SetVisible(true);
    second.SetVisible(true);
    f.edID.SetText("0");
    const std::string active = core::Trim(common::GetNastr(1, 703, 789, 77));
    // A setting other than "0" or "1" changes neither button. The customer field is cleared only
    // after the checks, as setting a button may run its click.
    if (active == "0")
        first.SetChecked(true);
    else if (active == "1")
        second.SetChecked(true);
    f.edID.Clear();
}

void RotateRunningText(std::string& text) {
    if (text.empty())
        return;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so n ends as the length of the first
    // one: 2 for a Cyrillic letter. Cutting inside it would leave broken text at both ends.
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    text = text.substr(n) + text.substr(0, n);
}

namespace {

void SetCashSide(documents::TFmCust_M& f, const std::string& account,
                 const std::array<std::string, 5>& levels) {
    f.GSmetka_501 = account;
    std::string* an[] = {&f.GAn1_501, &f.GAn2_501, &f.GAn3_501, &f.GAn4_501, &f.GAn5_501};
    for (std::size_t i = 0; i < levels.size(); ++i)
        *an[i] = levels[i];
}

} // namespace

void ResolveSalePosting(documents::TFmCust_M& f, bool (*isCashScheme)(const std::string&),
                        bool keepFixedLevels) {
    // A cash scheme keeps a "FIX_" prefix, so the levels kept follow the scheme either way.
    if (!f.fl501 && isCashScheme(f.GVari)) {
        // The cash scheme is saved before GVari is replaced by the sale scheme derived from it.
        // Once fl501 is set, a repeated call skips this step and does not convert GVari again.
        f.GVari_501 = f.GVari;
        f.fl501 = true;
        f.GVari = CashSaleScheme(f.GVari_501);
    }
    direction_parts::ResolveDirectionPosting(f, true, keepFixedLevels);
    if (!f.fl501)
        return;
    const auto& s = common::CurrentSession();
    // Built from the saved cash scheme, since GVari holds the sale scheme by now.
    const CashSide cash =
        CashSideOf(f.GVari_501, common::GetNastr(1, 707, 7073, 0), std::to_string(s.CurrentUserNo),
                   std::to_string(s.CurrentBranch));
    // Working copies, so that the account and levels answered in the dialog can replace the
    // computed ones before they are stored.
    std::array<std::string, 5> levels = cash.Levels;
    std::string account = cash.Account;
    if (cash.Ask)
        AskAccountLevels(account, levels, true);
    SetCashSide(f, account, levels);
}

void TakeDirectionPosting(documents::TFmCust_M& f, const std::string& account,
                          const std::string& scheme) {
    const DirectionPostingPath p =
        ResolveDirectionPosting(account, scheme, common::TrimmedText(f.edID),
                                common::TrimmedText(f.ENDoc), common::TrimmedText(f.edValuta));
    f.GSmetka = p.Smetka;
    f.GAn1 = p.An[0];
    f.GAn2 = p.An[1];
    f.GAn3 = p.An[2];
    f.GAn4 = p.An[3];
    f.GAn5 = p.An[4];
    f.GVari = p.Vari;
    // The cash side belongs to the direction chosen now.
    f.fl501 = p.Cash;
    f.GVari_501 = p.Vari501;
    // Written even when the direction has no cash side, so the values of a direction chosen
    // earlier do not stay in the form.
    SetCashSide(f, p.CashSmetka, p.CashAn);
}

} // namespace sales
