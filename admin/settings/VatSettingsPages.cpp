// The VAT pages' own handlers: the account parameter buttons and their labels, the counterparty
// search, the posting variant of the excise, the checks and the firm's VAT number on saving, and
// the dates and accounts of the art. 151a registration.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "admin/settings/SalesSettingsPages.h"
#include "admin/settings/SettingsCodeFields.h"
#include "admin/settings/SettingsPageView.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Wires the VAT pages of the settings dialog: WireVatPages picks a wiring function by the page's
// caption, and that function adds the account buttons and sets the page's load and save hooks. The
// helper objects are handed to the page with Keep, because the handlers use them long after the
// wiring has returned. AfterLoad brings labels and visibility in line with the loaded values, and
// BeforeSave answers false when a check fails. FillFirmVatNumber also writes to the server, from
// within the VAT page's check before saving.
constexpr const char* kVatPage = "За ДДС и акцизи";
constexpr const char* kVat151aPage = "Регистрация по чл. 151а ЗДДС";
constexpr const char* kVat90Page = "Протокол по чл.90 ал.2";

// An account parameter button: its caption, its ParamAcc row and the label beside it.
struct ParamButtonRow {
    const char* Button;
    const char* Caption;
    // The number under which the ledger reads and edits the account; the button carries it as its
    // Tag too.
    int Tag;
    // The label's component name, by which Show can find it on the form from another page's
    // buttons.
    const char* Label;
};

const std::vector<ParamButtonRow>& VatParamButtons() {
    static const std::vector<ParamButtonRow> rows = {
        {"btnDDSProd", "ДДС - продажби 20%", 1, "LDDSProd"},
        {"btnDDSProd7", "ДДС - продажби 9%", 2, "LDDSProd7"},
        {"btnDDSpok", "ДДС - покупки", 3, "LDDSPok"},
        {"btnDDS45", "ДДС - чл. 45", 5, "LDDS45"},
        {"Vnasiane", "ДДС за внасяне", 1000, "ddsvn"},
        {"Vuzstan", "ДДС за възстановаване", 2000, "ddsvzs"},
        {"DDSVop", "ДДС - ВОП", 3000, "VopL"},
        {"DDSVOD", "ДДС - ВОД", 4000, "VodL"},
        {"DDSEuBtn", "ДДС по продажби в EU", 5000, "DDSEuLb"},
    };
    return rows;
}

const std::vector<ParamButtonRow>& Vat151aParamButtons() {
    static const std::vector<ParamButtonRow> rows = {
        {"BitBtn77", "ДДС Покупки", 3500, "DDSPok_Cap"},
        {"BitBtn78", "ДДС Продажби", 4500, "DDSProd_Cap"},
    };
    return rows;
}

// The art. 90(2) protocol's two accounts (the second button's caption names its credit side).
const std::vector<ParamButtonRow>& Vat90ParamButtons() {
    static const std::vector<ParamButtonRow> rows = {
        {"Button1", "Сметка Дебит", 8000, "SmDtchl_90"},
        {"Button2", "Сметка Кредит", 9000, "SmKtChl_90"},
    };
    return rows;
}

// An empty result stands for an account not set, which the art. 151a page relies on after saving.
std::string ParamAccountLabel(int tag) {
    std::string text;
    ledger::GetParamAccount(tag, true, text);
    return text;
}

// The page's account parameter buttons with their labels, one row each.
struct ParamButtons {
    // The three lists run in parallel: index i is one button, its label and its account number, so
    // they must grow together.
    std::vector<std::unique_ptr<ui::BitBtn>> buttons;
    std::vector<std::unique_ptr<ui::Label>> labels;
    std::vector<int> tags;

