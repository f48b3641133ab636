// The cash order windows in leva on both roads: the settings that keep them closed, the colours
// and captions of the openers, the staged checks, the totals that enable "Запис", the numbers
// drawn and refused, the dialogs each direction opens, the orders saved and posted from the
// window, and the two-pass payment orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "cash/CashOrderRowDialogs.h"
#include "cash/OpenLevaCashOrder.h"
#include "cash/TFBank22Lv.h"
#include "cash/TPKO1Form.h"
#include "cash/TRKO1Form.h"
#include "cash/tests/LevaCashOrderModes.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "documents/PostedDocuments.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DateTime.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TFormAccount.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/SavedDocuments.h"
#include "testing/ShownMessages.h"
#include "testing/WorkYear.h"

namespace cash {
namespace leva_cash_order_window_test {

// Drives the real receipt and payment windows, in both modes of the parameterised base, over rows
// seeded into the test tables. A test opens a window through its registered feature, fills the
// common fields with Header, adds a line with AppendRow or through a dialog, and then calls the
// window's own handlers. The outcome is read from the last message, the stored rows or the posting
// lines. Dialog handlers are queued on driver_ before the click that opens the dialog, and Ok and
// AfterSave likewise come before the step that shows a message or saves.
class LevaCashOrderWindow : public LevaCashOrderModes {
protected:
    void SetUp() override {
        LevaCashOrderModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .Prices = false});
        UseRegistry("cash_order_window_");
        // Person 7 serves as the cashier and 15 as the person on the orders. The dialog tests rely
        // on the differing Vari values: 107к for receipt 2, 61110z for receipt 3 and payment 4,
        // 611100 for payment 3. Both payments carry 422 in MSmetka, which comes back as the
        // intermediate account in the postings. The period row covers March 2024, so the
        // 15.03.2024 typed by Header falls inside it.
        Exec("INSERT INTO DBKart.Mol (Id, Text_Text, Addr, Pass, EGN) VALUES"
             " ('7', 'Мария Касиерка', '', '', ''),"
             " ('15', 'Иван Петров', 'София', 'П-1', '8001010000');"
             "INSERT OR REPLACE INTO DBKart.APKONapr (Id, Text_Text, Smetka, Vari, MSmetka) VALUES"
             " ('1', 'От клиенти', '411', '', ''), ('2', 'Върнат аванс', '422', '107к', ''),"
             " ('3', 'Разни', '602', '61110z', '');"
             "INSERT OR REPLACE INTO DBKart.ARKONapr (Id, Text_Text, Smetka, Vari, MSmetka, MSM2) "
             "VALUES"
             " ('3', 'Командировка', '602', '611100', '422', ''),"
             " ('4', 'Командировка по звена', '602', '61110z', '422', '');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2024, 3, '2024-03-01', '2024-03-31');");
        // OpenFromMenu looks the procedures up by name, so they have to be registered before a
        // test body runs.
        RegisterLevaCashOrders();
    }
    // The window through its feature target, as the menu opens it.
    CashOrderWindow* OpenFromMenu(bool payment) {
        // The arguments are the caption, 1, 707 and the document kind, 7073 for a receipt and 7077
        // for a payment. The opened window shows them again as Caption, menu2 and Tag.
        features::FeatureCall call;
        call.Args = {
            data::Value(std::string(payment ? "Разходен касов ордер" : "Приходен касов ордер")),
            data::Value(std::int64_t{1}), data::Value(std::int64_t{707}),
            data::Value(std::int64_t{payment ? 7077 : 7073})};
        const auto* open = features::FindFeatureProcedure(payment ? "OpenCashPaymentOrder"
                                                                  : "OpenCashReceiptOrder");
        EXPECT_NE(open, nullptr);
        (*open)(call);
        // When the settings keep the window closed, the result is nullptr, which is what the
        // refusal checks compare with.
        return dynamic_cast<CashOrderWindow*>(call.Form);
    }
    // Meant for cases where the window must open, since it returns a reference; a refusal is
    // tested with OpenFromMenu instead.
    CashOrderWindow& Open(bool payment) {
        CashOrderWindow* f = OpenFromMenu(payment);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The header of an order by cashier 7 on 15.03.2024 for person 15, direction `napr`.
    void Header(CashOrderWindow& f, const std::string& napr, const std::string& total) {
        // The Exit calls stand for the user leaving a field, and the results depend on them: the
        // person's data is fetched, the total "100" becomes "100.00" and the direction takes
        // effect. Num_Doc is left alone, so a test that wants a given number types it afterwards.
        f.SchDataE.SetText("15.03.2024");
        f.DateDoc.SetText("15.03.2024");
        f.MOLE.SetText("7");
        f.MOLEExit();
        f.NIzpE.SetText("15");
        f.NIzpEExit();
        f.TextE.SetText("Плащане");
        f.EOSum.SetText(total);
        f.EOSumExit();
        f.NaprE.SetText(napr);
        f.NaprEExit();
    }
    LevaOrderLine Row(double sum, const std::string& counter) {
        LevaOrderLine l;
        l.Text = "Фактура 1500";
        l.Sum = sum;
        l.SmKt = counter;
        l.SmDt = "501/7/*/*/*/*";
        return l;
    }
    std::vector<std::string> Shown() const { return testkit::MessageTexts(driver_); }
    std::string LastShown() const { return driver_.LastMessage(); }
    // Takes the first row of the last stored document of kind `ned`, or an empty list if there is
    // none, so index the result only after a successful save. Index 1 holds the order number and
    // index 15 the series, "0" for the normal one and "1" for the alternative.
    std::vector<std::string> LastHead(int ned) {
        const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), ned);
        return rows.empty() ? std::vector<std::string>{} : rows.front().Values;
    }
};

