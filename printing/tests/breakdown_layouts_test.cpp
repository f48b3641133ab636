// Preliminary breakdown quantities and prices, and the period report's divisions.
#include <gtest/gtest.h>

#include "platform/report/PreparedPages.h"
#include "printing/BreakdownLayouts.h"
#include "printing/tests/LayoutFixture.h"

namespace breakdown_layouts_test {

using printing::ComputePreliminaryNeed;
using printing::PreliminaryNeed;

// The quantity is the first value less the second, scaled from the recipe's quantity to the wanted
// one: (1.25 - 0.25) * 20 / 10 = 2. The price is points times point price, 2 * 1.25 = 2.5, and the
// sale price adds the mark-up, 2.5 * 1.2 = 3. Negative points skip the point price, so the 99 in
// the second case has no effect.
TEST(PreliminaryBreakdown, QuantityAndPricesFromTheRecipe) {
    struct Case {
        PreliminaryNeed need;
        double recKol, kol, pointPrice, markUp;
        double expKol, expEdCena, expProdCena;
    } cases[] = {
        {{1.25, 0.25, 2}, 10, 20, 1.25, 20, 2, 2.5, 3}, // points at a price, 20 % mark-up
        {{1, 0, -3.5}, 1, 1, 99, 0, 1, 3.5, 3.5},       // negative points are the price
        {{1.0001, 0, 0}, 1, 2, 1, 0, 2.01, 0, 0},       // 2.0002 rounds up to 2.01
        {{1, 0, 1}, 0, 5, 1, 0, 0, 1, 1},               // recipe quantity 0: quantity 0
        {{1, 0, 0.333}, 1, 1, 1, 10, 1, 0.34, 0.38},    // each step rounds up
    };
    // The last case shows why the order of rounding matters: 0.333 goes up to 0.34 first, and 0.34
    // * 1.1 = 0.374 then goes up to 0.38. Marking up the unrounded price would give 0.3663 and so
    // 0.37.
    for (const Case& c : cases) {
        const auto l =
            ComputePreliminaryNeed(c.need, c.recKol, c.kol, c.pointPrice, c.markUp, "0.00", "0.00");
        EXPECT_DOUBLE_EQ(l.Kol, c.expKol) << c.need.KolBrutto;
        EXPECT_DOUBLE_EQ(l.EdCena, c.expEdCena) << c.need.Tocki;
        EXPECT_DOUBLE_EQ(l.ProdCena, c.expProdCena) << c.need.Tocki;
    }
}

// The share is a percentage, 2 of 8 being 25, and the unit price is value by quantity. Both return
// 0 for a zero divisor, so a report never prints infinity or NaN.
TEST(PeriodBreakdown, ZeroDivisorsGiveZero) {
    EXPECT_DOUBLE_EQ(printing::BreakdownShare(2, 8), 25);
    EXPECT_DOUBLE_EQ(printing::BreakdownShare(2, 0), 0);
    EXPECT_DOUBLE_EQ(printing::BreakdownUnitPrice(10, 4), 2.5);
    EXPECT_DOUBLE_EQ(printing::BreakdownUnitPrice(10, 0), 0);
}

} // namespace breakdown_layouts_test

