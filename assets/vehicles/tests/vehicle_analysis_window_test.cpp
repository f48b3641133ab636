// The vehicle register's analysis window (TInteraktivMPS_Kart_frm) on both roads: the make's
// box governs the model's, an unknown make adds no condition, the flags filter, and the rows
// come captioned.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "assets/vehicles/TInteraktivMPS_Kart_frm.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"

namespace assets {
namespace vehicle_analysis_window_test {

// Sets conditions in the window, runs its query and compares the registration numbers in the order
// they come back. Run clicks the search button and joins the numbers of Result(); the later cases
// sort through the grid's headings and read the same result again, or the printed pages. The three
// seeded vehicles differ in make and active flag, so a list of numbers tells which condition took
// effect.
class VehicleAnalysisWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.TR_KART_MARKA (ID, Text_Text) VALUES ('12', 'Шкода'), "
             "('7', 'Форд');"
             "INSERT INTO DBKart.TR_KART_MODEL (ID_Marka, ID, Text_Text) VALUES ('12', 3, "
             "'Октавия');"
             "INSERT INTO DBKart.TR_KART_MPS (ID, Marka, Model, Aktiven) VALUES "
             "('CB0001AA', '12', 3, 1), ('CB0002AA', '12', 3, 0), ('CB0004AA', '7', NULL, 1)");
    }
    // Gives an empty text both when there is no result and when it has no rows.
    std::string Run(TInteraktivMPS_Kart_frm& f) {
        driver_.Click(f.BitBtnSpr);
        std::string out;
        if (data::MemTable* t = f.Result())
            for (t->First(); !t->Eof(); t->Next())
                out += (out.empty() ? "" : ",") + t->FieldByName("RegN").AsString();
        return out;
    }
};

TEST_P(VehicleAnalysisWindow, MakeAndActiveFilterTheListAndAnUnknownMakeAddsNothing) {
    auto f = ui::MakeForm<TInteraktivMPS_Kart_frm>();
    f->Show();
    driver_.Click(f->CB_Marka);
    driver_.Focus(f->E_Marka);
    driver_.SetText(f->E_Marka, "12");
    driver_.Click(f->CB_Aktiven);
    EXPECT_EQ(f->LB_Marka.Caption(), "Шкода");
    EXPECT_TRUE(f->CB_Model.Enabled());
    EXPECT_EQ(Run(*f), "CB0001AA");
    EXPECT_EQ(f->Result()->FieldDefs()[0].DisplayLabel, "Рег. ном.");
    // Make 99 is not in the catalogue. Its box stays ticked, yet once the active flag is taken off
    // below the list holds the vehicles of both makes.
    driver_.SetText(f->E_Marka, "99");
    EXPECT_FALSE(f->CB_Model.Enabled());
    EXPECT_EQ(f->LB_Marka.Caption(), "");
    driver_.Click(f->CB_Aktiven);
    EXPECT_EQ(Run(*f), "CB0001AA,CB0002AA,CB0004AA");
}

