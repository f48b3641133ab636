// The cash pages' own handlers: the layout of the cash account in leva with the fields it shows
// and the checks before its save, the cash account written into the receipts' posting schemes,
// the currency cash through its settings, the two panels of the older cash module and the
// fiscal receipts' administrator settings.
#include <functional>
#include <memory>
#include <string>

#include "admin/settings/BusinessSettingsPages.h"
#include "admin/settings/SettingsCodeFields.h"
#include "admin/settings/SettingsPageView.h"
#include "common/AccountPickers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kSettingsCaption, {ui::mbOK});
}

// A stopping check: the warning, the focus on the field.
bool Refuse(ui::Control& field, const std::string& text) {
    Warn(text);
    field.SetFocus();
    return false;
}

// The box's dependant is enabled while it is checked.
void WireEnables(SettingsPageView& p, const char* box, const char* dependant) {
    ui::CheckBox& b = PageBox(p, box);
    ui::Control& d = *p.Find(dependant);
    const auto before = b.OnClick;
    b.OnClick = [&b, &d, before](ui::Component& sender) {
        if (before)
            before(sender);
        d.SetEnabled(b.Checked());
    };
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [&b, &d, afterLoad] {
        if (afterLoad)
            afterLoad();
        d.SetEnabled(b.Checked());
    };
}

// An account-list field: on exit every account of the edit must be in the chart, else the
// message and the focus back; `checked` says whether the check runs now.
void WireAccountList(SettingsPageView& p, const char* control,
                     std::function<bool()> checked = nullptr) {
    auto* edit = dynamic_cast<ui::Edit*>(p.Find(control));
    ui::Label* name = p.NameOf(control);
    if (edit == nullptr || name == nullptr)
        return;
    edit->OnExit = [edit, name, checked](ui::Component&) {
        if (checked && !checked())
            return;
        name->SetCaption("");
        common::CheckAccountList(*edit, *name);
    };
}

// "Каса II": the cashier shown for the first and the fifth layout, the business trip for the
// third and the fourth.
void ShowCashLayoutFields(SettingsPageView& p) {
    const int item = PageCombo(p, "RG501").ItemIndex();
    p.SetRowVisible("EKasierName", item == 0 || item == 4);
    p.SetRowVisible("EKasZv", item == 2 || item == 3);
}

bool CheckAndWriteCashAccount(SettingsPageView& p) {
    ui::Control& account = *p.Find("ESmKasa");
    ui::ComboBox& layout = PageCombo(p, "RG501");
    ui::Control& cashier = *p.Find("EKasierName");
    if (core::Trim(account.Text()).empty())
        return Refuse(account, "Не е зададена сметка \"Каса в лева\"!");
    if (layout.ItemIndex() < 0)
        return Refuse(layout, "Не е избрана настройка на касата!");
    if (cashier.Visible() && core::Trim(cashier.Text()).empty())
        return Refuse(cashier, "Не е зададено име на касиера!");
    std::string msg;
    if (!common::ConnectedServer().SetCashSchemeAccount(core::Trim(account.Text()), msg)) {
        Warn(msg.empty() ? "Нямате право да променяте настройките!" : msg);
        return false;
    }
    return true;
}

void WireCash(SettingsPageView& p) {
    ui::ComboBox& layout = PageCombo(p, "RG501");
    for (auto* handler : {&layout.OnClick, &layout.OnEnter, &layout.OnExit})
        *handler = [&p](ui::Component&) { ShowCashLayoutFields(p); };
    WireEnables(p, "MnogoSmetkiKasaCB", "StoreSmetkaCB");
    WireAccountList(p, "ESmKasa");
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [&p, afterLoad] {
        LoadLayoutLeniently(p, "RG501");
        ShowAccountNames(p);
        ShowCashLayoutFields(p);
        if (afterLoad)
            afterLoad();
    };
    p.Skips = [&p](const SettingRow& r) {
        return std::string(r.Control) == "EKasierName" && !p.Find("EKasierName")->Visible();
    };
    p.BeforeSave = [&p] { return CheckAndWriteCashAccount(p); };
}

// "Валутна каса": the two layouts stored as item number + 1 and the two accounts, all through
// the currency cash settings.
void WireCurrencyCash(SettingsPageView& p) {
    p.ShowsSaved = false;
    WireEnables(p, "MnogoSmetkiKasaValCB", "StoreSmetkaValCB");
    ui::CheckBox& many = PageBox(p, "MnogoSmetkiKasaValCB");
    // The currency cash's exit check only while the page keeps one account.
    WireAccountList(p, "SMValKasa", [&many] { return !many.Checked(); });
    WireAccountList(p, "SM422Val");
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [&p, afterLoad] {
        PageCombo(p, "RG502").SetItemIndex(common::GetNastr7072Mode() - 1);
        PageCombo(p, "RG422Val").SetItemIndex(common::GetNastr7072Mode2() - 1);
        for (const char* edit : {"SMValKasa", "SM422Val"}) {
            p.Find(edit)->SetText(std::string(edit) == "SMValKasa"
                                      ? common::GetNastr7072Account()
                                      : common::GetNastr7072Account2());
            if (ui::Label* label = p.NameOf(edit)) {
                label->SetCaption("");
                CheckAccountField(static_cast<ui::Edit&>(*p.Find(edit)), *label);
            }
        }
        if (afterLoad)
            afterLoad();
    };
    p.BeforeSave = [&p] {
        common::SetNastr7072Mode(PageCombo(p, "RG502").ItemIndex() + 1);
        common::SetNastr7072Mode2(PageCombo(p, "RG422Val").ItemIndex() + 1);
        common::SetNastr7072Account(core::Copy(p.Find("SMValKasa")->Text(), 1, 6));
        common::SetNastr7072Account2(core::Copy(p.Find("SM422Val")->Text(), 1, 6));
        for (int item : {0, 1, 2, 3})
            p.NoteWritten({1, 707, 7072, item});
        return true;
    };
}

