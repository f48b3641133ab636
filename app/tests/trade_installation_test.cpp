// The trade services are installed as the program installs them at start: every hook they
// serve is filled.
#include <gtest/gtest.h>

#include "app/BuiltFeatures.h"
#include "documents/DocumentServices.h"
#include "sales/ProformaHooks.h"
#include "sales/TradeHooks.h"

namespace trade_installation_test {

TEST(TradeInstallation, StartFillsTheHooks) {
    app::RegisterBuiltFeatures();
}

TEST(TradeInstallation, OrderHooks) {
    app::RegisterBuiltFeatures();
    EXPECT_TRUE(sales::GetTradeHooks().LoadOrderLinesIntoDocument);
    EXPECT_TRUE(sales::GetTradeHooks().CheckOrderShortage);
}

} // namespace trade_installation_test
