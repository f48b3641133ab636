// The invoicing pages' own handlers: the stock level stored at first opening, the print variant
// of the sales invoice with the logo and certificate widths, the user's default line kind, the
// dependent boxes; the memos of the fixed texts; the default mail text with its clipboard menu.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "admin/settings/SalesSettingsPages.h"
#include "admin/settings/SettingsPageView.h"
#include "common/ClientSession.h"
#include "common/LineKindMenu.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/StringList.h"

namespace admin {

namespace {

// Builds the extra controls and handlers of three pages, picked by caption at the end. For
// "Фактуриране" two helper objects own the added controls: one turns stored keys into a print
// variant and two widths and back, the other keeps the user's default line-kind button. Loading
// runs the dependent boxes first, then the stock level, the print variant and the line kind.
// Saving checks the widths in BeforeSave and writes the helpers' keys in AfterSave. The text pages
// only maintain a flag owned by the caller and, for the mail text, a pop-up menu.
constexpr SettingKey kStockLevel{1, 703, 788, 788};
constexpr SettingKey kPrintVariant{1, 703, 789, 555};
constexpr SettingKey kLogoVariant{1, 703, 789, 5551};
constexpr SettingKey kLogoWidth{1, 703, 789, 5552};
constexpr SettingKey kIsoWidth{1, 703, 789, 5555};

std::string InvoicingStored(const SettingKey& k) {
    return common::GetNastr(k.VidRab, k.SubRab, k.Nomer, k.VidNastr);
}

ui::CheckBox& InvoicingBox(SettingsPageView& page, const char* name) {
    return static_cast<ui::CheckBox&>(*page.Find(name));
}

// The four print variants of the sales invoice, the logo's and the certificate mark's widths.
struct PrintVariant {
    ui::RadioButton otsFprint, OtsFakt_LogoISO, RamsFakt, NormalFakt;
    ui::Label WL;
    ui::Edit LogoWidth, ISOWidth;

