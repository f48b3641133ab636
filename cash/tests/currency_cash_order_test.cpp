// The currency cash orders on both roads: the cash mode and cashier, the account paths of the
// rows, the rounding and totals of receipt rows, the payment row dialog with its availability,
// the numbering, the refusals that keep the rows, and the postings of saved orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/OpenCurrencyCashOrder.h"
#include "cash/TPKOValForm.h"
#include "cash/TPKOValInput_Frm.h"
#include "cash/TRKOEnterVal.h"
#include "cash/TRKOValForm.h"
#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace cash {
namespace currency_cash_order_test {

// Paths are an account followed by five levels, with the unused ones kept as empty parts on the
// cash side and as * on the expense side.
TEST(CurrencyAccountPaths, CashPathByModeAndExpensePathByVariant) {
    struct Case {
        int mode;
        const char* path;
    } cash[] = {{1, "502/EUR////"}, {2, "502/12/EUR///"}, {3, "502/12/EUR/0//"}};
    // Mode 1 puts the currency directly under the account, mode 2 puts the cashier before it, and
    // mode 3 adds the branch after it. The cashier and branch are passed in all three modes, so
    // mode 1 has to ignore both and mode 2 the branch.
    for (const Case& c : cash)
        EXPECT_EQ(ValKasaAccountPath("502", "EUR", "12", "0", c.mode), c.path) << c.mode;

    // Variant 42201 gives person 7 first and currency USD second, while fixed levels such as K3
    // pass through and an empty one becomes *.
    ExpenseSide side{"422", "42201", {"1", "2", "K3", "", "K5"}};
    EXPECT_EQ(ExpenseAccountPath(side, "7", "USD"), "422/7/USD/K3/*/K5");
    // Variant 42202 has the two markers the other way round, and the result follows: currency
    // first, then person.
    side.Vari = "42202";
    side.An = {"2", "1", "", "", ""};
    EXPECT_EQ(ExpenseAccountPath(side, "7", "USD"), "422/USD/7/*/*/*");
    // Other variants keep the levels as they are, the markers too.
    side = {"602", "", {"1", "", "", "", ""}};
    // Here "1" is an ordinary level value, so it is not replaced by person 7.
    EXPECT_EQ(ExpenseAccountPath(side, "7", "USD"), "602/1/*/*/*/*");
}

// Fixes the position of the values inside the SUD memo of the head and row records. The indexes
// below count from zero, and the expected sizes catch a line that was added or dropped.
TEST(CurrencyOrderRecords, HeadsAndRowsKeepTheirLines) {
    CurrencyOrderEntry o;
    o.SchData = o.DateDoc = "15.03.2024";
    o.NumDoc = "4";
    o.LSuma = "170.00";
    o.Kasier = "12";
    o.KasierId = "Мария";
    o.CashAccount = "502";
    o.CashierPart = "12";
    o.Branch = "0";
    o.Mode = 3;
    CurrencyOrderLine l;
    l.Currency = "3";
    l.PLVal = "2";
    l.Kol = 100;
    // The paid quantity differs from the row's own 100, as the paid currency 2 differs from the
    // row's 3, so a swap of the two in the record would show up in the checks.
    l.PLKol = 87;
    l.Kurs = 1.7;
    l.Sum = 170;
    l.SmKt = "411/15////";
    o.Lines = {l};
    data::MemTable t;
    t.AddFieldDef("No", data::FieldType::LargeInt);
    t.AddFieldDef("TipRec", data::FieldType::LargeInt);
    t.AddFieldDef("SUD", data::FieldType::Memo);
    t.CreateDataSet();
    AppendCurrencyOrderRecords(o, t);
    // The head is appended before the rows, so First lands on it and Next on the single row.
    t.First();
    auto head = data::SudValues(t.FieldByName("SUD").AsString());
    EXPECT_EQ(t.FieldByName("TipRec").AsLargeInt(), 707201);
    ASSERT_EQ(head.size(), 15u);
    // The total is stored as a number, not as shown: the caption text 170.00 becomes 170.
    EXPECT_EQ(head[8] + "|" + head[9] + "|" + head[11] + "|" + head[14], "0|0|170|0");
    t.Next();
    auto row = data::SudValues(t.FieldByName("SUD").AsString());
    ASSERT_EQ(row.size(), 24u);
    // The debit is the cash path in the paid currency; the row's own currency on line 20.
    EXPECT_EQ(std::vector<std::string>(row.begin(), row.begin() + 6),
              (std::vector<std::string>{"502", "12", "2", "0", "", ""}));
    // In order: paid quantity 87, own quantity 100, rate 1.7, sum 170, then at index 19 the row's
    // own currency 3 and at index 23 the paid currency 2.
    EXPECT_EQ(row[12] + "|" + row[13] + "|" + row[14] + "|" + row[15] + "|" + row[16] + "|" +
                  row[19] + "|" + row[23],
              "87|100|1.7|170|1|3|2");

    // The same order object turns into a payment, so mode 3, cashier 12 and branch 0 carry over,
    // and only the expense side, the person and the basis document are new.
    o.Payment = true;
    o.Napr = "5";
    o.Expense = {"422", "42201", {"1", "2", "", "", ""}};
    o.NIzp = "7";
    l.OsnVidDok = "5";
    l.OsnDokNum = "Ф-1";
    o.Lines = {l};
    // Without emptying the table, First would find the receipt's head again.
    t.EmptyDataSet();
    AppendCurrencyOrderRecords(o, t);
    t.First();
    head = data::SudValues(t.FieldByName("SUD").AsString());
    // A payment head has 13 values against the receipt's 15, and its total sits at index 9 instead
    // of 11.
    ASSERT_EQ(head.size(), 13u);
    EXPECT_EQ(head[9] + "|" + head[12], "170|5");
    t.Next();
    row = data::SudValues(t.FieldByName("SUD").AsString());
    ASSERT_EQ(row.size(), 25u);
    // A payment row holds two full paths of six values: the expense side as debit, with person 7
    // and currency 3 in place of the markers, then the cash as credit.
    EXPECT_EQ(
        std::vector<std::string>(row.begin(), row.begin() + 12),
        (std::vector<std::string>{"422", "7", "3", "", "", "", "502", "12", "3", "0", "", ""}));
    // Both quantities are the row's own 100; the paid quantity 87 still set on the line plays no
    // part in a payment. The basis document's kind and number follow at indexes 22 and 23.
    EXPECT_EQ(row[12] + "|" + row[13] + "|" + row[22] + "|" + row[23], "100|100|5|Ф-1");
}

// Opens the order windows through the feature registry and drives them field by field, starting
// from cash mode 3 and the year 2024. Each case reads its results from the window, from the
// driver's messages or from the server's tables.
class CurrencyCashOrder : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Prices = false, .Quantity = "0.00"});
        // Rates are shown with four decimals and quantities with two, hence 1.7000 and 100.00 in
        // the payment dialog.
        s.RateMask = s.PriceMask = "0.0000";
        s.Nastr_1_703_788_788 = 5;
        // This branch is the last part of the mode 3 path, as in 502/12/3/0.
        s.CurrentBranch = 0;
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        // Account 502 has a direction row for each of the cash variants 1 to 3, and three levels
        // in the chart, enough for cashier, currency and branch. Receipt direction 1 leads to 411
        // and payment direction 5 to 422 with variant 42201. The period covers March 2024, the
        // month of the orders entered by Header.
        Exec("INSERT OR REPLACE INTO DBKart.PKOValNpr502 (Id, Smetka, Vari, MSmetka) VALUES"
             " ('1', '502', '1', ''), ('2', '502', '2', ''), ('3', '502', '3', '');"
             "INSERT OR REPLACE INTO DBKart.NprVPKO (Id, Text_Text, MSmetka, Smetka, Vari) VALUES"
             " (1, 'От клиенти', '', '411', '');"
             "INSERT INTO DBKart.NprVRKO (Id, Text_Text, MSmetka, Smetka, Vari) VALUES"
             " (5, 'Подотчетни лица', '', '422', '42201');"
             "INSERT INTO DBKart.Mol (Id, Text_Text, Addr, Pass, EGN) VALUES"
             " ('12', 'Мария Касиерка', '', '', ''),"
             " ('7', 'Иван Петров', 'София', 'П-1', '8001010000');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2024, 3, '2024-03-01', '2024-03-31');"
             "UPDATE DBPelva.MS SET MS_Levels = 3 WHERE Ms_id = '502'");
        Mode("3");
        RegisterCurrencyCashOrders();
    }
    // An empty value means that the setting row does not exist at all: the old row is deleted and
    // nothing is written in its place. The windows opened afterwards follow the new mode, so call
    // this before Open.
    void Mode(const std::string& value) {
        Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 707 AND Nomer = 7072 AND "
             "VidNastr = 0");
        if (!value.empty())
            testkit::SetFirmSetting(Server(), 1, 707, 7072, 0, value);
    }
    // The window comes back through call.Form, and the caller gets a reference without owning it.
    // The last argument, 7072 or 7076, returns as the window's Tag.
    CashOrderWindow& Open(bool payment) {
        features::FeatureCall call;
        call.Args = {data::Value(std::string("Касов ордер")), data::Value(std::int64_t{1}),
                     data::Value(std::int64_t{707}),
                     data::Value(std::int64_t{payment ? 7076 : 7072})};
        const auto* open = features::FindFeatureProcedure(payment ? "OpenCurrencyCashPaymentOrder"
                                                                  : "OpenCurrencyCashReceiptOrder");
        // ASSERT_NE cannot be used here, since it returns without a value and this function has to
        // return a window.
        EXPECT_NE(open, nullptr);
        (*open)(call);
        auto* f = dynamic_cast<CashOrderWindow*>(call.Form);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Cashier 12 on 15.03.2024, person 7.
    void Header(CashOrderWindow& f) {
        // Setting a text is followed by the field's exit handler, called by hand. The document
        // date is left without one on purpose of the callers: DateDocExit is where a typed number
        // is checked, and the numbering case calls it itself.
        f.MOLE.SetText("12");
        f.MOLEExit();
        f.SchDataE.SetText("15.03.2024");
        f.SchDataEExit();
        f.DateDoc.SetText("15.03.2024");
        f.NIzpE.SetText("7");
        f.NIzpEExit();
        f.TextE.SetText("Обмяна");
    }
    // The row's currency and the paid currency are the same here, so both quantities are equal and
    // the sum in leva is quantity times rate: 100 at 1.7 gives 170.
    CurrencyOrderLine Receipt(double kol, double kurs) {
        CurrencyOrderLine l;
        l.Currency = l.PLVal = "3";
        l.Kol = l.PLKol = kol;
        l.Kurs = kurs;
        l.Sum = kol * kurs;
        l.SmKt = "411/15////";
        return l;
    }
    // A receipt of 100 USD at 1.7 from customer 15, saved as number `number`.
    void SaveReceipt(const std::string& number) {
        CashOrderWindow& f = Open(false);
        Header(f);
        f.Num_Doc.SetText(number);
        f.AppendRow(Receipt(100, 1.7));
        AfterSave();
        f.OkBtnClick();
    }
    std::string LastShown() const { return driver_.LastMessage(); }
    // Postings are read back from the server, not from the window, and come as text such as "Dt
    // 502/12/3/0 Kt 411/15 170.00 x100", without the empty trailing levels.
    std::vector<std::string> Postings(int ned) {
        return testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), ned), true);
    }
};

