// The statement entry windows on both roads: the start-up checks, the bank and statement trees,
// the header checks, the totals and their colours, the rows entered through the row dialog,
// the save with what it remembers, the stored statement shown again and the currency window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "bank/OpenStatementEntry.h"
#include "bank/TFBank1.h"
#include "bank/TFBank1EdLv.h"
#include "bank/TFBank1Lv.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/ReversalAnswers.h"
#include "testing/WorkYear.h"

namespace bank {
namespace statement_window_test {

class StatementWindow : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Prices = false, .Quantity = "0.00"});
        s.RateMask = "0.00000";
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2023, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        s.Nastr_4_802_700_5 = "1";
        UseRegistry("bank_window_");
        testkit::SetFirmSetting(Server(), 1, 709, 7091, 2, "991");
        testkit::SetFirmSetting(Server(), 1, 709, 7091, 1, "999");
        testkit::SetFirmSetting(Server(), 1, 709, 7092, 2, "992");
        testkit::SetFirmSetting(Server(), 1, 709, 7092, 1, "998");
        Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
             " ('991', 'Банка в лева', 5), ('999', 'Кореспондираща', 0),"
             " ('992', 'Банка във валута', 5), ('998', 'Кореспондираща вал.', 0);"
             "INSERT INTO DBKart.Banks (ID, Text_text) VALUES ('BNK', 'Банка Пример');"
             "INSERT INTO DBKart.BankSSm (Id, Text_text) VALUES ('ACC1', 'BNK');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES"
             " (1, 'Лев', 'BGN'), (2, 'Евро', 'EUR');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2024, 3, '2024-03-01', '2024-03-31'), (2023, 1, '2023-01-01', '2023-01-31');");
    }
    TFBank1Lv& Open(bool currency = false) {
        TFBank1Lv* f = OpenBankStatementEntry(currency, "", 1, 709, currency ? 7092 : 7091);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The bank account ACC1 chosen, "Ново" and the header of statement `num` filled.
    static void NewStatement(TFBank1Lv& f, const std::string& num, const std::string& date) {
        f.Tree.UserSelect(f.FindBankaNode("Банка Пример")->Item(0));
        f.BtnNewClick();
        f.E_IzvlNum.SetText(num);
        f.SchDate.SetText(date);
        f.SchDateExit();
        f.SchPoslIzvl.SetText("04.03.2024");
        f.SchPoslIzvlExit();
    }
    // The row dialog answered with one row, then closed.
    void Row(const std::string& text, bool credit, const std::string& value,
             const std::string& quantity = "") {
        driver_.OnModal("FBank1EdLv", [=, this](ui::Form& form) {
            auto& d = dynamic_cast<TFBank1EdLv&>(form);
            d.EText.SetText(text);
            d.DtKt.SetItemIndex(credit ? 1 : 0);
            if (auto* c = dynamic_cast<TFBank1Ed*>(&d); c != nullptr && !quantity.empty()) {
                c->Kol.SetText(quantity);
                c->KolExit();
            } else {
                d.Suma.SetText(value);
                d.SumaExit();
            }
            driver_.Click(d.BtnSave);
        });
    }
    void EndRows() { driver_.OnModal("FBank1EdLv", driver_.PressButton("BtnCancel")); }
    // The archive numbers are shown; no print is offered.
    void AfterSave() { driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1")); }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    std::string Reg(const std::string& name) { return common::ReadRegSetting(name); }
};

TEST_P(StatementWindow, ALevaStatementEnteredTotalledSavedAndShownAgain) {
    TFBank1Lv& f = Open();
    EXPECT_EQ(f.Caption(), "7091. Въвеждане на банкови извлечения - лева");
    EXPECT_EQ(f.Tag(), 7091);
    EXPECT_EQ(f.BtnExit.Caption(), "Изход");
    NewStatement(f, "12", "05.03.2024");
    EXPECT_EQ(f.L1SdoS.Caption(), "0.00");
    Row("Такса", false, "150");
    Row("Вноска", true, "40");
    EndRows();
    driver_.Click(f.BtnAddIzv);
    EXPECT_EQ(f.Reds()->RecordCount(), 2);
    EXPECT_EQ(f.L2DtS.Caption() + " " + f.L2KtS.Caption() + " " + f.L2SdoS.Caption(),
              "150.00 40.00 -110.00");
    EXPECT_EQ(f.L2SdoS.GetFont().FontColor, ui::clRed);
    EXPECT_EQ(f.L2DtS.GetFont().FontColor, ui::clBlack);

    AfterSave();
    driver_.Click(f.BtnSaveIzv);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The statement has no print: none is offered.
    EXPECT_FALSE(Shown("Желаете ли отпечатване на документа?"));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ABankRedsLv").AsLargeInt(), 2);
    EXPECT_EQ(Value("SELECT Dt_Kt FROM DBSys.ABankRedsLv WHERE Red = 1").AsString(), "K");
    EXPECT_EQ(Reg("BankPath1") + "|" + Reg("BankPath2") + "|" + Reg("BankIzwlNum") + "|" +
                  Reg("BankIzwlData"),
              "0|ACC1|12|05.03.2024");
    ui::TreeNode* date = TFBank1Lv::FindInTree(f.Tree1, 1, "05.03.2024");
    ASSERT_NE(date, nullptr);
    ASSERT_EQ(date->Count(), 1);
    EXPECT_EQ(date->Item(0)->Text(), "12");
    EXPECT_TRUE(f.BtnNew.Enabled());

    // Chosen again it is shown read-only, "Вноска" (stored "D") in the credit column.
    f.Tree1.UserSelect(date->Item(0));
    EXPECT_FALSE(f.PageControl1.Enabled());
    EXPECT_EQ(f.E_IzvlNum.Text() + " " + f.SchDate.Text(), "12 05.03.2024");
    auto& r = *f.Reds();
    r.First();
    EXPECT_EQ(r.FieldByName("Text").AsString() + " " + r.FieldByName("Dt_Kt").AsString(),
              "Такса D");
    EXPECT_EQ(r.FieldByName("SumDt").AsFloat(), 150);
    r.Next();
    EXPECT_EQ(r.FieldByName("Text").AsString() + " " + r.FieldByName("Dt_Kt").AsString(),
              "Вноска K");
    EXPECT_EQ(r.FieldByName("SumKt").AsFloat(), 40);
    // The statement is posted: its own rows stay out of the turnovers and the balance before it,
    // and the new balance holds them once.
    EXPECT_EQ(f.L1DtS.Caption() + " " + f.L1KtS.Caption() + " " + f.L1SdoS.Caption(),
              "0.00 0.00 0.00");
    EXPECT_EQ(f.L2SdoS.Caption(), "-110.00");

    // The same number in the same year is refused at the value date; in 2023 it is accepted.
    Ok();
    f.BtnNewClick();
    f.E_IzvlNum.SetText("12");
    f.SchDate.SetText("06.03.2024");
    f.SchDateExit();
    EXPECT_TRUE(Shown("За тази банка, банков код и година \r\nсъществува този номер извлечение!"));
    EXPECT_EQ(f.ActiveControl(), &f.E_IzvlNum);
    const auto shown = driver_.Messages().size();
    f.SchDate.SetText("05.01.2023");
    f.SchDateExit();
    EXPECT_EQ(driver_.Messages().size(), shown);
    f.Close();
}

TEST_P(StatementWindow, HeaderChecksAndRowsStopAtTheFirstFailure) {
    TFBank1Lv& f = Open();
    f.Tree.UserSelect(f.FindBankaNode("Банка Пример")->Item(0));
    f.BtnNewClick();
    Ok();
    driver_.Click(f.BtnSaveIzv);
    EXPECT_EQ(driver_.LastMessage(), "Не е въведен номер на банковото извлечение!");
    EXPECT_EQ(f.ActiveControl(), &f.E_IzvlNum);
    f.E_IzvlNum.SetText("3");
    Ok();
    driver_.Click(f.BtnSaveIzv);
    EXPECT_EQ(driver_.LastMessage(), "Не е въведен вальор!");
    f.SchDate.SetText("05.03.2024");
    Ok();
    driver_.Click(f.BtnSaveIzv);
    EXPECT_EQ(driver_.LastMessage(), "Не е въведена дата на последното извлечение!");
    f.SchPoslIzvl.SetText("04.03.2024");
    Ok();
    driver_.Click(f.BtnSaveIzv);
    EXPECT_EQ(driver_.LastMessage(), " Не сте въвели редовете от извлечението!");
    // A zero value keeps the row dialog open.
    driver_.OnModal("FBank1EdLv", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFBank1EdLv&>(form);
        Ok();
        driver_.Click(d.BtnSave);
        EXPECT_EQ(driver_.LastMessage(), "Стойността е нула!");
        driver_.Click(d.BtnCancel);
    });
    driver_.Click(f.BtnAddIzv);
    EXPECT_EQ(f.Reds()->RecordCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // "+" in the previous date on a Monday value date gives the Friday before.
    f.SchDate.SetText("04.03.2024");
    char32_t plus = U'+';
    f.SchPoslIzvlKeyPress(f.SchPoslIzvl, plus);
    EXPECT_EQ(f.SchPoslIzvl.Text(), "01.03.2024");
    f.SchDate.SetText("05.03.2024");
    plus = U'+';
    f.SchPoslIzvlKeyPress(f.SchPoslIzvl, plus);
    EXPECT_EQ(f.SchPoslIzvl.Text(), "04.03.2024");
    f.Close();
}

TEST_P(StatementWindow, ARefusedSaveLeavesTheStatementInTheWindow) {
    TFBank1Lv& f = Open();
    NewStatement(f, "12", "05.03.2024");
    Row("Такса", false, "150");
    EndRows();
    driver_.Click(f.BtnAddIzv);
    // Another workstation stored the number meanwhile.
    Exec("INSERT INTO DBSys.ABankIzvlLv (Godina, Num, Bank, BankAcc) VALUES (2024, '12', 'BNK',"
         " 'ACC1')");
    driver_.OnModal("*", [](ui::Form& form) { form.Close(); });
    driver_.Click(f.BtnSaveIzv);
    EXPECT_EQ(f.Reds()->RecordCount(), 1);
    EXPECT_EQ(f.E_IzvlNum.Text(), "12");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ABankRedsLv").AsLargeInt(), 0);
    // The statement kept is typed work: leaving it asks.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    f.Close();
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изход?");
}

TEST_P(StatementWindow, StornoRemovesTheStatementUnlessARowIsPosted) {
    TFBank1Lv& f = Open();
    NewStatement(f, "12", "05.03.2024");
    Row("Такса", false, "150");
    EndRows();
    driver_.Click(f.BtnAddIzv);
    AfterSave();
    driver_.Click(f.BtnSaveIzv);
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 7091").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 7091").AsLargeInt();
    const auto reverse = [&] {
        driver_.OnModal("TStornoForm", [&](ui::Form& form) {
            auto& d = dynamic_cast<documents::TStornoForm&>(form);
            // The statement's own document type, locked.
            EXPECT_EQ(d.NEDL.Text(), "7091");
            EXPECT_TRUE(d.NEDL.ReadOnly());
            testkit::FillReversal(driver_, d,
                                  {"05.03.2024", "2024", "3", std::to_string(sar1),
                                   std::to_string(sar2), "Грешно извлечение"});
        });
        driver_.Click(f.BtnDel);
    };
    // A posted row keeps the statement: the server's refusal is shown.
    Exec("UPDATE DBSys.ABankRedsLv SET Done = 'Ц'");
    Ok();
    reverse();
    EXPECT_TRUE(Shown("Извлечението има обработени редове - първо сторнирайте техните документи!"));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ABankIzvlLv").AsLargeInt(), 1);
    EXPECT_NE(TFBank1Lv::FindInTree(f.Tree1, 1, "05.03.2024"), nullptr);

    Exec("UPDATE DBSys.ABankRedsLv SET Done = ''");
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    reverse();
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ABankIzvlLv").AsLargeInt(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ABankRedsLv").AsLargeInt(), 0);
    // The list is read again: the statement is gone from it.
    EXPECT_EQ(TFBank1Lv::FindInTree(f.Tree1, 1, "05.03.2024"), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    f.Close();
}

