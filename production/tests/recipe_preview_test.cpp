// The recipe preview's layout: long names and codes stay in their boxes, and the title, the
// lines in the chosen order and the sum of the values print.
#include <gtest/gtest.h>

#include <string>

#include "documents/DocumentKinds.h"
#include "features/FeatureRegistry.h"
#include "platform/report/PreparedPages.h"
#include "production/ProductionFeatures.h"
#include "production/recipes/TPrnRecepta.h"
#include "testing/LayoutOverlaps.h"

namespace production {
namespace recipe_preview_test {

RecipeLine Line(int no, const std::string& code, const std::string& group, double value) {
    RecipeLine l;
    l.No = no;
    l.NeedID = code;
    l.Name = "Плоскост от дървесни частици с много дълго наименование " + code;
    l.MrName = "кв.м";
    l.Kol = 12.5;
    l.Waste = 2;
    l.Tochki = value;
    l.GrID = group;
    return l;
}

TEST(RecipePreview, LongValuesStayInTheirBoxesAndTheValuesAreSummed) {
    auto layout = ui::MakeForm<TPrnRecepta>();
    TPrnRecepta& l = *layout;
    AppendNeedsRow(l.NeedsTB, Line(1, "ABCDEFGHIJKLMNOPQRST", "B", 25));
    AppendNeedsRow(l.NeedsTB, Line(2, "M-2", "A", 1234.5));
    l.NeedsTB.SetIndexFieldNames("GRID;SGRID;VIDID");
    l.ProductL->SetCaption("За изделие: P-10 - Маса с много дълго наименование за проверка");
    l.ReceptaL->SetCaption("Рецепта №: 2 - Маса");
    l.NeedsTB.First();
    const auto pages = l.QRep.Prepare();
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    const std::string text = pages->PageText(0);
    for (const std::string& want :
         {std::string("Преглед на рецепта"), std::string("За изделие: P-10"),
          std::string("Ед.Цена"), std::string("1 259.50"), std::string("12.50000")})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    EXPECT_LT(text.find("M-2"), text.find("ABCDEFGH")) << text;
}

TEST(RecipePreview, TheRecipeKindAndWindowAreRegisteredByProduction) {
    const documents::DocumentKindsSetAside kinds;
    RegisterProductionFeatures();
    const documents::DocumentKind* kind = documents::FindDocumentKind(333);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->Name, "рецепта");
    EXPECT_TRUE(kind->Print);
    EXPECT_NE(features::FindFeatureProcedure("OpenRecipesForm"), nullptr);
}

} // namespace recipe_preview_test
} // namespace production