TEST_P(CurrencyCashOrder, TheCashModeDecidesTheCashier) {
    for (const char* mode : {"", "0", "5"}) { // out of 1..4: the first layout
        Mode(mode);
        CashOrderWindow& f = Open(false);
        // In the first layout the cash has no cashier level, so the field is disabled and the
        // current user's name stands in for the cashier.
        EXPECT_EQ(f.ValKasaOpt, 1) << mode;
        EXPECT_FALSE(f.MOLE.Enabled()) << mode;
        EXPECT_EQ(f.Kasier, common::CurrentSession().CurrentUserName) << mode;
        EXPECT_EQ(f.MOLL.Caption(), common::CurrentSession().CurrentUserName) << mode;
        EXPECT_EQ(f.Caption(), "Касов ордер");
        EXPECT_EQ(f.Tag(), 7072);
    }
    Mode("2");
    CashOrderWindow& payment = Open(true);
    EXPECT_NE(dynamic_cast<TRKOValForm*>(&payment), nullptr);
    EXPECT_EQ(payment.Tag(), 7076);
    EXPECT_TRUE(payment.MOLE.Enabled());
    Ok();
    // With mode 2 the cashier is part of the cash path, so an empty one stops the check, and the
    // focus moves to the field to be filled.
    EXPECT_FALSE(payment.ControlFields(payment.OkBtn.Tag()));
    EXPECT_EQ(LastShown(), "Не е въведен МОЛ");
    EXPECT_EQ(payment.ActiveControl(), &payment.MOLE);
}

