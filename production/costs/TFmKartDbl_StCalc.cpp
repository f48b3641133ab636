// The calculation items card and its launcher.
#include "production/costs/TFmKartDbl_StCalc.h"

#include "catalogs/KartFields.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "ledger/AccountExpressions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/costs/CalcItems.h"

namespace production {

// Sets up the card by handing table, key and field names to the two-level base card, whose
// handlers then do the general work. The overrides here add one thing each and pass control on:
// showing fills in the trial period, scrolling resets the session clock, and OK first checks the
// item. The trial calculation reads its expression and period straight from the edits, so an
// expression can be tried before its row is saved.
TFmKartDbl_StCalc::TFmKartDbl_StCalc(ui::Component* owner)
    : catalogs::TFmKartDbl(owner, "FmKartDbl_StCalc") {
    SetCaption("Статии на калкулация");
    tbKart.DatabaseName = "DBProd";
    tbKart.TableName = "SmStatCalc";
    KartAlias = "DBProd";
    KartTableName = "SmStatCalc";
    // The group level reads SmOsnPro by Smetka. The item level below names Smetka again together
    // with Stat_ID, so an item is found by its account and its number, not by the number alone.
    N0Alias = "DBProd";
    N0TbName = "SmOsnPro";
    N0KF = "Smetka";
    N0TextFields = "Text1";
    N1KF1 = "Smetka";
    N1KF2 = "Stat_ID";
    N1TextFields = "Text";
    Label0.SetCaption("Сметка:");
    Label0.SetBounds(240, 48, 70, 16);
    Label1.SetCaption("Статия");
    using catalogs::PlaceKartField;
    PlaceKartField(*this, lbText, "Пълен текст:", TextE, "Text", 0);
    PlaceKartField(*this, lbSText, "Кратък текст:", STextE, "SText", 1, 0, true);
    PlaceKartField(*this, lbAntetText, "Текст за антетката:", AntetTextE, "AntetText", 1, 1, true);
    PlaceKartField(*this, lbKodPol, "Код на получаемост:", KodPolE, "KodPol", 2, 0, true);
    PlaceKartField(*this, lbSborOtStat, "Сборна от статии:", SborOtStatE, "SborOtStat", 2, 1, true);
    PlaceKartField(*this, lbVzemaSeOt, "Взема се от:", VzemaSeOtE, "VzemaSeOt", 3);
    PlaceKartField(*this, lbRazpredBaza, "Разпределя се на база:", RazpredBazaE, "RazpredBaza", 4,
                   0, true);
    catalogs::PlaceKartCheck(*this, SmZvenaCB, "Разхода е по звена", "SmZvena", 4, 1);
    KodPolHelp.SetCaption("0 - материални разходи, пряко в производството; 15 - на база норми за "
                          "разход; 18 - на база норми за разход за единица продукция; 20 - на "
                          "база произведено количество или други статии; 50 - сбор от "
                          "предходни статии");
    KodPolHelp.SetWordWrap(true);
    // The note on rows 5 and 6, the trial calculation below it.
    KodPolHelp.SetBounds(16, catalogs::KartRowTop(5), 528,
                         catalogs::KartRowTop(7) - catalogs::KartRowTop(5) - 6);
    lbGodina.SetCaption("За година:");
    GodinaE.SetMaxLength(4);
    lbMesec.SetCaption("За месец:");
    MesecE.SetMaxLength(2);
    DetailCB.SetHint("Подробен резултат - по елементи");
    CalcBtn.SetCaption("Изчисляване \r\nна израза");
    ui::RowLayout calc(plCalc, 4);
    calc.Place(lbGodina, "За година:", GodinaE, 6, 0, 0);
    calc.Place(lbMesec, "За месец:", {{&MesecE, 4}, {&DetailCB, 2}}, 0, 1);
    calc.PlaceFree({{&CalcBtn, 18}}, 0, 2, 2);
    plCalc.SetBounds(8, catalogs::KartRowTop(7), calc.Width(), calc.Height());
    // Adding 29 before dividing by 30 rounds the panel's height up to whole rows: a height of 60
    // takes 2 rows and 61 takes 3, which makes 10 with the 7 above it.
    catalogs::FitKartRows(*this, 7 + (plCalc.Height() + 29) / 30);
    CalcBtn.OnClick = [this](ui::Component&) { CalcBtnClick(); };
    VzemaSeOtE.OnDblClick = [this](ui::Component&) { CalcBtnClick(); };
    VzemaSeOtE.OnChange = [](ui::Component&) { common::ResetSessionClock(); };
}

void TFmKartDbl_StCalc::FormShow() {
    // CalcBtnClick tests this visibility as well as the tick, so hiding the box forces the
    // evaluation in total.
    DetailCB.SetVisible(!common::IsBranchExprOn());
    GodinaE.SetText(std::to_string(common::CurrentSession().WorkYear));
    MesecE.SetText(std::to_string(common::CurrentSession().WorkMonth));
    TFmKartDbl::FormShow();
}

void TFmKartDbl_StCalc::tbKartAfterScroll() {
    common::ResetSessionClock();
    TFmKartDbl::tbKartAfterScroll();
}

void TFmKartDbl_StCalc::btnOKClick() {
    // The check runs only while KartState is not 0. A refusal shows its text and returns before
    // the base handler, so the edits stay as typed.
    if (KartState != 0) {
        CalcItem item;
        item.StatId = core::TryStrToInt(core::Trim(Num.Text())).value_or(0);
        const std::string code = core::Trim(KodPolE.Text());
        // An empty code counts as 0, but text that is no number becomes -1, so that
        // CalcItemRefusal can tell the two apart.
        item.KodPol = code.empty() ? 0 : core::TryStrToInt(code).value_or(-1);
        item.SborOtStat = SborOtStatE.Text();
        item.VzemaSeOt = VzemaSeOtE.Text();
        const std::string refusal = CalcItemRefusal(item);
        if (!refusal.empty()) {
            ui::ShowPlainMessage(refusal);
            return;
        }
    }
    TFmKartDbl::btnOKClick();
}

void TFmKartDbl_StCalc::CalcBtnClick() {
    common::ResetSessionClock();
    const std::string expr = core::Trim(VzemaSeOtE.Text());
    const int year = core::TryStrToInt(core::Trim(GodinaE.Text())).value_or(0);
    const int month = core::TryStrToInt(core::Trim(MesecE.Text())).value_or(0);
    // Edits that hold no number arrive here as 0 and fail the same range test as a month of 13 or
    // a year of 99.
    if (year < 1900 || year > 9999 || month < 1 || month > 12) {
        ui::ShowPlainMessage("Невалиден период!");
        return;
    }
    if (!DetailCB.Visible() || !DetailCB.Checked()) {
        ledger::ShowAccountExprValue(expr, year, month);
        return;
    }
    ui::ShowPlainMessage(ExpressionBreakdown(expr, year, month));
}

void OpenCalcItemsCard(const std::string& caption) {
    ui::Form* main = ui::App().MainForm();
    // The card is not modal and stays open after this function returns, so it needs an owner that
    // lives on: the main form, or the application when there is none.
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& card = ui::CreateForm<TFmKartDbl_StCalc>(owner);
    if (!caption.empty())
        card.SetCaption(caption);
    card.Show();
}

} // namespace production
