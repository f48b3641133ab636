// The cost of the produced items and the produced items layouts filled with long values over
// several pages: every text stays in its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reports/trade/TPrnSebest.h"
#include "reports/trade/TProizvSpr.h"
#include "testing/LayoutOverlaps.h"
#include "testing/ScopedSession.h"

namespace trade {
namespace production_layouts_test {

const std::string kLong(120, 'W');

TEST(ProductionLayouts, CostOfProducedItemsWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = session.PriceMask = session.QuantityMask = "#,##0.00";
    session.FirmData["f_text"] = kLong;
    auto f = ui::MakeOwned<TPrnSebest>();
    for (const char* n : {"IdZveno", "IdMat", "ImeZveno", "ImeMat", "ImeMqrka"})
        f->TbSeb.AddFieldDef(n, data::FieldType::String, 200);
    for (const char* n : {"Kol", "SumOsn", "SumVs", "SumDop", "EdCenaOsn", "EdCenaDop", "EdCena"})
        f->TbSeb.AddFieldDef(n, data::FieldType::Float);
    f->TbSeb.CreateDataSet();
    for (int i = 0; i < 60; ++i) {
        f->TbSeb.Append();
        for (const char* n : {"IdZveno", "IdMat", "ImeZveno", "ImeMat", "ImeMqrka"})
            f->TbSeb.FieldByName(n).SetValue(i < 30 ? kLong : kLong + "2");
        for (const char* n :
             {"Kol", "SumOsn", "SumVs", "SumDop", "EdCenaOsn", "EdCenaDop", "EdCena"})
            f->TbSeb.FieldByName(n).SetValue(-1234567890.99);
        f->TbSeb.Post();
    }
    f->TbSeb.First();
    f->MesGodL.SetCaption(kLong);
    const auto pages = f->R833.Prepare();
    ASSERT_GE(pages->PageCount(), 2);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    EXPECT_EQ(pages->FindItems(pages->PageCount() - 1, "TotSumVs").size(), 1u);
}

TEST(ProductionLayouts, ProducedItemsWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = session.QuantityMask = "#,##0.00";
    auto f = ui::MakeOwned<TProizvSpr>();
    for (const char* n : {"An1", "An4", "Mat", "ImeMat", "An2", "Mrka1t", "Mrka2", "Gr"})
        f->MemTable.AddFieldDef(n, data::FieldType::String, 200);
    for (const char* n : {"FirstKol", "CenaSch", "FirstEdCena"})
        f->MemTable.AddFieldDef(n, data::FieldType::Float);
    f->MemTable.CreateDataSet();
    for (int i = 0; i < 60; ++i)
        f->MemTable.AppendRecord({kLong, kLong, kLong, kLong, kLong, kLong, kLong, kLong,
                                  -1234567890.99, -1234567890.99, 0.0});
    f->MemTable.First();
    f->Period.SetCaption(kLong);
    const auto pages = f->R833.Prepare();
    ASSERT_GE(pages->PageCount(), 2);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

} // namespace production_layouts_test
} // namespace trade
