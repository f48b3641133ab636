// The statement posting windows on both roads: the statements of the year, the rows with their
// marks, the row state, a row posted through its dialog and line dialog, the totals that enable
// "Запис", the refusals that leave the row open, the currency line dialog and the reversal.
#include <gtest/gtest.h>

#include <string>

#include "bank/OpenStatementProcessing.h"
#include "bank/TFBank2.h"
#include "bank/TFBank21.h"
#include "bank/TFBank21Lv.h"
#include "bank/TFBank22.h"
#include "bank/TFBank2Lv.h"
#include "cash/TFBank22Lv.h"
#include "documents/TStornoForm.h"
#include "documents/TypedWork.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "testing/BankStatementFirm.h"
#include "testing/ReversalAnswers.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/TypedWorkCases.h"

namespace bank {
namespace row_posting_window_test {

// Fixture for the posting windows. The helpers choose a statement, stand on a row and queue the
// answers to the dialogs; Grid gives a row as text, so one comparison covers the amounts, the mark
// and the archive numbers.
class RowPostingWindow : public testkit::BankWindows {
protected:
    // The currency window is returned as TFBank2Lv too, so the helpers serve both; a test that
    // needs the currency fields casts it.
    TFBank2Lv& Open(bool currency = false) {
        TFBank2Lv* f = OpenBankStatementProcessing(currency, "", 1, 709, currency ? 7096 : 7095);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // ACC1 chosen and the statement `num` of `date` loaded.
    static void Choose(TFBank2Lv& f, const std::string& date, const std::string& num) {
        // The order matters: choosing the account in the first tree fills the second with its
        // dates, and the statement numbers hang under a date.
        f.Tree.UserSelect(f.FindBankaNode("Банка Пример")->Item(0));
        ui::TreeNode* day = TFBank2Lv::FindInTree(f.Tree1, 1, date);
        // An ASSERT in a helper ends the helper and not the test that called it, so a missing date
        // is followed by further failures in the test.
        ASSERT_NE(day, nullptr);
        for (int i = 0; i < day->Count(); ++i)
            if (day->Item(i)->Text() == num)
                f.Tree1.UserSelect(day->Item(i));
    }
    static void GoToRow(TFBank2Lv& f, int num) {
        ASSERT_TRUE(f.Reds()->Locate("Num", {data::Value(num)}));
    }
    // The line dialog answered with the direction's account, a code of level 1 and a value.
    void Line(const std::string& code, const std::string& value, const std::string& text = "") {
        // Only queues the answer, so it has to be called before the click that opens the dialog.
        // The handler runs after this method has returned, which is why the texts are captured by
        // copy.
        driver_.OnModal("FBank22Lv", [=, this](ui::Form& form) {
            auto& d = dynamic_cast<cash::TFBank22Lv&>(form);
            // Leaving the account field sets the dialog up for that account, so it comes before
            // the analytical code and the value.
            d.AccntExit();
            d.Edit1.SetText(code);
            d.VEdit.SetText(value);
            d.EditT.SetText(text);
            driver_.Click(d.BtnOk);
        });
    }
    static void Direction(TFBank21Lv& d, const std::string& id) {
        d.ENapr.SetText(id);
        // The direction is looked up on leaving the field; setting the text alone would not load
        // its account.
        d.ENaprExit();
    }
    // Moves the grid to the row it reads. A test that goes on to use the grid's current row must
    // call GoToRow again. A missing row gives "none".
    std::string Grid(TFBank2Lv& f, int num) {
        auto& r = *f.Reds();
        if (!r.Locate("Num", {data::Value(num)}))
            return "none";
        // An empty field is written as "-", so that numbers not shown can be told from a stored 0.
        const auto number = [&r](const char* field) {
            return r.FieldByName(field).IsNull()
                       ? std::string("-")
                       : std::to_string(r.FieldByName(field).AsLargeInt());
        };
        return r.FieldByName("Text").AsString() + "|" + r.FieldByName("Dt_Kt").AsString() + "|" +
               core::FormatFloat("0.00", r.FieldByName("SumDt").AsFloat()) + "|" +
               core::FormatFloat("0.00", r.FieldByName("SumKt").AsFloat()) + "|" +
               r.FieldByName("Done").AsString() + "|" + number("Sar1") + "|" + number("Sar2");
    }
    std::int64_t Documents() { return Value("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt(); }
};

TEST_P(RowPostingWindow, TheRowsShowTheirMarksAndOnlyOpenRowsArePosted) {
    // Row 1 is marked with the numbers 7 and 8. Row 2 has no mark but a stray 5 in SAR1, and the
    // grid must show no number for it. The 2023 statement is there for the year box.
    Exec("INSERT INTO DBSys.ABankIzvlLv (Godina, Num, Bank, BankAcc, DataIzv, DataPosl) VALUES"
         " (2024, '13', 'BNK', 'ACC1', '2024-03-06', '2024-03-05'),"
         " (2023, '3', 'BNK', 'ACC1', '2023-05-02', '2023-05-01');"
         "INSERT INTO DBSys.ABankRedsLv (Godina, Bank, BankAcc, Num, Red, Text, Dt_Kt, Sum, Done,"
         " SAR1, SAR2) VALUES (2024, 'BNK', 'ACC1', '13', 1, 'Вноска', 'D', 40, 'Ц', 7, 8),"
         " (2024, 'BNK', 'ACC1', '13', 2, 'Такса', 'K', 150, '', 5, 0);");
    TFBank2Lv& f = Open();
    EXPECT_EQ(f.Caption(), "7095. Обработка на банкови извлечения - лева");
    EXPECT_EQ(f.Tag(), 7095);
    EXPECT_TRUE(f.LoadCurrentYearOnly.Checked());
    // With no statement loaded there is no row to post.
    EXPECT_FALSE(f.BtnObrab.Enabled());
    // Without the bank last saved the tree stays closed.
    EXPECT_EQ(f.Tree.Selected(), nullptr);
    EXPECT_FALSE(f.Tree.Top(0)->Expanded());
    Choose(f, "06.03.2024", "13");
    // The year box is on, so only the dates of the current year are listed.
    EXPECT_EQ(TFBank2Lv::FindInTree(f.Tree1, 1, "02.05.2023"), nullptr);
    EXPECT_EQ(f.E_IzvlNum.Text() + " " + f.SchDate.Text(), "13 06.03.2024");
    // Money received in the debit column, marked with its numbers; the open row without them.
    EXPECT_EQ(Grid(f, 1), "Вноска|D|40.00|0.00|Ц|7|8");
    EXPECT_EQ(Grid(f, 2), "Такса|K|0.00|150.00||-|-");
    GoToRow(f, 1);
    EXPECT_FALSE(f.BtnObrab.Enabled());
    GoToRow(f, 2);
    EXPECT_TRUE(f.BtnObrab.Enabled());
    GoToRow(f, 1);
    Ok();
    // The button is off for a posted row, so the handler is called directly to show that it
    // refuses by itself as well and opens no dialog.
    f.BtnObrabClick();
    EXPECT_EQ(driver_.LastMessage(), "Този ред вече е обработен!");
    EXPECT_EQ(f.RowDialog(1), nullptr);

    // Without the year box the 2023 statement is listed once the account is chosen again.
    f.LoadCurrentYearOnly.SetChecked(false);
    // Changing the box does not read the list again; that happens when the account is chosen.
    EXPECT_EQ(TFBank2Lv::FindInTree(f.Tree1, 1, "02.05.2023"), nullptr);
    // The bank is selected in between, so that choosing the account again is a change of
    // selection.
    f.Tree.UserSelect(f.FindBankaNode("Банка Пример"));
    f.Tree.UserSelect(f.FindBankaNode("Банка Пример")->Item(0));
    EXPECT_NE(TFBank2Lv::FindInTree(f.Tree1, 1, "02.05.2023"), nullptr);
    // No answer is left in the queue, so the dialogs the test expected did appear.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    f.Close();

    // A remembered position past the last bank selects nothing.
    common::WriteRegSetting("BankPath1", "5");
    common::WriteRegSetting("BankPath2", "ACC1");
    TFBank2Lv& again = Open();
    EXPECT_TRUE(again.Tree.Top(0)->Expanded());
    EXPECT_EQ(again.Tree.Selected(), nullptr);
    again.Close();
}

TEST_P(RowPostingWindow, ARowPostedThroughItsDialogIsMarkedWhereverTheGridStands) {
    // The settings are read when the window opens, so they are written before it. Position 0 is
    // the first bank.
    common::WriteRegSetting("BankPath1", "0");
    common::WriteRegSetting("BankPath2", "ACC1");
    TFBank2Lv& f = Open();
    // The bank last saved is chosen and open.
    ASSERT_NE(f.Tree.Selected(), nullptr);
    EXPECT_EQ(f.Tree.Selected()->Text(), "Банка Пример");
    EXPECT_TRUE(f.Tree.Selected()->Expanded());
    Choose(f, "05.03.2024", "12");
    GoToRow(f, 2);
    driver_.Click(f.BtnObrab);
    // The dialog stays open beside the window and is found by its row number, not through the
    // grid's current row.
    TFBank21Lv* d = f.RowDialog(2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->L14.Caption() + " " + d->L15.Caption() + " " + d->L16.Caption() + " " +
                  d->L17.Caption() + " " + d->L18.Caption() + " " + d->L19.Caption() + " " +
                  d->L20.Caption() + " " + d->L22.Caption(),
              "40.00 Dt Банка Пример ACC1 05.03.2024 12 BNK 2");
    EXPECT_EQ(d->GetFormStyle(), ui::FormStyle::StayOnTop);
    // The statement stays shown beside the dialog.
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.Sheet2);
    // The row whose dialog is open cannot be opened twice.
    EXPECT_FALSE(f.BtnObrab.Enabled());
    GoToRow(f, 1);
    EXPECT_TRUE(f.BtnObrab.Enabled());
    GoToRow(f, 2);
    EXPECT_FALSE(f.BtnObrab.Enabled());

    // An unknown direction, then a missing one at "Добавяне".
    Ok();
    Direction(*d, "9");
    EXPECT_EQ(driver_.LastMessage(), "Направлението не съществува в номенклатурата!");
    // The unknown code is cleared from the field, and so "Добавяне" finds no direction and adds no
    // line.
    EXPECT_EQ(d->ENapr.Text(), "");
    Ok();
    driver_.Click(d->BtnAdd);
    EXPECT_EQ(driver_.LastMessage(), "Липсва  счетоводно направление!");
    EXPECT_EQ(d->Table1()->RecordCount(), 0);
    Direction(*d, "1");
    EXPECT_EQ(d->LNapr.Caption(), "Плащане от клиент");
    EXPECT_EQ(d->DirectionAccount(), "411");
    Line("15", "40", "Плащане по ф-ра 100");
    driver_.Click(d->BtnAdd);
    EXPECT_EQ(d->Table1()->FieldByName("Smetka").AsString(), "411/15////");
    EXPECT_EQ(d->SB1.Panel(1).Text, "40.00");
    // The single line of 40.00 equals the row's amount, so saving is allowed.
    EXPECT_TRUE(d->BtnSave.Enabled());

    // Saved while the grid stands on row 1: row 2 is the one marked.
    GoToRow(f, 1);
    AfterSave();
    driver_.Click(d->BtnSave);
    // Lets the messages left by the save be handled before the grid and the closed dialog are
    // looked at.
    driver_.ProcessMessages();
    // So far there is one document 7095, so the query gives one row. After the second posting
    // below the newest is taken with MAX.
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 7095").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 7095").AsLargeInt();
    EXPECT_EQ(testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1)),
              (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 40.00"}));
    EXPECT_EQ(Grid(f, 2),
              "Вноска|D|40.00|0.00|Ц|" + std::to_string(sar1) + "|" + std::to_string(sar2));
    EXPECT_EQ(Grid(f, 1), "Такса|K|0.00|150.00||-|-");
    EXPECT_EQ(f.RowDialog(2), nullptr);
    GoToRow(f, 2);
    EXPECT_FALSE(f.BtnObrab.Enabled());

    // Row 1, paid out, with the fees' direction.
    GoToRow(f, 1);
    driver_.Click(f.BtnObrab);
    d = f.RowDialog(1);
    ASSERT_NE(d, nullptr);
    Direction(*d, "2");
    // The line helper is not used because account 629 is posted without an analytical code; here
    // just the value is entered.
    driver_.OnModal("FBank22Lv", [this](ui::Form& form) {
        auto& line = dynamic_cast<cash::TFBank22Lv&>(form);
        line.AccntExit();
        line.VEdit.SetText("150");
        driver_.Click(line.BtnOk);
    });
    driver_.Click(d->BtnAdd);
    AfterSave();
    driver_.Click(d->BtnSave);
    driver_.ProcessMessages();
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7095)),
              (std::vector<std::string>{"Dt 629 Kt 503/BNK/ACC1 150.00"}));
    const auto last1 = Value("SELECT MAX(SAR1) FROM DbSysD.SYS_VD_D WHERE NED = 7095").AsLargeInt();
    const auto last2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {last1}).AsLargeInt();
    EXPECT_EQ(Grid(f, 1),
              "Такса|K|0.00|150.00|Ц|" + std::to_string(last1) + "|" + std::to_string(last2));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    f.Close();
}