TEST_P(LevaCashOrderWindow, MissingCashSettingsCloseTheWindowAndTheMenuCaptionsIt) {
    // Setting 1 is the analyticity of the cash account and setting 0 the account itself. They are
    // blanked in turn, so each message shows which check stopped the opening.
    Setting(7073, 1, "");
    Ok();
    EXPECT_EQ(OpenFromMenu(false), nullptr);
    EXPECT_EQ(LastShown(), "Няма настройка на аналитичност за сметка \"Каса в лева\"! (Настройки: "
                           "4/802/881 Настройка на системата, страница \"Каса II\")");
    Setting(7073, 1, "1");
    Setting(7073, 0, "");
    Ok();
    EXPECT_EQ(OpenFromMenu(false), nullptr);
    EXPECT_EQ(LastShown(), "Незаложена настройка за сметка каса! (Настройки: 4/802/881 Настройка "
                           "на системата, страница \"Каса II\")");
    // The payment order asks for the account first.
    Setting(7073, 1, "");
    Ok();
    // Both settings are blank now, because 0 was cleared above, so the message shows which check
    // comes first. The payment order depends on the 7073 settings too, although its own kind is
    // 7077.
    EXPECT_EQ(OpenFromMenu(true), nullptr);
    EXPECT_EQ(LastShown(), "Незаложена настройка за сметка каса! (Настройки: 4/802/881 Настройка "
                           "на системата, страница \"Каса II\")");

    Setting(7073, 0, "501");
    Setting(7073, 1, "1");
    CashOrderWindow& receipt = Open(false);
    EXPECT_EQ(receipt.Caption(), "Приходен касов ордер");
    EXPECT_EQ(receipt.Tag(), 7073);
    EXPECT_EQ(receipt.menu2, 707);
    EXPECT_EQ(receipt.TopPanel.GetColor(), ui::clBlue);
    EXPECT_NE(dynamic_cast<TPKO1Form*>(&receipt), nullptr);
    CashOrderWindow& payment = Open(true);
    EXPECT_EQ(payment.Caption(), "Разходен касов ордер");
    EXPECT_EQ(payment.TopPanel.GetColor(), ui::clRed);
    EXPECT_NE(dynamic_cast<TRKO1Form*>(&payment), nullptr);
    // With "1" in setting 1 the cashier can be typed; the receipt opened with "0" there, in a
    // later test, has the field locked.
    EXPECT_TRUE(payment.MOLE.Enabled());
}

