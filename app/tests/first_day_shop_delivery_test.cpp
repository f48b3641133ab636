// The delivery into a shop on a fresh installation, on both roads, entered through the windows
// only: a markup and a liabilities account opened in the chart (4/802/804), the shop's accounts
// saved on the settings page "Магазин" (4/802/881) with the seed's 3042, 4532 and 702, a source
// code (6/67/676) and a shop (4/702/756) entered; 1/706/306 then takes the seed's material 1
// from warehouse 1 into the shop and posts it against the shop account.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/ShopFirstDay.h"

namespace app {
namespace first_day_shop_delivery_test {

class FirstDayShopDelivery : public ShopFirstDay {};

TEST_P(FirstDayShopDelivery, TheDeliveryPostsOnceTheShopAccountsAreSavedOnTheSettingsPage) {
    NewAccount("378", "Търговска надценка");
    NewAccount("409", "Задължения на магазина");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    SaveShopAccounts();
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Value("SELECT MagSmetka || '|' || NadcSmetka || '|' || DDSSmetka || '|' || "
                    "ZadSmetka || '|' || PrihodiSmetka || '|' || MagSmetkaVID FROM "
                    "DBSys.Mag_params")
                  .AsString(),
              "3042|378|4532|409|702|1");
    NewSourceCode();
    const std::string shopCode = NewShop();
    ASSERT_FALSE(shopCode.empty()) << Shown();
    Deliver(shopCode);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.MMagazin").AsLargeInt(), 1) << Shown();
    EXPECT_EQ(Value("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '3042' AND DtAn1 = ? "
                    "AND DtAn2 = '1'",
                    {shopCode})
                  .AsFloat(),
              Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE KtSm IN ('304', '378', "
                     "'4532')"))
        << Shown();
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '3042'"), 72) << Shown();
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE KtSm = '378'"), 10) << Shown();
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE KtSm = '4532'"), 12) << Shown();
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE KtSm = '304'"), 50) << Shown();
}

PELVA_BOTH_MODES(FirstDayShopDelivery);

} // namespace first_day_shop_delivery_test
} // namespace app
