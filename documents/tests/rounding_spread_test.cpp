// The rounding difference of a document put on its largest line, and the order dialog.
#include <gtest/gtest.h>

#include "documents/RoundingSpread.h"
#include "documents/TPorFrm.h"
#include "platform/data/MemTable.h"
#include "platform/ui/TestDriver.h"
#include "testing/ScopedSession.h"

namespace documents {
namespace rounding_spread_test {

void MakeLines(data::MemTable& t) {
    for (const char* f : {"Kol1", "EdCena", "Suma", "DanOsnova", "DDS"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.Open();
    t.AppendRecord({1, 10.0, 10.0, 10.0, 2.0});
    t.AppendRecord({3, 13.3333, 40.0, 40.0, 8.0});
    t.AppendRecord({5, 5.0, 25.0, 25.0, 5.0});
}

double At(data::MemTable& t, int recNo, const char* field) {
    t.SetRecNo(recNo);
    return t.FieldByName(field).AsFloat();
}

class RoundingSpread : public ::testing::Test {
protected:
    void SetUp() override {
        session_.AmountMask = "#,##0.00";
        session_.PriceMask = "0.00";
    }
    testkit::ScopedSession session_;
};

TEST_F(RoundingSpread, TheLargestLineTakesTheDifferenceWithItsBaseAndPrice) {
    data::MemTable t;
    MakeLines(t);
    ASSERT_TRUE(SpreadRoundingDifference(t, "Kol1", "EdCena", "Suma", 0.02));
    EXPECT_DOUBLE_EQ(At(t, 2, "Suma"), 40.02);
    EXPECT_DOUBLE_EQ(At(t, 2, "DanOsnova"), 40.02);
    EXPECT_DOUBLE_EQ(At(t, 2, "EdCena"), 13.34);
    EXPECT_DOUBLE_EQ(At(t, 1, "Suma"), 10.00);
    EXPECT_DOUBLE_EQ(At(t, 3, "Suma"), 25.00);
    EXPECT_DOUBLE_EQ(At(t, 3, "EdCena"), 5.0);
}

TEST_F(RoundingSpread, AnotherFieldWithoutQuantityAndPriceChangesOnlyThatField) {
    data::MemTable t;
    MakeLines(t);
    // DDS 8.00 is the largest; a negative difference is taken the same way.
    ASSERT_TRUE(SpreadRoundingDifference(t, "", "", "DDS", -0.01));
    EXPECT_DOUBLE_EQ(At(t, 2, "DDS"), 7.99);
    EXPECT_DOUBLE_EQ(At(t, 2, "Suma"), 40.0);
    EXPECT_DOUBLE_EQ(At(t, 2, "DanOsnova"), 40.0);
    EXPECT_DOUBLE_EQ(At(t, 2, "EdCena"), 13.3333);
}

TEST_F(RoundingSpread, LargestByAbsoluteValueAndZeroQuantityKeepsTheAmountAsPrice) {
    data::MemTable t;
    for (const char* f : {"Kol1", "EdCena", "Suma", "DanOsnova"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.Open();
    t.AppendRecord({1, 30.0, 30.0, 30.0});
    t.AppendRecord({0, 0.0, -50.0, -50.0});
    ASSERT_TRUE(SpreadRoundingDifference(t, "Kol1", "EdCena", "Suma", 0.015, "0.000"));
    EXPECT_DOUBLE_EQ(At(t, 2, "Suma"), -49.985);
    EXPECT_DOUBLE_EQ(At(t, 2, "EdCena"), -49.985);
    EXPECT_DOUBLE_EQ(At(t, 1, "Suma"), 30.0);
}

TEST_F(RoundingSpread, NoLinesOrNoSuchFieldIsFalse) {
    data::MemTable t;
    for (const char* f : {"Kol1", "EdCena", "Suma"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.Open();
    EXPECT_FALSE(SpreadRoundingDifference(t, "Kol1", "EdCena", "Suma", 0.02));
    t.AppendRecord({1, 5.0, 5.0});
    EXPECT_FALSE(SpreadRoundingDifference(t, "Kol1", "EdCena", "Sumadds", 0.02));
    EXPECT_DOUBLE_EQ(At(t, 1, "Suma"), 5.0);
}

TEST(RoundByMask, HalfAwayFromZeroOnTheDecimalValue) {
    const struct {
        const char* Mask;
        double X, Want;
    } cases[] = {{"0.00", 1.005, 1.01},       {"#,##0.00", -1.005, -1.01},
                 {"0.00", 13.34, 13.34},      {"0", 2.5, 3},
                 {"0.000", 40.0 / 3, 13.333}, {"0.00", 1e9 + 0.125, 1e9 + 0.13}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundByMask(c.Mask, c.X), c.Want) << c.Mask << " " << c.X;
}

TEST(TPorFrm, OkGivesTheEditsAndExitCancels) {
    ui::TestDriver driver;
    auto dlg = ui::MakeForm<TPorFrm>();
    EXPECT_EQ(dlg->Caption(), "Поръчка №");
    driver.OnModal("TPorFrm", [&driver](ui::Form& f) {
        auto& d = static_cast<TPorFrm&>(f);
        driver.SetText(d.PorEd, "П-17");
        driver.SetText(d.PorDt, "05.03.2012");
        driver.SetText(d.SRNom, "44");
        driver.Click(d.OkBtn);
    });
    EXPECT_EQ(dlg->ShowModal(), ui::mrOk);
    EXPECT_EQ(dlg->PorEd.Text(), "П-17");
    EXPECT_EQ(dlg->SRNom.Text(), "44");
    driver.OnModal("TPorFrm", driver.PressButton("IzhodBtn"));
    EXPECT_EQ(dlg->ShowModal(), ui::mrCancel);
}

} // namespace rounding_spread_test
} // namespace documents