TEST_P(CurrencyCashOrder, ReceiptRowsAreRoundedUpAndTotalled) {
    auto& f = dynamic_cast<TPKOValForm&>(Open(false));
    Header(f);
    // Until a row supplies the currency, the caption shows the words for it at the level where it
    // will stand.
    EXPECT_EQ(f.DtL.Caption(), "502/12/вид валута/0");
    // The credit account is written straight into the order, skipping the direction field; with no
    // levels chosen it is stored as 411/////.
    f.AVSmetka = "411";
    auto d = ui::MakeForm<TPKOValInput_Frm>(f);
    d->VEdit.SetText("12.341");
    d->VKurs.SetText("1.955831");
    d->KolEdit.SetText("6.31");
    d->PLVal.SetText("2");
    d->PlKol.SetText("6.31");
    d->EditT.SetText("Обмяна");
    ASSERT_TRUE(f.TakeDialogRow(*d));
    auto& r = *f.Reds();
    r.First();
    EXPECT_DOUBLE_EQ(r.FieldByName("Sum").AsFloat(), 12.35);
    EXPECT_DOUBLE_EQ(r.FieldByName("ValKurs").AsFloat(), 1.9559);
    EXPECT_EQ(r.FieldByName("SmKt").AsString(), "411/////");
    EXPECT_EQ(r.FieldByName("PLV_Text").AsString(), "EUR");
    EXPECT_EQ(f.LSuma.Caption(), "12.35");
    // Deleting a row asks first. The Yes is queued before the click because the question is modal
    // and is answered while BtnDelClick is still running.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    f.BtnDelClick();
    EXPECT_EQ(f.LSuma.Caption(), "0.00");

    // A cash mode without a whole-number posting variant adds no row.
    f.GVari_Dt = "ABC";
    Ok();
    EXPECT_FALSE(f.TakeDialogRow(*d));
    EXPECT_EQ(LastShown(), "Невалидна настройка на валутната каса!");
    EXPECT_TRUE(f.Reds()->IsEmpty());
}

