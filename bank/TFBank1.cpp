// The currency statement entry window: the currency and rate fields, their checks and the
// amounts in the currency.
#include "bank/TFBank1.h"

#include "bank/BankMessages.h"
#include "bank/TFBank1EdLv.h"
#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "ledger/DocumentDates.h"
#include "ledger/workstation/AccountPaths.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace bank {

// Adds a currency and a rate to the entry window of TFBank1Lv and carries them into the header
// checks, the rows and the saved header. The header is checked by rising tag: EWidVal has 130 and
// EValKurs 140, and entering either one checks the fields before it. Entering the rate also
// fetches the balances, since the currency is known by then. CurrencyCode and Rate read the
// controls at each call, so no separate copy has to be kept in step.
TFBank1::TFBank1(ui::Component* owner) : TFBank1Lv(owner, true) {
    auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 16);
    };
    label(Label4, "Валута:", 380, 8, 140);
    EWidVal.SetBounds(380, 26, 140, 22);
    EWidVal.SetStyle(ui::ComboStyle::DropDownList);
    EWidVal.SetTag(130);
    label(Label5, "Валутен курс:", 528, 8, 120);
    EValKurs.SetBounds(528, 26, 100, 22);
    EValKurs.SetTag(140);
    label(LVal, "стойност:", 110, 430, 80);
    label(LQty, "количество:", 110, 466, 80);
    L1DtK.SetBounds(200, 424, 100, 16);
    L1KtK.SetBounds(304, 424, 100, 16);
    L1SdoK.SetBounds(408, 424, 100, 16);
    L2DtK.SetBounds(200, 466, 100, 16);
    L2KtK.SetBounds(304, 466, 100, 16);
    L2SdoK.SetBounds(408, 466, 100, 16);
    // The tag 1001 is the one ResetTotals searches for; a label without it would keep the previous
    // figures.
    for (ui::Label* l : {&L1DtK, &L1KtK, &L1SdoK, &L2DtK, &L2KtK, &L2SdoK}) {
        l->SetTag(1001);
        l->SetAlignment(ui::TextAlignment::Right);
    }
    // The totals belong to the currency chosen before, so they go back to 0 until the rate field
    // is entered.
    EWidVal.OnEnter = [this](ui::Component&) {
        CheckHeaderUpTo(130);
        ResetTotals();
    };
    EWidVal.OnExit = [this](ui::Component&) { EWidValExit(); };
    EValKurs.OnEnter = [this](ui::Component&) { EValKursEnter(); };
    EValKurs.OnExit = [this](ui::Component&) { EValKursExit(); };
    // The currency window runs the value date's entry checks on the previous date too.
    SchPoslIzvl.OnEnter = [this](ui::Component&) { SchDateEnter(); };
}

// False means that the list stayed empty and the user has been told.
bool TFBank1::LoadCurrencies() {
    if (common::LoadTableKeyList(EWidVal.Items(), "Wid_Valuta", "Id", "SText", false, true) > 0)
        return true;
    ui::ShowMessageDialog("Не са зададени валути в номенклатурата!", ui::mtError, kBankCaption,
                          {ui::mbOK});
    return false;
}

// The list items read "code = name", so "USD = Dollar" gives "USD". An item without the separator
// is taken whole, and no selection gives an empty string.
std::string TFBank1::CurrencyCode() const {
    const int i = EWidVal.ItemIndex();
    if (i < 0)
        return "";
    const std::string& item = EWidVal.Items()[i];
    const auto at = item.find(" = ");
    return core::Trim(at == std::string::npos ? item : item.substr(0, at));
}

// Spaces are dropped so that a grouped "1 234.5" can be parsed. Blank, unreadable, zero and
// negative rates all give 0, which leaves callers one value to test.
double TFBank1::Rate() const {
    std::string text = core::Trim(EValKurs.Text());
    std::erase(text, ' ');
    const double v = core::ParseAmountDef(text, 0);
    return v > 0 ? v : 0;
}

// The inherited checks run first, so the focus goes to the earliest field that is missing.
bool TFBank1::CheckHeaderUpTo(int tag) {
    if (!TFBank1Lv::CheckHeaderUpTo(tag))
        return false;
    if (tag >= 140 && EWidVal.ItemIndex() < 0) {
        ui::ShowMessageDialog("Не е избрана валута!", ui::mtWarning, kBankCaption, {ui::mbOK});
        SetActiveControl(&EWidVal);
        return false;
    }
    // A rate that is no number above 0 counts as missing: no row is valued at 0.
    if (tag >= 200 && EWidVal.ItemIndex() >= 0 && Rate() <= 0) {
        ui::ShowMessageDialog("Не е въведен валутен курс!", ui::mtWarning, kBankCaption,
                              {ui::mbOK});
        SetActiveControl(&EValKurs);
        return false;
    }
    return true;
}

