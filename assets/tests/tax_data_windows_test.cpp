// The tax data windows on both roads: one asset's tax data saved and deleted, the tax groups of a
// year edited and copied from another year, the value increases written; and what they refuse.
#include <gtest/gtest.h>

#include "assets/TfmDA_Dobavki.h"
#include "assets/Tfm_DADan.h"
#include "assets/Tfm_DA_DanGrupi.h"
#include "common/ClientSession.h"
#include "testing/FirmModes.h"

namespace assets {
namespace tax_data_windows_test {

class TaxDataWindows : public testkit::FirmModes {
protected:
    // The base set-up comes first, since the session values and the inserts below build on what it
    // prepares. WorkYear 2024 is the year whose groups and balances the windows are expected to
    // show.
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        s.WorkYear = 2024;
        s.WorkMonth = 3;
        // Assets 21 and 22 are in service, 25 has only a write-off date and 26 has neither date,
        // which gives the windows one case of each kind. Group 2 exists in 2024 but not in 2023,
        // so that a copy between the years can be seen to remove it. Only asset 21 has balances.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Fabr_N, Bal_smetka, AmSmetka, Amvari, "
             "Zveno_ID, Mol_ID, Godina_PV, Data_PV, Data_OTP) VALUES "
             "('21', 'Струг', 'F-1', '2041', '2413', '241', '1', '2', 2023, '2023-01-10', NULL), "
             "('22', 'Фреза', '', '2041', '2413', '241', '1', '2', 2015, '2015-05-01', NULL), "
             "('25', 'Стар', '', '2041', '2413', '241', '1', '2', NULL, NULL, '2020-01-01'), "
             "('26', 'Нов', '', '2041', '2413', '241', '1', '2', NULL, NULL, NULL);"
             "INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES "
             "(2023, 1, 'Сгради', 4), (2023, 3, 'Машини', 30), "
             "(2024, 1, 'Сгради', 4), (2024, 2, 'Компютри', 50), (2024, 3, 'Машини', 30);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2041', '21', '1', '2', 12000, 0), (2024, '2413', '2041', '21', '1', 0, "
             "1100)");
    }
    // In SQL a null operand makes the whole || chain null. Only RealDatePV is wrapped in coalesce,
    // so a null in another column would empty the text and fail the comparison. An asset without a
    // real date ends in a bare slash.
    std::string TaxRow(const std::string& inv) {
        return Value("SELECT PStoin || '/' || Amort || '/' || PRezerv || '/' || Likvid || '/' || "
                     "Dan_Grupa || '/' || coalesce(RealDatePV, '') FROM DBKart.DA_DanDanni WHERE "
                     "INV_N = ?",
                     {inv})
            .AsString();
    }
    // The inner query sorts by group before group_concat joins the rows, so the text can be
    // compared as a whole.
    std::string Groups(int year) {
        return Value("SELECT group_concat(Grupa || ':' || Ime || ':' || Procent, ' ') FROM "
                     "(SELECT * FROM DBKart.DA_DanGrupi WHERE Godina = ? ORDER BY Grupa)",
                     {year})
            .AsString();
    }
};

TEST_P(TaxDataWindows, AnAssetsTaxDataAreSavedBesideItsBalances) {
    auto form = ui::MakeForm<Tfm_DADan>();
    form->Show();
    driver_.Click(form->cbSchDanni);
    // The date and the accounting-data box are set before the number, because the balances are
    // looked up for them when the number is left. The net value is then 12000 - 1100 = 10900.
    form->edData.SetText("15.03.2024");
    driver_.SetText(form->edInv, "21");
    driver_.Focus(form->edGrupa);
    EXPECT_EQ(form->Ime.Caption(), "Струг");
    EXPECT_EQ(form->Otch.Caption(), "12 000.00");
    EXPECT_EQ(form->Nabr.Caption(), "1 100.00");
    EXPECT_EQ(form->BalSt.Caption(), "10 900.00");
    EXPECT_EQ(form->Zveno.Caption(), "1");
    EXPECT_EQ(form->Mol.Caption(), "2");
    driver_.SetText(form->edGrupa, "3");
    // Leaving the group's box looks up its name among the groups of 2024.
    driver_.Focus(form->edPStoin);
    EXPECT_EQ(form->GrupaIme.Caption(), "Машини");
    driver_.SetText(form->edPStoin, "12000.00");
    driver_.Click(form->btnSave);
    EXPECT_TRUE(form->lbSaved.Visible());
    // The amounts left blank are stored as 0 and the real date as nothing, hence the three 0.0 and
    // the closing slash.
    EXPECT_EQ(TaxRow("21"), "12000.0/0.0/0.0/0.0/3/");

    // Shown again when the asset is chosen again; a change of the number hides "записан".
    driver_.Click(form->btnNext);
    EXPECT_EQ(form->edInv.Text(), "22");
    EXPECT_FALSE(form->lbSaved.Visible());
    EXPECT_EQ(form->edPStoin.Text(), "");
    driver_.Click(form->btnPrev);
    EXPECT_EQ(form->edPStoin.Text(), "12 000.00");
    EXPECT_EQ(form->edGrupa.Text(), "3");
    // ">>" on the last asset in service changes nothing.
    driver_.Click(form->btnNext);
    // The first click goes from 21 to 22 and the second finds nowhere to go: 25 is written off and
    // 26 has not been put into service.
    driver_.Click(form->btnNext);
    EXPECT_EQ(form->edInv.Text(), "22");

    // The question is modal, so its answer has to be queued before the click that opens it. Asset
    // 22 has no tax data saved, yet the question is asked all the same, and after "Yes" the window
    // steps back to 21.
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("Message")->Caption(),
                  "Сигурни ли сте че желаете изтриване на Инв.№22\r\nот Данъчния aмортизационен "
                  "план?");
        driver_.Click(*f.FindControl("Yes"));
    });
    driver_.Click(form->btnDelete);
    EXPECT_EQ(form->edInv.Text(), "21");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // This second deletion removes the one saved record, that of 21, so the table ends empty.
    driver_.Click(form->btnDelete);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.DA_DanDanni"), 0);
}