// The row's dialog with lines asks before they are lost: "Не" keeps it with its lines, "Да"
// closes it; untouched, it closes without a question.
TEST_P(RowPostingWindow, TheRowDialogAsksBeforeItsLinesAreLost) {
    TFBank2Lv& f = Open();
    Choose(f, "05.03.2024", "12");
    GoToRow(f, 2);
    driver_.Click(f.BtnObrab);
    TFBank21Lv* d = f.RowDialog(2);
    ASSERT_NE(d, nullptr);
    // No answer is queued: without lines the dialog has to close without a question.
    driver_.Click(d->BtnCancel);
    driver_.ProcessMessages();
    EXPECT_EQ(f.RowDialog(2), nullptr);

    driver_.Click(f.BtnObrab);
    d = f.RowDialog(2);
    ASSERT_NE(d, nullptr);
    Direction(*d, "1");
    Line("15", "40");
    driver_.Click(d->BtnAdd);
    std::vector<std::string> asked;
    // "*" stands for whichever dialog appears. The handler notes the question and answers it with
    // "Не".
    driver_.OnModal("*", testkit::AnswerDropWork(asked, false));
    driver_.Click(d->BtnCancel);
    driver_.ProcessMessages();
    EXPECT_EQ(asked, std::vector<std::string>{documents::kDropWorkQuestion});
    // It must be the same dialog, still holding its line, and not a new one for the same row.
    ASSERT_EQ(f.RowDialog(2), d);
    EXPECT_EQ(d->Table1()->RecordCount(), 1);
    driver_.OnModal("*", testkit::AnswerDropWork(asked, true));
    driver_.Click(d->BtnCancel);
    driver_.ProcessMessages();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(f.RowDialog(2), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    f.Close();
}

TEST_P(RowPostingWindow, RefusedSavesLeaveTheDialogAndTheRowOpen) {
    TFBank2Lv& f = Open();
    Choose(f, "05.03.2024", "12");
    GoToRow(f, 2);
    driver_.Click(f.BtnObrab);
    TFBank21Lv* d = f.RowDialog(2);
    ASSERT_NE(d, nullptr);
    // No lines: "Запис" stays off, and the save itself refuses.
    EXPECT_FALSE(d->BtnSave.Enabled());
    Ok();
    // The button is off without lines, so the save is called directly to reach its own check.
    EXPECT_FALSE(d->SavePosting());
    EXPECT_EQ(driver_.LastMessage(), "Не са въведени данни!");

    Direction(*d, "1");
    Line("15", "40");
    driver_.Click(d->BtnAdd);
    // The account is removed after the dialog was opened. The refusal shows that the bank's
    // account is looked up at saving and not when the dialog is prepared.
    testkit::SetFirmSetting(Server(), 1, 709, 7091, 0, "");
    Ok();
    driver_.Click(d->BtnSave);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена сметка за левова банкова сметка!");
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(f.RowDialog(2), d);
    // The typed line survives the refusal, so the user can save again once the setting is put
    // right.
    EXPECT_EQ(d->Table1()->RecordCount(), 1);
    EXPECT_EQ(Grid(f, 2), "Вноска|D|40.00|0.00||-|-");

    // The row posted past the window meanwhile: the server refuses the second document.
    testkit::SetFirmSetting(Server(), 1, 709, 7091, 0, "503");
    // The row is marked in the database behind the window's back, so the dialog still takes it for
    // open and the refusal can come only from the server.
    Exec("UPDATE DBSys.ABankRedsLv SET Done = 'Ц', SAR1 = 1, SAR2 = 1 WHERE Red = 2");
    // Adding up the lines decides whether "Запис" is on, and the next click needs it on.
    d->RefreshLineTotals();
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    driver_.Click(d->BtnSave);
    // Only the end of the text is compared, as the message may put something in front of the
    // server's words.
    EXPECT_TRUE(shown.ends_with("Този ред вече е обработен!")) << shown;
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(f.RowDialog(2), d);
    // Its lines are given up as a user does: the question answered.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(d->BtnCancel);
    driver_.ProcessMessages();
    EXPECT_EQ(f.RowDialog(2), nullptr);
    // Archive numbers that could not be read back are not made up: the statement is read again.
    Ok();
    // Called as after a save whose numbers could not be read back. The zeros must not reach the
    // grid.
    f.RowPosted(2, false, 0, 0);
    EXPECT_EQ(driver_.LastMessage(), "Грешка при четене на данните от сървъра!");
    // Mark and numbers are the ones written to the database above; until now the grid had shown
    // the row as open.
    EXPECT_EQ(Grid(f, 2), "Вноска|D|40.00|0.00|Ц|1|1");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    f.Close();
}

TEST_P(RowPostingWindow, SaveIsOnOnlyWhileTheLinesAddUpToTheRow) {
    // The dialog is used alone, without a statement window, so creation and preparation are called
    // by hand. A bare row with amount and side is enough for the totals.
    auto leva = ui::MakeForm<TFBank21Lv>();
    ASSERT_TRUE(leva->FormCreate());
    PostedRow row;
    row.Sum = "100.00";
    row.Side = "Kt";
    leva->Prepare(row);
    // Writes a line straight into the dialog's table and adds up again, leaving out the line
    // dialog.
    auto add = [](TFBank21Lv& d, double sum, double kolVal) {
        auto& t = *d.Table1();
        t.Append();
        t.FieldByName("Sum").SetAsFloat(sum);
        // The column for the amount in the currency is looked up with FindField, which gives null
        // where a table lacks it, whereas FieldByName would fail.
        if (t.FindField("KolVal") != nullptr)
            t.FieldByName("KolVal").SetAsFloat(kolVal);
        t.Post();
        d.RefreshLineTotals();
    };
    add(*leva, 60, 0);
    EXPECT_FALSE(leva->BtnSave.Enabled());
    add(*leva, 40, 0);
    EXPECT_TRUE(leva->BtnSave.Enabled());
    // 60 and 40 reach the row's 100.00; one hundredth more, 100.01, turns "Запис" off again, so
    // the total must match exactly and not merely be covered.
    add(*leva, 0.01, 0);
    EXPECT_FALSE(leva->BtnSave.Enabled());
    // The extra line deleted after the question: the lines add up again.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(leva->BtnDel);
    // "Не" keeps all three lines. After "Да" the current line, the 0.01 added last, is gone and
    // the total is 100.00 again.
    EXPECT_EQ(leva->Table1()->RecordCount(), 3);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(leva->BtnDel);
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изтриване?");
    EXPECT_EQ(leva->Table1()->RecordCount(), 2);
    EXPECT_TRUE(leva->BtnSave.Enabled());

    auto currency = ui::MakeForm<TFBank21>();
    ASSERT_TRUE(currency->FormCreate());
    row.Currency = true;
    row.Sum = "97.79";
    row.Kol = "50.000";
    row.Kurs = "1.95583";
    currency->Prepare(row);
    // 30 of 50.000 and 58.67 of 97.79 are entered, so both totals are short. The second line
    // completes both at once.
    add(*currency, 58.67, 30);
    EXPECT_FALSE(currency->BtnSave.Enabled());
    add(*currency, 39.12, 20);
    EXPECT_TRUE(currency->BtnSave.Enabled());
    EXPECT_EQ(currency->SB1.Panel(1).Text + " " + currency->SB1.Panel(3).Text, "50.000 97.79");
    // The values add up but not the amounts in the currency.
    currency->Table1()->Edit();
    // The current line goes from 20 to 21, which makes 51 against 50.000 while the values still
    // give 97.79. One wrong total is enough to turn saving off.
    currency->Table1()->FieldByName("KolVal").SetAsFloat(21);
    currency->Table1()->Post();
    currency->RefreshLineTotals();
    EXPECT_FALSE(currency->BtnSave.Enabled());
}

TEST_P(RowPostingWindow, TheCurrencyLineDialog) {
    // Account 304 has three analytical levels and is kept by quantity, so the dialog must show
    // three code fields and the quantity, and no fourth level.
    Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, Ms_KolYN, MS_Levels) VALUES"
         " ('304', 'Стоки', '1', 3)");
    auto d = ui::MakeForm<TFBank22>();
    // A rate of 2 keeps the sums easy to follow: the 10 entered below becomes 20.00.
    d->Kurs.SetCaption("2");
    d->Accnt.SetText("304");
    d->AccntExit();
    EXPECT_TRUE(d->Edit1.Visible() && d->Edit2.Visible() && d->Edit3.Visible());
    EXPECT_FALSE(d->Edit4.Visible());
    EXPECT_TRUE(d->KolEdit.Visible());
    // The amount in the currency is entered after the text, before "Ok".
    EXPECT_EQ(d->Edit6.TabOrder(), d->EditT.TabOrder() + 1);
    EXPECT_EQ(d->BtnOk.TabOrder(), d->Edit6.TabOrder() + 1);
    d->Edit1.SetText("1");
    d->Edit2.SetText("2");
    Ok();
    driver_.Click(d->BtnOk);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададено трето ниво на кореспондиращата сметка!");
    // The focus goes to the field that is missing, not to the first one.
    EXPECT_EQ(d->ActiveControl(), &d->Edit3);
    // Entering the quantity with level 3 empty stops at level 3 too.
    Ok();
    // The check made on entering a field has its own wording, different from the one at "Ok", for
    // the same empty level.
    d->checkFields(d->KolEdit);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададено трето аналитично ниво!");
    d->Edit3.SetText("3");
    d->KolEdit.SetText("10");
    d->KolEditExit();
    // Leaving the quantity fills in the amount, 10.000, and the value, 10 times the rate 2, and
    // formats the quantity itself with three decimals.
    EXPECT_EQ(d->VEdit.Text(), "20.00");
    EXPECT_EQ(d->Edit6.Text(), "10.000");
    EXPECT_EQ(d->KolEdit.Text(), "10.000");
    // F9 on an account that is no settlement account offers nothing.
    d->PickOpenItemForLevel(1);
    // Quantity and value 0.
    d->KolEdit.SetText("0");
    d->VEdit.SetText("");
    Ok();
    // The three levels are filled by now, so the check gets as far as the quantity and value and
    // stops there.
    driver_.Click(d->BtnOk);
    EXPECT_EQ(driver_.LastMessage(), "Количество и стойност са 0!");
    EXPECT_EQ(d->ActiveControl(), &d->KolEdit);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(RowPostingWindow, ACurrencyRowIsPostedFromItsModalDialog) {
    TFBank2Lv& base = Open(true);
    auto& f = dynamic_cast<TFBank2&>(base);
    EXPECT_EQ(f.Caption(), "7096. Обработка на банкови извлечения - валута");
    Choose(f, "05.03.2024", "5");
    EXPECT_EQ(f.EValKurs.Text(), "1.95583");
    GoToRow(f, 1);
    // The currency dialog is modal: the click on "Обработка" returns only when it has closed.
    // Everything done in it therefore stands in this handler, queued before the click.
    driver_.OnModal("FBank21", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFBank21&>(form);
        EXPECT_EQ(d.L11.Caption() + " " + d.L12.Caption() + " " + d.L13.Caption() + " " +
                      d.L14.Caption() + " " + d.L21.Caption(),
                  "EUR 1.95583 50.000 97.79 2");
        Direction(d, "1");
        // The line dialog opens from within the first one, so its answer is queued here, before
        // the click on "Добавяне".
        driver_.OnModal("FBank22", [this](ui::Form& line) {
            auto& l = dynamic_cast<TFBank22&>(line);
            l.AccntExit();
            l.Edit1.SetText("15");
            // The amount in the currency and its value in leva are both entered, as both have to
            // match the row: 50.000 and 97.79.
            l.Edit6.SetText("50");
            l.VEdit.SetText("97.79");
            driver_.Click(l.BtnOk);
        });
        driver_.Click(d.BtnAdd);
        AfterSave();
        driver_.Click(d.BtnSave);
    });
    driver_.Click(f.BtnObrab);
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 7096").AsLargeInt();
    // The posting carries the leva value, and the bank's path ends with the row's currency, 2.
    EXPECT_EQ(testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1)),
              (std::vector<std::string>{"Dt 504/BNK/ACC1/2 Kt 411/15 97.79"}));
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 7096").AsLargeInt();
    EXPECT_EQ(Grid(f, 1),
              "Превод|D|97.79|0.00|Ц|" + std::to_string(sar1) + "|" + std::to_string(sar2));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    f.Close();
}

