// The act of putting an asset into service (TfmDA_PV2) used as an accountant uses it, on both
// roads: the plan grid of the straight-line method, the save with its register rows and
// postings, the increase of the value, the order of the reversals, and what the window refuses.
#include <gtest/gtest.h>

#include <string>

#include "assets/TfmAmorEnter2.h"
#include "assets/TfmDA_PV2.h"
#include "assets/posting/DepreciationEngine.h"
#include "common/ClientSession.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/ui/FrontEnd.h"
#include "testing/FirmModes.h"
#include "testing/ReversalAnswers.h"
#include "testing/SavedDocuments.h"

namespace assets {
namespace service_entry_window_test {

// Drives the window through its controls: a helper types into a field and moves the focus on,
// which sets off the field's check, and the tests then read captions, messages and database rows.
// Modal windows open inside the click or focus change that causes them, so their answers have to
// be queued beforehand with Ok, Saved or OnModal. Head fills in the document and the asset,
// EnterAsset goes on to the depreciation method, and Reverse opens a window of its own to reverse
// a stored document. A window that frees itself must also be released from the pointer returned by
// Open.
class ServiceEntryWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        // The period has to cover both the entries of April 2024 and the increase of September
        // 2025.
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2025, 12, 31);
        // The card has accounts but no date of entry. Codes 1 and 12 are the two ways in: the
        // first enters the asset, the second increases its value. Group 5 has a fractional rate
        // for the test of decimals, and group 0 is there for the test of the method. The
        // threshold's row is deleted before it is inserted, so that exactly one is left with the
        // value 700.00, whatever the database held.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, BalSmVar, AmSmetka, Amvari, "
             "RezSmetka) VALUES ('31', 'Струг', '2041', '55VT', '2413', '55VT', '2413');"
             "INSERT INTO DBKart.DA_KodPrid (ID, Ime, Smetka, Variant) VALUES "
             "(1, 'Покупка', '101', '55VT'), (12, 'Увеличение', '101', '55VT');"
             "INSERT INTO DBKart.DA_DanNormi (ID, Norma, Text_Text) VALUES (0, 0, 'Без'), "
             "(4, 15, 'Машини'), "
             "(5, 12.5, 'Сгради');"
             "INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES "
             "(2024, 4, 'Машини', 15), (2025, 4, 'Машини', 15);"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Цех');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Петров');"
             "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 901 AND Nomer = 779 AND "
             "VidNastr = 5;"
             "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
             "(4, 901, 779, 5, '700.00')");
    }
    // Showing the window already reads the threshold and may raise a message, so a test that
    // expects one queues its answer before calling this.
    auto Open() {
        auto form = ui::MakeForm<TfmDA_PV2>();
        form->Show();
        return form;
    }
    // Setting the text alone does not finish the input: the check and the formatting run when the
    // field loses the focus. For that reason next must be a different control.
    void Type(ui::Edit& field, const std::string& text, ui::Control& next) {
        driver_.SetText(field, text);
        driver_.Focus(next);
    }
    // The header and the asset of an entry, up to the values.
    void Head(TfmDA_PV2& f, const std::string& date, const std::string& code) {
        driver_.Focus(f.DataSch);
        Type(f.DataSch, date, f.NDoc);
        driver_.Focus(f.DataDoc);
        Type(f.DataDoc, date, f.InvN);
        Type(f.InvN, "31", f.KodPrid);
        if (code.empty())
            driver_.Focus(f.KodPrid);
        else
            Type(f.KodPrid, code, f.PStoinEd);
    }
    // The entry of "31" up to the method, with the straight line over `years` years.
    void EnterAsset(TfmDA_PV2& f, const std::string& years = "5") {
        Head(f, "10.04.2024", "1");
        Type(f.PStoinEd, "6000", f.NabrAmortEd);
        Type(f.Zveno, "Z1", f.Mol);
        Type(f.Mol, "7", f.DanGrupa);
        Type(f.DanGrupa, "4", f.MetodEd);
        // Queued before the method is typed, as leaving that field with "1" opens this dialog.
        // Moving from the years to the rate makes the dialog work out the rate before OK is
        // pressed.
        driver_.OnModal("TfmAmorEnter2", [this, years](ui::Form& d) {
            auto& a = dynamic_cast<TfmAmorEnter2&>(d);
            driver_.SetText(a.SrokEd, years);
            driver_.Focus(a.NormaEd);
            driver_.Click(a.OKBtn);
        });
        Type(f.MetodEd, "1", f.Zapis);
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The archive number shown after a save, and no print.
    void Saved() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
    }
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
    // The date must be written dd.mm.yyyy, since the year and the month are cut out of it:
    // "15.09.2025" gives "2025" and "09". With done false the reversal is expected to be refused,
    // so neither the archive number nor the print question is queued, and the caller queues the
    // answer to the refusal.
    void Reverse(const std::string& date, std::int64_t sar1, std::int64_t sar2, bool done = true) {
        if (done) {
            driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
            driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
        }
        // The handler holds the parameters by reference. That works because the click below runs
        // it before this method returns.
        driver_.OnModal("TStornoForm", [&](ui::Form& s) {
            testkit::FillReversal(driver_, dynamic_cast<documents::TStornoForm&>(s),
                                  {date, date.substr(6), date.substr(3, 2), std::to_string(sar1),
                                   std::to_string(sar2), "Грешка"});
        });
        auto f = Open();
        driver_.Click(f->StornoBtn);
    }
};

