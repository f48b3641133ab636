// The change calculator.
#include "shop/TResto_Frm.h"

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/RowLayout.h"
#include "printing/FiscalReceipt.h"

namespace shop {

namespace {

// Turns a typed cash amount into change and lets the window close with OK only when that amount
// covers DlSuma. The check sits in plExit, which leaves its verdict in MRes and the accepted
// amount in PlSuma. CBtnClick runs it again and turns MRes into the modal result. CalculateChange
// must set DlSuma before ShowModal and reads PlSuma after it.
void SetResult(ui::Label& result, const std::string& text, ui::Color color) {
    ui::Font f;
    f.FontColor = color;
    f.Bold = true;
    result.SetFont(f);
    result.SetCaption(text);
}

} // namespace

TResto_Frm::TResto_Frm(ui::Component* owner) : ui::Form(owner, "Resto_Frm") {
    SetCaption("Изчисляване на ресто");
    SetBorderIcons(0);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    DPan.SetCaption("Дължима сума:");
    CBtn.SetCaption("Печат на касова бележка");
    SetResult(RLabel, "", ui::clRed);
    // The two inner panels are laid out and sized before the form, because RowsFor reads their
    // heights to decide how many rows each one takes.
    ui::RowLayout result(RPan, 4);
    result.PlaceFree({{&RLabel, 36}}, 0);
    result.SizeToFit(RPan);
    ui::RowLayout paid(PlPan, 4);
    paid.Place(Label1, "Платено в брой", pl, 14, 0);
    paid.SizeToFit(PlPan);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&DPan, 40}}, 0);
    rows.PlaceFree({{&PlPan, ui::RowLayout::kOwnSize}}, 1, 0, rows.RowsFor(PlPan.Height()));
    const int row = 1 + rows.RowsFor(PlPan.Height());
    rows.PlaceFree({{&RPan, ui::RowLayout::kOwnSize}}, row, 0, rows.RowsFor(RPan.Height()));
    rows.PlaceButtons({&CBtn}, row + rows.RowsFor(RPan.Height()));
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    pl.OnExit = [this](ui::Component&) { plExit(); };
    CBtn.OnClick = [this](ui::Component&) { CBtnClick(); };
}

void TResto_Frm::plExit() {
    // Cleared first, so that each early return below leaves the amount refused even if an earlier
    // one was accepted. PlSuma is not cleared and counts only while MRes is 1.
    MRes = 0;
    const double paid = core::ParseAmount(core::Trim(pl.Text()));
    const std::string& mask = common::CurrentSession().AmountMask;
    // A typed 0 is refused here even when nothing is due.
    if (paid == 0 || paid == core::kNotANumber) {
        SetResult(RLabel, "Невалидна стойност!", ui::clRed);
        return;
    }
    if (paid < DlSuma) {
        SetResult(RLabel, "Платената сума НЕ Е ДОСТАТЪЧНА", ui::clRed);
        return;
    }
    pl.SetText(core::FormatFloat(mask, paid));
    // With 17.50 due, 20 typed gives 2.50 of change; exactly 17.50 is accepted too and gives zero.
    SetResult(RLabel, "РЕСТО :  " + core::FormatFloat(mask, paid - DlSuma), ui::clBlack);
    PlSuma = paid;
    MRes = 1;
}

void TResto_Frm::CBtnClick() {
    // The amount typed last counts, whether or not the field was left.
    plExit();
    // mrNone keeps the window open, with the reason for the refusal in RLabel.
    SetModalResult(MRes == 1 ? ui::mrOk : ui::mrNone);
}

bool CalculateChange(double amountDue, const std::string& caption, double& cashPaid) {
    auto window = ui::MakeForm<TResto_Frm>();
    window->DlSuma = amountDue;
    window->DPan.SetCaption(caption);
    // On this path cashPaid is left as the caller passed it.
    if (window->ShowModal() != ui::mrOk || window->MRes != 1)
        return false;
    cashPaid = window->PlSuma;
    return true;
}

void InstallChangeCalculator() {
    printing::SetChangeCalculator(&CalculateChange);
}

} // namespace shop
