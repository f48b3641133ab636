// The manipulation entry and the VAT ledger procedures of the workstation on both roads: the
// backup summary before the window of a current year, the older ledger changed by row numbers
// through the row dialog, its storno pairs removed, the regeneration's questions and the marking
// of invoices to private persons.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/MainWindowModes.h"
#include "testing/YearMonthAnswers.h"
#include "vat/LedgerMaintenanceProcedures.h"
#include "vat/OlderLedgerManipulation.h"
#include "vat/TDDSManipul_Frm.h"
#include "vat/TDnManupForm.h"

namespace vat {
namespace older_ledger_manipulation_test {

class OlderLedgerManipulation : public testkit::ReopenWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        auto& s = common::CurrentSession();
        s.Nastr_4_802_700_3 = true;
        s.AmountMask = "0.00";
        s.AmountDecimals = 2;
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2005, 3, '2005-03-01', '2005-03-31'), (2014, 5, '2014-05-01', '2014-05-31'),"
             " (2013, 4, '2013-04-01', '2013-04-30');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
             "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, SAR1,"
             " SAR2, Klient, DNo, PredmSd, OBSum, DDSSum, PazSum, FlagStorno) VALUES"
             " (2005, 3, 1, 4, 1, '41', '2005-03-02', 40, 1, '5 Алфа', '111', 'Стоки', 60, 10, 50,"
             " 0),"
             " (2005, 3, 1, 7, 1, '77', '2005-03-05', 70, 1, '6 Бета', '123456789', 'Услуги', 120,"
             " 20, 100, 0),"
             " (2005, 3, 1, 9, 1, '41', '2005-03-09', 90, 1, '5 Алфа', '111', 'Стоки', -60, -10,"
             " -50, 9),"
             " (2005, 3, 1, 10, 1, '42', '2005-03-10', 100, 1, '5 Алфа', '111', 'Стоки', -50,"
             " -8.33, -41.67, 9)");
    }
    void TearDown() override {
        ReleaseOpenWindows();
        WindowModes::TearDown();
    }
    void Period(int year, int period) {
        testkit::AnswerYear(driver_, std::to_string(year));
        testkit::AnswerVatPeriod(driver_, std::to_string(period));
    }
    void Radio(const char* form, int index) {
        driver_.OnModal(form, [this, index](ui::Form& f) {
            driver_.Select(
                *f.FindControlAs<ui::RadioGroup>(f.FindControl("StKolRG") ? "StKolRG" : "RedRG"),
                index);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Button(const char* form, const char* button) {
        driver_.OnModal(form, driver_.PressButton(button));
    }
    void Text(const char* form, const char* edit, const std::string& text) {
        driver_.OnModal(form, [this, edit, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(edit), text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The older ledger of 2005/3 up to the manipulation's choice (`kind` 0 sales, 1 purchases).
    void OlderLedger(int kind, int mode) {
        Period(2005, 3);
        Button("MessageForm", "Yes");
        Radio("TWidDnevnikForm", kind);
        Radio("TStojnKolForm", mode - 1);
    }
    void Rows(int first, int second) {
        driver_.OnModal("TFormArhNo", [this, first, second](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), std::to_string(first));
            driver_.SetText(*f.FindControl("Edit2"), std::to_string(second));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The row dialog: its rows' numbers checked, then the button and a Yes to its question.
    void Dialog(const std::string& rows, ui::BitBtn TDnManupForm::*button) {
        driver_.OnModal("DnManupForm", [this, rows, button](ui::Form& f) {
            auto& d = dynamic_cast<TDnManupForm&>(f);
            std::string shown;
            for (d.ManiQ->First(); !d.ManiQ->Eof(); d.ManiQ->Next())
                shown += (shown.empty() ? "" : ",") + d.ManiQ->FieldByName("No").AsString();
            EXPECT_EQ(shown, rows);
            d.ManiQ->First();
            driver_.Click(d.*button);
        });
        Button("DlgForm", "YesBtn");
    }
    std::string Row(int no, int kind = 1) {
        return Value("SELECT OBSum || '|' || KWidDoc || '|' || PredmSd || '|' || DNo || '|' ||"
                     " FlagStorno FROM DBSys.S_DDDS WHERE Godina = 2005 AND NPeriod = 3 AND WReg"
                     " = ? AND No = ?",
                     {kind, no})
            .AsString();
    }
};

TEST_P(OlderLedgerManipulation, CurrentYearShowsTheBackupsThenOpensTheWindow) {
    Period(2014, 5);
    Button("MessageForm", "Yes");
    ManipulateVatLedgers();
    ASSERT_FALSE(driver_.Messages().empty());
    const std::string& question = driver_.Messages().front().Text;
    EXPECT_NE(question.find("Дневник продажби: няма резервно копие"), std::string::npos);
    EXPECT_NE(question.find("\r\n\r\nЖелаете ли да продължите към манипулирането?"),
              std::string::npos);
    ASSERT_EQ(ui::App().MDIChildren().size(), 1u);
    auto* window = dynamic_cast<TDDSManipul_Frm*>(ui::App().MDIChildren().front());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->God.Text(), "2014");
    EXPECT_EQ(window->Mes.Text(), "5");
}

TEST_P(OlderLedgerManipulation, NotVatRegisteredIsRefused) {
    common::CurrentSession().Nastr_4_802_700_3 = false;
    Button("MessageForm", "OK");
    ManipulateVatLedgers();
    EXPECT_EQ(driver_.LastMessage(), "Фирмата не е регистрирана по ДДС!");
}

TEST_P(OlderLedgerManipulation, OneRowIsAnnulled) {
    OlderLedger(0, 1);
    Text("TFormNomProt", "NomT", "7");
    Dialog("7", &TDnManupForm::AnulB);
    Button("MessageForm", "OK");
    Button("TWidDnevnikForm", "BitBtn2");
    ManipulateVatLedgers();
    EXPECT_EQ(driver_.LastMessage(), "Редовете(реда) са анулирани.");
    EXPECT_EQ(Row(7), "0.0|11| А Н У Л И Р А Н А|123456789|0");
}

TEST_P(OlderLedgerManipulation, PairThatDoesNotCancelIsRefusedAndACancellingPairDeleted) {
    OlderLedger(0, 3);
    Rows(4, 10);
    Button("MessageForm", "OK");
    Radio("TWidDnevnikForm", 0);
    Radio("TStojnKolForm", 2);
    Rows(4, 9);
    Dialog("4,9", &TDnManupForm::ZalB);
    Button("MessageForm", "OK");
    Button("TWidDnevnikForm", "BitBtn2");
    ManipulateVatLedgers();
    ASSERT_EQ(driver_.Messages().size(), 4u); // the question, two messages, the Yes
    EXPECT_EQ(driver_.Messages()[1].Text,
              "Сумата от полетата \"Общa сума\" на двата реда не е нула.");
    EXPECT_EQ(driver_.LastMessage(), "Редовете(реда) са заличени.");
    EXPECT_EQ(Row(4), "60.0|1|Стоки|111|5");
    EXPECT_EQ(Row(9), "-60.0|1|Стоки|111|5");
    EXPECT_EQ(Row(10), "-50.0|1|Стоки|111|9");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(OlderLedgerManipulation, RowTextThatIsNoNumberIsAskedAgain) {
    OlderLedger(0, 1);
    Text("TFormNomProt", "NomT", "4a");
    Button("MessageForm", "OK");
    Button("TFormNomProt", "BitBtn2");
    ManipulateVatLedgers();
    ASSERT_GE(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[1].Text, "Въведете число!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(OlderLedgerManipulation, TaxNumberCorrectionShowsTheRowAgainAndSubjectClosesIt) {
    OlderLedger(0, 2);
    Text("TFormNomProt", "NomT", "7");
    Dialog("7", &TDnManupForm::KorBtn);
    driver_.OnModal("TDanNomForm", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControl("NomT")->Text(), "123456789");
        driver_.SetText(*f.FindControl("NomT"), "BG123456789");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("DnManupForm", [this](ui::Form& f) {
        auto& d = dynamic_cast<TDnManupForm&>(f);
        EXPECT_EQ(d.ManiQ->FieldByName("DNo").AsString(), "BG123456789");
        EXPECT_FALSE(d.ZalB.Visible());
        driver_.Click(d.BitBtn1);
    });
    Button("DlgForm", "YesBtn");
    Text("TFormNomProt", "NomT", "Ремонт");
    Button("TWidDnevnikForm", "BitBtn2");
    ManipulateVatLedgers();
    EXPECT_EQ(Row(7), "120.0|1|Ремонт|BG123456789|0");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(OlderLedgerManipulation, StornoPairsAreRemovedAndCounted) {
    Exec("INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, SAR1, SAR2,"
         " OBSum, FlagStorno) VALUES (2005, 3, 2, 1, 1, '501', '2005-03-03', 501, 1, 75, 0),"
         " (2005, 3, 2, 2, 1, '501', '2005-03-03', 502, 1, -75, 9);"
         "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, KWidDoc,"
         " BelStorno, Star1, Star2) VALUES (2005, 3, 888, 502, 1, '501', '2005-03-03', 1, 9, 501,"
         " 1)");
    OlderLedger(1, 4);
    Button("MessageForm", "OK");
    ManipulateVatLedgers();
    EXPECT_EQ(driver_.LastMessage(),
              "Автоматичното премахване на сторната приключи!\r\nИзтрити 2 реда");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.S_DDDS WHERE WReg = 2").AsInteger(), 0);
}

TEST_P(OlderLedgerManipulation, RegenerationAsksWithNoPreselectedAndSendsThePurchaseKind) {
    Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2, Dost_20)"
         " VALUES (2014, 5, 2, '1', '77', 900, 1, 100), (2014, 5, 1, '1', '78', 901, 1, 0)");
    const auto rows = [this](int vid) {
        return Value("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE Vid = ?", {vid}).AsInteger();
    };
    driver_.OnModal("MessageForm", driver_.PressKey(ui::VK_RETURN));
    RegenerateVatLedgers();
    EXPECT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(rows(2), 1);

    Button("MessageForm", "Yes");
    Period(2014, 5);
    Radio("TWidDnevnikForm", 1);
    Button("MessageForm", "OK");
    RegenerateVatLedgers();
    EXPECT_EQ(driver_.LastMessage(), "Регенерирането завърши успешно!");
    EXPECT_EQ(rows(2), 0); // no purchase document in the period
    EXPECT_EQ(rows(1), 1);

    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes) VALUES (2014, 5);"
         "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 880 AND VidNastr"
         " = 501; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, 802,"
         " 880, 501, '1')");
    Button("MessageForm", "Yes");
    Period(2014, 5);
    Radio("TWidDnevnikForm", 0);
    Button("MessageForm", "OK");
    RegenerateVatLedgers();
    EXPECT_EQ(driver_.LastMessage(), "Възникна Грешка при регенерирането!");
    EXPECT_EQ(rows(1), 1);
}

TEST_P(OlderLedgerManipulation, MarkingAsksThePeriodAndTheCustomerOfPrivatePersons) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('999', 'Население')");
    testkit::AnswerYear(driver_, "2013");
    testkit::AnswerVatPeriod(driver_, "4");
    Text("TNDostForm", "NIzpE", "999");
    Button("TFormSprCr", "BitBtn1");
    Button("MessageForm", "OK");
    MarkPrivatePersonSalesRows();
    EXPECT_EQ(driver_.LastMessage(), "Обработката приключи успешно!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(OlderLedgerManipulation);

} // namespace older_ledger_manipulation_test
} // namespace vat