TEST_P(RowPostingWindow, StornoOfARowDocumentOpensTheRowAgain) {
    TFBank2Lv& f = Open();
    Choose(f, "05.03.2024", "12");
    GoToRow(f, 2);
    driver_.Click(f.BtnObrab);
    TFBank21Lv* d = f.RowDialog(2);
    ASSERT_NE(d, nullptr);
    Direction(*d, "1");
    Line("15", "40");
    driver_.Click(d->BtnAdd);
    AfterSave();
    driver_.Click(d->BtnSave);
    driver_.ProcessMessages();
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 7095").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 7095").AsLargeInt();
    // An ASSERT, because the reversal below makes sense only for a row that is really marked with
    // these numbers.
    ASSERT_EQ(Grid(f, 2),
              "Вноска|D|40.00|0.00|Ц|" + std::to_string(sar1) + "|" + std::to_string(sar2));

    // The reversal form is given both archive numbers of the document just stored, so it finds
    // that one and no other.
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        auto& s = dynamic_cast<documents::TStornoForm&>(form);
        testkit::FillReversal(driver_, s,
                              {"05.03.2024", "2024", "3", std::to_string(sar1),
                               std::to_string(sar2), "Грешна сметка"});
    });
    // The reversal is itself a save, so the answers that follow a save are queued for it too.
    AfterSave();
    driver_.Click(f.BtnStorno);
    EXPECT_EQ(Value("SELECT Done || '|' || SAR1 || '|' || SAR2 FROM DBSys.ABankRedsLv WHERE "
                    "Red = 2")
                  .AsString(),
              "|0|0");
    // The database holds zeros in the reopened row, while the grid shows no numbers at all. The
    // window has taken over the change without the statement being chosen again.
    EXPECT_EQ(Grid(f, 2), "Вноска|D|40.00|0.00||-|-");
    GoToRow(f, 2);
    // The row can be processed once more, as the button follows the mark that the reversal
    // removed.
    EXPECT_TRUE(f.BtnObrab.Enabled());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    f.Close();
}

PELVA_BOTH_MODES(RowPostingWindow);

} // namespace row_posting_window_test
} // namespace bank