    PrintVariant(ui::Component* owner, ui::Control* sheet)
        : otsFprint(owner, "otsFprint", sheet), OtsFakt_LogoISO(owner, "OtsFakt_LogoISO", sheet),
          RamsFakt(owner, "RamsFakt", sheet), NormalFakt(owner, "NormalFakt", sheet),
          WL(owner, "WL", sheet), LogoWidth(owner, "LogoWidth", sheet),
          ISOWidth(owner, "ISOWidth", sheet) {
        otsFprint.SetCaption("1. Отпечатване на фактура с две мерки(и отс.)");
        OtsFakt_LogoISO.SetCaption("1. a) с лого и знак за сертификат  -->");
        RamsFakt.SetCaption("2. Отпечатване на фактура за РАМСТОР");
        NormalFakt.SetCaption("3. Отпечатване на стандартна фактура");
        WL.SetCaption("Шир. на логото и серт.");
        LogoWidth.SetText("170");
        ISOWidth.SetText("170");
    }
    // The pointers lead into this object, so they are valid only while it lives.
    std::array<ui::RadioButton*, 4> Buttons() {
        return {&otsFprint, &OtsFakt_LogoISO, &RamsFakt, &NormalFakt};
    }
    // The widths are open only while the logo variant is chosen.
    void RadioClick() {
        const bool logo = OtsFakt_LogoISO.Checked();
        WL.SetEnabled(logo);
        LogoWidth.SetEnabled(logo);
        // Only LogoWidth changes its read-only flag here; that of ISOWidth is set by the
        // LogoHardDim click in WireInvoicingPage.
        LogoWidth.SetReadOnly(!logo);
        ISOWidth.SetEnabled(logo);
    }
    // Leaving the logo's width: 0 to 341, the certificate's the rest of 340 when at least 20.
    bool WidthExit(bool hardDim) {
        // With hardDim the two widths are independent: nothing is checked, limited or recalculated
        // on leaving.
        if (hardDim)
            return true;
        const auto w = core::TryStrToInt(core::Trim(LogoWidth.Text()));
        if (!w) {
            ui::ShowMessageDialog("Ширината трябва да е цяло число!", ui::mtWarning,
                                  kSettingsCaption, {ui::mbOK});
            LogoWidth.SetFocus();
            return false;
        }
        // 170 gives 170 and 170, 320 gives 320 and 20. 321 would leave 19, under the minimum, so
        // the certificate gets 0. 400 is cut to 341 and also gives 0, while -5 becomes 0 and
        // leaves 340.
        const int width = *w < 0 ? 0 : *w > 341 ? 341 : *w;
        LogoWidth.SetText(std::to_string(width));
        ISOWidth.SetText(std::to_string(340 - width >= 20 ? 340 - width : 0));
        return true;
    }
    void Load(bool hardDim) {
        // All buttons are cleared first, so a stored value that matches none leaves nothing
        // chosen, and Save then writes no variant.
        for (ui::RadioButton* b : Buttons())
            b->SetChecked(false);
        // Four buttons are kept in two keys: "3" is RamsFakt, "1" is NormalFakt, and "2" is
        // OtsFakt_LogoISO when the logo variant is "1", otherwise otsFprint. The logo test must
        // therefore come before the plain "2".
        const std::string variant = core::Trim(InvoicingStored(kPrintVariant));
        if (variant == "3")
            RamsFakt.SetChecked(true);
        else if (variant == "1")
            NormalFakt.SetChecked(true);
        else if (variant == "2" && core::Trim(InvoicingStored(kLogoVariant)) == "1")
            OtsFakt_LogoISO.SetChecked(true);
        else if (variant == "2")
            otsFprint.SetChecked(true);
        // The stored certificate width counts only with hardDim; without it WidthExit below
        // derives that width from the logo's.
        if (hardDim && !InvoicingStored(kIsoWidth).empty())
            ISOWidth.SetText(InvoicingStored(kIsoWidth));
        if (!InvoicingStored(kLogoWidth).empty()) {
            LogoWidth.SetText(InvoicingStored(kLogoWidth));
            // Without hardDim a stored logo width of 200 sets the certificate's to 140, and a
            // stored text that is no whole number brings up the warning during the load. With
            // hardDim this call changes nothing, so the width read just above survives.
            WidthExit(hardDim);
        }
        // Left out with hardDim, because RadioClick would close both widths whenever the logo
        // variant is not chosen.
        if (!hardDim)
            RadioClick();
    }
    // The widths are whole numbers wherever they are written.
    bool WidthsValid(bool f2007, bool hardDim) {
        // Mirrors the conditions under which Save writes each width, so the two must change
        // together. An empty logo width does not block saving when the standard variant is chosen
        // and both boxes are off, because it is not written then.
        const bool logoWidth = OtsFakt_LogoISO.Checked() || f2007 || hardDim;
        if ((logoWidth && !core::TryStrToInt(core::Trim(LogoWidth.Text()))) ||
            (hardDim && !core::TryStrToInt(core::Trim(ISOWidth.Text())))) {
            ui::ShowMessageDialog("Ширината трябва да е цяло число!", ui::mtWarning,
                                  kSettingsCaption, {ui::mbOK});
            return false;
        }
        return true;
    }
    // Keys are written one by one and the first failure stops the rest; those already written
    // stay. With no button chosen the stored variant is left as it is.
    bool Save(SettingsPageView& page, bool f2007, bool hardDim) {
        bool ok = true;
        // The logo variant is emptied here because a leftover "1" would make Load choose
        // OtsFakt_LogoISO. The branches for "3" and "1" can leave it alone, since Load reads it
        // only with "2".
        if (otsFprint.Checked())
            ok = page.SaveKey(kPrintVariant, "2") && page.SaveKey(kLogoVariant, "");
        else if (OtsFakt_LogoISO.Checked())
            ok = page.SaveKey(kPrintVariant, "2") && page.SaveKey(kLogoVariant, "1") &&
                 page.SaveKey(kLogoWidth, core::Trim(LogoWidth.Text()));
        else if (RamsFakt.Checked())
            ok = page.SaveKey(kPrintVariant, "3");
        else if (NormalFakt.Checked())
            ok = page.SaveKey(kPrintVariant, "1");
        // Either box needs the logo width stored under every print variant, not just the logo one.
        if (ok && (f2007 || hardDim))
            ok = page.SaveKey(kLogoWidth, core::Trim(LogoWidth.Text()));
        if (ok && hardDim)
            ok = page.SaveKey(kIsoWidth, core::Trim(ISOWidth.Text()));
        return ok;
    }
};

// The line-kind menu's buttons, in its order.
constexpr std::array<const char*, 9> kLineKindButtons = {"btnMat", "btnStok",     "btnGP",
                                                         "btnDMA", "btnProt",     "BtnConsi",
                                                         "btnUsl", "btnFreetext", "btnExit"};

// "Тек. бутон": the captions of the line-kind menu; the user's default button by its name.
struct DefaultLineKind {
    ui::Label Caption;
    ui::ComboBox BtnList;
    ui::StringList TSS; // the buttons' names, item by item
    // Runs parallel to TSS and the items of BtnList: one index must mean the same button in all
    // three.
    std::vector<int> tags;
    // The name that AfterSave writes. Load fills it even when no button has that name, so an
    // unknown stored name is kept and not lost.
    std::string current;

