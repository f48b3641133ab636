// A material replaced in a recipe on the firm a new installation seeds, through windows only: two
// articles entered in the materials card, a recipe of the seed's article made of the first, the
// first replaced by the second in 1/300/334 and the recipe opened again.
#include <gtest/gtest.h>

#include <string>

#include "appserver/ServerOptions.h"
#include "catalogs/TFmKart_Mat.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "production/recipes/TreplaceRecMat_Frm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"

namespace production {
namespace replace_material_first_day_test {

// The test passes the two article numbers from window to window as strings. NewArticle returns
// them, TypeRecipe opens recipe 1 of article 1, and Type fills a field and moves the focus off it.
// The steps build on each other: the replacement window can list only a recipe that has been
// saved, and the last form reads back what the replacement stored.
class ReplaceMaterialFirstDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    // The number is read after btnNew has filled it in and before OK, so the test works with
    // whatever number the card gives.
    std::string NewArticle(const std::string& name) {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        driver_.Click(card->btnNew);
        const std::string article = card->Num.Text();
        driver_.SetText(card->edName, name);
        driver_.SetText(card->edFirstMr, "1");
        driver_.Click(card->btnOK);
        return article;
    }
    void TypeRecipe(TRecepForm& f) {
        driver_.Focus(f.NMatE);
        driver_.SetText(f.NMatE, "1");
        driver_.Focus(f.NRecE);
        driver_.SetText(f.NRecE, "1");
        driver_.Focus(f.RecTextE);
    }
    void Type(ui::Edit& edit, const std::string& text, ui::Control& next) {
        driver_.Focus(edit);
        driver_.SetText(edit, text);
        driver_.Focus(next);
    }
};

TEST_P(ReplaceMaterialFirstDay, TheRecipeSavedOnScreenTakesTheNewMaterial) {
    const std::string board = NewArticle("Дъска");
    const std::string panel = NewArticle("Плоскост");
    ASSERT_FALSE(board.empty());
    ASSERT_NE(board, panel);
    {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        // The answer is set before TypeRecipe because the message comes up during the entry of a
        // new recipe. The reopening at the end sets none, as the recipe exists by then.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        TypeRecipe(*f);
        driver_.SetText(f->RecTextE, "Стока от дъски");
        driver_.SetText(f->KolE, "1");
        driver_.OnModal("ResourcesForm", [this, board](ui::Form& form) {
            auto& d = dynamic_cast<TResourcesForm&>(form);
            driver_.SetText(d.NeedIDE, "1");
            driver_.Focus(d.NResE);
            driver_.SetText(d.NResE, board);
            driver_.Focus(d.KolE);
            driver_.SetText(d.KolE, "4");
            driver_.Click(d.OKBtn);
        });
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis()) << driver_.LastMessage();
    }
    {
        auto f = ui::MakeForm<TreplaceRecMat_Frm>();
        f->Show();
        Type(f->MatID, board, f->NewMat);
        // Two rows are the heading and one recipe; the cells are addressed as column, row, so row
        // 1 is the recipe.
        ASSERT_EQ(f->RecGrid.RowCount(), 2);
        EXPECT_EQ(f->RecGrid.Cells(0, 1) + "/" + f->RecGrid.Cells(2, 1), "1/1");
        Type(f->NewMat, panel, f->SaveBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->SaveBtnClick()) << driver_.LastMessage();
    }
    auto f = ui::MakeForm<TRecepForm>();
    f->Show();
    TypeRecipe(*f);
    // Still one row: the second article took the place of the first and was not added beside it.
    ASSERT_EQ(f->Redove.size(), 1u);
    EXPECT_EQ(f->RedSG.Cells(2, 1), panel);
    EXPECT_EQ(f->RedSG.Cells(3, 1), "Плоскост");
}

PELVA_BOTH_MODES(ReplaceMaterialFirstDay);

} // namespace replace_material_first_day_test
} // namespace production
