// Who may write the register, on both roads: the card's user saves assets but neither the
// exclusions nor the rates; the holder of the group rate change writes rates, not the tax plan.
#include <gtest/gtest.h>

#include "assets/AssetWrites.h"
#include "assets/TFmKart_DA.h"
#include "common/ClientSession.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace assets {
namespace asset_rights_test {

class CardUser : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 901, 773);"
                        "INSERT INTO DBKart.DA_Main (INV_N, Ime) VALUES ('1', 'Стан');"
                        "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni) VALUES ('1', 1, "
                        "'100')");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234"}; }
};

TEST_P(CardUser, SavesAssetsButNeitherExclusionsNorRates) {
    common::CurrentSession().LastCardKey.clear();
    auto card = ui::MakeForm<TFmKart_DA>();
    card->Show();
    driver_.Click(card->btnNew);
    driver_.SetText(card->Ime, "Кран");
    driver_.Click(card->btnOK);
    EXPECT_EQ(card->PostResult, 0);
    EXPECT_EQ(Value("SELECT Ime FROM DBKart.DA_Main WHERE INV_N = '2'").AsString(), "Кран");

    std::string msg;
    EXPECT_FALSE(Ws().Proxy().AssetExclusionsWrite(1, "1\n", "", msg));
    EXPECT_EQ(msg, "Нямате права за тази операция!");
    EXPECT_FALSE(WriteAssetRates({{"1", {50, 50}}}, msg));
    EXPECT_EQ(Value("SELECT Danni FROM DBKart.DA_Amortiz WHERE INV_N = '1'").AsString(), "100");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.DA_Izkl").AsLargeInt(), 0);
}

PELVA_BOTH_MODES(CardUser);

class GroupRateUser : public CardUser {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 2, 893, 896);"
                        "INSERT INTO DBKart.DA_Main (INV_N, Ime) VALUES ('1', 'Стан');"
                        "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni) VALUES ('1', 1, "
                        "'100')");
    }
};

TEST_P(GroupRateUser, WritesRatesButNotTheTaxPlan) {
    std::string msg;
    EXPECT_TRUE(WriteAssetRates({{"1", {50, 50}}}, msg)) << msg;
    EXPECT_EQ(Value("SELECT Danni FROM DBKart.DA_Amortiz WHERE INV_N = '1'").AsString(), "50@@50");
    EXPECT_FALSE(Ws().Proxy().AssetTaxPlanWrite(2024, {}, 0, msg));
    EXPECT_EQ(msg, "Нямате права за тази операция!");
}

PELVA_BOTH_MODES(GroupRateUser);

} // namespace asset_rights_test
} // namespace assets
