// Rate and account lookups on the firm's data, in both modes.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "ledger/AccountLookups.h"
#include "platform/ui/StringList.h"
#include "testing/FirmModes.h"

namespace ledger {

using namespace common;
namespace account_lookups_test {

// Runs the rate, parameter account, settlement, stock and group account lookups against a few
// seeded rows, in both modes. SetUp writes the currency and rate mask into the shared session and
// fills the tables; each test then calls a lookup and checks its out parameters and, where one is
// due, the message caught by the driver. The material account, the stock figures and the analytics
// dialog come in as installed callbacks, which TearDown takes out again so that no later test
// inherits them.
class AccountLookups : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // This currency has no row in ValutenKurs; it gets rate 1 without a message.
        common::CurrentSession().Nastr_4_802_700_5 = "BGN";
        common::CurrentSession().RateMask = "0.00000";
        Exec(
            "INSERT INTO DBKart.ValutenKurs (Valuta, Data, Kurs) VALUES ('USD', '2024-03-01', 1.8),"
            " ('GBP', '2024-03-01', 0);"
            "DELETE FROM DBSys.ParamAcc;"
            "INSERT INTO DBSys.ParamAcc (No, Sm, An1, An2, An3, An4, An5) VALUES"
            " (1, '411', '', 'X', '', '', ''), (2, '503', '', '', '', '', '');"
            "CREATE TABLE DBKont.ForRazchet (Smetka TEXT PRIMARY KEY, NoCust INTEGER,"
            " NoFakt INTEGER);"
            "INSERT INTO DBKont.ForRazchet VALUES ('411', 2, 3);"
            "UPDATE DBPelva.MS SET MS_Raz = 1 WHERE Ms_id = '411';"
            "DROP TABLE IF EXISTS DBKont.forGroup30;"
            "CREATE TABLE DBKont.forGroup30 (Smetka TEXT, Kind TEXT);"
            "INSERT INTO DBKont.forGroup30 VALUES ('302', 'M'), ('304', 'M'), ('302', 'M'),"
            " ('303', 'P');");
    }
    void TearDown() override {
        // The stock callback captures locals of its test by reference, so it must not stay
        // installed after the test body ends.
        SetMaterialAccountLookup(nullptr);
        SetAccountStockAtDate(nullptr);
        SetAccountAnalyticsDialog(nullptr);
        FirmModes::TearDown();
    }
    const core::DateTime day_ = core::EncodeDate(2024, 3, 1);
};

TEST_P(AccountLookups, CurrencyRateOfTheDay) {
    double rate = 0;
    EXPECT_TRUE(GetCurrencyRate("BGN", rate, day_));
    EXPECT_DOUBLE_EQ(rate, 1);
    EXPECT_TRUE(GetCurrencyRate("USD", rate, day_));
    EXPECT_DOUBLE_EQ(rate, 1.8);
    EXPECT_TRUE(driver_.Messages().empty());
    // no search for an earlier day; a stored 0 counts as missing
    EXPECT_FALSE(GetCurrencyRate("USD", rate, core::EncodeDate(2024, 3, 2)));
    // The call answers false but still writes the rate: the 1.8 of the call before is replaced by
    // the default 1.
    EXPECT_DOUBLE_EQ(rate, 1);
    EXPECT_EQ(driver_.LastMessage(), "Не е въведен курс за датата! По подразбиране Курс = 1.000");
    // GBP is stored with 0, so its rate comes from these two settings: entry 10 holds the currency
    // and entry 11 its rate as text.
    SetNastr(4, 802, 880, 10, "GBP");
    SetNastr(4, 802, 880, 11, "2.1234567");
    EXPECT_TRUE(GetCurrencyRate("GBP", rate, day_));
    // 2.1234567 comes back with five decimals, as many as RateMask has.
    EXPECT_DOUBLE_EQ(rate, 2.12346);
}