    ParamButtons(SettingsPageView& page, const std::vector<ParamButtonRow>& rows) {
        ui::Component* owner = page.Sheet().Owner();
        for (const ParamButtonRow& r : rows) {
            buttons.push_back(std::make_unique<ui::BitBtn>(owner, r.Button, &page.Sheet()));
            buttons.back()->SetCaption(r.Caption);
            buttons.back()->SetTag(r.Tag);
            labels.push_back(std::make_unique<ui::Label>(owner, r.Label, &page.Sheet()));
            tags.push_back(r.Tag);
            page.AddRow({buttons.back().get(), labels.back().get()});
            page.Adopt(*buttons.back());
            page.Adopt(*labels.back());
        }
    }
    // SmetkiDDSShow: every label from its row, and the rows of the art. 90(2) protocol page.
    void Show(ui::Component* form) {
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetCaption(ParamAccountLabel(tags[i]));
        // Without a form only this object's own labels are refreshed.
        if (form == nullptr)
            return;
        // These two labels are made by another ParamButtons object, the one of the art. 90(2)
        // page, so they are looked up by name and passed over when the form does not have them.
        for (const auto& [name, tag] : {std::pair{"SmDtchl_90", 8000}, {"SmKtChl_90", 9000}})
            if (auto* l = dynamic_cast<ui::Label*>(form->FindComponent(name)))
                l->SetCaption(ParamAccountLabel(tag));
    }
    // The handlers hold a plain pointer to this object, so it has to outlive the buttons' clicks
    // and must not move; the pages ensure this by keeping it through a shared pointer.
    void Wire(ui::Component* form) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->OnClick = [this, form, i](ui::Component&) {
                ledger::EditParamAccount(tags[i]);
                // All labels are read again after an edit, not just the one beside the pressed
                // button.
                Show(form);
            };
    }
};

void VatWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kSettingsCaption, {ui::mbOK});
}

// The counterparty search: the card file, or the analytic codes typed in AN.
struct CounterpartySearch {
    ui::RadioButton RBKart, RBAN;
    ui::Label Caption;
    CounterpartySearch(ui::Component* owner, ui::Control* sheet)
        : RBKart(owner, "RBKart", sheet), RBAN(owner, "RBAN", sheet),
          Caption(owner, "SearchCap", sheet) {
        Caption.SetCaption("Търсене на контрагента:");
        RBKart.SetCaption("картотека Контрагенти");
        RBAN.SetCaption("шифри на аналитично ниво");
    }
};

// Step 1 of the save: the width of the names, a whole number from 1 to 99; empty is not written.
bool CheckNameWidth(SettingsPageView& page) {
    ui::Control* size = page.Find("size");
    const std::string text = core::Trim(size->Text());
    if (text.empty()) {
        // An emptied field gets the stored width back and passes without the range check.
        size->SetText(common::GetNastr(1, 703, 789, 253));
        return true;
    }
    const auto n = core::TryStrToInt(text);
    // 1 and 99 pass, while 0, 100 and a text that is no whole number are refused. The missing
    // value is tested first, so it is never read.
    if (!n || *n < 1 || *n > 99) {
        VatWarn("Невалиден брой знаци!");
        size->SetFocus();
        return false;
    }
    return true;
}

// The rows of the panel shown while the firm is registered for VAT.
constexpr const char* kRegisteredRows[] = {"GlobalDDSPrc", "Koef73al5",  "DDSNastr",       "size",
                                           "NewDDS888",    "DDSSmetkaB", "AutoCalcPartDDS"};

void ShowRegisteredPanel(SettingsPageView& page, CounterpartySearch& search) {
    const bool registered = static_cast<ui::CheckBox&>(*page.Find("DDSY")).Checked();
    for (const char* row : kRegisteredRows)
        page.SetRowVisible(row, registered);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&search.Caption, &search.RBKart, &search.RBAN})
        c->SetVisible(registered);
    // The codes row needs both conditions: a registered firm and the search by codes. It is set
    // after the other rows because it depends on the radio button as well.
    page.SetRowVisible("AN", registered && search.RBAN.Checked());
}