TEST_P(ServiceEntryWindow, PutIntoServiceShowsThePlanAndFillsTheRegister) {
    auto f = Open();
    EXPECT_EQ(f->Prag.Text(), "700.00");
    EnterAsset(*f);
    ASSERT_TRUE(f->TbDanni.Locate("Godina", {data::Value(std::int64_t{2024})}));
    // 6000 at 20 per cent is 1200 a year or 100 a month. Depreciation starts in the month after
    // the entry, so April leaves May to December in 2024.
    EXPECT_DOUBLE_EQ(f->TbDanni.FieldByName("Sch").AsFloat(), 800.0); // 8 months × 100.00
    EXPECT_DOUBLE_EQ(f->TbDanni.FieldByName("Sch_pr").AsFloat(), 20.0);
    Saved();
    driver_.Click(f->Zapis);
    // Without the release the pointer would free the window a second time at the end of the test.
    f.release(); // the save closes and frees the window
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 713);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].TipRec, 7131);
    EXPECT_EQ(rows[1].TipRec, 7132);
    EXPECT_EQ(rows[2].TipRec, 7133);
    EXPECT_EQ(Text("SELECT Data_PV || ' ' || Godina_PV || ' ' || PStoin FROM DBKart.DA_Main "
                   "WHERE INV_N = '31'"),
              "2024-04-10 2024 6000.0");
    // Five years that begin in the middle of 2024 touch six calendar years, 2024 to 2029, so the
    // stored term is 6 and the yearly rate of 20 appears six times.
    EXPECT_EQ(Text("SELECT Srok || ' ' || Danni FROM DBKart.DA_Amortiz WHERE INV_N = '31'"),
              "6.0 20@@20@@20@@20@@20@@20");
    // No depreciation was typed, so the value is the only posting. Here the credit account carries
    // the asset, the unit and the person as well, which the rows built by hand in the server's
    // test leave out.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 713)),
              (std::vector<std::string>{"Dt 2041/31/Z1/7 Kt 101/31/Z1/7 6000.00"}));

    // A second entry of the same asset.
    auto again = Open();
    // Asset 31 is accepted as long as no code is given, because a later increase needs it too. The
    // refusal comes with code 1, which would enter it again.
    Head(*again, "11.04.2024", "");
    Ok();
    Type(again->KodPrid, "1", again->PStoinEd);
    EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 31 е вече въведен!");
}

