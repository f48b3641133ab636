// The values loaded after login, in both modes: registry values, the firm's settings, the
// working period, the user's name and filter, and the display masks.
#include <gtest/gtest.h>

#include "app/SessionSettings.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace session_settings_test {

class SessionSettingsTest : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        common::CurrentSession().CurrentUserNo = 12;
        for (const auto& [k, v] : std::vector<std::pair<int, const char*>>{
                 {1, "2"}, {13, "2"}, {2, "3"}, {7, "4"}, {8, "5"}})
            common::SetNastr(4, 802, 700, k, v);
    }
    void Exec(const std::string& sql) { Server().FirmExec(sql); }
    ui::TestDriver driver_;
};

TEST_P(SessionSettingsTest, LogosComeFromTheServer) {
    LoadSessionSettings();
    EXPECT_TRUE(common::CurrentSession().Logo1.empty());
    Exec("INSERT INTO DBSys.Logo (ID, Pic) VALUES (2, x'89504E470001FF')");
    const std::string pic("\x89PNG\0\x01\xff", 7);
    LoadSessionSettings();
    EXPECT_TRUE(common::CurrentSession().Logo1.empty());
    EXPECT_EQ(common::CurrentSession().Logo2, pic);
}

TEST_P(SessionSettingsTest, MasksFromTheDecimalCounts) {
    LoadSessionSettings();
    EXPECT_EQ(common::CurrentSession().AmountMask, "#,##0.00");
    EXPECT_EQ(common::CurrentSession().CurrencyAmountMask, "#,##0.00");
    EXPECT_EQ(common::CurrentSession().QuantityMask, "#,##0.000");
    EXPECT_EQ(common::CurrentSession().PriceMask, "#,##0.0000");
    EXPECT_EQ(common::CurrentSession().RateMask, "#,##0.00000");
    EXPECT_TRUE(driver_.Messages().empty());

    common::SetNastr(4, 802, 700, 1, "0");
    LoadSessionSettings();
    EXPECT_EQ(common::CurrentSession().AmountMask, "#,##0");
}

TEST_P(SessionSettingsTest, ANonNumericDecimalCountKeepsItsDefaultAfterAWarning) {
    common::SetNastr(4, 802, 700, 2, "abc");
    common::SetNastr(4, 802, 700, 7, "1");
    driver_.OnModal("*", driver_.PressButton("OK"));
    LoadSessionSettings();
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_NE(driver_.Messages()[0].Text.find("abc"), std::string::npos);
    EXPECT_EQ(common::CurrentSession().QuantityDecimals, 3);
    EXPECT_EQ(common::CurrentSession().QuantityMask, "#,##0.000");
    EXPECT_EQ(common::CurrentSession().PriceMask, "#,##0.0");
}

TEST_P(SessionSettingsTest, RegistryValues) {
    LoadSessionSettings();
    EXPECT_EQ(common::CurrentSession().CashPrinterSpeed, 9600);
    EXPECT_FALSE(common::CurrentSession().CashPrinterOn);
    common::WriteRegSetting("CashPRN_Speed", "abc");
    common::WriteRegSetting("NoPrintDate", "xyz");
    common::WriteRegSetting("CashPRN", "True");
    common::WriteRegSetting("FixedMOL", "7");
    LoadSessionSettings();
    EXPECT_EQ(common::CurrentSession().CashPrinterSpeed, 9600);
    EXPECT_FALSE(common::CurrentSession().NoPrintDate);
    EXPECT_TRUE(common::CurrentSession().CashPrinterOn);
    EXPECT_EQ(common::CurrentSession().FixedMol, "7");
    common::WriteRegSetting("CashPRN_Speed", "19200");
    LoadSessionSettings();
    EXPECT_EQ(common::CurrentSession().CashPrinterSpeed, 19200);
}