void WireVatPage(SettingsPageView& page) {
    ui::Component* form = page.Sheet().Owner();
    auto params = std::make_shared<ParamButtons>(page, VatParamButtons());
    params->Wire(form);
    auto search = std::make_shared<CounterpartySearch>(form, &page.Sheet());
    page.AddRow({&search->Caption, &search->RBKart, &search->RBAN});
    page.Adopt(search->RBKart);
    page.Adopt(search->RBAN);
    // Both objects must stay alive as long as the page, since the page's rows and handlers refer
    // to the controls inside them.
    page.Keep(params);
    page.Keep(search);
    ui::Control* an = page.Find("AN");
    auto* variant = dynamic_cast<ui::Edit*>(page.Find("VariantAkcizE"));
    auto* variantName = dynamic_cast<ui::Label*>(form->FindComponent("VariantAkcizL"));
    // Going back to the card file also empties AN. The load chooses the search by whether AN holds
    // text, so a code left there would bring the search by codes back.
    const auto searchClick = [&page, search, an](ui::Component&) {
        page.SetRowVisible("AN", search->RBAN.Checked());
        if (!search->RBAN.Checked())
            an->SetText("");
    };
    auto& registered = static_cast<ui::CheckBox&>(*page.Find("DDSY"));
    registered.OnClick = [&page, search](ui::Component&) {
        // While the page is loading the box may change before the other values are in; AfterLoad
        // shows the panel once at the end instead.
        if (!page.Loading())
            ShowRegisteredPanel(page, *search);
    };
    search->RBKart.OnClick = searchClick;
    search->RBAN.OnClick = searchClick;
    const auto checkVariant = [variant, variantName] {
        // The old name is cleared first, so a refused, empty or unknown variant does not keep the
        // name of the previous one. The check itself runs even without a label.
        if (variantName != nullptr)
            variantName->SetCaption("");
        if (!CheckPostingVariant(*variant) || variantName == nullptr)
            return;
        std::string name;
        if (!core::Trim(variant->Text()).empty() &&
            common::KartNoToName("DBKart", "Variant", "text_text", core::Trim(variant->Text()),
                                 name, true))
            variantName->SetCaption(name);
    };
    variant->OnDblClick = [variant, checkVariant](ui::Component&) {
        // The pick sets the text from code, so the check is called here directly and does not wait
        // for the field to be left.
        PickPostingVariant(*variant);
        checkVariant();
    };
    variant->OnExit = [checkVariant](ui::Component&) { checkVariant(); };
    // The hook set earlier is kept and run first, so this step adds to it and does not replace it.
    const auto before = page.AfterLoad;
    page.AfterLoad = [&page, before, params, search, an, form, checkVariant] {
        if (before)
            before();
        // The split of the VAT account: the stored number cut to its whole part; a missing or
        // non-numeric one selects the last item.
        auto& split = static_cast<ui::ComboBox&>(*page.Find("DDSNastr"));
        const auto v = core::TryStrToFloat(core::Trim(common::GetNastr(1, 703, 788, 45)));
        const int index = v ? static_cast<int>(std::trunc(*v)) : -1;
        // A number outside the list also selects the last item. With four items, a stored 2.7
        // gives index 2, while 7 or -1 gives index 3; an empty list gives -1, no selection.
        split.SetItemIndex(index >= 0 && index < split.Items().Count() ? index
                                                                       : split.Items().Count() - 1);
        const bool byCodes = !an->Text().empty();
        // The radio buttons are set before the panel is shown, because ShowRegisteredPanel reads
        // RBAN to decide on the AN row.
        search->RBAN.SetChecked(byCodes);
        search->RBKart.SetChecked(!byCodes);
        ShowRegisteredPanel(page, *search);
        checkVariant();
        params->Show(form);
    };
    page.BeforeSave = [&page] {
        // The width is checked first, so a refused save has not yet written the firm's VAT number.
        if (!CheckNameWidth(page))
            return false;
        // The firm registered for VAT without a VAT number gets "BG" + its EIK.
        if (static_cast<ui::CheckBox&>(*page.Find("DDSY")).Checked()) {
            // The note only informs: whether the number was written, refused or not needed, the
            // save goes on.
            const std::string note = FillFirmVatNumber();
            if (!note.empty())
                ui::ShowPlainMessage(note);
        }
        return true;
    };
}

// An untouched mask counts as blank, for example "__.__.____" or one with spaces between the dots.
// A single digit makes the text a date that has to parse.
bool BlankDate(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '.' && c != '/' && c != '_')
            return false;
    return true;
}