TEST_P(LevaCashOrderWindow, TheTotalsEnableSavingOnlyWhenTheyAgree) {
    CashOrderWindow& f = Open(false);
    Header(f, "1", "100");
    EXPECT_EQ(f.EOSum.Text(), "100.00");
    f.AppendRow(Row(100, "411/15/1500/*/*/*"));
    EXPECT_EQ(f.LSuma.Caption(), "100.00");
    EXPECT_TRUE(f.OkBtn.Enabled());
    f.Reds()->First();
    // The row is deleted through the record set and not through a method of the window, yet the
    // button must follow the new sum of 0 against a total of 100.
    f.Reds()->Delete();
    EXPECT_FALSE(f.OkBtn.Enabled());
    // One hundredth short is enough to keep saving off: 100.00 - 99.99 leaves 0.01. The remainder
    // is compared with a tolerance because it is a floating-point difference.
    f.AppendRow(Row(99.99, "411/15/1500/*/*/*"));
    EXPECT_FALSE(f.OkBtn.Enabled());
    EXPECT_NEAR(f.RemainingSum(), 0.01, 1e-9);
}

// The argument of ControlFields says how far the checks go. For the payment each gap is filled
// before the next stage is tried: 10 stops at the cashier, 12 at the accounting date, 50 at the
// person and 95 at the total.
TEST_P(LevaCashOrderWindow, StagedChecksAndThePersonExemptionOfTheReceipt) {
    CashOrderWindow& receipt = Open(false);
    receipt.SchDataE.SetText("15.03.2024");
    receipt.DateDoc.SetText("15.03.2024");
    receipt.MOLE.SetText("7");
    receipt.MOLEExit();
    receipt.EOSum.SetText("100");
    receipt.EOSumExit();
    // The count is taken before the call because a silent pass cannot be told from LastShown,
    // which would still give an older message.
    const std::size_t before = driver_.Messages().size();
    // Without a person the receipt is filled up to its rows without a message.
    EXPECT_TRUE(receipt.ControlFields(95));
    EXPECT_EQ(driver_.Messages().size(), before);
    Ok();
    // Stage 150 demands the person from a receipt as well, though 95 let it through. The refusal
    // must leave the typed total in place.
    EXPECT_FALSE(receipt.ControlFields(150));
    EXPECT_EQ(LastShown(), "Липсва код на лицето");
    EXPECT_EQ(receipt.EOSum.Text(), "100.00");

    CashOrderWindow& payment = Open(true);
    Ok();
    EXPECT_FALSE(payment.ControlFields(10));
    EXPECT_EQ(LastShown(), "Не е въведен МОЛ");
    payment.MOLE.SetText("7");
    payment.MOLEExit();
    Ok();
    EXPECT_FALSE(payment.ControlFields(12));
    EXPECT_EQ(LastShown(), "Липсва счетоводна дата!");
    payment.SchDataE.SetText("15.03.2024");
    payment.DateDoc.SetText("15.03.2024");
    Ok();
    EXPECT_FALSE(payment.ControlFields(50));
    EXPECT_EQ(LastShown(), "Липсва код на лицето");
    // A person outside the catalogue keeps what was typed.
    payment.NIzpE.SetText("0");
    // The four fields are filled before NIzpEExit runs, so a lookup for code 0 that cleared or
    // replaced them would show up in the comparison below.
    payment.IzpE.SetText("Петър Иванов");
    payment.AddrE.SetText("Пловдив");
    payment.PasspE.SetText("П-9");
    payment.EGNE.SetText("7001010000");
    payment.NIzpEExit();
    EXPECT_EQ(payment.IzpE.Text() + "|" + payment.AddrE.Text() + "|" + payment.PasspE.Text() + "|" +
                  payment.EGNE.Text(),
              "Петър Иванов|Пловдив|П-9|7001010000");
    Ok();
    // Code 0 counts as a given person, so the check now gets past the stage that failed at 50 and
    // stops at the missing total.
    EXPECT_FALSE(payment.ControlFields(95));
    EXPECT_EQ(LastShown(), "Не е въведена обща сума по ордера!");
    // A catalogue person fills the person fields.
    payment.NIzpE.SetText("15");
    payment.NIzpEExit();
    EXPECT_EQ(payment.AddrE.Text() + "|" + payment.EGNE.Text(), "София|8001010000");
}