TEST_P(TaxDataWindows, WhatTheTaxDataWindowRefuses) {
    auto form = ui::MakeForm<Tfm_DADan>();
    form->Show();
    // Queues the answer to a single message. It is called again before each step that is expected
    // to refuse, and must come before the step that opens the message.
    const auto answerOk = [this] { driver_.OnModal("MessageForm", driver_.PressButton("OK")); };
    answerOk();
    driver_.SetText(form->edInv, "77");
    driver_.Focus(form->edGrupa);
    EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 77 не може да бъде намерен!");
    answerOk();
    // Asset 26 is in the register but has neither a date of service nor a write-off, so its
    // message differs from that of the unknown 77, and the number box is emptied.
    driver_.SetText(form->edInv, "26");
    driver_.Focus(form->edGrupa);
    EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 26 не е въведен!");
    EXPECT_EQ(form->edInv.Text(), "");
    // Written off without a year of putting into service: accepted.
    driver_.SetText(form->edInv, "25");
    driver_.Focus(form->edGrupa);
    EXPECT_EQ(form->Ime.Caption(), "Стар");
    answerOk();
    // Group 9 is missing from the groups of 2024; the refusal comes when focus leaves the box.
    driver_.SetText(form->edGrupa, "9");
    driver_.Focus(form->edPStoin);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!\r\nЗа година 2024");
    // A valid group is put back first, so that the next message can come only from the missing
    // date.
    driver_.SetText(form->edGrupa, "1");
    answerOk();
    driver_.SetText(form->edData, "");
    driver_.Focus(form->edPStoin);
    EXPECT_EQ(driver_.LastMessage(), "Липсва счетоводна дата!");
    // The real start date is off unless the setting is on: nothing is saved in it.
    EXPECT_FALSE(form->edRealDate.Enabled());
    // The text stays in the box without a message and is judged on saving. The count of 0 below
    // shows that the refused save wrote no partial record.
    driver_.SetText(form->edPStoin, "1x,2.3");
    answerOk();
    driver_.Click(form->btnSave);
    EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.DA_DanDanni"), 0);
}

TEST_P(TaxDataWindows, TheRealStartDateIsCheckedWhenItsSettingIsOn) {
    // The setting is written before the form is made, so that the window finds it on and opens the
    // real date box.
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 901, 779, 4, 'True')");
    auto form = ui::MakeForm<Tfm_DADan>();
    form->Show();
    driver_.SetText(form->edInv, "21");
    driver_.Focus(form->edGrupa);
    driver_.SetText(form->edGrupa, "3");
    driver_.SetText(form->edPStoin, "500");
    // February has no 31st day, so leaving the box brings the date message. The corrected date is
    // typed as 01.04.2024 and stored as 2024-04-01.
    driver_.SetText(form->edRealDate, "31.02.2024");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Focus(form->edLikvid);
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    driver_.SetText(form->edRealDate, "01.04.2024");
    driver_.Click(form->btnSave);
    EXPECT_EQ(TaxRow("21"), "500.0/0.0/0.0/0.0/3/2024-04-01");
}