    DefaultLineKind(ui::Component* owner, ui::Control* sheet)
        : Caption(owner, "BtnListCap", sheet), BtnList(owner, "BtnList", sheet) {
        Caption.SetCaption("Тек. бутон");
        BtnList.SetStyle(ui::ComboStyle::DropDownList);
        // The handler captures this, so the object must not move; WireInvoicingPage keeps it
        // behind a shared pointer.
        BtnList.OnClick = [this](ui::Component&) { Choose(BtnList.ItemIndex()); };
    }
    // Each user has a key of their own: user 7 has 1.703.789.1007.
    static SettingKey UserKey() {
        return {1, 703, 789, 1000 + common::CurrentSession().CurrentUserNo};
    }
    // An index of -1, no selection, is ignored. FaktChoice is written at once, without waiting for
    // the page to be saved, while the user's own key waits for AfterSave.
    void Choose(int index) {
        if (index < 0 || index >= TSS.Count())
            return;
        current = TSS[index];
        // The program's default line kind from now on.
        common::WriteRegSetting("FaktChoice",
                                std::to_string(tags[static_cast<std::size_t>(index)]));
    }
    // Everything is rebuilt on each load. A button the menu does not have is skipped in all three
    // lists, which keeps their indexes in step.
    void Load() {
        BtnList.Items().Clear();
        TSS.Clear();
        tags.clear();
        // If no menu is made the lists stay empty and nothing can be chosen, but the stored name
        // is still read below.
        if (ui::Owned<common::LineKindMenuForm> menu = common::MakeLineKindMenu()) {
            for (const char* name : kLineKindButtons)
                if (ui::Control* b = menu->FindControl(name)) {
                    BtnList.Items().Add(b->Caption());
                    TSS.Add(name);
                    tags.push_back(b->Tag());
                }
        }
        current = core::Trim(InvoicingStored(UserKey()));
        // A stored name that matches no button leaves the list without a selection.
        BtnList.SetItemIndex(-1);
        for (int i = 0; i < TSS.Count(); ++i)
            if (TSS[i] == current) {
                BtnList.SetItemIndex(i);
                // Called for its write to FaktChoice as well, so loading the page already brings
                // that setting in line with the user's stored button.
                Choose(i);
            }
    }
};

// The boxes whose neighbours follow them.
void DependentBoxes(SettingsPageView& page) {
    auto& barcode = InvoicingBox(page, "IsBarcode");
    auto& groups = InvoicingBox(page, "FaktPoGRP");
    auto& subGroups = InvoicingBox(page, "FaktPoSubGrp");
    auto& kinds = InvoicingBox(page, "FaktPoVid");
    auto& noBatches = InvoicingBox(page, "FaktBezPartidi");
    auto& cut = InvoicingBox(page, "CutMatText");
    ui::Control* cutStr = page.Find("CutStr");
    barcode.OnClick = [&page, &barcode](ui::Component&) {
        if (!page.Loading())
            page.Find("AutoSell")->SetEnabled(barcode.Checked());
    };
    // Groups and noBatches exclude each other. Each handler unticks the other box only when its
    // own is ticked, so a click raised by that unticking cannot bounce back.
    groups.OnClick = [&page, &groups, &subGroups, &noBatches](ui::Component&) {
        if (page.Loading())
            return;
        if (groups.Checked())
            noBatches.SetChecked(false);
        // Only the enabled state follows at a click; a tick in a disabled subGroups is removed at
        // the next load.
        subGroups.SetEnabled(groups.Checked());
    };
    noBatches.OnClick = [&page, &groups, &noBatches](ui::Component&) {
        if (!page.Loading() && noBatches.Checked())
            groups.SetChecked(false);
    };
    subGroups.OnClick = [&page, &subGroups, &kinds](ui::Component&) {
        if (!page.Loading())
            kinds.SetEnabled(subGroups.Checked());
    };
    cut.OnClick = [&page, &cut, cutStr](ui::Component&) {
        if (!page.Loading())
            cutStr->SetEnabled(cut.Checked());
    };
    const auto before = page.AfterLoad;
    page.AfterLoad = [&page, before, &barcode, &groups, &subGroups, &kinds, &cut, cutStr] {
        if (before)
            before();
        page.Find("AutoSell")->SetEnabled(barcode.Checked());
        cutStr->SetEnabled(cut.Checked());
        // Read only while enabled.
        subGroups.SetEnabled(groups.Checked());
        if (!subGroups.Enabled())
            subGroups.SetChecked(false);
        // Must come after subGroups is settled. With groups off but the other two stored as on,
        // subGroups is cleared first, which then disables and clears kinds; in the opposite order
        // kinds would keep its tick.
        kinds.SetEnabled(subGroups.Checked());
        if (!kinds.Enabled())
            kinds.SetChecked(false);
    };
}

void WireInvoicingPage(SettingsPageView& page) {
    ui::Component* owner = page.Sheet().Owner();
    // Both helpers are shared between the page and the handlers below, so their controls outlive
    // this function.
    auto variant = std::make_shared<PrintVariant>(owner, &page.Sheet());
    auto lineKind = std::make_shared<DefaultLineKind>(owner, &page.Sheet());
    page.Keep(variant);
    page.Keep(lineKind);
    page.AddRow({&lineKind->Caption, &lineKind->BtnList});
    page.AddRow({&variant->otsFprint, &variant->OtsFakt_LogoISO});
    page.AddRow({&variant->RamsFakt, &variant->NormalFakt});
    page.AddRow({&variant->WL, &variant->LogoWidth, &variant->ISOWidth});
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &variant->otsFprint, &variant->OtsFakt_LogoISO, &variant->RamsFakt,
             &variant->NormalFakt, &variant->WL, &variant->LogoWidth, &variant->ISOWidth,
             &lineKind->BtnList})
        page.Adopt(*c);
    for (ui::RadioButton* b : variant->Buttons())
        b->OnClick = [variant](ui::Component&) { variant->RadioClick(); };
    auto& hardDim = InvoicingBox(page, "LogoHardDim");
    auto& f2007 = InvoicingBox(page, "LogoWidth_F2007");
    // Characters below the space, such as Backspace, pass so that editing works; from the space up
    // only digits do. Text that arrives without key presses is still checked by WidthsValid before
    // it is written.
    variant->LogoWidth.OnKeyPress = [](ui::Component&, char32_t& key) {
        if (key >= U' ' && (key < U'0' || key > U'9'))
            key = 0;
    };
    // The result is not used: WidthExit itself warns and puts the focus back.
    variant->LogoWidth.OnExit = [variant, &hardDim](ui::Component&) {
        variant->WidthExit(hardDim.Checked());
    };
    // Here the box alone opens or closes both widths, whatever variant is chosen. LogoWidth_F2007
    // is unticked on ticking and unticking alike.
    hardDim.OnClick = [&page, variant, &hardDim, &f2007](ui::Component&) {
        if (page.Loading())
            return;
        f2007.SetChecked(false);
        variant->LogoWidth.SetEnabled(hardDim.Checked());
        variant->LogoWidth.SetReadOnly(!hardDim.Checked());
        variant->ISOWidth.SetEnabled(hardDim.Checked());
        variant->ISOWidth.SetReadOnly(!hardDim.Checked());
    };
    // Installs an AfterLoad of its own, which is copied into the handler saved below and so runs
    // ahead of this page's load steps.
    DependentBoxes(page);
    const auto before = page.AfterLoad;
    // The field shows "4" only if storing it succeeded, so the page does not display a level that
    // was never written.
    page.AfterLoad = [&page, before, variant, lineKind, &hardDim] {
        if (before)
            before();
        // The stock level is stored at the first opening.
        if (core::Trim(InvoicingStored(kStockLevel)).empty() && page.SaveKey(kStockLevel, "4"))
            page.Find("NalichNivo")->SetText("4");
        // The hardDim box must hold its stored state by now, as it decides whether the certificate
        // width is read or derived.
        variant->Load(hardDim.Checked());
        lineKind->Load();
    };
    page.BeforeSave = [&page, variant, &hardDim, &f2007] {
        // Saved trimmed, and not at all when empty.
        ui::Control* level = page.Find("NalichNivo");
        const std::string text = core::Trim(level->Text());
        // " 5 " becomes "5", and a blank field gets its stored level back.
        level->SetText(text.empty() ? InvoicingStored(kStockLevel) : text);
        // Refusing here comes before variant->Save, so an invalid width cannot leave the variant
        // half written.
        return variant->WidthsValid(f2007.Checked(), hardDim.Checked());
    };
    // The session's flag is set first and therefore changes even when one of the writes after it
    // fails.
    page.AfterSave = [&page, variant, lineKind, &hardDim, &f2007] {
        // The barcode reader is on or off from now on.
        common::CurrentSession().Nastr_4_802_880_850 = InvoicingBox(page, "IsBarcode").Checked();
        if (!variant->Save(page, f2007.Checked(), hardDim.Checked()))
            return false;
        // With no button stored or chosen there is nothing to write, and that counts as success.
        return lineKind->current.empty() ||
               page.SaveKey(DefaultLineKind::UserKey(), lineKind->current);
    };
}