namespace breakdown_layouts_test {

// The print: each need's computed quantity and prices in its row, rounded up to the masks.
TEST(PreliminaryBreakdownPrint, RowsShowTheComputedValues) {
    // The columns of Needs have to be defined before records are appended. The form then takes the
    // inputs of the calculation as plain fields, including the masks, which decide to how many
    // decimals the values are rounded up.
    printing::TPrnPredRazpadF f(nullptr);
    printing::layouttest::DefineRecipeNeeds(f);
    f.Needs.AppendRecord({"M1", "Брашно", "кг", 1.25, 0.25, 2.0});
    f.Needs.AppendRecord({"M2", "Захар", "кг", 1.00005, 0.0, -3.5});
    f.Kol = 20;
    f.RecKol = 10;
    f.EdCena = 1.25;
    f.Proc = 20;
    f.QuantityMask = "0.00";
    f.PriceMask = "0.00";
    const auto pages = f.QRep.Prepare();
    const auto kol = pages->FindItems(0, "KolTxt");
    const auto price = pages->FindItems(0, "EdCenaTxt");
    const auto sale = pages->FindItems(0, "Prod_CenaTxt");
    // Stops the test unless both rows were printed, as the checks below index into these lists.
    ASSERT_EQ(kol.size(), 2u);
    EXPECT_EQ(kol[0]->Text, "2.00");
    EXPECT_EQ(price[0]->Text, "2.50");
    EXPECT_EQ(sale[0]->Text, "3.00");
    EXPECT_EQ(kol[1]->Text, "2.01"); // 2.0001 rounds up
    // Points of -3.5 are taken as a price of 3.50, and the 20 % mark-up still applies to it: 3.5 *
    // 1.2 = 4.20.
    EXPECT_EQ(price[1]->Text, "3.50");
    EXPECT_EQ(sale[1]->Text, "4.20");
}

} // namespace breakdown_layouts_test

#include <algorithm>
#include <initializer_list>

#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/data/Table.h"
#include "printing/LayoutPatterns.h"
#include "printing/tests/LayoutFixture.h"

namespace breakdown_layouts_test {

using printing::MaskKind;
using printing::SessionMask;

// Fixture for the printed layouts. It fills the temporary tables that the period report reads and
// formats expected numbers with the session's masks, so the checks do not depend on particular
// decimals.
class BreakdownPrints : public printing::layouttest::LayoutTest {
protected:
    // One material line of one document. Glava and Doc match it to a Product, and the tests list
    // the values in the order declared here.
    struct Material {
        const char *Glava, *Doc, *Mat, *Name, *Unit;
        double Kol, Stoinost;
    };
    struct Product {
        const char *Glava, *Doc;
        double KolGl, StoinostGl;
    };
    // Fills the work tables of the period report.
    static void Fill(std::initializer_list<Material> materials,
                     std::initializer_list<Product> products) {
        // The tables must exist before they can be opened, so this comes first. Fill with an empty
        // material list still creates both, which the page test relies on to add its own rows
        // afterwards.
        printing::CreateBreakdownPeriodTables(common::WorkSession());
        data::Table rp2(common::WorkSession(), "Temp", "Razpad_Period2");
        rp2.Open();
        for (const Material& m : materials) {
            rp2.Append();
            rp2.FieldByName("ID_Glava").SetValue(std::string(m.Glava));
            rp2.FieldByName("NDok").SetValue(std::string(m.Doc));
            rp2.FieldByName("ID_Mat").SetValue(std::string(m.Mat));
            rp2.FieldByName("Mat_Name").SetValue(std::string(m.Name));
            rp2.FieldByName("ID_Miarka").SetValue(std::string(m.Unit));
            rp2.FieldByName("Kol").SetValue(m.Kol);
            rp2.FieldByName("Stoinost").SetValue(m.Stoinost);
            rp2.Post();
        }
        data::Table rp3(common::WorkSession(), "Temp", "Razpad_Period3");
        rp3.Open();
        for (const Product& p : products) {
            rp3.Append();
            rp3.FieldByName("ID_Glava").SetValue(std::string(p.Glava));
            rp3.FieldByName("NDok").SetValue(std::string(p.Doc));
            rp3.FieldByName("Kol_Gl").SetValue(p.KolGl);
            rp3.FieldByName("Stoinost_Gl").SetValue(p.StoinostGl);
            rp3.Post();
        }
    }
    // Counts occurrences that do not overlap, since each search resumes behind the previous match.
    // `what` must not be empty, because its length is the step.
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + what.size()))
            ++n;
        return n;
    }
    static std::string Qty(double v) {
        return core::FormatFloat(SessionMask(MaskKind::Quantity), v);
    }
    static std::string Amount(double v) {
        return core::FormatFloat(SessionMask(MaskKind::Amount), v);
    }
};