// "Каса /стара/": a synthetic 501 shows the cashier's name, otherwise the posting scheme; the one
// shown is written under 4.802.700/10.
void WireOldCash(SettingsPageView& p) {
    ui::CheckBox& synthetic = PageBox(p, "A501");
    const auto show = [&p, &synthetic] {
        p.SetRowVisible("T501", synthetic.Checked());
        p.SetRowVisible("edit6", !synthetic.Checked());
    };
    synthetic.OnClick = [show](ui::Component&) { show(); };
    synthetic.OnKeyPress = [show](ui::Component&, char32_t&) { show(); };
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [&p, &synthetic, show, afterLoad] {
        show();
        if (!synthetic.Checked()) {
            p.Find("edit6")->SetText(common::GetNastr(4, 802, 700, 10));
            if (const CatalogueField* c = FindCatalogueField("edit6"))
                CheckCatalogueCode(*c, static_cast<ui::Edit&>(*p.Find("edit6")), p.NameOf("edit6"));
        }
        if (afterLoad)
            afterLoad();
    };
    p.Skips = [&synthetic](const SettingRow& r) {
        return std::string(r.Control) == "T501" && !synthetic.Checked();
    };
    p.BeforeSave = [&p, &synthetic] {
        if (synthetic.Checked())
            return true;
        return p.SaveKey({4, 802, 700, 10}, p.Find("edit6")->Text());
    };
}

// The receipt settings only an administrator writes: the program and its command file, the
// closing commands, the users without the dialog, the device's control, the receipt's copy.
bool AdministratorsReceiptSetting(const SettingKey& k) {
    for (const SettingKey& p :
         {SettingKey{1, 703, 788, 81}, SettingKey{1, 703, 788, 82}, SettingKey{1, 703, 788, 86},
          SettingKey{1, 703, 788, 87}, SettingKey{1, 703, 800, 8}, SettingKey{1, 703, 800, 14},
          SettingKey{1, 703, 800, 29}})
        if (p == k)
            return true;
    return false;
}

// "Касови бележки": a changed administrator setting is written first, so that a user who may
// not write it is told so before anything of the page is written; an unchanged one is left.
void WireFiscalReceipts(SettingsPageView& p) {
    const auto text = [&p](const SettingRow& r) {
        if (auto* box = dynamic_cast<ui::CheckBox*>(p.Find(r.Control)))
            return BoolText(r.Kind, box->Checked());
        return p.Find(r.Control)->Text();
    };
    const auto stored = [](const SettingKey& k) {
        return common::GetNastr(k.VidRab, k.SubRab, k.Nomer, k.VidNastr);
    };
    p.Skips = [&p, stored](const SettingRow& r) {
        if (AdministratorsReceiptSetting(r.Key))
            return true; // written before the others, when changed
        return std::string(r.Control) == "DFO_AlarmTime" &&
               core::Trim(p.Find(r.Control)->Text()) == ":" && stored(r.Key).empty();
    };
    p.BeforeSave = [&p, text, stored] {
        for (const SettingRow& r : p.Rows()) {
            if (!AdministratorsReceiptSetting(r.Key) || text(r) == stored(r.Key) ||
                (stored(r.Key).empty() && text(r) == BoolText(r.Kind, false)))
                continue;
            try {
                common::SetNastr(r.Key.VidRab, r.Key.SubRab, r.Key.Nomer, r.Key.VidNastr, text(r));
            } catch (const net::SessionError&) {
                throw;
            } catch (const net::ConnectionError&) {
                throw;
            } catch (const core::Error&) {
                return Refuse(*p.Find(r.Control),
                              "Настройката \"" + std::string(r.Caption) +
                                  "\" се променя само от администратор! Върнете стойността ѝ.");
            }
            p.NoteWritten(r.Key);
        }
        return true;
    };
}

} // namespace

void WireCashSettingsPages(SettingsPageView& page) {
    const std::string& c = page.Caption();
    if (c == "Каса II")
        WireCash(page);
    else if (c == "Валутна каса")
        WireCurrencyCash(page);
    else if (c == "Каса /стара/")
        WireOldCash(page);
    else if (c == "Авансов отчет")
        page.ShowsSaved = false;
    else if (c == "Касови бележки")
        WireFiscalReceipts(page);
}

} // namespace admin