// The session's base currency is refused and the focus returns to the list; with nothing selected
// the header check gives the warning later.
void TFBank1::EWidValExit() {
    if (EWidVal.ItemIndex() < 0 ||
        CurrencyCode() != core::Trim(common::CurrentSession().Nastr_4_802_700_5))
        return;
    ui::ShowMessageDialog("Не може да избирате основната валута(лева)!", ui::mtWarning,
                          kBankCaption, {ui::mbOK});
    SetActiveControl(&EWidVal);
}

void TFBank1::EValKursEnter() {
    if (!CheckHeaderUpTo(140))
        return;
    // The order matters: the new balance is worked out from the old balance that this call
    // fetches.
    ShowCumulativeTurnovers();
    ShowNewBalance();
}

void TFBank1::EValKursExit() {
    if (core::Trim(EValKurs.Text()).empty())
        return;
    // The parsed rate replaces the typed text, so an unreadable entry turns into a formatted 0
    // that the check at tag 200 refuses.
    EValKurs.SetText(core::FormatFloat(common::CurrentSession().RateMask, Rate()));
}

void TFBank1::SchPoslIzvlExit() {
    // The currency window recomputes its balances on entering the rate.
}

void TFBank1::ClearStatement() {
    EWidVal.SetItemIndex(-1);
    EValKurs.SetText("");
    TFBank1Lv::ClearStatement();
}

std::string TFBank1::BalancePath() const {
    return TFBank1Lv::BalancePath() + "/" + CurrencyCode();
}

// Without a currency there is no balance to look up, and the totals stay as they are.
void TFBank1::ShowCumulativeTurnovers() {
    if (CurrencyCode().empty())
        return;
    TFBank1Lv::ShowCumulativeTurnovers();
}

void TFBank1::ShowTotals() {
    TFBank1Lv::ShowTotals();
    const auto& s = common::CurrentSession();
    PaintTotal(L1DtK, quantities_.L1Dt, s.AmountMask);
    PaintTotal(L1KtK, quantities_.L1Kt, s.AmountMask);
    PaintTotal(L1SdoK, quantities_.L1Sdo, s.AmountMask);
    PaintTotal(L2DtK, quantities_.L2Dt, s.QuantityMask);
    PaintTotal(L2KtK, quantities_.L2Kt, s.QuantityMask);
    PaintTotal(L2SdoK, quantities_.L2Sdo, s.QuantityMask);
}

// Both codes are trimmed before they are compared. If no item matches, the selection is left
// unchanged.
void TFBank1::ShowStoredHeader(const StoredStatement& s) {
    EValKurs.SetText(core::FormatFloat(common::CurrentSession().RateMask, s.ValKurs));
    for (int i = 0; i < EWidVal.Items().Count(); ++i) {
        const std::string& item = EWidVal.Items()[i];
        const auto at = item.find(" = ");
        if (core::Trim(item.substr(0, at)) == core::Trim(s.WidValuta)) {
            EWidVal.SetItemIndex(i);
            break;
        }
    }
}

ui::Owned<TFBank1EdLv> TFBank1::MakeRowDialog() {
    auto dialog = ui::MakeForm<TFBank1Ed>();
    // The dialog gets the rate as text and parses it again when the quantity field is left.
    dialog->Wkurs.SetCaption(EValKurs.Text());
    return ui::Owned<TFBank1EdLv>(dialog.release());
}

void TFBank1::TakeRow(TFBank1EdLv& dialog) {
    // The cast holds because MakeRowDialog in this class creates a TFBank1Ed.
    auto& d = static_cast<TFBank1Ed&>(dialog);
    StatementLine line;
    line.Text = d.EText.Text();
    // Value and quantity go to the same side; the other side of the line keeps its defaults.
    const bool kt = d.Side() == "Kt";
    (kt ? line.SumKt : line.SumDt) = d.Value();
    (kt ? line.KolKt : line.KolDt) = d.Quantity();
    line.Dt_Kt = kt ? "K" : "D";
    AppendRow(line);
}

void TFBank1::FillHeader(StatementEntry& s) const {
    s.Valuta = CurrencyCode();
    s.Kurs = core::DotFloatToStr(Rate());
}

} // namespace bank