void WireVat151aPage(SettingsPageView& page) {
    auto params = std::make_shared<ParamButtons>(page, Vat151aParamButtons());
    // No form is passed, so a click refreshes this page's two labels and leaves those of the art.
    // 90(2) page alone.
    params->Wire(nullptr);
    page.Keep(params);
    auto* reg = static_cast<ui::CheckBox*>(page.Find("RegCashDDS"));
    const std::vector<ui::Control*> dates = {page.Find("DataReg151a"), page.Find("Reg151a_Ot"),
                                             page.Find("Reg151a_do")};
    // The group of the registration's data is shown while the box is checked.
    const auto showGroup = [reg, dates] {
        // Only the enabled state follows the box; the text in the fields is kept when it is
        // unchecked.
        for (ui::Control* d : dates)
            d->SetEnabled(reg->Checked());
    };
    reg->OnClick = [showGroup](ui::Component&) { showGroup(); };
    const auto before = page.AfterLoad;
    page.AfterLoad = [before, reg, dates, showGroup, params] {
        if (before)
            before();
        // The dates are loaded only for a registered firm.
        if (!reg->Checked())
            for (ui::Control* d : dates)
                d->SetText("");
        // Called directly, so the fields match the box after a load even if no click took place.
        showGroup();
        params->Show(nullptr);
    };
    page.BeforeSave = [dates] {
        // Each date is checked whatever the box says, and the first bad one stops the save with
        // the focus on it. Blank dates pass.
        for (ui::Control* d : dates)
            if (!BlankDate(d->Text()) && !core::TryStrToDate(core::Trim(d->Text()))) {
                VatWarn("Невалидна дата!");
                d->SetFocus();
                return false;
            }
        return true;
    };
    page.AfterSave = [] {
        // The accounts are read afresh and not taken from the labels. One missing account is
        // enough for the reminder, which does not change the result.
        if (ParamAccountLabel(3500).empty() || ParamAccountLabel(4500).empty())
            ui::ShowPlainMessage("Моля заложете съотверните сметки за отразяване на ДДС!");
        return true;
    };
}

// The accounts of the art. 90(2) protocol page; its save and reload are the analysis page's.
void WireVat90Accounts(SettingsPageView& page) {
    auto params = std::make_shared<ParamButtons>(page, Vat90ParamButtons());
    params->Wire(&page.Owner());
    page.Keep(params);
    // The load refreshes only the page's own labels, which are the same two that Show would look
    // up on the form.
    ThenRun(page.AfterLoad, [params] { params->Show(nullptr); });
}

} // namespace

// Returns a text to show, empty when there was nothing to do: the firm already has a number or has
// no EIK to build it from. Success returns a text too, the request to restart.
std::string FillFirmVatNumber() {
    if (!core::Trim(common::FirmText("f_dn")).empty())
        return {};
    const std::string eik = core::Trim(common::FirmText("f_bulstat"));
    if (eik.empty())
        return {};
    // The number travels as a table of one name and value pair; an EIK of 123456789 is sent as
    // F_DN with the value BG123456789.
    data::MemTable rows;
    rows.AddFieldDef("ST_Name", data::FieldType::String, 40);
    rows.AddFieldDef("ST_Value", data::FieldType::String, 250);
    rows.CreateDataSet();
    rows.Append();
    rows.FieldByName("ST_Name").SetAsString("F_DN");
    rows.FieldByName("ST_Value").SetAsString("BG" + eik);
    rows.Post();
    const data::Bytes bytes = data::SaveDataSetToBytes(rows);
    std::string msg;
    if (common::ConnectedServer().SaveFirmData(bytes, static_cast<std::int64_t>(bytes.size()), msg))
        return "Моля, рестартирайте Пелва!";
    // Pos counts from 1, so the test holds only when the refusal begins with these words; the same
    // words further inside msg leave it to be returned as it came.
    if (core::Pos("Нямате право", msg) == 1)
        return "Нямате право да променяте данните на фирмата!";
    return msg.empty() ? "Данните за фирмата не са записани!" : msg;
}

// The captions are compared exactly, and a page with another caption is left untouched.
void WireVatPages(SettingsPageView& page) {
    if (page.Caption() == kVatPage)
        WireVatPage(page);
    else if (page.Caption() == kVat151aPage)
        WireVat151aPage(page);
    else if (page.Caption() == kVat90Page)
        WireVat90Accounts(page);
}

} // namespace admin
