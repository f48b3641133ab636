// The shop stock reports from their steps to the preview on both roads: April 2024 in shop 7
// after a delivery of 10 pieces of G12 for 120.00 and a return of 2, with a material of value
// and no quantity; the detailed stock's markup, VAT and delivery value; the inventory list; a
// month without stock; the layout kept by MOL refused by all three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "platform/ui/TestDriver.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "shop/posting/ShopStock.h"
#include "shop/reports/ShopStockReports.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StockMovements.h"

namespace shop {
namespace shop_stock_report_test {

class ShopStockReport : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Надценка')");
        server.FirmExec("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Домакински')");
        server.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, PrDDS) VALUES ('G12', "
                        "'Стока G12', '5', 20), ('G13', 'Стока G13', '5', 20)");
        server.FirmExec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('7', 'Магазин Център')");
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.PriceMask = "#,##0.00";
        s.WorkYear = 2024;
        s.WorkMonth = 4;
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void SetAccounts(int layout) {
        std::string msg;
        ASSERT_TRUE(Ws().Proxy().SetShopAccounts("3042", layout, "378", "4532", "", "", false, msg))
            << msg;
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, "10.04.2024", &why))
            << why;
    }
    void Stock() {
        Move({"3042", "7", "G12"}, {"304", "1", "G12"}, 80, 10);
        Move({"3042", "7", "G12"}, {"378", "7", "G12"}, 20, 0);
        Move({"3042", "7", "G12"}, {"4532", "7", "G12"}, 20, 0);
        Move({"304", "1", "G12"}, {"3042", "7", "G12"}, 16, 2);
        Move({"378", "7", "G12"}, {"3042", "7", "G12"}, 4, 0);
        Move({"4532", "7", "G12"}, {"3042", "7", "G12"}, 4, 0);
        Move({"3042", "7", "G13"}, {"378", "7", "G13"}, 5, 0);
    }
    void Answer(const char* dialog, const char* field, const std::string& text) {
        driver_.OnModal(dialog, [this, field, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(f.FindControl("OkBtn") ? "OkBtn" : "BitBtn1"));
        });
    }
    // April 2024 and the shop; an unknown shop first where asked.
    void Steps(const std::string& shop, bool unknownFirst = false) {
        Answer("TFormGod", "GodCB", "2024");
        Answer("TFormMes", "MesCB", std::to_string(month_));
        if (unknownFirst)
            Answer("TUniBoxForm", "Edit1", "99");
        Answer("TUniBoxForm", "Edit1", shop);
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            if (auto* w = reporting::ReportInfoWindow())
                for (int r = 0; r < w->InfoSG.RowCount(); ++r)
                    summary_.push_back(w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    std::vector<std::string> Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }

    common::CatalogLookupImpl lookup_;
    testkit::PreviewPages pages_;
    std::string caption_;
    std::vector<std::string> summary_;
    int month_ = 4;
};

TEST_P(ShopStockReport, TheStockOfAprilShowsPriceQuantityAndValueUnderTheGroup) {
    SetAccounts(1);
    Stock();
    Steps("7", true);
    testkit::CatchPreviewPages(driver_, pages_, &caption_);
    ShowShopStockReport();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_,
              (std::vector<std::string>{"Година=2024", "Месец=4", "Магазин=7"}));
    EXPECT_EQ(caption_, "НАЛИЧНОСТ В МАГАЗИН");
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PathL"),
              std::vector<std::string>{"(3-314-315). Наличност на стоки в магазин"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "HolderExpr"),
              std::vector<std::string>{"Магазин 7 - Магазин Център"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GrupaExpr"),
              std::vector<std::string>{"5 - Домакински"});
    EXPECT_EQ(Rows({"NoMat", "MatName", "PriceExpr", "Amount", "Value"}),
              (std::vector<std::string>{"G12|Стока G12|12.00|8.000|96.00",
                                        "G13|Стока G13|0.00|0.000|5.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GrupaValue"), std::vector<std::string>{"101.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SumValue"), std::vector<std::string>{"101.00"});
    EXPECT_TRUE(testkit::PrintedTexts(pages_, "NadcExpr").empty());
}

TEST_P(ShopStockReport, TheDetailShowsMarkupVatAndDeliveryValue) {
    SetAccounts(1);
    Stock();
    Steps("7");
    testkit::CatchPreviewPages(driver_, pages_, &caption_);
    ShowShopStockDetailReport();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption_, "НАЛИЧНОСТ В МАГАЗИН");
    EXPECT_EQ(Rows({"NoMat", "Value", "NadcExpr", "DDSExpr", "DostExpr"}),
              (std::vector<std::string>{"G12|96.00|16.00|16.00|64.00", "G13|5.00|5.00|0.00|0.00"}));
    EXPECT_EQ(Rows({"SumValue", "SumNadc", "SumDDS", "SumDost"}),
              std::vector<std::string>{"101.00|21.00|16.00|64.00"});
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
    for (const char* text : {"КОМИСИЯ", "Председател: ................................",
                             "Членове", "Компенси рано", "Липси"}) {
        bool found = false;
        for (int p = 0; p < pages_->PageCount(); ++p)
            for (const auto& item : pages_->Page(p)->Items)
                found = found || item.Text == text;
        EXPECT_TRUE(found) << text;
    }
}

TEST_P(ShopStockReport, AMonthWithoutStockNamesTheMonth) {
    SetAccounts(1);
    Stock();
    month_ = 3;
    Steps("");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowShopStockReport();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_.back(), "Магазин=Всички");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за март 2024 година");
}

TEST_P(ShopStockReport, TheLayoutByMolAloneIsRefusedByAllThree) {
    SetAccounts(4);
    // The detail says it in a plain box, the others in the program's.
    for (auto* report : {&ShowShopStockReport, &ShowShopInventoryList, &ShowShopStockDetailReport}) {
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