TEST_P(LevaCashOrderWindow, ANumberIsDrawnPastTheTakenOnesAndATakenTypedNumberIsRefused) {
    // The normal series last gave 11, but 12 and 13 are already in PKOLv for 2024, so the next
    // free number is 14. The alternative series, Alt 1, stands at 40 and is expected to give 41.
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('PKO7', 0, '', 11),"
         " ('PKO7', 1, '', 40);"
         "INSERT INTO DBSys.PKOLv (Godina, NPKO) VALUES (2024, '12'), (2024, '13')");
    CashOrderWindow& f = Open(false);
    Header(f, "1", "100");
    f.AppendRow(Row(100, "411/15/1500/*/*/*"));
    AfterSave();
    // Num_Doc is still empty, which is what makes saving draw a number. The number must reach both
    // the stored document and PKOLv, where later draws and checks find it as taken.
    f.OkBtnClick();
    EXPECT_EQ(LastHead(7073)[1], "14");
    EXPECT_EQ(LastHead(7073)[15], "0");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.PKOLv WHERE NPKO = '14'").AsLargeInt(), 1);
    // The list of opened windows is compared only after the message queue has been worked off. The
    // three numbers are the ones that OpenFromMenu passes: 1, 707 and the document kind.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 707, 7073}}));

    // The alternative series chosen.
    Setting(7073, 19, "1");
    CashOrderWindow& alt = Open(false);
    auto& receipt = dynamic_cast<TPKO1Form&>(alt);
    receipt.FormShow();
    ASSERT_TRUE(receipt.RightRB.Visible());
    // The right arrow in the number field picks the alternative series and red marks the choice.
    // Without this key the save below would use the normal counter; with it the order gets 40 + 1
    // = 41 and "1" as its series.
    int right = ui::VK_RIGHT;
    receipt.Num_DocKeyDown(receipt.Num_Doc, right, ui::ssNone);
    EXPECT_EQ(receipt.Num_Doc.GetColor(), ui::clRed);
    Header(alt, "1", "100");
    alt.AppendRow(Row(100, "411/15/1500/*/*/*"));
    AfterSave();
    alt.OkBtnClick();
    EXPECT_EQ(LastHead(7073)[1], "41");
    EXPECT_EQ(LastHead(7073)[15], "1");

    // A typed number that exists in the year of the document date.
    CashOrderWindow& typed = Open(false);
    Header(typed, "1", "100");
    typed.AppendRow(Row(100, "411/15/1500/*/*/*"));
    // Number 14 was taken by the first save of this test, and the document date lies in the same
    // year, 2024.
    typed.Num_Doc.SetText("14");
    Ok();
    typed.OkBtnClick();
    EXPECT_EQ(LastShown(), "Съществуващ номер приходен касов ордер!");
    // A refused number puts the focus on the field to correct, while the row and the person stay,
    // so nothing else has to be typed again.
    EXPECT_EQ(typed.ActiveControl(), &typed.Num_Doc);
    EXPECT_EQ(typed.Reds()->RecordCount(), 1);
    EXPECT_EQ(typed.IzpE.Text(), "Иван Петров");

    // With 1/707/7073/16 "+" composes the number: branch, cashier, year, month and day.
    Setting(7073, 16, "1");
    common::CurrentSession().CurrentBranch = 3;
    typed.Num_Doc.SetText("");
    char32_t plus = U'+';
    typed.Num_DocKeyPress(typed.Num_Doc, plus);
    // The handler sets the key to 0, so the plus sign itself does not end up in the number.
    EXPECT_EQ(plus, 0);
    // The parts are 3 for the branch, 7 for the cashier, then 24, 03 and 15 from the date
    // 15.03.2024, joined without separators.
    EXPECT_EQ(typed.Num_Doc.Text(), "37240315");
}