TEST_P(CurrencyCashOrder, TheReceiptDialogFillsTheRateAndRequiresThePaidCurrency) {
    CashOrderWindow& f = Open(false);
    auto d = ui::MakeForm<TPKOValInput_Frm>(f);
    // The rate comes from the sum divided by the paid quantity: 1955.83 / 1000 = 1.95583, shown
    // through the four-decimal mask as 1.9558.
    d->VEdit.SetText("1955.83");
    d->PlKol.SetText("1000");
    d->ValueExit();
    EXPECT_EQ(d->VKurs.Text(), "1.9558");
    // An unknown currency code is reported and the field emptied; code 3 is then accepted and its
    // short name shown.
    d->PLVal.SetText("99");
    d->PLValExit();
    EXPECT_EQ(LastShown(), "Липсва вид валута!");
    EXPECT_EQ(d->PLVal.Text(), "");
    d->PLVal.SetText("3");
    d->PLValExit();
    EXPECT_EQ(d->SVal.Caption(), "USD");
    // The direction writes into the order that opened the dialog.
    d->NaprE.SetText("1");
    d->NaprEExit();
    EXPECT_EQ(f.AVSmetka, "411");
    EXPECT_EQ(d->Accnt.Text(), "411");
    // The caption gets a visible value first, so that the later empty one proves the refused
    // direction cleared it.
    f.KtL.SetCaption("x");
    d->NaprE.SetText("9");
    Ok();
    d->NaprEExit();
    EXPECT_EQ(LastShown(), "Некоректно въведено направление на приход!");
    EXPECT_EQ(f.KtL.Caption(), "");
    EXPECT_EQ(d->ActiveControl(), &d->NaprE);
}