TEST_P(StatementWindow, ACurrencyStatementInEuro) {
    TFBank1Lv& base = Open(true);
    auto& f = dynamic_cast<TFBank1&>(base);
    EXPECT_EQ(f.Caption(), "7092. Въвеждане на банкови извлечения - валута");
    EXPECT_EQ(f.BtnExit.Caption(), "Изход");
    NewStatement(f, "5", "05.03.2024");
    f.EWidVal.SetItemIndex(0);
    Ok();
    f.EWidValExit();
    EXPECT_EQ(driver_.LastMessage(), "Не може да избирате основната валута(лева)!");
    f.EWidVal.SetItemIndex(1);
    // A rate that is no number above 0 is missing.
    f.EValKurs.SetText("0");
    Ok();
    driver_.Click(f.BtnAddIzv);
    EXPECT_EQ(driver_.LastMessage(), "Не е въведен валутен курс!");
    f.EValKurs.SetText("1.95583");
    f.EValKursEnter();
    f.EValKursExit();
    Row("Превод", true, "", "100");
    EndRows();
    driver_.Click(f.BtnAddIzv);
    EXPECT_EQ(f.Reds()->FieldByName("SumKt").AsFloat(), 195.58);
    EXPECT_EQ(f.L2KtK.Caption(), "100.00");
    AfterSave();
    driver_.Click(f.BtnSaveIzv);
    EXPECT_EQ(Value("SELECT WidValuta || '|' || Num FROM DBSys.ABankIzvl").AsString(), "2|5");
    EXPECT_EQ(Value("SELECT Sum || '|' || Kol FROM DBSys.ABankReds").AsString(), "195.58|100.0");
    f.Close();
}

// The statement window closes on Esc, on its exit button and on its frame's close: it is gone
// from the program's windows, not minimised.
TEST_P(StatementWindow, EscExitAndCloseCloseTheWindow) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        TFBank1Lv& f = Open();
        ui::Ref<ui::Form> ref(&f);
        ASSERT_EQ(ui::App().MDIChildCount(), 1);
        if (way == 0)
            driver_.PressKey(f, ui::VK_ESCAPE);
        else if (way == 1)
            f.BtnExitClick();
        else
            f.Close();
        EXPECT_EQ(ui::App().MDIChildCount(), 0);
        driver_.ProcessMessages();
        EXPECT_FALSE(ref);
    }
}

TEST_P(StatementWindow, AMissingSettingClosesTheWindow) {
    testkit::SetFirmSetting(Server(), 1, 709, 7091, 2, "");
    Ok();
    EXPECT_EQ(OpenBankStatementEntry(false, "", 1, 709, 7091), nullptr);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма настроена сметка за задбалансова банка в лева! (Настройки: 4/802/881 Настройка "
              "на системата, страница \"Банка\")");
}

PELVA_BOTH_MODES(StatementWindow);

} // namespace statement_window_test
} // namespace bank