TEST_P(TaxDataWindows, TheGroupsOfAYearAreEditedAndCopiedFromAnother) {
    auto form = ui::MakeForm<Tfm_DA_DanGrupi>();
    form->Show();
    EXPECT_EQ(form->seGodina.Text(), "2024");
    EXPECT_EQ(form->DA_DanGrupi.RecordCount(), 3);
    form->DA_DanGrupi.Append();
    form->DA_DanGrupi.FieldByName("Grupa").SetAsInteger(4);
    form->DA_DanGrupi.FieldByName("Ime").SetAsString("Превозни средства");
    form->DA_DanGrupi.FieldByName("Procent").SetAsFloat(25);
    // Post alone writes the new group: the table is read right after it, with no save button
    // between.
    form->DA_DanGrupi.Post();
    EXPECT_EQ(Groups(2024), "1:Сгради:4.0 2:Компютри:50.0 3:Машини:30.0 4:Превозни средства:25.0");

    // A year that is no whole number between 1990 and 2100 is refused.
    driver_.OnModal("TInputForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Value"), "2023");
        driver_.Click(*f.FindControl("OKBtn"));
    });
    driver_.OnModal("TInputForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Value"), "20.5");
        driver_.Click(*f.FindControl("OKBtn"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(form->btnCopy);
    EXPECT_EQ(driver_.LastMessage(), "Невалидна година!");

    // The confirmation refused: nothing changes.
    std::string question;
    // Queues both year questions and accepts what they offer: 2023 as the source and 2024, the
    // year shown, as the target. It is called once per copy because each queued answer serves one
    // dialog.
    const auto years = [&] {
        driver_.OnModal("TInputForm", [&](ui::Form& f) {
            EXPECT_EQ(f.FindControl("Value")->Text(), "2023");
            driver_.Click(*f.FindControl("OKBtn"));
        });
        driver_.OnModal("TInputForm", [&](ui::Form& f) {
            EXPECT_EQ(f.FindControl("Value")->Text(), "2024");
            driver_.Click(*f.FindControl("OKBtn"));
        });
    };
    years();
    // The question's text is kept in a variable, because the dialog is closed by the time the
    // click returns.
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        question = f.FindControl("Label1")->Caption();
        driver_.Click(*f.FindControl("BitBtn2"));
    });
    driver_.Click(form->btnCopy);
    EXPECT_EQ(question, "Данните за 2024 година ще\nбъдат изтрити.\nЖелаете ли да продължите?");
    EXPECT_EQ(form->DA_DanGrupi.RecordCount(), 4);

    years();
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.Click(form->btnCopy);
    // The copy replaces the target year and does not merge into it: group 2 and the added group 4
    // are gone. The window's own dataset is reloaded too, now with 2 records, and the source year
    // is unchanged.
    EXPECT_EQ(Groups(2024), "1:Сгради:4.0 3:Машини:30.0");
    EXPECT_EQ(form->DA_DanGrupi.RecordCount(), 2);
    EXPECT_EQ(Groups(2023), "1:Сгради:4.0 3:Машини:30.0");
}

TEST_P(TaxDataWindows, TheIncreasesAreWrittenByTheirKeys) {
    Exec("INSERT INTO DBKart.DA_Dobavki (Godina, Inv_N, M10) VALUES (2023, '21', 1200), "
         "(2023, '22', 50)");
    auto form = ui::MakeForm<TfmDA_Dobavki>();
    form->Show();
    ASSERT_EQ(form->DA_Dobavki.RecordCount(), 2);
    // The deleted record is that of asset 22 and the new one has another year for asset 21, so a
    // single "OK" has to carry both a deletion and an insertion.
    form->DA_Dobavki.Last();
    form->DA_Dobavki.Delete();
    form->DA_Dobavki.Append();
    form->DA_Dobavki.FieldByName("Godina").SetAsInteger(2024);
    form->DA_Dobavki.FieldByName("Inv_N").SetAsString("21");
    // The field takes any text, so the word gets through Post and is refused only by "OK".
    form->DA_Dobavki.FieldByName("M3").SetAsString("сто");
    form->DA_Dobavki.Post();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(form->OKBtn);
    EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
    // Unlike the tax groups, these edits wait for "OK". The refused save leaves both original
    // rows, so the deletion has not gone through ahead of the bad value.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.DA_Dobavki"), 2);
    // The added record is still the current one after the refusal, so it can be corrected in place
    // and saved again.
    form->DA_Dobavki.Edit();
    form->DA_Dobavki.FieldByName("M3").SetAsString("300");
    form->DA_Dobavki.Post();
    driver_.Click(form->OKBtn);
    // The row of 2023 keeps its M10 of 1200 and has no M3, while that of 2024 has M3 of 300 and no
    // M10. The coalesce calls keep such gaps as empty places; a null would drop the row from
    // group_concat.
    EXPECT_EQ(Value("SELECT group_concat(Godina || '/' || Inv_N || '/' || coalesce(M3, '') || '/' "
                    "|| coalesce(M10, ''), ' ') FROM (SELECT * FROM DBKart.DA_Dobavki ORDER BY "
                    "Godina, Inv_N)")
                  .AsString(),
              "2023/21//1200.0 2024/21/300.0/");
}

PELVA_BOTH_MODES(TaxDataWindows);

} // namespace tax_data_windows_test
} // namespace assets
