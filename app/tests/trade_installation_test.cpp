// The trade services are installed as the program installs them at start: every hook they
// serve is filled.
#include <gtest/gtest.h>

#include "app/BuiltFeatures.h"
#include "common/CatalogLookupImpl.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "platform/ui/TestDriver.h"
#include "sales/ProformaHooks.h"
#include "sales/TradeHooks.h"
#include "testing/ScopedSession.h"

namespace trade_installation_test {

TEST(TradeInstallation, ConsignmentHooks) {
    app::RegisterBuiltFeatures();
    EXPECT_TRUE(sales::GetProformaHooks().FillConsignmentProtocolTable);
    EXPECT_TRUE(sales::GetTradeHooks().FillConsignedGoodsTable);
    EXPECT_TRUE(sales::GetTradeHooks().ChooseConsignedGoodsForInvoice);
}

TEST(TradeInstallation, PickAndExtractionHooks) {
    app::RegisterBuiltFeatures();
    auto& services = documents::Services();
    ASSERT_TRUE(services.PickProformaOrPackList);
    // The document-number prompt reaches the same pick list.
    const auto installed = services.PickProformaOrPackList;
    std::string asked;
    services.PickProformaOrPackList = [&](std::string& n, bool hideUsed, const std::string& table,
                                          const std::string& customer) {
        asked = std::to_string(hideUsed) + " " + table + " [" + customer + "]";
        n = "40";
        return true;
    };
    EXPECT_EQ(common::CatalogLookupImpl().PickDocumentNumber("F_Zaiavki"), "40");
    EXPECT_EQ(asked, "0 F_Zaiavki []");
    services.PickProformaOrPackList = installed;
    // "Извличане" opens the extraction dialog; it reads the workstation's session.
    testkit::ScopedSession session;
    ui::TestDriver driver;
    driver.OnModal("IzvlForm", driver.PressKey(ui::VK_ESCAPE));
    EXPECT_FALSE(documents::ShowExtractDocument(609, 0, 0, "", "", ""));
    EXPECT_EQ(driver.PendingAnswers(), 0);
}

TEST(TradeInstallation, OrderHooks) {
    app::RegisterBuiltFeatures();
    EXPECT_TRUE(sales::GetTradeHooks().LoadOrderLinesIntoDocument);
    EXPECT_TRUE(sales::GetTradeHooks().CheckOrderShortage);
}

TEST(TradeInstallation, DebtHooks) {
    app::RegisterBuiltFeatures();
    EXPECT_TRUE(documents::Services().GetCustomerDebt);
    EXPECT_TRUE(documents::Services().PickContract);
}

} // namespace trade_installation_test