// A drawn number skips those already used in the year, and a typed one is checked twice: on
// leaving the date and again on saving.
TEST_P(CurrencyCashOrder, NumbersAreDrawnPastTakenOnesAndATypedTakenNumberIsRefused) {
    // The counter stands at 2, so 3 is next, but 3 is taken in 2024 and the order gets 4. Number 9
    // belongs to 2023 and matters only at the end of the case.
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('VALPKO12', 0, '', 2);"
         "INSERT INTO DBSys.S_ValPKO (NPKO, Godina) VALUES ('3', 2024), ('9', 2023)");
    CashOrderWindow& f = Open(false);
    Header(f);
    f.AppendRow(Receipt(100, 1.7));
    AfterSave();
    f.OkBtnClick();
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.S_ValPKO WHERE NPKO = '4' AND Godina = 2024 AND "
                    "Mesec = 3 AND Suma = 170")
                  .AsLargeInt(),
              1);
    // The request to open a fresh order of the same kind reaches the main window only once the
    // waiting messages are processed.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 707, 7072}}));

    CashOrderWindow& typed = Open(false);
    Header(typed);
    // The first order has just been saved as number 4, so this one collides with it.
    typed.Num_Doc.SetText("4");
    Ok();
    typed.DateDocExit();
    EXPECT_EQ(LastShown(), "Съществуващ номер приходен касов ордер за валута!");
    EXPECT_EQ(typed.Num_Doc.Text(), "");
    // The row is there so that the save cannot stop at the message about an order without rows.
    // The number is typed again because the first refusal emptied it.
    typed.AppendRow(Receipt(10, 1.7));
    typed.Num_Doc.SetText("4");
    Ok();
    typed.OkBtnClick();
    EXPECT_EQ(LastShown(), "Съществуващ номер приходен касов ордер за валута!");
    EXPECT_EQ(typed.ActiveControl(), &typed.Num_Doc);
    // The same number of another year is free.
    typed.Num_Doc.SetText("9");
    typed.DateDocExit();
    EXPECT_EQ(typed.Num_Doc.Text(), "9");
}

TEST_P(CurrencyCashOrder, RefusedSavesKeepTheRows) {
    CashOrderWindow& payment = Open(true);
    Header(payment);
    Ok();
    payment.OkBtnClick();
    EXPECT_EQ(LastShown(), "Няма въведени редове!");

    // The server refuses an account that is not in the chart; the rows stay for another try.
    CashOrderWindow& f = Open(false);
    Header(f);
    f.Num_Doc.SetText("20");
    CurrencyOrderLine bad = Receipt(100, 1.7);
    // Account 999 is not in the chart, but the window takes the row; the refusal comes from the
    // server during the save.
    bad.SmKt = "999/15////";
    f.AppendRow(bad);
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    f.OkBtnClick();
    // Only the end of the text is compared, as the refusal may carry something in front of the
    // server's own words.
    EXPECT_TRUE(shown.ends_with("Несъществуваща сметка 999 на ред 2")) << shown;
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Reds()->RecordCount(), 1);
    // Another row can still be added after the refusal, and the total counts both: 170 + 17 =
    // 187.00.
    f.AppendRow(Receipt(10, 1.7));
    EXPECT_EQ(f.Reds()->RecordCount(), 2);
    EXPECT_EQ(f.LSuma.Caption(), "187.00");
    // A refused order leaves no entry in the register of numbers, so its number 20 stays free.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.S_ValPKO").AsLargeInt(), 0);
}