// Materials summed per product over its documents, share and unit price per row, totals per
// product; a product quantity or a material quantity of 0 prints 0.00.
TEST_P(BreakdownPrints, ThePeriodReportGroupsTheMaterialsByProduct) {
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('RZ-100', 'Маса дъбова')");
    Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('RZ', 'дъска', "
         "'дск')");
    // RZ-100 uses M-1 in two documents, 2 + 3 = 5 for a value of 25, and its own quantity is 4 + 6
    // = 10. That gives a share of 50 % and a unit price of 5. M-2 has quantity 0 and RZ-200 has
    // product quantity 0, which covers both zero divisors.
    Fill({{"RZ-100", "1", "M-1", "Дъска", "RZ", 2, 10},
          {"RZ-100", "2", "M-1", "Дъска", "RZ", 3, 15},
          {"RZ-100", "2", "M-2", "Лепило", "", 0, 5},
          {"RZ-200", "3", "M-3", "Винт", "", 4, 8}},
         {{"RZ-100", "1", 4, 40}, {"RZ-100", "2", 6, 60}, {"RZ-200", "3", 0, 8}});
    auto l = ui::MakeForm<printing::TPRazpad_Per>();
    l->OTData.SetCaption("01.03.2024");
    l->DoData.SetCaption("31.03.2024");
    // Reads the filled work tables, so it has to follow Fill. The four material lines become three
    // rows, because M-1 is merged over its two documents.
    l->OpenQuery();
    ASSERT_EQ(l->Query2.RecordCount(), 3);
    ASSERT_TRUE(l->PreviewDocument());
    ASSERT_TRUE(preview_);
    // RZ-200 has no article card, so its name prints empty but its group still appears. Units
    // print under their full name, "дъска", and a material without a unit leaves the field blank.
    EXPECT_EQ(Texts(*preview_, 0, "Glava"), (std::vector<std::string>{"Маса дъбова", ""}));
    EXPECT_EQ(Texts(*preview_, 0, "Miarka"), (std::vector<std::string>{"дъска", "", ""}));
    EXPECT_EQ(Texts(*preview_, 0, "Kol"), (std::vector<std::string>{Qty(5), Qty(0), Qty(4)}));
    EXPECT_EQ(Texts(*preview_, 0, "Share"), (std::vector<std::string>{"50.00", "0.00", "0.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "UnitPrice"), (std::vector<std::string>{"5.00", "0.00", "2.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "SumKol"), (std::vector<std::string>{Qty(5), Qty(4)}));
    // A product's total includes the value of a material with quantity 0: 25 + 5 = 30.
    EXPECT_EQ(Texts(*preview_, 0, "SumStoinost"),
              (std::vector<std::string>{Amount(30), Amount(8)}));
    EXPECT_EQ(Texts(*preview_, 0, "SumShare"), (std::vector<std::string>{"50.00", "0.00"}));
    KeepPng(*preview_, "TPRazpad_Per");
    const auto pdf = PdfPages(*preview_, "TPRazpad_Per");
    ASSERT_EQ(pdf.size(), 1u);
    for (const char* t : {"РАЗПАД ЗА ПЕРИОД", "01.03.2024", "31.03.2024",
                          "За разпад на:", "Маса дъбова", "ОБЩО :", "Лепило", "Винт"})
        EXPECT_NE(pdf[0].find(t), std::string::npos) << t;
    // A one-page report shows its column titles only in the title band.
    EXPECT_EQ(Count(pdf[0], "Наименование"), 1) << pdf[0];
}

// From page 2 on the titles print under the page header; each run starts without them.
TEST_P(BreakdownPrints, ColumnTitlesFromThePageAfterTheFirst) {
    std::vector<std::string> ids;
    // Ninety rows are meant to run past one page. Starting at 100 keeps every id at three digits,
    // so text order and number order agree.
    for (int i = 0; i < 90; ++i)
        ids.push_back("M" + std::to_string(100 + i));
    Fill({}, {{"RZ-300", "1", 90, 900}});
    {
        // The inner block ends this table object's life before the report opens its query. The
        // values are given by column position here, not by field name as in Fill.
        data::Table rp2(common::WorkSession(), "Temp", "Razpad_Period2");
        rp2.Open();
        for (const std::string& id : ids)
            rp2.AppendRecord({std::string("RZ-300"), 0, 0, std::string("1"), id,
                              std::string("Материал ") + id, std::string(), 1.0, 10.0});
    }
    auto l = ui::MakeForm<printing::TPRazpad_Per>();
    l->OpenQuery();
    ASSERT_TRUE(l->PreviewDocument());
    // At least two pages are required first, since the loop would otherwise check nothing. Page 0
    // must lack the band because its titles come from the title band.
    auto check = [](const report::PreparedPages& p) {
        ASSERT_GE(p.PageCount(), 2);
        EXPECT_TRUE(p.FindItems(0, "TitlesChild_L0").empty());
        for (int i = 1; i < p.PageCount(); ++i)
            EXPECT_EQ(p.FindItems(i, "TitlesChild_L0").size(), 1u) << i;
    };
    check(*preview_);
    check(*l->QRep.Prepare()); // a print from the preview starts over
    const auto pdf = PdfPages(*preview_, "TPRazpad_Per_pages");
    ASSERT_GE(pdf.size(), 2u);
    // Each page shows the titles exactly once, whichever of the two bands supplies them.
    EXPECT_EQ(Count(pdf[0], "Наименование"), 1);
    EXPECT_EQ(Count(pdf[1], "Наименование"), 1);
}

// The breakdown document: its rows, the totals and the head, in its own window "Разпад".
TEST_P(BreakdownPrints, TheBreakdownDocumentPrintsItsRowsAndTotals) {
    auto l = ui::MakeForm<printing::TPrnRazpadF>();
    // Defines the columns that the records below fill by position: code, name, unit, quantity,
    // price and amount. The amounts 2 * 5 = 10 and 0.5 * 12 = 6 add up to the expected 16, and the
    // quantities to 2.5 across different units.
    printing::layouttest::DefineBreakdownRows(*l);
    l->RepCDS.AppendRecord({"M-1", "Дъска", "бр.", 2.0, 5.0, 10.0});
    l->RepCDS.AppendRecord({"M-2", "Лепило", "кг", 0.5, 12.0, 6.0});
    l->QRL_NDoc.SetCaption("0000000042");
    l->QRL_Mat.SetCaption("Маса дъбова");
    l->Creator.SetCaption("Иван Петров");
    ASSERT_TRUE(l->PreviewDocument());
    ASSERT_TRUE(preview_);
    EXPECT_EQ(l->QRep.ReportTitle, "Разпад");
    EXPECT_EQ(Texts(*preview_, 0, "SumSuma"), std::vector<std::string>{Amount(16)});
    EXPECT_EQ(Texts(*preview_, 0, "SumKol"), std::vector<std::string>{Qty(2.5)});
    KeepPng(*preview_, "TPrnRazpadF");
    const auto pdf = PdfPages(*preview_, "TPrnRazpadF");
    ASSERT_EQ(pdf.size(), 1u);
    for (const char* t : {"РАЗПАД", "0000000042", "Маса дъбова", "Шифър/ Означение", "Дъска",
                          "Лепило", "ВСИЧКО:", "Предал:", "Иван Петров", "Приел:"})
        EXPECT_NE(pdf[0].find(t), std::string::npos) << t;
}

// Runs the TEST_P cases of this fixture in both modes. The plain TEST cases further up take no
// parameter and run once.
PELVA_BOTH_MODES(BreakdownPrints);

} // namespace breakdown_layouts_test
