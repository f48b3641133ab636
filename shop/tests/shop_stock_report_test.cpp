// The shop stock reports from their steps to the preview on both roads: April 2024 in shop 7
// after a delivery of 10 pieces of G12 for 120.00 and a return of 2, with a material of value
// and no quantity; the detailed stock's markup, VAT and delivery value; the inventory list; a
// month without stock; the layout kept by MOL refused by all three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reporting/TSpravkaInfoForm.h"
#include "shop/posting/ShopStock.h"
#include "shop/reports/ShopStockReports.h"
#include "shop/tests/ShopStockFixture.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"

namespace shop {
namespace shop_stock_report_test {

// Queues the answers to the windows a shop stock report opens, runs the report and compares what
// it printed, or the message it ended with, against literal texts. The queue has to be filled
// before the report is called, because the windows are handled inside that call. The queued
// handlers leave their findings in the fixture's fields, which the checks read afterwards. A
// pending count of zero shows that every scripted window did open.
class ShopStockReport : public ShopStockFixture {
protected:
    // April 2024 and the shop; an unknown shop first where asked.
    void Steps(const std::string& shop, bool unknownFirst = false) {
        Answer("TFormGod", "GodCB", "2024");
        Answer("TFormMes", "MesCB", std::to_string(month_));
        // Shop 99 is queued ahead of the real one, so the same window must turn it down and ask
        // again. Were 99 accepted, the second answer would stay pending and the zero check would
        // fail.
        if (unknownFirst)
            Answer("TUniBoxForm", "Edit1", "99");
        Answer("TUniBoxForm", "Edit1", shop);
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            // The parameter grid is read before the click that lets the report go on; a row with
            // name and value becomes one text such as "Месец=4".
            if (auto* w = reporting::ReportInfoWindow())
                for (int r = 0; r < w->InfoSG.RowCount(); ++r)
                    summary_.push_back(w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    std::vector<std::string> Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }

    testkit::PreviewPages pages_;
    std::string caption_;
    std::vector<std::string> summary_;
    // Steps reads the month when it is called, so a test for another month sets this first.
    int month_ = 4;
};

TEST_P(ShopStockReport, TheStockOfAprilShowsPriceQuantityAndValueUnderTheGroup) {
    SetAccounts(1);
    Stock();
    Steps("7", true);
    testkit::CatchPreviewPages(driver_, pages_, &caption_);
    ShowShopStockReport();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2024", "Месец=4", "Магазин=7"}));
    EXPECT_EQ(caption_, "НАЛИЧНОСТ В МАГАЗИН");
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PathL"),
              std::vector<std::string>{"(3-314-315). Наличност на стоки в магазин"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "HolderExpr"),
              std::vector<std::string>{"Магазин 7 - Магазин Център"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GrupaExpr"),
              std::vector<std::string>{"5 - Домакински"});
    // G12 has 10 - 2 = 8 pieces at 12.00, which is 96.00. G13 has value 5.00 but no quantity to
    // divide by, so its price prints as 0.00 and the row still counts: 96.00 + 5.00 = 101.00 in
    // both totals.
    EXPECT_EQ(Rows({"NoMat", "MatName", "PriceExpr", "Amount", "Value"}),
              (std::vector<std::string>{"G12|Стока G12|12.00|8.000|96.00",
                                        "G13|Стока G13|0.00|0.000|5.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GrupaValue"), std::vector<std::string>{"101.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SumValue"), std::vector<std::string>{"101.00"});
    // The markup column belongs to the detailed report alone.
    EXPECT_TRUE(testkit::PrintedTexts(pages_, "NadcExpr").empty());
    EXPECT_EQ(testkit::LayoutOverlaps(*pages_), std::vector<std::string>{});
}

TEST_P(ShopStockReport, TheDetailShowsMarkupVatAndDeliveryValue) {
    SetAccounts(1);
    Stock();
    Steps("7");
    testkit::CatchPreviewPages(driver_, pages_, &caption_);
    ShowShopStockDetailReport();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption_, "НАЛИЧНОСТ В МАГАЗИН");
    // The VAT in G12's 96.00 is 20/120 of it, 16.00; less the markup of 16.00 that leaves 64.00 as
    // delivery value. G13's 5.00 is markup in full, so its VAT and delivery value are zero.
    EXPECT_EQ(Rows({"NoMat", "Value", "NadcExpr", "DDSExpr", "DostExpr"}),
              (std::vector<std::string>{"G12|96.00|16.00|16.00|64.00", "G13|5.00|5.00|0.00|0.00"}));
    EXPECT_EQ(Rows({"SumValue", "SumNadc", "SumDDS", "SumDost"}),
              std::vector<std::string>{"101.00|21.00|16.00|64.00"});
    EXPECT_EQ(testkit::LayoutOverlaps(*pages_), std::vector<std::string>{});
}

TEST_P(ShopStockReport, TheInventoryListLeavesTheCountToTheCommission) {
    SetAccounts(1);
    Stock();
    Steps("7");
    testkit::CatchPreviewPages(driver_, pages_, &caption_);
    ShowShopInventoryList();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption_, "ИНВЕНТАРИЗАЦИОНЕН ОПИС");
    EXPECT_EQ(Rows({"NoMat", "PriceExpr", "Amount", "Value"}),
              (std::vector<std::string>{"G12|12.00|8.000|96.00", "G13|0.00|0.000|5.00"}));
    for (const char* text : {"КОМИСИЯ", "Председател: ................................", "Членове",
                             "Компенси рано", "Липси"}) {
        bool found = false;
        // A text may stand on any page, so all are searched; the match is exact, down to the dots
        // of the signature line.
        for (int p = 0; p < pages_->PageCount(); ++p)
            for (const auto& item : pages_->Page(p)->Items)
                found = found || item.Text == text;
        EXPECT_TRUE(found) << text;
    }
    EXPECT_EQ(testkit::LayoutOverlaps(*pages_), std::vector<std::string>{});
}

TEST_P(ShopStockReport, AMonthWithoutStockNamesTheMonth) {
    SetAccounts(1);
    Stock();
    month_ = 3;
    // An empty shop number selects all shops, which the summary shows as "Всички".
    Steps("");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowShopStockReport();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_.back(), "Магазин=Всички");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за март 2024 година");
}

TEST_P(ShopStockReport, TheLayoutByMolAloneIsRefusedByAllThree) {
    // No stock is entered and no steps are queued, as the refusal comes before the first question.
    SetAccounts(4);
    // The detail says it in a plain box, the others in the program's.
    for (auto* report :
         {&ShowShopStockReport, &ShowShopInventoryList, &ShowShopStockDetailReport}) {
        // An answer queued for the detailed report would never be used and would leave the pending
        // count at one.
        if (report != &ShowShopStockDetailReport)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        report();
        ASSERT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(driver_.LastMessage(), kShopStockByMolRefused);
    }
}

PELVA_BOTH_MODES(ShopStockReport);

} // namespace shop_stock_report_test
} // namespace shop