TEST_P(CurrencyCashOrder, ReceiptAndPaymentArePostedWithTheCurrencyAsQuantity) {
    // The saved receipt puts 100 USD at 1.7 into the cash of cashier 12. The payment below can be
    // checked against an available quantity only because of it.
    SaveReceipt("1");
    EXPECT_EQ(Postings(7072), (std::vector<std::string>{"Dt 502/12/3/0 Kt 411/15 170.00 x100"}));
    EXPECT_EQ(testkit::LastStoredPostings(*Server().OpenFirm(), 7072).at(0).KolDt, 100);

    // The payment dialog of mode 3: the template's "vidval" takes the currency and the
    // availability is read from the cash path.
    auto& payment = dynamic_cast<TRKOValForm&>(Open(true));
    Header(payment);
    // The direction brings the template of account 422. Person 7 was entered by Header, so the
    // first level is already filled, while the second waits as "vidval" for the currency.
    payment.NaprE.SetText("5");
    payment.NaprEExit();
    EXPECT_EQ(payment.DtL.Caption(), "422/7/вид валута///");
    EXPECT_EQ(payment.GAn2_Dt, "vidval");
    int shown = 0;
    // The handler runs inside BtnAddClick, while the dialog is open, and goes through two refusals
    // before the row is accepted.
    driver_.OnModal("RKOEnterVal", [&](ui::Form& form) {
        auto& d = dynamic_cast<TRKOEnterVal&>(form);
        ++shown;
        d.ValVid.SetText("3");
        d.ValVidExit();
        EXPECT_EQ(d.NP2, "3");
        // The cash path 502/12/3/0 holds 100 for 170 leva, which gives the average rate of 1.7000.
        EXPECT_EQ(d.KolText.Caption(), "100.00");
        EXPECT_EQ(d.KursText.Caption(), "1.7000");
        // Another currency starts again from the template.
        d.ValVid.SetText("2");
        EXPECT_EQ(d.NP2, "vidval");
        d.ValVidExit();
        EXPECT_EQ(d.KolText.Caption(), "0.00");
        d.ValVid.SetText("3");
        d.ValVidExit();
        d.ValKurs.SetText("1.7");
        // A zero quantity is refused, and the currency and rate typed so far stay in the dialog.
        d.ValKol.SetText("0");
        d.BitBtn1Click();
        EXPECT_EQ(driver_.LastMessage(), "Въведете количество различно от нула!");
        EXPECT_EQ(d.ValVid.Text() + "|" + d.ValKurs.Text(), "3|1.7");
        // 150 is more than the 100 available, so the focus goes to the quantity; 50 is then
        // accepted and gives 50 x 1.7 = 85.00.
        d.ValKol.SetText("150");
        d.BitBtn1Click();
        EXPECT_EQ(driver_.LastMessage(), "Въведеното количество е по-голямо от наличното!");
        EXPECT_EQ(d.ActiveControl(), &d.ValKol);
        d.ValKol.SetText("50");
        d.BitBtn1Click();
    });
    Ok();
    Ok();
    // After an accepted row the dialog is shown again for the next one; this second answer leaves
    // it, so the handler above counts one dialog.
    driver_.OnModal("RKOEnterVal", driver_.PressButton("BitBtn2"));
    payment.BtnAddClick();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(payment.Reds()->RecordCount(), 1);
    EXPECT_EQ(payment.LSuma.Caption(), "85.00");
    // Number 1 is already used by the receipt, but payments are registered separately in S_ValRKO,
    // so there is no clash.
    payment.Num_Doc.SetText("1");
    AfterSave();
    payment.OkBtnClick();
    EXPECT_EQ(Postings(7076), (std::vector<std::string>{"Dt 422/7/3 Kt 502/12/3/0 85.00 x50"}));
    EXPECT_EQ(Value("SELECT Suma FROM DBSys.S_ValRKO WHERE NRKO = '1'").AsFloat(), 85);
}

// One row becomes a chain of three postings: cash to 498, 498 to 499, 499 to the customer. Each
// intermediate account stands beside its own side, and 170.00 passes through all three; the
// quantity is printed on the last one.
TEST_P(CurrencyCashOrder, TheIntermediateAccountsArePostedThroughNextToTheirSides) {
    CashOrderWindow& f = Open(false);
    Header(f);
    f.Num_Doc.SetText("2");
    f.MSmetkaDt = "498";
    f.MSmetkaKt = "499";
    f.AppendRow(Receipt(100, 1.7));
    AfterSave();
    f.OkBtnClick();
    EXPECT_EQ(Postings(7072),
              (std::vector<std::string>{"Dt 502/12/3/0 Kt 498 170.00", "Dt 498 Kt 499 170.00",
                                        "Dt 499 Kt 411/15 170.00 x100"}));
}

// The dialog is made without an order, so no cash account is set. The currency is still recognised
// by name, and the availability is zero without a message.
TEST_P(CurrencyCashOrder, WithoutACashAccountTheCashHoldsNothing) {
    auto d = ui::MakeForm<TRKOEnterVal>();
    d->ANP1 = "vidval";
    d->ValVid.SetText("3");
    const std::size_t before = driver_.Messages().size();
    d->ValVidExit();
    EXPECT_EQ(driver_.Messages().size(), before);
    EXPECT_EQ(d->ValName.Caption(), "щатски долара");
    EXPECT_EQ(d->KolText.Caption(), "0.00");
}

PELVA_BOTH_MODES(CurrencyCashOrder);

} // namespace currency_cash_order_test
} // namespace cash
