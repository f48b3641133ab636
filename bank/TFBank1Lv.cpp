// The statement window's entry mode: the states, the header checks with the currency and the
// rate, the totals, the rows, the save, the reversal and the exit question.
#include "bank/TFBank1Lv.h"

#include <algorithm>

#include "bank/BankMessages.h"
#include "bank/BankTree.h"
#include "bank/TFBank1EdLv.h"
#include "bank/posting/StatementPosting.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UserInput.h"

namespace bank {

namespace {

// Takes a bank statement from its header and typed rows to a saved document, in leva or in a
// currency according to currency_. CheckHeaderUpTo guards each step by tag, the row dialogs fill
// reds_, and Zapis turns header and rows into one record set for the server. values_ and
// quantities_ feed the totals: the L1 turnovers and old balance come from the ledger, the L2
// turnovers from reds_, and the new balance from both. storedShown_ marks a statement opened from
// Tree1, whose rows the ledger figures already contain and which is not treated as typed work.
constexpr int kTotalTag = 1001;

std::optional<core::DateTime> DateOfField(const ui::Edit& e) {
    return ledger::ParseDocumentDate(core::Trim(e.Text()));
}

} // namespace

TFBank1Lv::TFBank1Lv(ui::Component* owner) : TFBank1Lv(owner, false) {}

TFBank1Lv::TFBank1Lv(ui::Component* owner, bool currency)
    : StatementWindow(owner, Mode::Entry, currency) {
    // The tag is more than a label: Zapis and BtnDelClick pass it on as the document's number when
    // saving and reversing.
    SetTag(currency ? 7092 : 7091);
    SetCaption(currency ? "7092. Въвеждане на банкови извлечения - валута"
                        : "7091. Въвеждане на банкови извлечения - лева");
    BuildControls();
    BindEvents();
}

void TFBank1Lv::BuildControls() {
    SetKeyPreview(true);
    BtnNew.SetCaption("Ново");
    BtnDel.SetCaption("Сторно");
    ui::Font red = BtnDel.GetFont();
    red.FontColor = ui::clRed;
    BtnDel.SetFont(red);
    BtnExit.SetCaption("Изход");
    BtnAddIzv.SetCaption("Добавяне");
    BtnDelIzv.SetCaption("Изтриване");
    BtnSaveIzv.SetCaption("Запис");
    BtnCancelIzv.SetCaption("Отказ");
    for (ui::Button* b : {&BtnAddIzv, &BtnDelIzv, &BtnSaveIzv, &BtnCancelIzv})
        b->SetTag(200);

    // The three blocks are stacked: the grid starts where the header ends, and the totals start at
    // the height of the body.
    const int top = PlaceHeader();
    ui::RowLayout body(Sheet2, top);
    constexpr int kGridRows = 9;
    body.PlaceFree({{&DBGrid1, 56}}, 0, 0, kGridRows);
    body.PlaceFree({{&BtnAddIzv}, {&BtnDelIzv}, {&BtnSaveIzv}, {&BtnCancelIzv}}, kGridRows, 0);
    // The totals: the turnovers by side in the first column, the balances in the second.
    ui::RowLayout totals(Sheet2, body.Height());
    // Only the last Place of a pair advances row, so turnovers and balance share a line. The leva
    // window ends with 3 lines and the currency window with 5.
    int row = 0;
    LDt.SetCaption("Дебит:");
    LKt.SetCaption("Кредит:");
    totals.Place(LHead, "", {{&LDt, 11}, {&LKt, 11}}, row++);
    totals.Place(LCum, "Обороти с натрупване:", {{&L1DtS, 11}, {&L1KtS, 11}}, row);
    totals.Place(LSdo1, "Старо салдо:", L1SdoS, 11, row++, 1);
    if (currency_) {
        totals.Place(LQty, "количество:", {{&L1DtK, 11}, {&L1KtK, 11}}, row);
        totals.Place(LQtySdo1, "количество:", L1SdoK, 11, row++, 1);
    }
    totals.Place(LDay, "Дневни обороти:", {{&L2DtS, 11}, {&L2KtS, 11}}, row);
    totals.Place(LSdo2, "Ново салдо:", L2SdoS, 11, row++, 1);
    if (currency_) {
        totals.Place(LQtyDay, "количество:", {{&L2DtK, 11}, {&L2KtK, 11}}, row);
        totals.Place(LQtySdo2, "количество:", L2SdoK, 11, row++, 1);
    }
    // ResetTotals finds the totals by this tag, so a new total label needs it as well.
    for (ui::Label* l : {&L1DtS, &L1KtS, &L1SdoS, &L2DtS, &L2KtS, &L2SdoS, &L1DtK, &L1KtK, &L1SdoK,
                         &L2DtK, &L2KtK, &L2SdoK}) {
        l->SetTag(kTotalTag);
        l->SetAlignment(ui::TextAlignment::Right);
    }
    // The quantity labels are members in both windows, and the leva window, which never places
    // them, has to hide them.
    for (ui::Label* l :
         {&LQty, &LQtyDay, &LQtySdo1, &LQtySdo2, &L1DtK, &L1KtK, &L1SdoK, &L2DtK, &L2KtK, &L2SdoK})
        l->SetVisible(currency_);
    const int width = std::max({headerWidth_, body.Width(), totals.Width()});
    PlaceWindow({{{&BtnNew}, {&BtnDel}}, {{&BtnExit}}}, width + 8, totals.Height() + 8);
}

// The question about lost work depends on rows: the condition passed here is true when reds_ is
// open and holds at least one row that did not come from a stored statement.
void TFBank1Lv::BindEvents() {
    // A stored statement shown is no typed work.
    documents::AskBeforeDroppingWork(
        *this, [this] { return !storedShown_ && reds_ && reds_->Active() && !reds_->IsEmpty(); },
        kBankCaption);
    Tree1.OnChange = [this](ui::Component&) { Tree1Change(); };
    BtnNew.OnClick = ui::Bind(this, &TFBank1Lv::BtnNewClick);
    BtnDel.OnClick = ui::Bind(this, &TFBank1Lv::BtnDelClick);
    BtnExit.OnClick = ui::Bind(this, &TFBank1Lv::BtnExitClick);
    E_IzvlNum.OnKeyPress = ui::Bind(this, &TFBank1Lv::E_IzvlNumKeyPress);
    SchDate.OnEnter = [this](ui::Component&) { SchDateEnter(); };
    SchDate.OnExit = [this](ui::Component&) { SchDateExit(); };
    SchDate.OnKeyPress = ui::Bind(this, &TFBank1Lv::SchDateKeyPress);
    // The currency window runs the value date's entry checks on the previous date too.
    SchPoslIzvl.OnEnter = [this](ui::Component&) {
        if (currency_)
            SchDateEnter();
        else
            SchPoslIzvlEnter();
    };
    SchPoslIzvl.OnExit = [this](ui::Component&) { SchPoslIzvlExit(); };
    SchPoslIzvl.OnKeyPress = ui::Bind(this, &TFBank1Lv::SchPoslIzvlKeyPress);
    SpeedButton1.OnClick = [this](ui::Component&) {
        // A picked date is written by code and not typed, so the exit checks are called directly.
        if (common::PickDate(SchDate))
            SchDateExit();
    };
    SpeedButton2.OnClick = [this](ui::Component&) {
        if (common::PickDate(SchPoslIzvl))
            SchPoslIzvlExit();
    };
    // The cancel button is left out, because giving up must work with an unfinished header.
    for (ui::Button* b : {&BtnAddIzv, &BtnDelIzv, &BtnSaveIzv})
        b->OnEnter = [this](ui::Component&) { CheckHeaderUpTo(200); };
    BtnAddIzv.OnClick = ui::Bind(this, &TFBank1Lv::BtnAddIzvClick);
    BtnDelIzv.OnClick = ui::Bind(this, &TFBank1Lv::BtnDelIzvClick);
    BtnSaveIzv.OnClick = ui::Bind(this, &TFBank1Lv::BtnSaveIzvClick);
    BtnCancelIzv.OnClick = ui::Bind(this, &TFBank1Lv::BtnCancelIzvClick);
    // Totals of the previously chosen currency are cleared here and fetched again on entering the
    // rate.
    EWidVal.OnEnter = [this](ui::Component&) {
        CheckHeaderUpTo(130);
        ResetTotals();
    };
    EWidVal.OnExit = [this](ui::Component&) { EWidValExit(); };
    EValKurs.OnEnter = [this](ui::Component&) { EValKursEnter(); };
    EValKurs.OnExit = [this](ui::Component&) { EValKursExit(); };
    OnKeyPress = ui::Bind(this, &TFBank1Lv::FormKeyPress);
}

// A false return means that the settings or the bank tree could not be prepared, and the steps
// after the failure are skipped.
bool TFBank1Lv::FormCreate() {
    if (!ReadSettingsAndRows(currency_ ? "ABank1" : "ABank1Lv"))
        return false;
    // The column names are the fields that AppendRow fills and Zapis reads back, so a renamed
    // field has to change in all three places.
    if (currency_)
        DBGrid1.SetColumns({{"Text", "текст на операцията:", 150},
                            {"KolDt", "Дебит колич. ", 70},
                            {"SumDt", "Дебит сума:", 70},
                            {"KolKt", "Кредит колич.", 70},
                            {"SumKt", "Кредит сума:", 70}});
    else
        DBGrid1.SetColumns({{"Text", "текст на операцията:", 200},
                            {"SumDt", "Дебит сума:", 90},
                            {"SumKt", "Кредит сума:", 90}});
    ResetTotals();
    if (!BuildBankTree(Tree, banks_))
        return false;
    // The root is touched only after BuildBankTree has succeeded, as it must exist here.
    Tree.Top(0)->SetExpanded(true);
    return true;
}

void TFBank1Lv::ActivatePart(bool activate, int kind) {
    StatementWindow::ActivatePart(activate, kind);
    // Only these three kinds switch the button for a new statement; for the others it keeps its
    // state.
    if (kind == -1 || kind == 10 || kind == 11)
        BtnNew.SetEnabled(activate);
}

void TFBank1Lv::Tree1Change() {
    ui::TreeNode* node = Tree1.Selected();
    if (node == nullptr)
        return;
    // The node's level picks the part: 0, 1 and 2 give the kinds 10, 11 and 12. Only level 2 is a
    // statement, below its date and the root.
    ActivatePart(true, node->Level() + 10);
    if (node->Level() != 2)
        return;
    LoadStatement(node);
    DBGrid1.SetEnabled(true);
    // This call resets all totals before it reads the ledger, so the day's turnovers must be added
    // after it.
    ShowCumulativeTurnovers();
    ShowDayTurnovers();
}

void TFBank1Lv::LoadStatement(ui::TreeNode* node) {
    ActivatePart(true, 12);
    // Clearing also drops storedShown_, so the flag has to be set again once the rows are in.
    ClearStatement();
    PageControl1.SetEnabled(false);
    // If the read gives nothing, the window stays cleared and is not marked as showing a stored
    // statement.
    const auto stored = ReadStatement(node);
    if (!stored)
        return;
    if (stored->Lines.empty())
        Warn(kNoData);
    else
        E_IzvlNum.SetText(node->Text());
    for (const StatementLine& line : stored->Lines)
        AppendRow(line);
    // From here on ShowCumulativeTurnovers takes these rows out of the ledger figures, and closing
    // the window does not ask about them.
    storedShown_ = true;
    ShowStoredHeader(*stored);
}

// Serves both stored and newly typed rows and needs reds_ to exist. Only the row's own side is
// written, and any side mark other than "K" is stored as "D".
void TFBank1Lv::AppendRow(const StatementLine& line) {
    auto& r = *reds_;
    r.Append();
    r.FieldByName("Text").SetAsString(line.Text);
    const bool kt = line.Dt_Kt == "K";
    r.FieldByName(kt ? "SumKt" : "SumDt").SetAsFloat(kt ? line.SumKt : line.SumDt);
    if (currency_)
        r.FieldByName(kt ? "KolKt" : "KolDt").SetAsFloat(kt ? line.KolKt : line.KolDt);
    r.FieldByName("Dt_Kt").SetAsString(kt ? "K" : "D");
    r.Post();
}

void TFBank1Lv::BtnNewClick() {
    ResetTotals();
    ActivatePart(true, 12);
    // The parts are activated before the clearing, because ClearStatement sets the focus only
    // while the pages are enabled.
    ActivatePart(true, 13);
    ClearStatement();
    SetActiveControl(&E_IzvlNum);
}

void TFBank1Lv::ClearStatement() {
    // With the flag left on, the next statement's own rows would be subtracted from balances that
    // do not contain them.
    storedShown_ = false;
    StatementWindow::ClearStatement();
    ui::ClearUserEdited(*this); // saved or given up: the next statement starts untouched
    ShowDayTurnovers();
    if (PageControl1.Enabled())
        SetActiveControl(&E_IzvlNum);
}

// A higher tag includes all the lower checks: 120 asks for the number and the value date, 130 also
// for the previous date, and 200 for everything. The first missing field gets the warning and the
// focus, and false tells the caller to stop.
bool TFBank1Lv::CheckHeaderUpTo(int tag) {
    auto refuse = [this](const char* text, ui::Control& field) {
        Warn(text);
        SetActiveControl(&field);
        return false;
    };
    if (tag >= 110 && core::Trim(E_IzvlNum.Text()).empty())
        return refuse("Не е въведен номер на банковото извлечение!", E_IzvlNum);
    if (tag >= 120 && core::Trim(SchDate.Text()).empty())
        return refuse("Не е въведен вальор!", SchDate);
    if (tag >= 130 && core::Trim(SchPoslIzvl.Text()).empty())
        return refuse("Не е въведена дата на последното извлечение!", SchPoslIzvl);
    // The leva window has no further header fields, so tags above 130 add nothing for it.
    if (!currency_)
        return true;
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

// A rate typed with grouping spaces is read as one number, "1 234.5" as 1234.5. The result is
// never negative, and 0 stands for a missing or unusable rate.
double TFBank1Lv::Rate() const {
    std::string text = core::Trim(EValKurs.Text());
    std::erase(text, ' ');
    const double v = core::ParseAmountDef(text, 0);
    return v > 0 ? v : 0;
}

// Leaving the list empty gives no warning here, as CheckHeaderUpTo asks for the currency before
// the rate.
void TFBank1Lv::EWidValExit() {
    if (EWidVal.ItemIndex() < 0 ||
        CurrencyCode() != core::Trim(common::CurrentSession().Nastr_4_802_700_5))
        return;
    ui::ShowMessageDialog("Не може да избирате основната валута(лева)!", ui::mtWarning,
                          kBankCaption, {ui::mbOK});
    SetActiveControl(&EWidVal);
}

void TFBank1Lv::EValKursEnter() {
    if (!CheckHeaderUpTo(140))
        return;
    // The old balance is fetched first, because ShowNewBalance starts from it.
    ShowCumulativeTurnovers();
    ShowNewBalance();
}

void TFBank1Lv::EValKursExit() {
    // An empty field stays empty instead of showing a formatted 0.
    if (core::Trim(EValKurs.Text()).empty())
        return;
    EValKurs.SetText(core::FormatFloat(common::CurrentSession().RateMask, Rate()));
}

// The ledger figures depend on this date, so they are cleared as soon as the field is entered for
// a change.
void TFBank1Lv::SchDateEnter() {
    CheckHeaderUpTo(110);
    ResetTotals();
}

void TFBank1Lv::SchPoslIzvlEnter() {
    CheckHeaderUpTo(120);
    ResetTotals();
}

void TFBank1Lv::SchDateExit() {
    const std::string text = core::Trim(SchDate.Text());
    // An empty date is not reported on leaving; CheckHeaderUpTo does that when a later field is
    // entered.
    if (text.empty())
        return;
    if (!common::CheckAccountingPeriod(text, period, false)) {
        // A date that fails the period check is removed, so it cannot stay in the header
        // unnoticed.
        SchDate.SetText("");
        SetActiveControl(&SchDate);
        return;
    }
    const auto date = ledger::ParseDocumentDate(text);
    if (!date)
        return;
    // Statement numbers are unique by bank, bank code and year, so the check has to wait for the
    // date although it concerns the number.
    const auto used = StatementNumberUsed(currency_, idBanka, Sm, core::Trim(E_IzvlNum.Text()),
                                          core::DecodeDate(*date).year);
    // An empty result means that the server could not be read, which differs from a number that is
    // free.
    if (!used) {
        Fail(kServerReadError);
        return;
    }
    if (*used) {
        Fail("За тази банка, банков код и година \r\nсъществува този номер извлечение!");
        SetActiveControl(&E_IzvlNum);
    }
}

void TFBank1Lv::SchPoslIzvlExit() {
    // The currency window recomputes its balances on entering the rate.
    if (currency_ || core::Trim(SchPoslIzvl.Text()).empty())
        return;
    // In the leva window the previous date is the last header field, so the balances are fetched
    // here.
    ShowCumulativeTurnovers();
    ShowNewBalance();
}

void TFBank1Lv::E_IzvlNumKeyPress(ui::Component&, char32_t& key) {
    common::SanitizeCodeKey(key);
}

// A plus sign stands for today's date. The key is then turned into Enter, so the focus moves on as
// if the date had been typed.
void TFBank1Lv::SchDateKeyPress(ui::Component& sender, char32_t& key) {
    if (key != U'+')
        return;
    SchDate.SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
    key = U'\r';
    common::EnterAsTab(sender, key);
}

void TFBank1Lv::SchPoslIzvlKeyPress(ui::Component& sender, char32_t& key) {
    if (key != U'+')
        return;
    // The previous statement is counted back from the value date, or from today when that field
    // holds no readable date.
    const core::DateTime base = DateOfField(SchDate).value_or(core::DateOf(core::Now()));
    // Monday is day 1 and goes back 3 days to Friday; any other day goes back 1, so Tuesday gives
    // Monday.
    const int back = core::DayOfTheWeek(base) == 1 ? 3 : 1;
    SchPoslIzvl.SetText(core::FormatDateTime("dd.mm.yyyy", core::DateTime(base.value - back)));
    key = U'\r';
    common::EnterAsTab(sender, key);
}

// The path is the bank account, the bank and its code, joined by slashes. The currency window adds
// the currency as a fourth part, so each currency has its own balance.
std::string TFBank1Lv::BalancePath() const {
    const std::string path = smetkaZbanka + "/" + idBanka + "/" + Sm;
    return currency_ ? path + "/" + CurrencyCode() : path;
}

void TFBank1Lv::ShowCumulativeTurnovers() {
    // Returning before the reset leaves the present totals standing while no currency is chosen.
    if (currency_ && CurrencyCode().empty())
        return;
    ResetTotals();
    const auto date = DateOfField(SchDate);
    // Without a readable date the totals stay at the 0 just set.
    if (!date)
        return;
    const std::string path = BalancePath();
    const int year = core::DecodeDate(*date).year;
    // The last argument chooses between value and quantity: false here, and true for the currency
    // amounts below.
    const double opening = ledger::AccountSaldoForYearMonth(path, 0, year, false);
    double dtQty = 0, ktQty = 0, dt = 0, kt = 0;
    ledger::GetAccountTurnoverToDate(path, dtQty, ktQty, *date, dt, kt, true);
    // The bank account is debited with money received: the statement's debit column is its
    // credit turnover.
    values_.L1Dt = kt;
    values_.L1Kt = dt;
    // The balance keeps the ledger's sides although the two turnovers above are swapped. With an
    // opening 1000, debits of 300 and credits of 200, it is 1100, while L1Kt shows 300 and L1Dt
    // 200.
    values_.L1Sdo = opening + dt - kt;
    if (currency_) {
        const double openingQty = ledger::AccountSaldoForYearMonth(path, 0, year, true);
        quantities_.L1Dt = ktQty;
        quantities_.L1Kt = dtQty;
        quantities_.L1Sdo = openingQty + dtQty - ktQty;
    }
    // The turnovers to the date already include the stored statement, and the day's rows would
    // count twice.
    if (storedShown_) {
        // Its rows "K" debit the bank account, its rows "D" credit it.
        Totals ownValues, ownQuantities;
        SumGrid(ownValues, ownQuantities);
        for (auto [all, own] :
             {std::pair{&values_, &ownValues}, std::pair{&quantities_, &ownQuantities}}) {
            all->L1Dt -= own->L2Dt;
            all->L1Kt -= own->L2Kt;
            // With L1Sdo 1100, own rows "K" of 50 and "D" of 20, the old balance becomes 1100 -
            // (50 - 20) = 1070. ShowNewBalance then adds the rows back and arrives at 1100 again.
            all->L1Sdo -= own->L2Kt - own->L2Dt;
        }
    }
    ShowTotals();
}

void TFBank1Lv::SumGrid(Totals& values, Totals& quantities) {
    // Only the L2 turnovers are cleared, since ShowDayTurnovers passes the shared totals and their
    // L1 figures must survive.
    values.L2Dt = values.L2Kt = quantities.L2Dt = quantities.L2Kt = 0;
    if (!reds_ || !reds_->Active())
        return;
    // The loop moves the table's cursor, so the record number is kept and the user's selected row
    // is restored afterwards.
    const auto mark = reds_->RecNo();
    for (reds_->First(); !reds_->Eof(); reds_->Next()) {
        values.L2Dt += reds_->FieldByName("SumDt").AsFloat();
        values.L2Kt += reds_->FieldByName("SumKt").AsFloat();
        if (currency_) {
            quantities.L2Dt += reds_->FieldByName("KolDt").AsFloat();
            quantities.L2Kt += reds_->FieldByName("KolKt").AsFloat();
        }
    }
    // An empty table has no record to go back to.
    if (mark > 0)
        reds_->SetRecNo(mark);
}

void TFBank1Lv::ShowDayTurnovers() {
    SumGrid(values_, quantities_);
    ShowNewBalance();
}

void TFBank1Lv::ShowNewBalance() {
    // "K" rows are money received and raise the balance, "D" rows lower it: 1070 - 20 + 50 = 1100.
    values_.L2Sdo = values_.L1Sdo - values_.L2Dt + values_.L2Kt;
    quantities_.L2Sdo = quantities_.L1Sdo - quantities_.L2Dt + quantities_.L2Kt;
    ShowTotals();
}

void TFBank1Lv::ResetTotals() {
    // The numbers are cleared along with the labels; otherwise the next ShowTotals would paint the
    // old figures again.
    values_ = Totals();
    quantities_ = Totals();
    // Only controls placed directly on Sheet2 are searched, so a total put inside another
    // container would be missed.
    for (ui::Control* c : Sheet2.Controls())
        if (auto* l = dynamic_cast<ui::Label*>(c); l != nullptr && l->Tag() == kTotalTag) {
            l->SetCaption("0");
            ui::Font f = l->GetFont();
            f.FontColor = ui::clBlack;
            l->SetFont(f);
        }
}

void TFBank1Lv::PaintTotal(ui::Label& l, double v, const std::string& mask) {
    l.SetCaption(core::FormatFloat(mask, v));
    ui::Font f = l.GetFont();
    // Black is set explicitly, because the label may still be red from an earlier negative figure.
    f.FontColor = v < 0 ? ui::clRed : ui::clBlack;
    l.SetFont(f);
}

void TFBank1Lv::ShowTotals() {
    const std::string& mask = common::CurrentSession().AmountMask;
    PaintTotal(L1DtS, values_.L1Dt, mask);
    PaintTotal(L1KtS, values_.L1Kt, mask);
    PaintTotal(L1SdoS, values_.L1Sdo, mask);
    PaintTotal(L2DtS, values_.L2Dt, mask);
    PaintTotal(L2KtS, values_.L2Kt, mask);
    PaintTotal(L2SdoS, values_.L2Sdo, mask);
    // The quantity labels are hidden in the leva window, so there is nothing more to paint.
    if (!currency_)
        return;
    const auto& s = common::CurrentSession();
    PaintTotal(L1DtK, quantities_.L1Dt, s.AmountMask);
    PaintTotal(L1KtK, quantities_.L1Kt, s.AmountMask);
    PaintTotal(L1SdoK, quantities_.L1Sdo, s.AmountMask);
    PaintTotal(L2DtK, quantities_.L2Dt, s.QuantityMask);
    PaintTotal(L2KtK, quantities_.L2Kt, s.QuantityMask);
    PaintTotal(L2SdoK, quantities_.L2Sdo, s.QuantityMask);
}

ui::Owned<TFBank1EdLv> TFBank1Lv::MakeRowDialog() {
    if (!currency_)
        return ui::MakeForm<TFBank1EdLv>();
    auto dialog = ui::MakeForm<TFBank1Ed>();
    // The rate is copied as text when the dialog is made, so the row is valued at the rate then in
    // the header.
    dialog->Wkurs.SetCaption(EValKurs.Text());
    // release hands the dialog over to an owner of the base type, which leaves exactly one owner.
    return ui::Owned<TFBank1EdLv>(dialog.release());
}

void TFBank1Lv::TakeRow(TFBank1EdLv& dialog) {
    StatementLine line;
    line.Text = dialog.EText.Text();
    const bool kt = dialog.Side() == "Kt";
    (kt ? line.SumKt : line.SumDt) = dialog.Value();
    // The cast gives null for the plain dialog, and the line's quantities then keep their
    // defaults.
    if (auto* d = dynamic_cast<TFBank1Ed*>(&dialog))
        (kt ? line.KolKt : line.KolDt) = d->Quantity();
    line.Dt_Kt = kt ? "K" : "D";
    AppendRow(line);
}

void TFBank1Lv::BtnAddIzvClick() {
    if (!CheckHeaderUpTo(200))
        return;
    // A fresh dialog opens after each accepted row, so several rows can be typed in a run; any
    // result other than OK ends it. The totals are refreshed between rows.
    for (;;) {
        auto dialog = MakeRowDialog();
        if (dialog->ShowModal() != ui::mrOk)
            break;
        TakeRow(*dialog);
        ShowDayTurnovers();
    }
}

void TFBank1Lv::BtnDelIzvClick() {
    // The question is asked only when there is a row to delete, and Delete removes the current
    // one.
    if (reds_ && !reds_->IsEmpty() &&
        ui::ShowMessageDialog("Изтриване на ред от извлечението.\r\nСигурни ли сте?",
                              ui::mtConfirmation, "Pelva '98", {ui::mbYes, ui::mbNo}) == ui::mrYes)
        reds_->Delete();
    ShowDayTurnovers();
}

void TFBank1Lv::BtnSaveIzvClick() {
    if (!CheckHeaderUpTo(200))
        return;
    // The header is checked first, then the rows, as a statement without rows is not saved.
    if (!reds_ || reds_->IsEmpty()) {
        Fail(" Не сте въвели редовете от извлечението!");
        return;
    }
    Zapis();
}

// A leva statement takes the session's base currency and leaves the rate at its default. A
// currency rate is written with a decimal point, whatever the display uses.
void TFBank1Lv::FillHeader(StatementEntry& s) const {
    if (!currency_) {
        s.Valuta = common::CurrentSession().Nastr_4_802_700_5;
        return;
    }
    s.Valuta = CurrencyCode();
    s.Kurs = core::DotFloatToStr(Rate());
}

// Relies on BtnSaveIzvClick having checked the header and that reds_ has rows, and tests neither
// again. If the record set cannot be created or the save fails, it returns with the typed
// statement still in the window.
void TFBank1Lv::Zapis() {
    StatementEntry s;
    s.Currency = currency_;
    s.Bank = idBanka;
    s.BankAcc = Sm;
    s.DataIzv = core::Trim(SchDate.Text());
    s.DataPosl = core::Trim(SchPoslIzvl.Text());
    s.Num = core::Trim(E_IzvlNum.Text());
    s.SmetkaZbanka = smetkaZbanka;
    s.SmetkaZobsta = SmetkaZobsta;
    // The branch stays empty unless branches are switched on.
    if (common::IsBranchExprOn())
        s.Branch = std::to_string(common::CurrentSession().CurrentBranch);
    FillHeader(s);
    for (reds_->First(); !reds_->Eof(); reds_->Next()) {
        StatementLine line;
        line.Text = reds_->FieldByName("Text").AsString();
        line.SumDt = reds_->FieldByName("SumDt").AsFloat();
        line.SumKt = reds_->FieldByName("SumKt").AsFloat();
        if (currency_) {
            line.KolDt = reds_->FieldByName("KolDt").AsFloat();
            line.KolKt = reds_->FieldByName("KolKt").AsFloat();
        }
        line.Dt_Kt = reds_->FieldByName("Dt_Kt").AsString();
        s.Lines.push_back(std::move(line));
    }
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    AppendStatementRecords(s, *records);
    // The save call needs the stream's size, so the records are written to the stream before it.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    // The save receives these two numbers and they are then passed on to AfterDocumentSaved; they
    // stay 0 until then.
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(*stream, common::CurrentSession().CurrentUserNo, Tag(),
                                          size, sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0,
                                          false, 0, core::DateTime()))
        return;
    const core::DateTime date = DateOfField(SchDate).value_or(core::DateTime());
    // The statement has no print of its own: none is offered.
    documents::AfterDocumentSaved(false, "", "", date, Tag(), sar1, sar2, "");
    if (Tree1.TopCount() > 0) {
        // The new statement goes under the node of its date, which is added when it is the first
        // for that date. A tree without a root is left alone.
        ui::TreeNode* node = FindInTree(Tree1, 1, s.DataIzv);
        if (node == nullptr)
            node = Tree1.AddChild(Tree1.Top(0), s.DataIzv);
        Tree1.AddChild(node, s.Num);
    }
    // This must come before the clearing, since it reads the number and the date from the header
    // fields.
    RememberLastStatement();
    ClearStatement();
    ActivatePart(false, 10);
    // Kind 10 has just disabled this button, so it is enabled again before it can take the focus.
    BtnNew.SetEnabled(true);
    SetActiveControl(&BtnNew);
}

void TFBank1Lv::RememberLastStatement() {
    // The bank's place in the tree is stored only when a node of level 2 is selected; the number
    // and date below are stored in either case.
    if (ui::TreeNode* node = Tree.Selected(); node != nullptr && node->Level() == 2) {
        common::WriteRegSetting("BankPath1", std::to_string(node->Parent()->Index()));
        common::WriteRegSetting("BankPath2", node->Text());
    }
    common::WriteRegSetting("BankIzwlNum", core::Trim(E_IzvlNum.Text()));
    common::WriteRegSetting("BankIzwlData", core::Trim(SchDate.Text()));
}

void TFBank1Lv::BtnDelClick() {
    const bool reversed = documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
    ui::TreeNode* node = Tree.Selected();
    // The leva list is read again only after a reversal, the currency list whenever a bank code is
    // selected.
    if (node == nullptr || node->Level() != 2 || (!currency_ && !reversed))
        return;
    Tree1.Clear();
    // The root has to be put back after the clearing, because Zapis hangs new dates under the
    // first top node.
    Tree1.AddChild(nullptr, "Извлечения");
    GetIzwl(node);
}

void TFBank1Lv::BtnExitClick() {
    Close(); // typed work asks first
}

void TFBank1Lv::BtnCancelIzvClick() {
    ClearStatement();
    ActivatePart(false, 10);
    // ActivatePart with kind 10 turned this button off, and without it no new statement could be
    // started.
    BtnNew.SetEnabled(true);
}

void TFBank1Lv::FormKeyPress(ui::Component& sender, char32_t& key) {
    // Buttons and trees keep Enter for themselves; in every other control it moves the focus on
    // like Tab.
    if (dynamic_cast<ui::Button*>(ActiveControl()) == nullptr &&
        dynamic_cast<ui::TreeView*>(ActiveControl()) == nullptr)
        common::EnterAsTab(sender, key);
}

} // namespace bank
