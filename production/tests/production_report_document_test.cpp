// The lines of a production report before the save: deleting a product line renumbers the rest
// and their materials, the records stand as head, then each product with its materials; the
// materials summed per stock position against the stock; and the report's number drawn past the
// numbers held for the production account, in both modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "production/papers/ProductionReportDocument.h"
#include "production/posting/ProductionReportRowViews.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"

namespace production {
namespace production_report_document_test {

namespace rdr = report_rows;

// A product line with only its number and product given by the test. The number is a text and is
// what ties the materials to the line.
ReportLine Line(const std::string& no, const std::string& product) {
    ReportLine l(22);
    l[0] = no;
    l[1] = product;
    l[6] = "1";
    return l;
}

// Field 1 repeats the number of the product line, so it has to change together with that line.
// Fields 15 and 17 hold the account 302 and the store 2, the same position on which the fixture
// below puts its stock.
MaterialLine Material(const std::string& product, const std::string& line,
                      const std::string& material, double qty) {
    MaterialLine m(25);
    m[0] = product;
    m[1] = line;
    m[2] = "1";
    m[3] = material;
    m[8] = "Материал " + material;
    m[12] = std::to_string(qty);
    m[15] = "302";
    m[17] = "2";
    return m;
}

TEST(ProductionReportDocument, DeletingTheSecondOfThreeLinesRenumbersTheThirdWithItsMaterials) {
    ProductionReportDocument d;
    d.Head.NDoc = "5";
    d.Izdelia = {Line("1", "P-1"), Line("2", "P-2"), Line("3", "P-3")};
    d.Izdelia[0][16] = "Z7"; // the production order and the internal order of the first line
    d.Izdelia[0][19] = "I3";
    d.Materiali = {Material("P-1", "1", "M-1", 2), Material("P-2", "2", "M-2", 3),
                   Material("P-3", "3", "M-3", 4), Material("P-3", "3", "M-4", 5)};
    // The index counts from 0, so this removes P-2 and its material M-2. P-3 moves up to number 2,
    // and M-3 and M-4 must follow it; left at "3", they would belong to no line.
    d.Erase(1);
    ASSERT_EQ(d.Izdelia.size(), 2u);
    EXPECT_EQ(d.Izdelia[1][0] + " " + d.Izdelia[1][1], "2 P-3");
    ASSERT_EQ(d.Materiali.size(), 3u);
    EXPECT_EQ(d.MaterialsOf("2").size(), 2u);
    EXPECT_TRUE(d.MaterialsOf("3").empty());

    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(set, stream));
    d.AppendRecords(*set);
    std::vector<std::string> kinds;
    for (set->First(); !set->Eof(); set->Next())
        kinds.push_back(set->FieldByName("No").AsString() + ":" +
                        set->FieldByName("TipRec").AsString());
    // Records are numbered in one run through all kinds: the head, P-1 with one material, then P-3
    // with two, six in all. Materials stand right behind their product and aren't gathered at the
    // end.
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"1:381", "2:385", "3:396", "4:385", "5:396", "6:396"}));
    set->First();
    const auto head = rdr::HeaderRow::FromSud(rdr::kHeader, 1, set->FieldByName("SUD").AsString());
    EXPECT_EQ(head.FirstIzdelie(), "P-1");
    EXPECT_EQ(head.Opisanie(), "P-1 / Z7 / I3");
}

// The tests share one stock position: 30 of M-1 on account 302, store 2, posted on 10 March 2024.
// The checks ask for 14 March, so the movement counts, and both days lie in the work period set
// here.
class ReportStock : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // The mask gives the shortage message its three decimals, as in 40.000.
        s.QuantityMask = "0.000";
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        Exec("UPDATE DBPelva.MS SET MS_Levels = 4 WHERE Ms_id = '302'");
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "2", "M-1"}, {"401", "", ""},
                                               30, 30, "10.03.2024", &why))
            << why;
    }
};