TEST_P(LevaCashOrderWindow, EachDirectionOpensItsDialog) {
    CashOrderWindow& receipt = Open(false);
    Header(receipt, "2", "30");
    std::string text, amount;
    // The texts are copied out inside the handler, while the dialog is still open, and compared
    // after BtnAddClick returns.
    driver_.OnModal("PKO1MOLF", [&](ui::Form& form) {
        auto& d = dynamic_cast<TPKO1MOLF&>(form);
        text = d.Edit1.Text();
        amount = d.Edit2.Text();
        d.SetCaption(d.Caption());
        driver_.Click(d.BitBtn1);
    });
    receipt.BtnAddClick();
    EXPECT_EQ(text, "аванс - Иван Петров");
    EXPECT_EQ(amount, "30.00");
    ASSERT_EQ(receipt.Reds()->RecordCount(), 1);
    receipt.Reds()->First();
    // The counter account is made of the direction's account, 422, and the code of the person, 15.
    // The accepted amount of 30.00 equals the total, so saving is enabled at once.
    EXPECT_EQ(receipt.Reds()->FieldByName("SmKt").AsString(), "422/15/*/*/*/*");
    EXPECT_TRUE(receipt.OkBtn.Enabled());

    // "61110z" is a basis document in the receipt order.
    receipt.NaprE.SetText("3");
    receipt.NaprEExit();
    driver_.OnModal("PKO1InputF", driver_.PressButton("BitBtn2"));
    receipt.BtnAddClick();
    // No answer left in the queue proves that PKO1InputF did open. Had the direction led to
    // another dialog, the answer queued for this one would remain.
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    CashOrderWindow& payment = Open(true);
    Header(payment, "4", "50");
    // Starts as the opposite of the expected value, as fixedEnabled does below, so the test also
    // fails if the handler is never run. Direction 4, with 61110z, leaves the department open to
    // typing; direction 3, with 611100, fixes it.
    bool free = false;
    driver_.OnModal("RKO1Komand", [&](ui::Form& form) {
        free = dynamic_cast<TRKO1Komand&>(form).Edit1.Enabled();
        driver_.Click(dynamic_cast<TRKO1Komand&>(form).BitBtn2);
    });
    payment.BtnAddClick();
    EXPECT_TRUE(free);
    payment.NaprE.SetText("3");
    payment.NaprEExit();
    std::string department;
    bool fixedEnabled = true;
    driver_.OnModal("RKO1Komand", [&](ui::Form& form) {
        auto& d = dynamic_cast<TRKO1Komand&>(form);
        department = d.Edit1.Text();
        fixedEnabled = d.Edit1.Enabled();
        driver_.Click(d.BitBtn2);
    });
    payment.BtnAddClick();
    EXPECT_EQ(department, "99");
    EXPECT_FALSE(fixedEnabled);
}

TEST_P(LevaCashOrderWindow, OrdersSavedFromTheWindowArePosted) {
    CashOrderWindow& receipt = Open(false);
    Header(receipt, "1", "100");
    receipt.AppendRow(Row(100, "411/15/1500/*/*/*"));
    AfterSave();
    // A typed free number is stored as it stands, and it is entered in PKOLv just like a drawn
    // one.
    receipt.Num_Doc.SetText("5");
    receipt.OkBtnClick();
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7073)),
              (std::vector<std::string>{"Dt 501/7 Kt 411/15/1500 100.00"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.PKOLv WHERE NPKO = '5'").AsLargeInt(), 1);

    // A business trip through the intermediate 422.
    CashOrderWindow& payment = Open(true);
    Header(payment, "3", "50");
    driver_.OnModal("RKO1Komand", [&](ui::Form& form) {
        driver_.Click(dynamic_cast<TRKO1Komand&>(form).BitBtn1);
    });
    payment.BtnAddClick();
    ASSERT_EQ(payment.Reds()->RecordCount(), 1);
    EXPECT_TRUE(payment.OkBtn.Enabled());
    payment.Num_Doc.SetText("8");
    AfterSave();
    payment.OkBtnClick();
    // One row of the order becomes two posting lines: the expense 602 against 422, then 422
    // against the cash account. Both are for 50.00, so the intermediate account is left with no
    // balance.
    const auto lines =
        testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7077));
    ASSERT_EQ(lines.size(), 2u);
    // Only the start of the 602 path and the credit side are compared, which leaves the analytic
    // levels in between unchecked.
    EXPECT_TRUE(lines[0].starts_with("Dt 602/")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" Kt 422 50.00")) << lines[0];
    EXPECT_EQ(lines[1], "Dt 422 Kt 501/7 50.00");
}