// Enter starts a new line in every memo of the page.
void WireFixedTextMemos(SettingsPageView& page, bool& ExitFl) {
    for (const SettingRow& r : page.Rows())
        if (r.Kind == SettingKind::Memo)
            if (ui::Control* memo = page.Find(r.Control)) {
                // The flag is true while a memo has the focus. The handlers hold a reference to
                // the caller's variable, which must outlive the memos.
                memo->OnEnter = [&ExitFl](ui::Component&) { ExitFl = true; };
                memo->OnExit = [&ExitFl](ui::Component&) { ExitFl = false; };
            }
}

// The mail text's pop-up menu: its selection cut, copied and pasted through the clipboard.
struct MailTextMenu {
    explicit MailTextMenu(ui::Component& form, ui::RichEdit& text)
        : Menu(&form, "MailDefTextMenu"), Cut(&form, "MailDefTextCut", "Cu&t"),
          Copy(&form, "MailDefTextCopy", "&Copy"), Paste(&form, "MailDefTextPaste", "&Paste") {
        Cut.SetShortCut(ui::ShortCut('X', ui::ssCtrl));
        Copy.SetShortCut(ui::ShortCut('C', ui::ssCtrl));
        Paste.SetShortCut(ui::ShortCut('V', ui::ssCtrl));
        // The three handlers refer to the edit itself, so it must still exist when an item is
        // used.
        Cut.OnClick = [&text](ui::Component&) { text.CutToClipboard(); };
        Copy.OnClick = [&text](ui::Component&) { text.CopyToClipboard(); };
        Paste.OnClick = [&text](ui::Component&) { text.PasteFromClipboard(); };
        for (ui::MenuItem* item : {&Cut, &Copy, &Paste})
            Menu.Items().Add(*item);
        // The edit gets a pointer to a member of this object, so the object must live as long as
        // the edit can open its menu. WireMailFormatPage hands it to the page for that reason.
        text.SetPopupMenu(&Menu);
    }
    ui::PopupMenu Menu;
    ui::MenuItem Cut, Copy, Paste;
};

