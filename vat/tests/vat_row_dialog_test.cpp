// The VAT row dialogs of the manual posting on both roads: the launcher's choice, the regime and
// grid by accounting date, the checks, the amount rules, the entries by basis, the record handed
// to the 888 window and stored by the server, and the older dialog's deal and excise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "ledger/reports/LedgerFeatures.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "vat/TDDSForm.h"
#include "vat/TNewDDSForm.h"
#include "vat/VatFeatures.h"

namespace vat {
namespace vat_row_dialog_test {

class VatRowDialog : public testkit::ReopenWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        testkit::UseWorkYear(
            {.Year = 2014, .FirstYear = 2013, .CurrencyAmounts = false, .Quantity = "0.###"});
        testkit::SetFirmSetting(Server(), 4, 802, 700, 3, "1");
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2013, 5, '2013-05-01', '2013-05-31'), (2014, 5, '2014-05-01', '2014-05-31');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text, DDSRejim) VALUES"
             " (1, 'Фактура', '1'), (2, 'Протокол', '2');"
             "INSERT OR REPLACE INTO DBKart.DDSRejim (Id, Text_Text) VALUES"
             " ('1', 'Облагаеми доставки'), ('2', 'Освободени доставки');"
             "INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc, Osnowanie) VALUES"
             " ('0', 'Облагаеми 20%', 20, ''), ('4', 'Облагаеми 9%', 9, 'чл. 66, ал. 2'),"
             " ('22', 'Доставки по чл.163а', 20, 'чл. 163а'), ('13', 'Друго', '@', 'чл. 13');"
             "INSERT OR REPLACE INTO DBKart.DDSPokupki_Osnovanie (Id, Text_Text, prc) VALUES"
             " ('0', 'С право на пълен кредит', 20);"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Addr, DanN) VALUES"
             " ('5', 'Алфа ООД', 'София, ул. Роза 1', 'BG123456789');"
             "INSERT OR REPLACE INTO DBPelva.MSOper (MSOper_Id, MSOper_Text) VALUES"
             " ('3', 'Продажба на услуги');"
             "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES"
             " (14, 'Покупки с право на кредит');");
        ledger::RegisterLedgerFeatures();
        RegisterVatFeatures();
    }

    // The 888 window with the new dialog over it, shown without waiting.
    TNewDDSForm& OpenNew() {
        form_ = ui::MakeForm<ledger::Tform888>();
        form_->Show();
        auto& d = ui::CreateForm<TNewDDSForm>(*form_);
        d.Show();
        return d;
    }
    // Leaves a field as the user does: its text typed, then the focus on `next`.
    void Type(ui::Control& field, const std::string& text, ui::Control& next) {
        driver_.Focus(field);
        driver_.SetText(field, text);
        driver_.Focus(next);
    }
    // The header of a sales record of 20.05.2014 up to the tax base.
    void Header2014(TNewDDSForm& d) {
        Type(d.SchDate, "20.05.2014", d.NumDoc);
        Type(d.NumDoc, "45", d.DateDoc);
        Type(d.DateDoc, "19.05.2014", d.DDSRejimEd);
        Type(d.DDSRejimEd, "1", d.WidDoc);
        Type(d.WidDoc, "1", d.StopOp);
        Type(d.StopOp, "Продажба на услуги", d.KZip);
        Type(d.KZip, "5", d.Sum);
    }
    std::vector<std::string> Titles(TNewDDSForm& d) {
        std::vector<std::string> out;
        for (const auto& c : d.GRD.Columns())
            out.push_back(c.Title);
        return out;
    }

    ui::Owned<ledger::Tform888> form_;
};

TEST_P(VatRowDialog, LauncherOpensTheNewDialogOverTheManualPosting) {
    testkit::SetFirmSetting(Server(), 4, 802, 880, 505, "1");
    std::string caption;
    bool okOff = false, purchases = false, over888 = false, regimeHidden = false;
    std::vector<std::string> titles;
    driver_.OnModal("TNewDDSForm", [&](ui::Form& w) {
        auto& d = dynamic_cast<TNewDDSForm&>(w);
        caption = d.Caption();
        okOff = !d.BtnOK.Enabled();
        purchases = d.DnevPK.Checked() && d.DnevPK.Caption() == "Дневник покупките";
        over888 = dynamic_cast<ledger::Tform888*>(d.Owner()) != nullptr;
        Type(d.SchDate, "20.05.2013", d.NumDoc);
        regimeHidden = !d.DDSRejimEd.Visible();
        titles = Titles(d);
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    documents::OpenManualPostingForm(false);
    EXPECT_EQ(caption, "Записване в регистър ДДС");
    EXPECT_TRUE(okOff);
    EXPECT_TRUE(purchases);
    EXPECT_TRUE(over888);
    EXPECT_TRUE(regimeHidden);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Колона №9", "Колона №10", "Колона №11", "Колона №12",
                                        "Колона №13", "Колона №14", "Колона №15"}));
    auto* f = ledger::FindManualPostingWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->DDSFl); // left with Esc: no row
    f->Close();
    driver_.ProcessMessages();
}