TEST_P(LevaCashOrderWindow, TwoPassPaymentOrdersArePostedOnceFromTheWindowTheyAreTypedIn) {
    // This setting turns on the two passes: an order is first saved unposted, then called up by
    // its number and posted.
    Setting(7077, 1, "1");
    auto& pre = dynamic_cast<TRKO1Form&>(Open(true));
    EXPECT_TRUE(pre.OSCPanel.Visible());
    EXPECT_FALSE(pre.OSC_CB.Checked());
    Header(pre, "3", "50");
    driver_.OnModal("RKO1Komand", [&](ui::Form& form) {
        driver_.Click(dynamic_cast<TRKO1Komand&>(form).BitBtn1);
    });
    pre.BtnAddClick();
    pre.Num_Doc.SetText("12");
    AfterSave();
    pre.OkBtnClick();
    // With OSC_CB unchecked the save produces no posting lines. The order waits in PreRKOLv with
    // Osce at 0.
    EXPECT_TRUE(testkit::LastStoredPostings(*Server().OpenFirm(), 7077).empty());
    EXPECT_EQ(Value("SELECT Osce FROM DBSys.PreRKOLv WHERE NRKO = '12'").AsLargeInt(), 0);

    auto& post = dynamic_cast<TRKO1Form&>(Open(true));
    // Only the cashier and the old number are typed here. Leaving OldDocE brings in the rest: the
    // number, the row and a total that agrees with it, as the enabled button shows. It also ticks
    // OSC_CB, so that this save posts.
    post.MOLE.SetText("7");
    post.MOLEExit();
    post.OldDocE.SetText("12");
    post.OldDocEExit();
    EXPECT_TRUE(post.Izvlecheno);
    EXPECT_TRUE(post.OSC_CB.Checked());
    EXPECT_EQ(post.Num_Doc.Text(), "12");
    ASSERT_EQ(post.Reds()->RecordCount(), 1);
    EXPECT_TRUE(post.OkBtn.Enabled());
    AfterSave();
    post.OkBtnClick();
    EXPECT_EQ(testkit::LastStoredPostings(*Server().OpenFirm(), 7077).size(), 2u);
    // Osce turns to 1 with the posting. The third window then refuses number 12 and clears the
    // field, which keeps the order from being posted twice.
    EXPECT_EQ(Value("SELECT Osce FROM DBSys.PreRKOLv WHERE NRKO = '12'").AsLargeInt(), 1);

    auto& again = dynamic_cast<TRKO1Form&>(Open(true));
    again.OldDocE.SetText("12");
    Ok();
    again.OldDocEExit();
    EXPECT_EQ(LastShown(), "№12 e вече осчетоводен!");
    EXPECT_EQ(again.OldDocE.Text(), "");

    // F12 acts only while the totals agree.
    Header(again, "3", "100");
    again.OSC_CB.SetChecked(true);
    // The row covers 90 of the 100 in the header, so 10 is missing and the key must not save.
    again.AppendRow(Row(90, "602/1/*/*/*/*"));
    // Counted before the key is pressed, because F12 is consumed, that is set to 0, even when
    // nothing is saved. Only an unchanged count shows that no document was written.
    const auto stored = Value("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt();
    int f12 = ui::VK_F12;
    again.FormKeyDown(again, f12, ui::ssNone);
    EXPECT_EQ(f12, 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt(), stored);
}

TEST_P(LevaCashOrderWindow, ABasisRowTakesTheCounterAccountOfTheAccountDialog) {
    // With no analytic levels the account dialog can be confirmed with the bare account, which
    // gives the path 411 followed by five stars.
    Exec("UPDATE DBPelva.MS SET MS_Levels = 0 WHERE Ms_id IN ('411', '401')");
    CashOrderWindow& f = Open(false);
    Header(f, "1", "100");
    // A changed synthetic account is refused and nothing is taken; the loop ends with "Изход".
    driver_.OnModal("PKO1InputF", [&](ui::Form& form) {
        auto& d = dynamic_cast<TPKO1InputF&>(form);
        EXPECT_EQ(d.ASmet, "411");
        // The account dialog is opened by BitBtn3 of the outer dialog, so its handler is queued
        // from inside the outer one, just before that click.
        driver_.OnModal("FBank22Lv", [&](ui::Form& account) {
            auto& a = dynamic_cast<TFBank22Lv&>(account);
            EXPECT_EQ(a.VEdit.Text(), "100.00");
            a.Accnt.SetText("401");
            a.AccntExit();
            driver_.Click(a.BtnOk);
        });
        Ok();
        driver_.Click(d.BitBtn3);
        EXPECT_EQ(LastShown(), "Не трябва да променяте синтетичната сметка!");
        EXPECT_EQ(d.LSmet.Caption(), "");
        Ok();
        // Nothing was taken from the refused account, so the amount is still 0 and the row is
        // refused as well. The dialog stays open after both messages, and BitBtn2 is needed to
        // leave it.
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(LastShown(), "Сума = 0 ! Не може!");
        driver_.Click(d.BitBtn2);
    });
    f.BtnAddClick();
    EXPECT_EQ(f.Reds()->RecordCount(), 0);

    // The account dialog's amount and path make the row; the next dialog starts from what is
    // left.
    driver_.OnModal("PKO1InputF", [&](ui::Form& form) {
        auto& d = dynamic_cast<TPKO1InputF&>(form);
        d.Edit2.SetText("Фактура");
        d.Edit3.SetText("1500");
        driver_.OnModal("FBank22Lv", [&](ui::Form& account) {
            auto& a = dynamic_cast<TFBank22Lv&>(account);
            // Replaces the whole remaining amount that the dialog offers, so that part of the
            // total is left for another row.
            a.VEdit.SetText("60");
            driver_.Click(a.BtnOk);
        });
        driver_.Click(d.BitBtn3);
        EXPECT_EQ(d.LSmet.Caption(), "411/*/*/*/*/*");
        EXPECT_EQ(d.LSuma.Caption(), "60.00");
        driver_.Click(d.BitBtn1);
    });
    // After an accepted row the input dialog opens again, hence a second handler that leaves with
    // BitBtn2. It must start from 100 - 60 = 40; the -1 would remain if it never opened.
    double next = -1;
    driver_.OnModal("PKO1InputF", [&](ui::Form& form) {
        next = dynamic_cast<TPKO1InputF&>(form).sss;
        driver_.Click(dynamic_cast<TPKO1InputF&>(form).BitBtn2);
    });
    f.BtnAddClick();
    EXPECT_NEAR(next, 40, 1e-9);
    ASSERT_EQ(f.Reds()->RecordCount(), 1);
    f.Reds()->First();
    EXPECT_EQ(f.Reds()->FieldByName("SmKt").AsString(), "411/*/*/*/*/*");
    // The cash side comes from the window and leaves its unused levels empty, while the counter
    // account from the dialog marks them with stars. Code that compares paths has to expect both
    // forms.
    EXPECT_EQ(f.Reds()->FieldByName("SmDt").AsString(), "501/7////");
    EXPECT_EQ(f.Reds()->FieldByName("PoDocNum").AsString(), "1500");
    EXPECT_EQ(f.Reds()->FieldByName("Sum").AsFloat(), 60);
}

TEST_P(LevaCashOrderWindow, AFixedCashierAndTheExitQuestionOfTheReceipt) {
    // With "0" in setting 1 the cashier is fixed by the text in setting 2. Kasier_Id then holds
    // that text, a name, and not a catalogue code such as 7.
    Setting(7073, 1, "0");
    Setting(7073, 2, "Мария Касиерка");
    Exec("INSERT INTO DBKart.PKON501 (Id, Text_Text, Vari, MSmetka) VALUES ('0', 'Без', '', '')");
    CashOrderWindow& f = Open(false);
    EXPECT_FALSE(f.MOLE.Enabled());
    EXPECT_EQ(f.MOLL.Caption(), "Мария Касиерка");
    EXPECT_EQ(f.Kasier_Id, "Мария Касиерка");
    f.AppendRow(Row(10, "411/15/*/*/*/*"));
    // With rows the receipt asks before it closes; "No" keeps the window and its rows.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    f.QuitBtnClick();
    EXPECT_EQ(LastShown(), "Сигурни ли сте, че желаете изход?");
    EXPECT_EQ(f.Reds()->RecordCount(), 1);
    EXPECT_TRUE(f.Visible());
}

TEST_P(LevaCashOrderWindow, ARememberedCashAccountIsUsedOnlyWhileItIsOffered) {
    Setting(7073, 0, "501,503");
    Setting(7073, 10, "1");
    Setting(7073, 11, "1");
    // A path remembered for an account no longer offered is dropped and the account asked.
    common::WriteRegSetting("SmetkaPKO", "504/9////");
    int asked = 0;
    driver_.OnModal("TFormAccounts", [&](ui::Form& form) {
        ++asked;
        auto& d = dynamic_cast<reporting::TFormAccounts&>(form);
        // Index 1 is the second of the two offered accounts, 503. Choosing it and not the first
        // shows that the choice is used and not a default.
        d.SmCB.SetItemIndex(1);
        EXPECT_EQ(d.SmCB.Items().Count(), 2);
        // Clicks until the dialog has a result, at most three times, so a dialog that will not
        // close cannot hang the test.
        for (int i = 0; i < 3 && form.ModalResult() == ui::mrNone; ++i)
            driver_.Click(d.BitBtn1);
    });
    CashOrderWindow& first = Open(false);
    first.MOLE.SetText("7");
    // Builds the cash path from the chosen account and the typed cashier, 503 and 7, giving
    // "503/7////". The cashier therefore has to be set before this call.
    first.ViewKasaNapr();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(first.KasaSm, "503");
    EXPECT_EQ(first.LNaprCash.Caption(), "503/7////");
    // The new path replaces the dropped 504 one in the stored setting, and this is what the second
    // window picks up.
    EXPECT_EQ(common::ReadRegSetting("SmetkaPKO"), "503/7////");

    // The next order takes the remembered account without asking.
    CashOrderWindow& second = Open(false);
    second.MOLE.SetText("7");
    second.ViewKasaNapr();
    // The count stays at 1 across both windows, so the second path came from the stored setting
    // and not from another dialog.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(second.KasaSm, "503");
    EXPECT_EQ(second.LNaprCash.Caption(), "503/7////");
}

TEST_P(LevaCashOrderWindow, AStoredPaymentOrderIsLoadedBackByTheExtraction) {
    CashOrderWindow& payment = Open(true);
    Header(payment, "3", "50");
    // PMNum is reached through TRKO1Form, hence the cast. It is filled so that the loading can be
    // checked on a field that Header does not set.
    dynamic_cast<TRKO1Form&>(payment).PMNum.SetText("ПМ-2");
    driver_.OnModal("RKO1Komand", [&](ui::Form& form) {
        driver_.Click(dynamic_cast<TRKO1Komand&>(form).BitBtn1);
    });
    payment.BtnAddClick();
    payment.Num_Doc.SetText("8");
    AfterSave();
    payment.OkBtnClick();
    // SAR1 and SAR2 of the saved order are handed to the extractor below, so that it fetches this
    // document. The 2024 and 3 passed with them are the year and period seeded in SetUp.
    const auto sar1 = Value("SELECT SAR1 FROM DBSys.RKOLv WHERE NRKO = '8'").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DBSys.RKOLv WHERE NRKO = '8'").AsLargeInt();

    const documents::DocumentKind* kind = documents::FindDocumentKind(7077);
    ASSERT_TRUE(kind && kind->Extraction.Load);
    EXPECT_EQ(kind->Extraction.Feature, 7077);
    // Owns the extracted rows. The document gets only a raw pointer to them, so this has to live
    // until Load has finished.
    std::unique_ptr<data::MemTable> records;
    ASSERT_GE(data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), 2024, 3, 7077,
                                           sar1, sar2, true, &records, "", "", 1, {}),
              1);
    documents::ExtractedDocument doc;
    doc.NED = 7077;
    doc.Records = records.get();
    ASSERT_TRUE(kind->Extraction.Load(doc));
    // Load reports only success or failure, so the window it opened is found as the active form.
    auto* loaded = dynamic_cast<TRKO1Form*>(ui::App().ActiveForm());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Num_Doc.Text(), "8");
    EXPECT_EQ(loaded->IzpE.Text(), "Иван Петров");
    EXPECT_EQ(loaded->PMNum.Text(), "ПМ-2");
    EXPECT_EQ(loaded->masiv, "RKOLv");
    EXPECT_EQ(loaded->NaprL.Caption(), "Командировка");
    ASSERT_EQ(loaded->Reds()->RecordCount(), 1);
    // The total and the rows must both come back and agree, otherwise the button would be off.
    EXPECT_TRUE(loaded->OkBtn.Enabled());
}

// TEST_P bodies run only for instantiated parameters; this line supplies the two modes, so each
// test above runs once in each.
PELVA_BOTH_MODES(LevaCashOrderWindow);

} // namespace leva_cash_order_window_test
} // namespace cash
