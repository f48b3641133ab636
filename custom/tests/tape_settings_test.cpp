// The tape articles' settings and tapes on both roads: the four settings kept as typed (an
// unknown glue article too), Cancel changing nothing, the coefficients refused when they are no
// numbers; a tape row typed into the grid found by the recipe of a size of its corner and
// colour; the grid's pick list only while a row is edited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Settings.h"
#include "custom/tape/TYulmoLenta_Frm.h"
#include "custom/tape/TYulmoNastr_frm.h"
#include "platform/ui/Application.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace custom {
namespace tape_settings_test {

// Types into the settings window and the tape grid, then reads back what was kept through the
// settings functions and SQL. The glue article, stored as setting 1, links the two halves: the
// window writes it, and the recipe made on the server takes it as one of its needs. The last test
// therefore sets it directly before asking for a recipe.
class TapeSettings : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('L1', 'Лепило', '3'), "
             "('T2', 'Лента бяла', '2'), ('B1', 'Хартия', '5');"
             "INSERT INTO DBKart.Size (Id, Text_Text) VALUES ('7', '19x66/GT4-12');");
    }
    // The slots do not follow the order of typing: 1 is LNum, 2 Koef_b, 3 Koef_g and 4 Koef_Glue.
    std::string Setting(int n) { return common::GetNastr(4, 540, 541, n); }
    // Each call builds a new window, so a second call shows what was really stored.
    ui::Owned<TYulmoNastr_frm> Settings() {
        auto f = ui::MakeForm<TYulmoNastr_frm>();
        f->Show();
        return f;
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    std::vector<std::string> offered_;
};

TEST_P(TapeSettings, OkKeepsTheFourTextsAndCancelNone) {
    auto f = Settings();
    EXPECT_EQ(f->lbLNum.Caption(), "Артикулен номeр за лепило");
    EXPECT_EQ(f->NmCap.Caption(), "Липсва ");
    driver_.SetText(f->LNum, "L9"); // unknown: kept all the same
    // A decimal comma here and a point in Koef_g are both accepted, and neither is rewritten on
    // saving.
    driver_.SetText(f->Koef_Glue, "0,02");
    // Not a number and still kept, unlike the two coefficients checked in the next test.
    driver_.SetText(f->Koef_b, "P1");
    driver_.SetText(f->Koef_g, "1.5");
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(f->ModalResult(), ui::mrOk);
    EXPECT_EQ(Setting(1) + "|" + Setting(2) + "|" + Setting(3) + "|" + Setting(4),
              "L9|P1|1.5|0,02");

    f = Settings();
    EXPECT_EQ(f->LNum.Text() + "|" + f->Koef_Glue.Text(), "L9|0,02");
    testkit::AnswerPickList(driver_, "Id", offered_, data::Value("L1"));
    driver_.DblClick(f->LNum);
    EXPECT_EQ(f->NmCap.Caption(), "Лепило");
    driver_.SetText(f->Koef_g, "2");
    // Drops both the picked L1 and the typed 2, so the settings still read L9 and 1.5.
    driver_.Click(f->CancelBtn);
    EXPECT_EQ(Setting(1) + "|" + Setting(3), "L9|1.5");
}

TEST_P(TapeSettings, ACoefficientMustBeANumber) {
    // Pointers to members let one body try each of the two checked fields in a window of its own.
    for (ui::Edit TYulmoNastr_frm::*edit :
         {&TYulmoNastr_frm::Koef_Glue, &TYulmoNastr_frm::Koef_g}) {
        auto f = Settings();
        // The article is a known one, so the coefficient is the only thing that can stop the save.
        driver_.SetText(f->LNum, "L1");
        driver_.SetText((*f).*edit, "две");
        Ok();
        driver_.Click(f->SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Невалиден коефициент!");
        EXPECT_EQ(f->ModalResult(), ui::mrNone);
        EXPECT_EQ(f->ActiveControl(), &((*f).*edit));
        // The check comes before any writing: the good article is not stored either.
        EXPECT_EQ(Setting(1), "");
    }
}

TEST_P(TapeSettings, ATapeTypedIntoTheGridIsFoundByTheRecipe) {
    common::SetNastr(4, 540, 541, 1, "L1");
    ui::Ref<TYulmoLenta_Frm> f = &ui::CreateForm<TYulmoLenta_Frm>(ui::App());
    f->SetCaption("Картотека - ленти");
    f->Show();
    driver_.DblClick(f->Grd); // browsing: no pick list
    // The list of shown forms may be empty, and back() may be called only when it is not.
    EXPECT_TRUE(driver_.ShownForms().empty() || driver_.ShownForms().back() != "FormHelp");
    // Append puts the table in editing, which the double click below needs to open the pick list.
    f->Tb.Append();
    f->Tb.FieldByName("CID").SetAsString("2");
    f->Tb.FieldByName("Nom").SetAsString("1");
    testkit::AnswerPickList(driver_, "Id", offered_, data::Value("T2"));
    driver_.DblClick(f->Grd);
    // The pick fills the name along with the code.
    EXPECT_EQ(f->Tb.FieldByName("Name").AsString(), "Лента бяла");
    f->Tb.Post();
    f->Close();
    EXPECT_EQ(Value("SELECT Cod || '|' || Name FROM DBKart.Kart_YulmoLenta WHERE CID = '2' AND "
                    "Nom = '1'")
                  .AsString(),
              "T2|Лента бяла");
    std::string msg;
    ASSERT_TRUE(Ws().Proxy().GenerateTapeRecipe("1B1000000000000000007", "B1", "000007", "1", msg))
        << msg;
    EXPECT_EQ(msg, "");
    // In row order: B1 is the article asked for, L1 the glue from setting 1 and T2 the tape typed
    // into the grid.
    EXPECT_EQ(Value("SELECT group_concat(NeedId, ',') FROM (SELECT NeedId FROM DBProd.RECNEEDS "
                    "ORDER BY NoRed)")
                  .AsString(),
              "B1,L1,T2");
}

PELVA_BOTH_MODES(TapeSettings);

} // namespace tape_settings_test
} // namespace custom
