// The preliminary plan's print, export and reservation transfer on the firm a new installation
// seeds, through windows only: a second warehouse entered in its card, a material and the seed
// article's recipe made of it, the material received into warehouse 1; then the plan of the
// seed's article prints through the seeded template, exports its materials, and its transfer
// from warehouse 1 is completed and saved in the transfer window.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/TFmKart_Skld.h"
#include "platform/ui/Application.h"
#include "production/plans/TPrPlanProiz.h"
#include "production/tests/ProductionFirstDay.h"
#include "reporting/TPreviewFR_form.h"
#include "testing/ReportTestUtil.h"
#include "warehouse/transfers/TPrem_form.h"

namespace production {
namespace preliminary_plan_print_first_day_test {

class PlanPrintFirstDay : public testing_first_day::ProductionFirstDay {
protected:
    reporttest::TempDir dir_;
};

TEST_P(PlanPrintFirstDay, TheSeedsPlanPrintsExportsAndReservesItsMaterial) {
    {
        auto card = ui::MakeForm<catalogs::TFmKart_Skld>();
        card->Show();
        driver_.Click(card->btnNew);
        ASSERT_EQ(card->Num.Text(), "2");
        driver_.SetText(card->DBEdit2, "Производство");
        driver_.SetText(card->IdMol, "1");
        driver_.Click(card->btnOK);
    }
    const std::string board = EnterMaterial("Дъска");
    EnterRecipe("1", "Стока от дъски", {{board, "4"}});
    Receive({{board, "10", "20"}});
    ASSERT_EQ(Qty("302/1/" + board), 10) << driver_.LastMessage();

    auto f = ui::MakeForm<TPrPlanProiz>();
    f->Show();
    driver_.SetText(f->DataE, day_);
    driver_.SetText(f->NZvenoE1, "1");
    driver_.Focus(f->DBGrid1);
    f->DBGrid1.SetSelectedIndex(0);
    driver_.SetText(f->DBGrid1, "1");
    f->DBGrid1.SetSelectedIndex(2);
    driver_.SetText(f->DBGrid1, "1");
    f->DBGrid1.SetSelectedIndex(4);
    driver_.SetText(f->DBGrid1, "2");
    driver_.Focus(f->DataE);

    // The print calculates first and goes through the seeded template.
    std::string text, name;
    driver_.OnModal("PreviewFR_form", [&](ui::Form& form) {
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(form);
        name = w.Layout() ? w.Layout()->Variable("Spr_Name") : "";
        const std::string pdf = dir_.File("plan.pdf");
        EXPECT_TRUE(w.ExportTo(reporting::TPreviewFR_form::Export::Pdf, pdf));
        text = reporttest::PdfText(pdf);
        w.Close();
    });
    driver_.Click(f->PrintBtn);
    EXPECT_EQ(name, "Предварителен план за производство") << driver_.LastMessage();
    if (!text.empty()) {
        EXPECT_NE(text.find("материални складове(1)"), std::string::npos) << text;
        EXPECT_NE(text.find(board), std::string::npos) << text;
        EXPECT_NE(text.find("Дъска"), std::string::npos);
    }

    const std::string path = dir_.File("plan.xlsx");
    driver_.OnSaveFile([path](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->ExportBtn);
    EXPECT_NE(reporttest::ZipEntry(path, "xl/sharedStrings.xml").find("Дъска"), std::string::npos);

    // 8 needed, 10 in warehouse 1 at 2.00: one line of 8 worth 16.00, saved to warehouse 2.
    driver_.Click(f->TransferBtn);
    warehouse::TPrem_form* t = nullptr;
    for (int i = 0; i < f->ComponentCount() && !t; ++i)
        t = dynamic_cast<warehouse::TPrem_form*>(f->Components(i));
    ASSERT_NE(t, nullptr) << driver_.LastMessage();
    ASSERT_EQ(t->TempCDS->RecordCount(), 1);
    t->TempCDS->First();
    EXPECT_EQ(t->TempCDS->FieldByName("Amount").AsFloat(), 8);
    EXPECT_EQ(t->TempCDS->FieldByName("Value").AsFloat(), 16);
    driver_.SetText(t->FromSKLMOL, "1");
    driver_.SetText(t->ToSKL, "2");
    driver_.SetText(t->ToSKLMOL, "1");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(t->BitBtn1);
    driver_.ProcessMessages();
    EXPECT_EQ(Qty("302/1/" + board), 2) << driver_.LastMessage();
    EXPECT_EQ(Qty("302/2/" + board), 8);
    EXPECT_EQ(Worth("302/2/" + board), 16);
}

PELVA_BOTH_MODES(PlanPrintFirstDay);

} // namespace preliminary_plan_print_first_day_test
} // namespace production