// The default mail text, plain once "Не форматиран текст" is checked, with its clipboard menu.
void WireMailFormatPage(SettingsPageView& page) {
    auto* text = dynamic_cast<ui::RichEdit*>(page.Find("MailDefText"));
    auto& plain = InvoicingBox(page, "MailDefPlaneText");
    // Without a rich edit of that name neither the box's handler nor the menu is set up.
    if (text == nullptr)
        return;
    // Acts only on ticking; unticking brings no formatting back. There is no test of Loading here,
    // so a click raised during a load acts too.
    plain.OnClick = [text, &plain](ui::Component&) {
        if (plain.Checked())
            text->SetText(text->Text());
    };
    page.Keep(std::make_shared<MailTextMenu>(page.Owner(), *text));
}

} // namespace

// Captions are compared exactly and other pages are left untouched. A renamed page would lose its
// handlers unless its text here changes too.
void WireInvoicingPages(SettingsPageView& page, bool& ExitFl) {
    if (page.Caption() == "Фактуриране")
        WireInvoicingPage(page);
    else if (page.Caption() == "Постоянни текстове")
        WireFixedTextMemos(page, ExitFl);
    else if (page.Caption() == "Електронен формат") {
        WireFixedTextMemos(page, ExitFl);
        WireMailFormatPage(page);
    }
}

} // namespace admin
