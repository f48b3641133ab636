// The additional invoicing page's own handlers: the converter's currency kept by its code while
// the edit shows its short name, the customer's name, the deal and document kind pair, and the
// pick list of the VAT regime.
#include <memory>
#include <string>

#include "admin/settings/SalesSettingsPages.h"
#include "admin/settings/SettingsCodeFields.h"
#include "admin/settings/SettingsPageView.h"
#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"

namespace admin {

namespace {

// The load and the save of the converter's currency both go through this one key, so they cannot
// drift apart.
constexpr SettingKey kConverterCurrency{1, 703, 789, 905};

// Returns the name for a code. A blank code is not looked up, and both a blank and an unknown code
// give an empty text, so a label never keeps the name of an earlier code.
std::string ExtraNameOf(const char* alias, const char* table, const std::string& field,
                        const std::string& code) {
    std::string found;
    if (core::Trim(code).empty() ||
        !common::KartNoToName(alias, table, field, core::Trim(code), found, true))
        return {};
    return found;
}

// DefVall shows the short name of the currency whose code DVall keeps.
struct ConverterCurrency {
    ui::Label Caption;
    ui::Edit DefVall;
    std::string DVall;
    ConverterCurrency(ui::Component* owner, ui::Control* sheet)
        : Caption(owner, "DefVallCap", sheet), DefVall(owner, "DefVall", sheet) {
        Caption.SetCaption("Валута на конвертора");
        // The text is a name, not a code, so typing into it could not change DVall; the code
        // changes only through Pick and the load.
        DefVall.SetReadOnly(true);
    }
    void Show() { DefVall.SetText(ExtraNameOf("DBKart", "Wid_Valuta", "SText", DVall)); }
    // The list opens at the current code. An empty answer keeps the old currency; otherwise the
    // code is taken and Show looks its name up again, so code and name stay in step.
    void Pick() {
        std::string shortName, chosen;
        common::ShowHelpListEx(DVall, "DBKart", "Wid_Valuta", "ID", "SText,Text_Text", "", "Stext",
                               shortName, 4, 702, 796, "711. Вид валута", 320, 350, -1, -1, true,
                               "код валута@кратко@наименование", "", "", "", false, "", "", nullptr,
                               chosen);
        if (chosen.empty())
            return;
        DVall = chosen;
        Show();
    }
};

// The two names are labels found on the form, while the edits are rows of the page. If any of the
// four is missing or of another type, none of the pair is wired.
void WireDealPair(SettingsPageView& page) {
    auto* sdel = dynamic_cast<ui::Edit*>(page.Find("Sdel"));
    auto* widDoc = dynamic_cast<ui::Edit*>(page.Find("WidDoc"));
    auto* form = page.Sheet().Owner();
    auto* sdelName = dynamic_cast<ui::Label*>(form->FindComponent("SdelL"));
    auto* docName = dynamic_cast<ui::Label*>(form->FindComponent("VidDL"));
    if (sdel == nullptr || widDoc == nullptr || sdelName == nullptr || docName == nullptr)
        return;
    sdel->OnExit = [sdel, sdelName](ui::Component&) { CheckDeal(*sdel, *sdelName); };
    // The document handlers receive both edits because the document kind is picked and checked
    // together with the deal.
    widDoc->OnDblClick = [sdel, widDoc, docName](ui::Component&) {
        PickDealDocument(*sdel, *widDoc, *docName);
    };
    widDoc->OnKeyUp = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
    widDoc->OnExit = [sdel, widDoc, docName](ui::Component&) {
        CheckDealDocument(*sdel, *widDoc, *docName);
    };
    // The handler already set is copied and run first; assigning AfterLoad without it would lose
    // the earlier steps of the load.
    const auto before = page.AfterLoad;
    page.AfterLoad = [before, sdel, widDoc, sdelName, docName] {
        if (before)
            before();
        // At load a blank deal is not checked, but the document is checked in either case, after
        // the deal.
        if (!core::Trim(sdel->Text()).empty())
            CheckDeal(*sdel, *sdelName);
        CheckDealDocument(*sdel, *widDoc, *docName);
    };
}

// The customer and the regime are wired together: when one of the three controls is missing, the
// regime's pick list is left out as well.
void WireCustomerAndRegime(SettingsPageView& page) {
    auto* customer = dynamic_cast<ui::Edit*>(page.Find("AutoCust"));
    auto* customerName =
        dynamic_cast<ui::Label*>(page.Sheet().Owner()->FindComponent("AutoCustCap"));
    auto* regime = dynamic_cast<ui::Edit*>(page.Find("EdDDSRejim"));
    if (customer == nullptr || customerName == nullptr || regime == nullptr)
        return;
    // One lambda serves the double click, the exit and the load. It captures only pointers, so it
    // reads the edit's text at the moment it is called.
    const auto showCustomer = [customer, customerName] {
        customerName->SetCaption(ExtraNameOf("FBDATA", "Klienty", "Text_Text", customer->Text()));
    };
    customer->OnDblClick = [customer, showCustomer](ui::Component&) {
        std::string chosen;
        common::ShowCustomerHelp(*customer, "", chosen);
        // An empty choice keeps the code in the edit. The name is refreshed either way, because
        // the code may have been typed just before the list was opened.
        if (!chosen.empty())
            customer->SetText(chosen);
        showCustomer();
    };
    customer->OnExit = [showCustomer](ui::Component&) { showCustomer(); };
    // EdDDSRejimDblClick: the regimes' pick list from the edit's text, the code chosen back.
    regime->OnDblClick = [regime](ui::Component&) {
        std::string chosen;
        // The column shown is "Text" followed by the session's language suffix, put together at
        // each double click, so the list follows the current language.
        common::ShowHelpList(regime->Text(), "DBKart", "DDSRejim", "id",
                             "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 801,
                             873, "873. Режими на облагане по ЗДДС", "", 320, chosen);
        if (!chosen.empty())
            regime->SetText(chosen);
    };
    const auto before = page.AfterLoad;
    page.AfterLoad = [before, showCustomer] {
        if (before)
            before();
        showCustomer();
    };
}

} // namespace

void WireInvoicingExtraPage(SettingsPageView& page) {
    // The space at the end of the caption is part of the match; without it the page would not be
    // recognised.
    if (page.Caption() != "Доп. настройки за фактуриране ")
        return;
    auto currency = std::make_shared<ConverterCurrency>(page.Sheet().Owner(), &page.Sheet());
    page.Keep(currency);
    page.AddRow({&currency->Caption, &currency->DefVall});
    page.Adopt(currency->DefVall);
    currency->DefVall.OnDblClick = [currency](ui::Component&) { currency->Pick(); };
    currency->DefVall.OnKeyUp = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
    // The order of these calls is the order of the load, since each step wraps the AfterLoad
    // before it: earlier handlers, the deal and document, the customer, and last the currency.
    WireDealPair(page);
    WireCustomerAndRegime(page);
    const auto before = page.AfterLoad;
    page.AfterLoad = [before, currency] {
        if (before)
            before();
        const SettingKey& k = kConverterCurrency;
        // Each load takes the code from the settings again, so a currency picked but not saved is
        // dropped.
        currency->DVall = common::GetNastr(k.VidRab, k.SubRab, k.Nomer, k.VidNastr);
        currency->Show();
    };
    // The edit holds only the short name, so the code is written here from DVall, and the result
    // of that write becomes the result of AfterSave.
    page.AfterSave = [&page, currency] {
        return page.SaveKey(kConverterCurrency, currency->DVall);
    };
}

} // namespace admin
