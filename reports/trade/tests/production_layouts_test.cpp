// The cost of the produced items and the produced items layouts filled with long values over
// several pages: every text stays in its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reports/trade/production/TPrnSebest.h"
#include "reports/trade/production/TProizvSpr.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/ScopedSession.h"

namespace trade {
namespace production_layouts_test {

// A wide letter repeated without a space gives the text no word break to wrap at, which is the
// hardest case for a box of fixed width.
const std::string kLong(120, 'W');

TEST(ProductionLayouts, CostOfProducedItemsWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = session.PriceMask = session.QuantityMask = "#,##0.00";
    session.FirmData["f_text"] = kLong;
    auto f = ui::MakeOwned<TPrnSebest>();
    // Fields have to be defined before CreateDataSet. The size of 200 leaves room for the 120
    // letters and the digit added to them.
    for (const char* n : {"IdZveno", "IdMat", "ImeZveno", "ImeMat", "ImeMqrka"})
        f->TbSeb.AddFieldDef(n, data::FieldType::String, 200);
    for (const char* n : {"Kol", "SumOsn", "SumVs", "SumDop", "EdCenaOsn", "EdCenaDop", "EdCena"})
        f->TbSeb.AddFieldDef(n, data::FieldType::Float);
    f->TbSeb.CreateDataSet();
    for (int i = 0; i < 60; ++i) {
        f->TbSeb.Append();
        // The texts change once, at row 30, so a group ends and a new one begins in the middle of
        // the report, and both bands get long values.
        for (const char* n : {"IdZveno", "IdMat", "ImeZveno", "ImeMat", "ImeMqrka"})
            f->TbSeb.FieldByName(n).SetValue(i < 30 ? kLong : kLong + "2");
        for (const char* n :
             {"Kol", "SumOsn", "SumVs", "SumDop", "EdCenaOsn", "EdCenaDop", "EdCena"})
            f->TbSeb.FieldByName(n).SetValue(-1234567890.99);
        f->TbSeb.Post();
    }
    // Appending leaves the cursor at the end, so it is moved back before the report reads the
    // table.
    f->TbSeb.First();
    f->MesGodL.SetCaption(kLong);
    const auto pages = f->R833.Prepare();
    // A single page would leave the page change untested, and the last-page check below needs
    // pages to exist, hence ASSERT.
    ASSERT_GE(pages->PageCount(), 2);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    // The grand total belongs once on the last page. Its sum over 60 rows, -74,074,073,459.40, is
    // longer than any single row's amount.
    EXPECT_EQ(pages->FindItems(pages->PageCount() - 1, "TotSumVs").size(), 1u);
}

TEST(ProductionLayouts, ProducedItemsWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = session.QuantityMask = "#,##0.00";
    auto f = ui::MakeOwned<TProizvSpr>();
    // The order of these definitions matters here, because AppendRecord below fills the fields by
    // position: eight texts, three numbers, three texts and then EdCena.
    for (const char* n : {"An1", "An4", "Mat", "ImeMat", "An2", "Mrka1t", "Mrka2", "Gr"})
        f->MemTable.AddFieldDef(n, data::FieldType::String, 200);
    for (const char* n : {"FirstKol", "CenaSch", "FirstEdCena"})
        f->MemTable.AddFieldDef(n, data::FieldType::Float);
    for (const char* n : {"Skld", "ImeZveno", "ImeMatGr"})
        f->MemTable.AddFieldDef(n, data::FieldType::String, 200);
    f->MemTable.AddFieldDef("EdCena", data::FieldType::Float);
    f->MemTable.CreateDataSet();
    // Gr changes at row 30 and Skld at row 40, so the report meets a group change inside a
    // workshop as well as a change of workshop: rows 0-29, 30-39 and 40-59.
    for (int i = 0; i < 60; ++i)
        f->MemTable.AppendRecord({kLong, kLong, kLong, kLong, kLong, kLong, kLong,
                                  i < 30 ? kLong : kLong + "2", -1234567890.99, -1234567890.99,
                                  -1234567890.99, i < 40 ? kLong : kLong + "3", kLong, kLong,
                                  -1234567890.99});
    f->MemTable.First();
    f->Period.SetCaption(kLong);
    const auto pages = f->R833.Prepare();
    ASSERT_GE(pages->PageCount(), 2);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

// Small numbers this time, so that group headers, footers and sums can be checked by value instead
// of by position on the page.
TEST(ProductionLayouts, ProducedItemsByWorkshopAndGroupWithTheirTotals) {
    testkit::ScopedSession session;
    session.AmountMask = session.QuantityMask = session.PriceMask = "#,##0.00";
    auto f = ui::MakeOwned<TProizvSpr>();
    for (const char* n : {"An1", "An4", "Mat", "ImeMat", "An2", "Mrka1t", "Mrka2", "Gr", "Skld",
                          "ImeZveno", "ImeMatGr"})
        f->MemTable.AddFieldDef(n, data::FieldType::String, 40);
    for (const char* n : {"FirstKol", "CenaSch", "FirstEdCena", "EdCena"})
        f->MemTable.AddFieldDef(n, data::FieldType::Float);
    f->MemTable.CreateDataSet();
    // The price is passed as a Value so that a row can go without one. Fields are set by name, so
    // the order of their definition has no effect here.
    const auto row = [&f](const char* gr, double kol, double value, data::Value price) {
        f->MemTable.Append();
        f->MemTable.FieldByName("Skld").SetValue("W1");
        f->MemTable.FieldByName("ImeZveno").SetValue("Цех 1");
        f->MemTable.FieldByName("Gr").SetValue(gr);
        f->MemTable.FieldByName("ImeMatGr").SetValue(std::string("Група ") + gr);
        f->MemTable.FieldByName("Mat").SetValue("I1");
        f->MemTable.FieldByName("FirstKol").SetValue(kol);
        f->MemTable.FieldByName("CenaSch").SetValue(value);
        // Twice the quantity gives this column a sum of its own, distinct from those of quantity
        // and value.
        f->MemTable.FieldByName("FirstEdCena").SetValue(kol * 2);
        f->MemTable.FieldByName("EdCena").SetValue(price);
        f->MemTable.Post();
    };
    row("G1", 2, 50, data::Value(25.0));
    // The empty price must print as an empty text, not as 0.00, while the row's value of 10 still
    // counts in its group.
    row("G1", 0, 10, data::Value());
    row("G2", 1, 8, data::Value(8.0));
    f->MemTable.First();
    const auto pages = f->R833.Prepare();
    const auto texts = [&pages](const char* name) { return testkit::PrintedTexts(*pages, name); };
    // Both groups lie in W1, so the workshop header appears once and isn't repeated when the group
    // changes.
    EXPECT_EQ(texts("SkldL"), std::vector<std::string>{"Звено №W1 - Цех 1"});
    EXPECT_EQ(texts("GrL"),
              (std::vector<std::string>{"Група № G1 - Група G1", "Група № G2 - Група G2"}));
    EXPECT_EQ(texts("EdCena"), (std::vector<std::string>{"25.00", "", "8.00"}));
    EXPECT_EQ(texts("GrTotalL"),
              (std::vector<std::string>{"Общо за група №G1", "Общо за група №G2"}));
    // G1 adds 50+10=60.00 and G2 starts again from zero with 8.00.
    EXPECT_EQ(texts("GrCenaSch"), (std::vector<std::string>{"60.00", "8.00"}));
    // The workshop's sum runs across its groups: 2*2+0*2+1*2=6.00.
    EXPECT_EQ(texts("SkldFirstEdCena"), std::vector<std::string>{"6.00"});
    EXPECT_EQ(texts("SkldTotalL"), std::vector<std::string>{"Общо за звеното"});
}

} // namespace production_layouts_test
} // namespace trade
