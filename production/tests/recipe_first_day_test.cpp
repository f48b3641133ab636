// A recipe on the firm a new installation seeds, through windows only: a second article entered
// in the materials card, then a recipe of the seed's article made of it, saved and opened again.
#include <gtest/gtest.h>

#include <string>

#include "appserver/ServerOptions.h"
#include "catalogs/TFmKart_Mat.h"
#include "common/ClientSession.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"

namespace production {
namespace recipe_first_day_test {

class RecipeFirstDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void Type(TRecepForm& f, const std::string& product, const std::string& recipe) {
        driver_.Focus(f.NMatE);
        driver_.SetText(f.NMatE, product);
        driver_.Focus(f.NRecE);
        driver_.SetText(f.NRecE, recipe);
        driver_.Focus(f.RecTextE);
    }
};

TEST_P(RecipeFirstDay, ARecipeOfTwoArticlesIsSavedAndOpenedAgain) {
    std::string article;
    {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        driver_.Click(card->btnNew);
        article = card->Num.Text();
        driver_.SetText(card->edName, "Дъска");
        driver_.SetText(card->edFirstMr, "1");
        driver_.Click(card->btnOK);
        ASSERT_FALSE(article.empty());
    }
    {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        Ok();
        Type(*f, "1", "1");
        EXPECT_EQ(f->NMatL.Caption(), "Демо стока");
        driver_.SetText(f->RecTextE, "Стока от дъски");
        driver_.SetText(f->KolE, "1");
        driver_.OnModal("ResourcesForm", [this, article](ui::Form& form) {
            auto& d = dynamic_cast<TResourcesForm&>(form);
            driver_.SetText(d.NeedIDE, "1");
            driver_.Focus(d.NResE);
            driver_.SetText(d.NResE, article);
            driver_.Focus(d.KolE);
            EXPECT_EQ(d.NeedKindL.Caption(), "Материали");
            EXPECT_EQ(d.NResL.Caption(), "Дъска");
            driver_.SetText(d.KolE, "4");
            driver_.Click(d.OKBtn);
        });
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis()) << driver_.LastMessage();
    }
    auto f = ui::MakeForm<TRecepForm>();
    f->Show();
    Type(*f, "1", "1");
    ASSERT_EQ(f->Redove.size(), 1u);
    EXPECT_EQ(f->RedSG.Cells(2, 1), article);
    EXPECT_EQ(f->RedSG.Cells(3, 1), "Дъска");
    EXPECT_EQ(f->RedSG.Cells(4, 1), "бр.");
    EXPECT_EQ(f->RecTextE.Text(), "Стока от дъски");
}

PELVA_BOTH_MODES(RecipeFirstDay);

} // namespace recipe_first_day_test
} // namespace production