TEST_P(SessionSettingsTest, UserPeriodAndName) {
    Exec("DELETE FROM DBSys.SchYearMon; DELETE FROM DBSys.SchPer;"); // the demo firm's period
    Exec("INSERT INTO DBSys.SchYearMon(Year, Mon) VALUES (2019, 3)");
    Exec("INSERT INTO DBSys.SchPer(FDate, LDate) VALUES ('2019-01-01', '2019-12-31')");
    Exec("INSERT OR REPLACE INTO DBPelva.SPOTR(SPOTR_Id, SPOTRNm_Text) VALUES (12, 'Иван')");
    LoadSessionSettings();
    EXPECT_EQ(common::CurrentSession().WorkYear, 2019);
    EXPECT_EQ(common::CurrentSession().WorkMonth, 3);
    EXPECT_EQ(common::CurrentSession().WorkPeriodStart, core::EncodeDate(2019, 1, 1));
    EXPECT_EQ(common::CurrentSession().WorkPeriodEnd, core::EncodeDate(2019, 12, 31));
    EXPECT_EQ(common::CurrentSession().CurrentUserName, "Иван");
    EXPECT_EQ(common::CurrentSession().UserCaption, "Потребител №12 - Иван");
    EXPECT_EQ(common::CurrentSession().CurrentContract, "0");
}

TEST_P(SessionSettingsTest, TextFlagsAndTheUserExclusion) {
    common::SetNastr(3, 308, 837, 1, "true");
    common::SetNastr(4, 802, 880, 770, "true");
    common::SetNastr(4, 702, 800, 10, "True");
    common::SetNastr(1, 705, 301, 327, "3,12,7");
    LoadSessionSettings();
    EXPECT_FALSE(common::CurrentSession().LongCodesInReports);
    EXPECT_TRUE(common::CurrentSession().LotTracking);
    EXPECT_FALSE(common::CurrentSession().Nastr_4_702_800_10);
    EXPECT_EQ(common::CurrentSession().Nastr_1_703_788_788, 2);
    EXPECT_EQ(common::CurrentSession().BackgroundColor, 8388608);
    common::CurrentSession().CurrentUserNo = 1;
    LoadSessionSettings();
    EXPECT_TRUE(common::CurrentSession().Nastr_4_702_800_10);
    // Blanks around an item do not keep its user from being exempted.
    common::SetNastr(1, 705, 301, 327, "3, 12");
    common::CurrentSession().CurrentUserNo = 12;
    LoadSessionSettings();
    EXPECT_FALSE(common::CurrentSession().Nastr_4_702_800_10);
}

TEST_P(SessionSettingsTest, AFlagThatIsNoBooleanStopsTheLoad) {
    common::SetNastr(4, 802, 880, 303, "maybe");
    EXPECT_THROW(LoadSessionSettings(), core::ConversionError);
}

PELVA_BOTH_MODES(SessionSettingsTest);

// The working year, month and allowed period of a login to a firm made on a named day: the
// firm's first start on that day writes them, the login reads them.
class WorkYearOnNamedDays : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(WorkYearOnNamedDays, AFirmMadeThatDayWorksInItsYearAndMonth) {
    const struct { int Year, Month, Day; } days[] = {{2027, 1, 1}, {2027, 12, 31}, {2028, 2, 29}};
    for (const auto& d : days) {
        ui::TestDriver driver(core::EncodeDateTime(d.Year, d.Month, d.Day, 23, 0, 0, 0));
        SCOPED_TRACE(core::DateToStr(driver.Clock().Now()));
        // The demo firm's first start, as the tests of those days make it.
        testkit::TestServer server("work-year-days",
                                   [](appserver::ServerOptions& o) { o.DemoRows = true; });
        testkit::Workstation ws(server, GetParam());
        LoadSessionSettings();
        const common::ClientSession& s = common::CurrentSession();
        EXPECT_EQ(s.WorkYear, d.Year);
        EXPECT_EQ(s.WorkMonth, d.Month);
        EXPECT_EQ(s.WorkPeriodStart, core::EncodeDate(d.Year, 1, 1));
        EXPECT_EQ(s.WorkPeriodEnd, core::EncodeDate(d.Year, 12, 31));
        EXPECT_TRUE(driver.Messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, WorkYearOnNamedDays,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace session_settings_test
} // namespace app
