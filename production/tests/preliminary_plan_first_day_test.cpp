// The preliminary plan on the firm a new installation seeds, through windows only: an article
// entered in the materials card, a recipe of the seed's article made of it, then the plan of the
// seed's article lists the article's need as short, there being no stock.
#include <gtest/gtest.h>

#include <string>

#include "appserver/ServerOptions.h"
#include "catalogs/TFmKart_Mat.h"
#include "platform/ui/Graphics.h"
#include "production/plans/TPrPlanProiz.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"

namespace production {
namespace preliminary_plan_first_day_test {

// The server starts with the seeded demo rows and the test enters the rest itself, so its blocks
// depend on each other in order.
class PreliminaryPlanFirstDay : public testkit::FirmModes {
protected:
    // Article 1, the product below, is never entered by the test; without the demo rows the recipe
    // would have no article to belong to.
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
};

TEST_P(PreliminaryPlanFirstDay, TheSeedsArticleIsPlannedIntoItsShortMaterial) {
    std::string article;
    {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        driver_.Click(card->btnNew);
        // The number is already there after New. It is kept because the card goes away with this
        // block, while the recipe and the last check still need it.
        article = card->Num.Text();
        driver_.SetText(card->edName, "Дъска");
        driver_.SetText(card->edFirstMr, "1");
        driver_.Click(card->btnOK);
        ASSERT_FALSE(article.empty());
    }
    {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(f->NMatE);
        driver_.SetText(f->NMatE, "1");
        driver_.Focus(f->NRecE);
        driver_.SetText(f->NRecE, "1");
        driver_.Focus(f->RecTextE);
        driver_.SetText(f->RecTextE, "Стока от дъски");
        driver_.SetText(f->KolE, "1");
        // Queued before the click on ResBtn, because the modal window is answered while that click
        // is still running. The new article becomes the need, 4 per unit of product.
        driver_.OnModal("ResourcesForm", [this, article](ui::Form& form) {
            auto& d = dynamic_cast<TResourcesForm&>(form);
            driver_.SetText(d.NeedIDE, "1");
            driver_.Focus(d.NResE);
            driver_.SetText(d.NResE, article);
            driver_.Focus(d.KolE);
            driver_.SetText(d.KolE, "4");
            driver_.Click(d.OKBtn);
        });
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis()) << driver_.LastMessage();
    }
    auto f = ui::MakeForm<TPrPlanProiz>();
    f->Show();
    driver_.Focus(f->DBGrid1);
    // SetText on a grid types into the selected column, so the index moves before each value: 0
    // the article, 2 the recipe, 4 the quantity.
    f->DBGrid1.SetSelectedIndex(0);
    driver_.SetText(f->DBGrid1, "1");
    f->DBGrid1.SetSelectedIndex(2);
    driver_.SetText(f->DBGrid1, "1");
    f->DBGrid1.SetSelectedIndex(4);
    driver_.SetText(f->DBGrid1, "3");
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "RecName"), "Стока от дъски");
    ASSERT_EQ(f->DBGrid2.RowCount(), 1) << driver_.LastMessage();
    // 3 products at 4 boards each need 12; nothing was received, so the shortage in column 6
    // equals the need in column 3.
    EXPECT_EQ(f->DBGrid2.CellText(0, 0) + " " + f->DBGrid2.CellText(0, 1) + " " +
                  f->DBGrid2.CellText(0, 2) + " " + f->DBGrid2.CellText(0, 3) + " " +
                  f->DBGrid2.CellText(0, 6),
              article + " Дъска бр. 12.000 12.000");
    EXPECT_EQ(f->DBGrid2.CellStyle(0, 0).FontColor, ui::clRed);
    EXPECT_EQ(f->KolL.Caption(), "12.000");
}

PELVA_BOTH_MODES(PreliminaryPlanFirstDay);

} // namespace preliminary_plan_first_day_test
} // namespace production
