// The production papers' rows through their generated views: rows as the documents stored them
// read back by name.
#include <gtest/gtest.h>

#include "production/posting/ProductionPapersRowViews.h"

namespace production {
namespace production_row_views_test {

namespace pr = paper_rows;

TEST(ProductionRowViews, AStoredPaperReadsBackByName) {
    const auto h = pr::HeaderRow::FromSud(pr::kFinishedGoodsHeader, 1,
                                          "01.03.2024@@21@@02.03.2024@@Z1@@10@@5@@11");
    EXPECT_EQ(h.NDoc(), "21");
    EXPECT_EQ(h.Data(), "02.03.2024");
    EXPECT_EQ(h.PredalZveno(), "Z1");
    EXPECT_EQ(h.PredalMol(), "10");
    EXPECT_EQ(h.Skl(), "5");
    EXPECT_EQ(h.PoluchilMol(), "11");
    EXPECT_TRUE(pr::HeaderRow::IsKind(pr::kRequestHeader));
    const auto g = pr::LineRow::FromSud(pr::kRequestLine, 2, "3@@500@@Хляб@@x@@бр@@0.8@@100@@80");
    EXPECT_EQ(g.NoRed(), 3);
    EXPECT_EQ(g.MatID(), "500");
    EXPECT_EQ(g.MatName(), "Хляб");
    EXPECT_EQ(g.Mqrka(), "бр");
    EXPECT_EQ(g.Cena(), 0.8);
    EXPECT_EQ(g.Kol(), 100);
    EXPECT_EQ(g.Stojn(), 80);

    const auto r = pr::MaterialRequestHeaderRow::FromSud(pr::kMaterialRequestHeader, 1,
                                                         "01.03.2024@@22@@1@@10@@2@@11@@3@@12@@0");
    EXPECT_EQ(r.NDoc(), "22");
    EXPECT_EQ(r.MatSklMol(), "10");
    EXPECT_EQ(r.ProdSkl(), "2");
    EXPECT_EQ(r.GotSklMol(), "12");
    EXPECT_EQ(r.IsProduct(), "0");
    const auto made = pr::ProducedItemRow::FromSud(pr::kProducedItem, 2, "1@@500@@@@@@@@100@@@@80");
    EXPECT_EQ(made.MatID(), "500");
    EXPECT_EQ(made.Kol(), 100);
    EXPECT_EQ(made.Stojn(), 80);
    const auto issued = pr::IssuedMaterialRow::FromSud(
        pr::kIssuedMaterial, 3, "1@@@@@@@@@@@@@@@@@@302@@@@100@@@@@@@@50@@40");
    EXPECT_EQ(issued.Smetka(), "302");
    EXPECT_EQ(issued.MatID(), "100");
    EXPECT_EQ(issued.Kol(), 50);
    EXPECT_EQ(issued.Stojn(), 40);

    const auto recipe = pr::RecipeHeaderRow::FromSud(
        pr::kRecipeHeader, 1, "500@@1@@R-7@@Хляб бял@@100@@2@@0.5@@1@@3@@@@@@@@Тесто^^печене");
    EXPECT_EQ(recipe.IzdelieID(), "500");
    EXPECT_EQ(recipe.RecNom(), "R-7");
    EXPECT_EQ(recipe.Kol(), 100);
    EXPECT_EQ(recipe.Descr(), "Тесто^^печене");

    const auto line = pr::RecipeLineRow::FromSud(
        pr::kRecipeLine, 2,
        "1@@1@@M-1@@ПДЧ@@5@@кв.м@@12.5@@0.5@@0@@ПДЧ@@@@+@@P-10@@2@@True@@а^^б@@G1@@S1@@V1");
    EXPECT_EQ(line.NoRed(), 1);
    EXPECT_EQ(line.NeedID(), "M-1");
    EXPECT_EQ(line.MrId(), "5");
    EXPECT_EQ(line.KolBrutto(), 12.5);
    EXPECT_EQ(line.Otpadak(), 0.5);
    EXPECT_EQ(line.PartFl(), "True");
    EXPECT_EQ(line.Descr(), "а^^б");
    EXPECT_EQ(line.VidID(), "V1");
}

} // namespace production_row_views_test
} // namespace production