TEST_P(VatRowDialog, SalesEntriesByBasisReachTheLedgerThroughTheSave) {
    auto& d = OpenNew();
    EXPECT_TRUE(d.SchDate.Focused());
    Type(d.SchDate, "20.05.2014", d.NumDoc);
    EXPECT_TRUE(d.DDSRejimEd.Visible());
    ASSERT_FALSE(Titles(d).empty());
    EXPECT_EQ(Titles(d).front(), "Колона №8а");
    EXPECT_EQ(Titles(d).back(), "Колона №15");

    // A kind of another regime is refused on leaving it.
    Type(d.NumDoc, "45", d.DateDoc);
    Type(d.DateDoc, "19.05.2014", d.DDSRejimEd);
    Type(d.DDSRejimEd, "1", d.WidDoc);
    EXPECT_EQ(d.RejimName.Caption(), "Облагаеми доставки");
    Type(d.WidDoc, "2", d.StopOp);
    EXPECT_EQ(driver_.LastMessage(), "Несъвместим вид документ с избраният режим на облагане!");
    EXPECT_TRUE(d.WidDoc.Focused());
    Type(d.WidDoc, "1", d.StopOp);
    Type(d.StopOp, "Продажба на услуги", d.KZip);
    Type(d.KZip, "5", d.Sum);
    EXPECT_EQ(d.KName.Text(), "Алфа ООД");
    EXPECT_EQ(d.KDanNum.Text(), "BG123456789");
    EXPECT_TRUE(d.Sum.Focused());

    driver_.Click(d.DnevProd);
    EXPECT_EQ(Titles(d).size(), 18u); // 8a, then 9 to 25
    EXPECT_EQ(Titles(d).back(), "Колона №25");
    Type(d.OSED, "4", d.Sum);
    EXPECT_EQ(d.OsCap.Caption(), "Облагаеми 9%");
    EXPECT_EQ(core::ParseAmount(d.DDSed.Text()), 9);
    EXPECT_TRUE(d.FullOsn.Visible());
    EXPECT_EQ(d.FullOsn.Text(), "чл. 66, ал. 2");
    Type(d.Sum, "50", d.DDS);
    EXPECT_EQ(d.Sum.Text(), "50.00");
    EXPECT_EQ(d.DDS.Text(), "4.50");
    EXPECT_EQ(d.SumDDs.Text(), "54.50");
    driver_.Click(d.AddBtn);
    EXPECT_TRUE(d.BtnOK.Enabled());
    EXPECT_FALSE(d.DnevGr.Enabled());
    EXPECT_EQ(d.Sum.Text(), "");
    EXPECT_EQ(d.TB->FieldByName("DanOsn7").AsFloat(), 50);
    EXPECT_EQ(d.TB->FieldByName("DDS7").AsFloat(), 4.5);

    // Basis 22: column 8a takes "02"; its code field takes only 01 and 02.
    Type(d.OSED, "22", d.Sum);
    EXPECT_TRUE(d.Kod163a.Visible());
    Type(d.Kod163a, "03", d.Sum);
    EXPECT_EQ(driver_.LastMessage(),
              "Невалидна стойност!\r\nВалидните стойност за това поле са: 01 и 02 !");
    EXPECT_TRUE(d.Kod163a.Focused());
    Type(d.Kod163a, "02", d.Sum);
    Type(d.Sum, "100", d.DDS);
    Type(d.DDS, "20", d.SumDDs);
    EXPECT_EQ(d.SumDDs.Text(), "120.00");
    driver_.Click(d.AddBtn);
    EXPECT_EQ(d.TB->FieldByName("Dost_163a").AsString(), "02");
    EXPECT_EQ(d.TB->FieldByName("DanOsn20").AsFloat(), 100);

    driver_.Click(d.BtnOK);
    ASSERT_TRUE(form_->DDSFl);
    const auto& r = form_->SLDDS;
    ASSERT_EQ(r.size(), 33u);
    EXPECT_EQ(r[0], "20.05.2014");
    EXPECT_EQ(r[1], "1");
    EXPECT_EQ(r[6], "5");
    EXPECT_EQ(r[7], "1");
    EXPECT_EQ(r[9], "5");
    EXPECT_EQ(r[31], "4#50.00#4.50");
    EXPECT_EQ(r[32], "22#100.00#20.00");
    // The record's base, VAT and total are those of its entries.
    EXPECT_EQ(r[13], "150");
    EXPECT_EQ(r[14], "24.5");
    EXPECT_EQ(r[15], "174.5");
    EXPECT_EQ(form_->AMEdit.Text(), "20.05.2014");
    EXPECT_EQ(form_->Etext.Text(), "Продажба на услуги");
    EXPECT_EQ(form_->ENDoc.Text(), "45");
    EXPECT_EQ(form_->WidDoc.Text(), "1");
    EXPECT_TRUE(form_->newBtn.Enabled());
    EXPECT_TRUE(form_->OkBtn.Enabled());

    // The server writes the ledger row from the record.
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    driver_.Click(form_->OkBtn);
    driver_.ProcessMessages();
    const auto row = [&](const char* field) {
        return Value(std::string("SELECT ") + field +
                     " FROM DBSys.DDSPROD_EURO WHERE Godina = 2014 AND Period = 5 AND Vid = 1");
    };
    EXPECT_EQ(row("DanOsn7").AsFloat(), 50);
    EXPECT_EQ(row("DDS7").AsFloat(), 4.5);
    EXPECT_EQ(row("DanOsn20").AsFloat(), 100);
    EXPECT_EQ(row("Dost_163a").AsString(), "02");
    EXPECT_EQ(row("IdCust").AsString(), "5");
}