TEST_P(ServiceEntryWindow, IncreaseThenReversalsInTheirOrder) {
    {
        auto f = Open();
        EnterAsset(*f);
        Saved();
        driver_.Click(f->Zapis);
        f.release();
    }
    const auto entry = testkit::LastStoredRows(*Server().OpenFirm(), 713);
    // The newest document is taken as the one with the highest Sar1, so this has to be read before
    // anything else is saved.
    const std::int64_t entry1 = Value("SELECT max(Sar1) FROM DbSysD.SYS_VD_D").AsLargeInt();
    const std::int64_t entry2 =
        Value("SELECT Sar2 FROM DbSysD.SYS_VD_D WHERE Sar1 = ?", {data::Value(entry1)})
            .AsLargeInt();
    {
        auto f = Open();
        Head(*f, "15.09.2025", "12");
        // An increase keeps the plan the asset already has, so the group with the norms is hidden,
        // and the value field shows the current 6000 while the addition has a field of its own.
        EXPECT_FALSE(f->gbNorms.Visible());
        EXPECT_EQ(f->PStoinEd.Text(), "6 000.00");
        driver_.Focus(f->Uvelichenie);
        Type(f->Uvelichenie, "1200", f->Obstoiatelstva);
        driver_.SetText(f->Obstoiatelstva, "Нов двигател");
        Saved();
        driver_.Click(f->Zapis);
        f.release();
    }
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 713);
    ASSERT_EQ(rows.size(), 1u);
    // The only row keeps number 2, the movement's place in a full entry, but has a record type of
    // its own, 7134 where an entry has 7132.
    EXPECT_EQ(rows[0].No, 2);
    EXPECT_EQ(rows[0].TipRec, 7134);
    EXPECT_EQ(ledger::ValueAt(rows[0], 8), "0");
    EXPECT_EQ(ledger::ValueAt(rows[0], 36), "2");
    EXPECT_EQ(Text("SELECT PStoin FROM DBKart.DA_Main WHERE INV_N = '31'"), "7200");
    EXPECT_EQ(Text("SELECT M9 FROM DBKart.DA_Dobavki WHERE Godina = 2025 AND Inv_N = '31'"),
              "1200");
    const std::int64_t inc1 = Value("SELECT max(Sar1) FROM DbSysD.SYS_VD_D").AsLargeInt();
    const std::int64_t inc2 =
        Value("SELECT Sar2 FROM DbSysD.SYS_VD_D WHERE Sar1 = ?", {data::Value(inc1)}).AsLargeInt();

    // Answers the refusal that the next reversal brings; with false as the last argument that
    // reversal queues no other answers.
    Ok();
    Reverse("10.04.2024", entry1, entry2, false);
    EXPECT_NE(driver_.LastMessage().find("Активът има по-късни движения; сторнирайте първо тях."),
              std::string::npos)
        << driver_.LastMessage();
    EXPECT_EQ(Text("SELECT Godina_PV FROM DBKart.DA_Main WHERE INV_N = '31'"), "2024");
    // The later movement goes first. Once it is reversed, the same reversal of the entry that was
    // refused above goes through.
    Reverse("15.09.2025", inc1, inc2);
    Reverse("10.04.2024", entry1, entry2);
    EXPECT_EQ(Text("SELECT coalesce(Data_PV, '-') || coalesce(Godina_PV, '-') FROM "
                   "DBKart.DA_Main WHERE INV_N = '31'"),
              "--");
    (void)entry;
}

TEST_P(ServiceEntryWindow, RefusalsOfTheWindow) {
    // No threshold: the message and no window.
    Exec("UPDATE DBSys.ASYS SET Nastr = '0' WHERE VidRab = 4 AND SubRab = 901 AND Nomer = 779 "
         "AND VidNastr = 5");
    {
        Ok();
        auto f = Open();
        EXPECT_EQ(driver_.LastMessage(), "Не е зададен праг на същественост!\r\nМоля задайте праг "
                                         "преди да продължите! (4.901.779)");
        EXPECT_FALSE(f->Visible());
        f.release(); // the window freed itself
    }
    // Put back before the next Open, or the windows below would close in the same way.
    Exec("UPDATE DBSys.ASYS SET Nastr = '700.00' WHERE VidRab = 4 AND SubRab = 901 AND Nomer = "
         "779 AND VidNastr = 5");
    auto f = Open();
    // "Запис" before an asset.
    Type(f->DataSch, "10.04.2024", f->KodPrid);
    Type(f->KodPrid, "1", f->PStoinEd);
    // These texts only keep the fields from being empty. They are set without moving the focus, so
    // the fields' own checks do not run, and the save gets as far as the missing inventory number.
    for (auto* e : {&f->DanGrupa, &f->Zveno, &f->Mol, &f->MetodEd})
        e->SetText("1");
    Ok();
    driver_.Click(f->Zapis);
    EXPECT_EQ(driver_.LastMessage(), "Липсва Инвентарен номер");
    // Below the threshold; accumulated depreciation above the value; an increase of an asset
    // not in service.
    auto g = Open();
    Head(*g, "10.04.2024", "1");
    Ok();
    // One cent under the threshold of 700 is refused, while exactly 700 is taken below without a
    // message: the limit itself is allowed.
    Type(g->PStoinEd, "699.99", g->NabrAmortEd);
    EXPECT_EQ(driver_.LastMessage(), "Отчетната стойност е под прага на същественост?");
    Type(g->PStoinEd, "700", g->NabrAmortEd);
    Ok();
    // The same kind of limit, now against the value of 700: 700.01 is refused, and 700, an asset
    // depreciated in full, is accepted and formatted.
    Type(g->NabrAmortEd, "700.01", g->PRezervEd);
    EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!\r\nНадвишава отчетната стойност!");
    Type(g->NabrAmortEd, "700", g->PRezervEd);
    EXPECT_EQ(g->NabrAmortEd.Text(), "700.00");
    auto h = Open();
    Ok();
    Head(*h, "10.04.2024", "12");
    EXPECT_EQ(driver_.LastMessage(), "Инвентарен номер 31 не е въведен в екпл.!");
}

