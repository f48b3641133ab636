// The sales invoice's discount panel: how the lines entered next are discounted.
#include <cmath>
#include <string>

#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

namespace {

// PoStokiClick puts it in Discount together with StokDiscount. Being different from 0, it is not
// the value used for no discount.
constexpr double kGroupsDiscount = -1e-11;

} // namespace

void TNewOtsFAFakt::BuildDiscountPanel() {
    // Between the header and the lines, over the whole width; the lines' grid below it.
    GroupBox1.SetBounds(0, 242, 790, 120);
    DBGrid1.SetBounds(0, 366, 790, 60);
    // Three columns, so that Qt's taller radio texts keep apart: the kinds of discount one
    // under another, the current customer's percent, the discount group.
    constexpr int kRadioStep = 24, kRadioWidth = 236;
    // The order here is the order on the screen. The tops are 18, 42, 66 and 90, so the last
    // button ends at 112, inside the box's height of 120.
    const std::pair<ui::RadioButton*, const char*> kinds[] = {
        {&OtsZaDocument, "Отстъпка за целия документ"},
        {&OtsPoPos, "Отстъпка по позиции"},
        {&OtsPoKlient, "Отстъпка по клиенти"},
        {&PoStoki, "Отстъпки по клиенти и групи стоки"}};
    int top = 18;
    for (const auto& [radio, caption] : kinds) {
        radio->SetCaption(caption);
        radio->SetBounds(8, top, kRadioWidth, 22);
        top += kRadioStep;
    }
    KlOtsCap.SetCaption("За Текущият клиент");
    KlOtsCap.SetBounds(256, 22, 128, 16);
    KlOts.SetBounds(386, 18, 60, 22);
    KlOts.SetText("0");
    Label27.SetCaption("%");
    Label27.SetBounds(450, 22, 12, 16);
    GrLabel.SetCaption("Гр.Отстъпки");
    GrLabel.SetBounds(484, 18, 100, 16);
    GrEdit.SetBounds(484, 36, 60, 22);
    PrevB.SetCaption("<<");
    PrevB.SetBounds(548, 36, 32, 22);
    NextB.SetCaption(">>");
    NextB.SetBounds(584, 36, 32, 22);
    GrpText.SetBounds(484, 62, 132, 32);
    GrpText.SetReadOnly(true);
    GrText.SetBounds(484, 98, 132, 16);
    // The group controls start disabled; choosing a discount for the whole document enables them.
    EnableDiscountGroups(false);

    // The handlers hold this, so the controls must not fire events after the form is gone.
    OtsZaDocument.OnClick = [this](ui::Component&) { OtsZaDocumentClick(); };
    OtsPoPos.OnClick = [this](ui::Component&) { OtsPoPosClick(); };
    OtsPoKlient.OnClick = [this](ui::Component& s) { OtsPoKlientClick(s); };
    PoStoki.OnClick = [this](ui::Component&) { PoStokiClick(); };
    for (ui::RadioButton* r : {&OtsZaDocument, &OtsPoPos, &OtsPoKlient, &PoStoki})
        r->OnDblClick = [this](ui::Component& s) { OtsZaDocumentDblClick(s); };
    KlOts.OnEnter = [this](ui::Component&) { KlOtsEnter(); };
    KlOts.OnExit = [this](ui::Component&) { KlOtsExit(); };
    PrevB.OnClick = [this](ui::Component&) { PrevBClick(); };
    NextB.OnClick = [this](ui::Component&) { NextBClick(); };
    GrEdit.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState shift) {
        GrEditKeyUp(key, shift);
    };
    NoYOSKDiscount.OnClick = [this](ui::Component&) { NoYOSKDiscountClick(); };
}

void TNewOtsFAFakt::EnableDiscountGroups(bool on) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&GrLabel, &GrpText, &GrEdit, &PrevB, &NextB})
        c->SetEnabled(on);
}

// Reads DiscountFlg, so it has to be called after the flag is changed. The panel shows for payment
// way "1" with YOSKFlag on and no discount chosen; withNoYOSK also lets the NoYOSKDiscount box
// hide it.
void TNewOtsFAFakt::ApplyDiscountPanelRule(bool withNoYOSK) {
    ExtPanDiscount.SetVisible(YOSKFlag && core::Trim(NachPl.Text()) == "1" && !DiscountFlg &&
                              !(withNoYOSK && NoYOSKDiscount.Checked()));
}

void TNewOtsFAFakt::OtsZaDocumentClick() {
    if (!OtsZaDocument.Checked())
        return;
    // Read runs before the text of GrEdit is turned into the discount below.
    groups_.Read();
    DiscountFlg = true;
    EnableDiscountGroups(true);
    Discount = DiscountGroups::Value(GrEdit.Text());
}