TEST_P(VatRowDialog, ChecksRunInPositionOrderAndStopAtTheFirstFailure) {
    const struct {
        std::vector<std::pair<const char*, const char*>> filled; // field, text
        const char* enter;
        const char* message;
        const char* focused;
    } cases[] = {
        {{}, "NumDoc", "Липсва счетоводна дата!", "SchDate"},
        {{{"SchDate", "20.05.2014"}}, "DateDoc", "Липсва N документ!", "NumDoc"},
        {{{"SchDate", "20.05.2014"}, {"NumDoc", "7"}},
         "WidDoc",
         "Липсва дата на документа!",
         "DateDoc"},
        {{{"SchDate", "20.05.2014"}, {"NumDoc", "7"}, {"DateDoc", "21.05.2014"}},
         "WidDoc",
         "Некоректна дата на документа (по-голяма от счетоводната)!",
         "DateDoc"},
        {{{"SchDate", "20.05.2014"}, {"NumDoc", "7"}, {"DateDoc", "20.05.2014"}},
         "StopOp",
         "Липсва  код на вид документ!",
         "WidDoc"},
        {{{"SchDate", "20.05.2014"}, {"NumDoc", "7"}, {"DateDoc", "20.05.2014"}, {"WidDoc", "1"}},
         "KZip",
         "Липсва  текст на стопанска операция!",
         "StopOp"},
        {{{"SchDate", "20.05.2014"},
          {"NumDoc", "7"},
          {"DateDoc", "20.05.2014"},
          {"WidDoc", "1"},
          {"StopOp", "Услуги"},
          {"KZip", "0"}},
         "DDS",
         "Липсва наименование на контрагента!",
         "KName"},
        {{{"SchDate", "20.05.2014"},
          {"NumDoc", "7"},
          {"DateDoc", "20.05.2014"},
          {"WidDoc", "1"},
          {"StopOp", "Услуги"},
          {"KZip", "0"},
          {"KName", "Бета"},
          {"KAddr", "Варна"}},
         "DDS",
         "Липсва данъчен номер!",
         "KDanNum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto& d = OpenNew();
        for (const auto& [name, text] : c.filled) {
            d.SilentFl = true; // typed as a whole, not field by field
            driver_.SetText(*dynamic_cast<ui::Control*>(d.FindComponent(name)), text);
            d.SilentFl = false;
        }
        auto* enter = dynamic_cast<ui::Control*>(d.FindComponent(c.enter));
        ASSERT_NE(enter, nullptr);
        driver_.Focus(*enter);
        EXPECT_EQ(driver_.LastMessage(), c.message);
        EXPECT_EQ(d.ActiveControl(), d.FindComponent(c.focused));
        if (std::string(c.message).starts_with("Некоректна")) {
            EXPECT_EQ(d.DateDoc.Text(), "");
        }
        form_->Close();
        driver_.ProcessMessages();
        form_.reset();
    }
}

TEST_P(VatRowDialog, RateRulesLeaveAmountsToTheUserWhenTheRateIsNoNumber) {
    auto& d = OpenNew();
    Header2014(d);
    driver_.Click(d.DnevProd);
    // "@": VAT 0 on leaving the basis, then the typed VAT and total stay.
    Type(d.OSED, "13", d.Sum);
    EXPECT_EQ(d.DDSed.Text(), "@");
    Type(d.Sum, "80", d.DDS);
    Type(d.DDS, "5", d.SumDDs);
    EXPECT_EQ(d.DDS.Text(), "5.00");
    EXPECT_EQ(d.SumDDs.Text(), "");
    // A rate that is no number computes nothing from 999999999.
    Type(d.DDSed, "1.2.3", d.Sum);
    Type(d.Sum, "10", d.DDS);
    Type(d.DDS, "2", d.SumDDs);
    EXPECT_EQ(d.DDS.Text(), "2.00");
    // Code 13 is in no column of the sales ledger, yet it is an entry.
    driver_.SetText(d.SumDDs, "12");
    driver_.Click(d.AddBtn);
    EXPECT_EQ(d.DSL, (std::vector<std::string>{"13#10.00#2.00"}));
    EXPECT_TRUE(d.TB->FieldByName("DanOsn20").IsNull());
}

TEST_P(VatRowDialog, MissingStructureEndsTheDialogWithoutARow) {
    Exec("DROP TABLE DBStruct.Struct_DDSProd_euro");
    form_ = ui::MakeForm<ledger::Tform888>();
    form_->Show();
    auto& d = ui::CreateForm<TNewDDSForm>(*form_);
    driver_.OnModal("TNewDDSForm", [](ui::Form&) {});
    d.ShowModal();
    EXPECT_EQ(driver_.LastMessage(), "Borrow error");
    EXPECT_EQ(d.ModalResult(), ui::mrCancel);
    EXPECT_FALSE(d.BtnOK.Enabled());
    EXPECT_FALSE(form_->DDSFl);
}

TEST_P(VatRowDialog, OlderDialogWritesDealAndExciseAndEnablesOnlyEntry) {
    testkit::SetFirmSetting(Server(), 4, 802, 880, 504, "1");
    bool exciseShown = false;
    std::vector<std::string> record;
    driver_.OnModal("TDDSForm", [&](ui::Form& w) {
        auto& d = dynamic_cast<TDDSForm&>(w);
        exciseShown = d.Akciz.Visible() && d.LbAkciz.Visible();
        Type(d.SchDate, "20.05.2014", d.eStOp);
        Type(d.eStOp, "3", d.WidDoc);
        EXPECT_EQ(d.StopOp.Text(), "Продажба на услуги");
        Type(d.WidDoc, "1", d.Sdel);
        Type(d.Sdel, "", d.NumDoc);
        EXPECT_EQ(driver_.LastMessage(), "Не е избран вид сделка!");
        Type(d.Sdel, "14", d.NumDoc);
        EXPECT_EQ(d.SdelkaT.Caption(), "Покупки с право на кредит");
        Type(d.NumDoc, "77", d.DateDoc);
        Type(d.DateDoc, "18.05.2014", d.KZip);
        Type(d.KZip, "5", d.Akciz);
        Type(d.Akciz, "10", d.Sum);
        Type(d.Sum, "90", d.DDS);
        driver_.SetText(d.DDSed, "20");
        driver_.Focus(d.DDSed);
        driver_.Focus(d.DDS);
        EXPECT_EQ(d.DDS.Text(), "20.00"); // (90 + 10) x 20 %
        driver_.Focus(d.SumDDs);
        EXPECT_EQ(d.SumDDs.Text(), "120.00");
        driver_.Click(d.BtnOK);
        record = d.SLDDS;
    });
    documents::OpenManualPostingForm(false);
    EXPECT_TRUE(exciseShown);
    ASSERT_EQ(record.size(), 31u);
    EXPECT_EQ(record[1], "3");
    EXPECT_EQ(record[7], "2");
    EXPECT_EQ(record[8], "14");
    EXPECT_EQ(record[13], "90");
    EXPECT_EQ(record[15], "120");
    EXPECT_EQ(record[17], "10");
    auto* f = ledger::FindManualPostingWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->DDSFl);
    EXPECT_EQ(f->edStOp.Text(), "3");
    EXPECT_TRUE(f->newBtn.Enabled());
    EXPECT_FALSE(f->OkBtn.Enabled());
    // The row the dialog wrote is 888's typed work: the close asks before it drops it.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    f->Close();
    driver_.ProcessMessages();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(VatRowDialog);

} // namespace vat_row_dialog_test
} // namespace vat
