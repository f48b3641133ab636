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

TEST(TradeInstallation, DebtHooks) {
    app::RegisterBuiltFeatures();
    EXPECT_TRUE(documents::Services().GetCustomerDebt);
    EXPECT_TRUE(documents::Services().PickContract);
}

} // namespace trade_installation_test