// The group's rate is taken with its decimals; the straight-line dialog refuses a life or a rate
// of 0 and keeps the field.
TEST_P(ServiceEntryWindow, TheGroupsRateKeepsItsDecimalsAndZeroYearsAreRefused) {
    auto f = Open();
    Head(*f, "10.04.2024", "1");
    Type(f->PStoinEd, "6000", f->NabrAmortEd);
    driver_.Focus(f->DanGrupa);
    Type(f->DanGrupa, "5", f->MetodEd);
    ASSERT_TRUE(f->DActiv);
    // Only the rate shows whether the decimals were kept. The term would be 9 with a rate cut to
    // 12 as well, since 100 / 12 is 8.33 and one more year makes 9, just as 100 / 12.5 = 8 does.
    EXPECT_DOUBLE_EQ(f->DActiv->DanProcent, 12.5);
    EXPECT_EQ(f->DActiv->DanSrok, 9);

    auto d = ui::MakeForm<TfmAmorEnter2>();
    d->Show();
    for (ui::Edit* field : {&d->SrokEd, &d->NormaEd}) {
        Ok();
        driver_.Focus(*field);
        driver_.SetText(*field, "0");
        driver_.Focus(d->OKBtn);
        EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
        EXPECT_EQ(field->Text(), "0");
        // The refused "0" stays in the field, so it is cleared here to keep it from being checked
        // again when the focus comes back.
        field->Clear();
    }
    // A life of 8 years is a rate of 12.50; a rate of 30 is 4 years.
    driver_.Focus(d->SrokEd);
    driver_.SetText(d->SrokEd, "8");
    driver_.Focus(d->NormaEd);
    EXPECT_EQ(d->NormaEd.Text(), "12.50");
    // The calculation works in both directions, so typing a rate replaces the 8 years entered
    // before. 100 / 30 is 3.33, and the year begun counts as a whole one, which gives 4.
    driver_.SetText(d->NormaEd, "30");
    driver_.Focus(d->OKBtn);
    EXPECT_EQ(d->SrokEd.Text(), "4");
}

// Group "0" forces method "0"; method 13 needs a group other than "0"; a method other than 0, 1
// and 13 is cleared without a word.
TEST_P(ServiceEntryWindow, TheMethodFollowsTheGroup) {
    auto f = Open();
    Head(*f, "10.04.2024", "1");
    Type(f->PStoinEd, "6000", f->NabrAmortEd);
    driver_.Focus(f->DanGrupa);
    // Leaving the group is enough to set the method; nothing has been typed there yet.
    Type(f->DanGrupa, "0", f->MetodEd);
    EXPECT_EQ(f->MetodEd.Text(), "0");
    Ok();
    Type(f->MetodEd, "13", f->Zapis);
    EXPECT_EQ(driver_.LastMessage(), "Въведете Група счетоводни аморт.  норми");
    EXPECT_EQ(f->MetodEd.Text(), "");
    // A real group is needed from here on. With group 0 still set, method 13 would be refused
    // again at the end of the test.
    Type(f->DanGrupa, "4", f->MetodEd);
    // The messages are counted beforehand because LastMessage would still return the earlier
    // refusal and could not show that nothing new appeared.
    const auto shown = driver_.Messages().size();
    Type(f->MetodEd, "4", f->Zapis);
    EXPECT_EQ(f->MetodEd.Text(), "");
    EXPECT_EQ(driver_.Messages().size(), shown);
    // Method 13 takes its rate of 15 from group 4, so no dialog asks for years and no answer is
    // queued for one.
    Type(f->MetodEd, "13", f->Zapis);
    EXPECT_EQ(f->MetodName.Caption(), "По нормите на данъчната категория");
    EXPECT_DOUBLE_EQ(f->DActiv->SchProcent, 15.0);
}

PELVA_BOTH_MODES(ServiceEntryWindow);

} // namespace service_entry_window_test
} // namespace assets