// Each line needs 20 of the 30 in stock and passes alone. Checked together they need 20 + 20 = 40,
// so the quantities have to be summed per position before they are compared with the stock.
TEST_P(ReportStock, TwoLinesThatEachFitAreShortTogether) {
    const auto day = core::EncodeDate(2024, 3, 14);
    const MaterialLine first = Material("P-1", "1", "M-1", 20);
    const MaterialLine second = Material("P-2", "2", "M-1", 20);
    EXPECT_TRUE(CheckMaterialStock({first}, day));
    EXPECT_TRUE(CheckMaterialStock({second}, day));
    EXPECT_FALSE(CheckMaterialStock({first, second}, day));
    EXPECT_EQ(driver_.LastMessage(), "Недостиг на материали(стока):\r\nM-1-Материал M-1\r\n"
                                     "Необходимо количество: 40.000\r\nНалично количество: "
                                     "30.000");
}

// After n is drawn, n + 1 is taken by a report of account 611 and has to be passed over. The row
// with n + 2 belongs to 612 and doesn't hold the number for 611, so n + 2 is the next one drawn.
TEST_P(ReportStock, TheNumberIsDrawnPastTheNumbersHeldForTheAccount) {
    const auto first = DrawReportNumber("611");
    ASSERT_TRUE(first);
    const long long n = std::stoll(*first);
    Exec("INSERT INTO DBProd.OP (NDoc, Smetka) VALUES ('" + std::to_string(n + 1) +
         "', '611'), ('" + std::to_string(n + 2) + "', '612')");
    EXPECT_EQ(DrawReportNumber("611"), std::to_string(n + 2));
}

// Need group 7 has InOtchPro at 0, so its W-1 is left out of the materials although the recipe
// lists it. The row for group 7 is replaced if present, to make sure of that 0.
TEST_P(ReportStock, TheRecipeGivesItsMaterialsForTheQuantityAndARecipeForNothingNone) {
    Exec("INSERT OR IGNORE INTO DBProd.Needs (Id, Text_text, GroupID, InOtchPro) VALUES (1, "
         "'Материали', 1, 1);"
         "INSERT OR REPLACE INTO DBProd.Needs (Id, Text_text, GroupID, InOtchPro) VALUES (7, "
         "'Труд', 1, 0);"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES ('P-10', "
         "'2', 5, 'Маса'), ('P-10', '3', 0, 'Празна');"
         "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId, "
         "Need_KolBrutto) VALUES ('P-10', '2', 1, 1, 'M-1', 12.5), ('P-10', '2', 2, 1, 'M-2', 3), "
         "('P-10', '2', 3, 7, 'W-1', 2), ('P-10', '3', 1, 1, 'M-1', 1)");
    // A batch of the product takes the recipe of the product.
    const auto needs = ExplodeRecipe("P-10.240314", "2", 10);
    ASSERT_TRUE(needs);
    std::vector<std::string> got;
    for (const auto& n : *needs)
        got.push_back(n.NeedID + " " + std::to_string(n.Kol));
    // The recipe is for 5 and 10 are asked, so each need doubles: 12.5 to 25 and 3 to 6. The six
    // decimals come from std::to_string.
    EXPECT_EQ(got, (std::vector<std::string>{"M-1 25.000000", "M-2 6.000000"}));
    // Here a recipe for 0 gives no result and a message, unlike the order print, which shows such
    // a recipe unscaled. An unknown recipe ends the same way with a message of its own.
    EXPECT_FALSE(ExplodeRecipe("P-10", "3", 10));
    EXPECT_EQ(driver_.LastMessage(), "Рецептата има количество 0!");
    EXPECT_FALSE(ExplodeRecipe("P-10", "9", 10));
    EXPECT_EQ(driver_.LastMessage(), "Не съществува N рецепта 9");
}

// Only the fixture's tests run in both modes; the test of the document's lines works in memory and
// runs once.
PELVA_BOTH_MODES(ReportStock);

} // namespace production_report_document_test
} // namespace production