void TNewOtsFAFakt::OtsPoPosClick() {
    DiscountFlg = true;
    EnableDiscountGroups(false);
    // No common percent applies in this mode, though DiscountFlg stays on to mark that a kind of
    // discount is chosen.
    Discount = 0;
}

void TNewOtsFAFakt::OtsPoKlientClick(ui::Component& Sender) {
    auto* button = dynamic_cast<ui::RadioButton*>(&Sender);
    // A click that leaves the button unchecked changes nothing; this also covers the
    // SetChecked(false) below, should it fire the click again.
    if (!button || !button->Checked())
        return;
    DiscountFlg = true;
    StokDiscount = false;
    EnableDiscountGroups(false);
    std::string percent;
    if (!common::KartNoToName("FBDATA", "Klienty", "ProcentTO", core::Trim(edID.Text()), percent,
                              false)) {
        ui::ShowPlainMessage("Няма  данни за този клиент!!!");
        button->SetChecked(false);
        return;
    }
    // An empty or unreadable percent counts as 0 and leads to the message.
    const double value = core::ParseAmountDef(percent, 0);
    if (value > 0) {
        // Discounts are kept negative: a card percent of 5 gives -5 here, while KlOts shows "5".
        Discount = -value;
        KlOts.SetText(core::Trim(percent));
    } else if (!SilentMode) {
        // Silent mode skips both the message and the focus move.
        ui::ShowPlainMessage("Не е зададена отстъпка за този клиент");
        if (KlOts.CanFocus())
            KlOts.SetFocus();
    }
}

void TNewOtsFAFakt::PoStokiClick() {
    if (PoStoki.Checked()) {
        DiscountFlg = true;
        StokDiscount = true;
        Discount = kGroupsDiscount;
    } else {
        DiscountFlg = false;
        StokDiscount = false;
        Discount = 0;
    }
    // Comes after both branches, because the rule depends on the DiscountFlg they set.
    ApplyDiscountPanelRule(false);
}

void TNewOtsFAFakt::OtsZaDocumentDblClick(ui::Component& Sender) {
    // When the toggle reports False, the flags and the panel stay as they are.
    if (!ToggleDiscountScheme(*this, Sender, KlOts))
        return;
    StokDiscount = false;
    EnableDiscountGroups(false);
    ApplyDiscountPanelRule(true);
}

void TNewOtsFAFakt::KlOtsEnter() {
    KlOts.SelectAll();
}

void TNewOtsFAFakt::KlOtsExit() {
    // Moving the focus on from here fires this exit again.
    const ui::ReentryGuard reset(inKlOtsExit_);
    if (reset.Again())
        return;
    const auto typed = core::TryStrToFloat(core::Trim(KlOts.Text()));
    // The typed percent counts while OtsPoKlient is checked. The finite test keeps out texts that
    // parse to infinity, which would pass the test for a positive number. "5" gives a Discount of
    // -5.
    if (OtsPoKlient.Checked() && typed && std::isfinite(*typed) && *typed > 0) {
        DiscountFlg = true;
        StokDiscount = false;
        EnableDiscountGroups(false);
        Discount = -*typed;
        if (btnnew.CanFocus())
            btnnew.SetFocus();
    } else {
        // Zero, a negative or an unreadable percent, or another kind of discount being checked,
        // resets all three values together, so no flag stays on without its discount.
        Discount = 0;
        DiscountFlg = false;
        StokDiscount = false;
    }
    ApplyDiscountPanelRule(true);
}

void TNewOtsFAFakt::PrevBClick() {
    // Needs no test of the mode, since the button is disabled unless the discount groups are on;
    // the same holds for NextB.
    Discount = groups_.Prev();
}

void TNewOtsFAFakt::NextBClick() {
    Discount = groups_.Next();
}

void TNewOtsFAFakt::GrEditKeyUp(int& key, ui::ShiftState shift) {
    const std::string chosen = groups_.KeyUp(key, shift);
    // An empty result means the key chose no group, and the discount stays. The mode is tested so
    // that a key cannot overwrite another kind of discount.
    if (!chosen.empty() && DiscountFlg && OtsZaDocument.Checked())
        Discount = DiscountGroups::Value(chosen);
}

void TNewOtsFAFakt::NoYOSKDiscountClick() {
    // Checking the box hides the panel at once, and unchecking it can show the panel again if the
    // other conditions hold.
    ApplyDiscountPanelRule(true);
    NoYOSKDiscountFL = NoYOSKDiscount.Checked();
}

} // namespace sales