TEST_P(VehicleAnalysisWindow, AHeadingClickSortsTheQueryAndF5Maximises) {
    auto f = ui::MakeForm<TInteraktivMPS_Kart_frm>();
    f->Show();
    EXPECT_EQ(Run(*f), "CB0001AA,CB0002AA,CB0004AA");
    EXPECT_TRUE(f->DBGrid1.ShowRowNumbers());
    // Finds the column's place among those shown, which is what the heading clicks take; -1 when
    // it is not shown.
    const auto column = [&](const char* field) {
        const auto shown = f->DBGrid1.ShownColumns();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].FieldName == field)
                return static_cast<int>(i);
        return -1;
    };
    // Reads the rows without a new search, so a change of order can come only from the heading
    // clicks.
    const auto order = [&] {
        std::string out;
        data::MemTable& t = *f->Result();
        for (t.First(); !t.Eof(); t.Next())
            out += (out.empty() ? "" : ",") + t.FieldByName("RegN").AsString();
        return out;
    };
    // The make first, then the number turned round within it.
    f->DBGrid1.UserClickTitle(column("MARKA"));
    // The makes sort as texts: "12" stands before "7", which puts the vehicles of make 12 first.
    EXPECT_EQ(order(), "CB0001AA,CB0002AA,CB0004AA");
    // With Ctrl the number joins the make as a second key, ascending at first; the second click
    // turns it round. Make 12 then gives CB0002AA before CB0001AA, and make 7 stays last.
    f->DBGrid1.UserClickTitle(column("RegN"), ui::ssCtrl);
    f->DBGrid1.UserClickTitle(column("RegN"), ui::ssCtrl);
    EXPECT_EQ(order(), "CB0002AA,CB0001AA,CB0004AA");
    EXPECT_EQ(f->DBGrid1.SortIndicatorsText(), "MARKA:A;RegN:D");

    int key = ui::VK_F5;
    f->FormKeyDown(key, ui::ssNone);
    EXPECT_EQ(f->GetWindowState(), ui::WindowState::Maximized);
    // The key is set anew so that the second call gets F5 whatever the first left in the variable.
    key = ui::VK_F5;
    f->FormKeyDown(key, ui::ssNone);
    EXPECT_EQ(f->GetWindowState(), ui::WindowState::Normal);
}

TEST_P(VehicleAnalysisWindow, TheFlagsShowAsCheckBoxesAndThePrintFollowsTheGridsSort) {
    reporting::InstallPreviewWindow();
    auto f = ui::MakeForm<TInteraktivMPS_Kart_frm>();
    f->Show();
    EXPECT_EQ(Run(*f), "CB0001AA,CB0002AA,CB0004AA");
    const auto shown = f->DBGrid1.ShownColumns();
    int act = -1, make = -1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string& field = shown[i].FieldName;
        // Compares in both directions: the three flags must be check boxes and the other columns
        // must not.
        EXPECT_EQ(shown[i].CheckBox, field == "Act" || field == "TOVAREN" || field == "REM")
            << field;
        if (field == "Act")
            act = static_cast<int>(i);
        if (field == "MARKA")
            make = static_cast<int>(i);
    }
    ASSERT_GE(act, 0);
    // Rows 0 and 1 are CB0001AA, active, and CB0002AA, not active, in the order checked above.
    EXPECT_TRUE(f->DBGrid1.CellChecked(0, act));
    EXPECT_FALSE(f->DBGrid1.CellChecked(1, act));

    // The make turned round: make 7 first, on the screen and on paper.
    f->DBGrid1.UserClickTitle(make);
    // The first click sorts the make upwards and the second downwards.
    f->DBGrid1.UserClickTitle(make);
    ASSERT_EQ(f->DBGrid1.SortIndicatorsText(), "MARKA:D");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "RegN"), "CB0004AA");
    // Printing passes through two windows, this one and then the preview, so both handlers are
    // queued before PrintBtn is clicked.
    driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
        driver_.Click(dynamic_cast<analysis::TInteraktivProd_ModalFrm&>(form).Button1);
    });
    std::string text;
    driver_.OnModal("Preview_form", [&](ui::Form& form) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(form);
        // The pages are read while the preview is open; Escape then closes it and lets the click
        // on PrintBtn return.
        for (int i = 0; i < p.QRPreview1.Model().Pages()->PageCount(); ++i)
            text += p.QRPreview1.Model().Pages()->PageText(i);
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.Click(f->PrintBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The place of a number in the joined text stands for its place on paper: a smaller one was
    // printed earlier.
    const auto at = [&](const char* number) { return text.find(number); };
    ASSERT_NE(at("CB0004AA"), std::string::npos) << text;
    EXPECT_LT(at("CB0004AA"), at("CB0001AA")) << text;
    EXPECT_LT(at("CB0004AA"), at("CB0002AA")) << text;
}

PELVA_BOTH_MODES(VehicleAnalysisWindow);

} // namespace vehicle_analysis_window_test
} // namespace assets