TEST_P(AccountLookups, CurrencyRateOfAStoredDayInTheFirmsRateTable) {
    // With "1" as the session's currency, "2" is a foreign one and its rate has to be read from
    // the table.
    common::CurrentSession().Nastr_4_802_700_5 = "1";
    Exec("INSERT INTO DBKart.ValutenKurs (Valuta, Data, Kurs) VALUES ('2', '2012-03-05', 1.95583)");
    double rate = 0;
    EXPECT_TRUE(GetCurrencyRate("2", rate, core::EncodeDate(2012, 3, 5)));
    EXPECT_DOUBLE_EQ(rate, 1.95583);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(AccountLookups, ParameterAccounts) {
    std::string res = "x";
    GetParamAccount(1, true, res);
    // Empty parts are written as *, so X keeps its place as the second analytic although An1 is
    // empty.
    EXPECT_EQ(res, "411/*/X/*/*/*");
    GetParamAccount(1, false, res);
    EXPECT_EQ(res, "411");
    GetParamAccount(2, true, res);
    EXPECT_EQ(res, "503/*/*/*/*/*");
    GetParamAccount(99, true, res);
    // An unknown number empties the result instead of leaving the path of account 503 in it.
    EXPECT_EQ(res, "");
}

TEST_P(AccountLookups, EditParamAccountCreatesTheRowAndStores) {
    // Answering false stands for a cancelled dialog: the row for number 7 is created all the same,
    // with no account in it.
    SetAccountAnalyticsDialog([](AccountParts&) { return false; });
    EditParamAccount(7);
    std::string res = "x";
    GetParamAccount(7, false, res);
    EXPECT_EQ(res, ""); // the row exists, empty
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ParamAcc WHERE No = 7").AsInteger(), 1);
    SetAccountAnalyticsDialog([](AccountParts& p) {
        p = {"602", "A", "B", "", "", ""};
        return true;
    });
    EditParamAccount(7);
    GetParamAccount(7, true, res);
    EXPECT_EQ(res, "602/A/B/*/*/*");
    // The dialog returns A and B for number 10 too, but only the account 602 is kept.
    EditParamAccount(10);
    GetParamAccount(10, true, res);
    EXPECT_EQ(res, "602/*/*/*/*/*");
}

TEST_P(AccountLookups, SettlementInfo) {
    int cust = 0, fakt = 0;
    EXPECT_EQ(GetAccountSettlementInfo("411", cust, fakt), 1);
    EXPECT_EQ(cust, 2);
    EXPECT_EQ(fakt, 3);
    EXPECT_EQ(GetAccountSettlementInfo("503", cust, fakt), 0);
    // The 2 and 3 of the call before are overwritten with -1, so a caller never sees another
    // account's settings.
    EXPECT_EQ(cust, -1);
    EXPECT_EQ(fakt, -1);
    EXPECT_EQ(GetAccountSettlementInfo("99999", cust, fakt), -1);
    EXPECT_EQ(cust, -1);
}

TEST_P(AccountLookups, MaterialStockOnItsAccount) {
    Exec("INSERT INTO DBKart.Mat (Id, Smetka) VALUES ('M1', '304'), ('M2', '');");
    SetMaterialAccountLookup([](const std::string&, int& w, int& m) {
        w = 1;
        m = 2;
        return true;
    });
    // The callback reads qty and value by reference, so the test can change the stock without
    // installing it again.
    std::string asked;
    double qty = 4, value = 10;
    SetAccountStockAtDate([&](const std::string& path, core::DateTime, double& q, double& v) {
        asked = path;
        q = qty;
        v = value;
    });
    double q = -1, v = -1, avg = -1;
    GetMaterialStockOnAccount("S1", "M1", q, day_, v, avg, 200);
    EXPECT_EQ(asked, "304/S1/M1/*/*/*");
    // 10 / 4 = 2.5. With quantity 0 below, the average is 0 and no division takes place.
    EXPECT_DOUBLE_EQ(avg, 2.5);
    qty = 0;
    GetMaterialStockOnAccount("S1", "M1", q, day_, v, avg, 200);
    EXPECT_DOUBLE_EQ(avg, 0);
    // The -1 values show whether the outputs are touched: M2 has no account, so the call reports
    // it, beeps and leaves q alone.
    q = v = avg = -1;
    GetMaterialStockOnAccount("S1", "M2", q, day_, v, avg, 200);
    EXPECT_EQ(driver_.LastMessage(), "Грешка! Не е зададена сметка за избраната стока!");
    EXPECT_DOUBLE_EQ(q, -1);
    EXPECT_EQ(driver_.Beeps(), 1);
}

TEST_P(AccountLookups, CurrentPathAndGroupAccounts) {
    common::CurrentSession().CurrentAccount = {"411", "A", "", "C", "", ""};
    // The empty second analytic becomes * and does not cut off the C behind it.
    EXPECT_EQ(CurrentAccountPath(), "411/A/*/C/*/*");
    ui::StringList list;
    list.Add("old");
    LoadGroup30Accounts("M", &list);
    // "old" is gone, 302 is listed once although it is stored twice, and 303 is of another kind.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "302");
    EXPECT_EQ(list[1], "304");
    // The quote is matched as part of the kind; no row has such a kind, so the list ends up empty.
    LoadGroup30Accounts("M\" OR 1=1 --", &list);
    EXPECT_EQ(list.Count(), 0);
    LoadGroup30Accounts("M", nullptr);
}

PELVA_BOTH_MODES(AccountLookups);

} // namespace account_lookups_test
} // namespace ledger
