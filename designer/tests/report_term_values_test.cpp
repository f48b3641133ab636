// The viewer's load of a report's account-term values on both roads: one call for the report
// and one call per term (the setting 3, 315, 1, 2) give the same values; a call that fails shows
// its message once and gives no values instead of a report of zeros.
#include <gtest/gtest.h>

#include <string>

#include "common/Settings.h"
#include "designer/ReportTermValues.h"
#include "testing/FirmModes.h"
#include "testing/ShownMessages.h"

namespace designer {
namespace report_term_values_test {

class ReportTermValues : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, "
             "SARN, NStat, DataSch, SumDt) VALUES ('602', '', 2021, 3, 1, 888, 1, 1, 1, 1, "
             "'2021-03-10', 40), ('411', '7', 2021, 3, 2, 888, 2, 2, 1, 1, '2021-03-11', 30)");
        Exec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (5, 'D602', 'SSM'), "
             "(5, 'SD411/7', 'SSM')");
        request_.ID = 5;
        request_.NameSpr = "Разходи";
        request_.Terms = {"D602", "SD411/7"};
        request_.DataB = core::EncodeDate(2021, 3, 1);
        request_.DataE = core::EncodeDate(2021, 3, 31);
        request_.VidSpr = 1;
    }
    ReportTermsRequest request_;
};

TEST_P(ReportTermValues, OneCallAndOneCallPerTermGiveTheSameValues) {
    const auto batch = LoadServerReportValues(request_);
    ASSERT_TRUE(batch);
    const std::map<std::string, double> expected = {{"D602", 40}, {"SD411/7", 30}};
    EXPECT_EQ(*batch, expected);

    common::WriteBoolSetting(3, 315, 1, 2, true);
    const auto perTerm = LoadServerReportValues(request_);
    ASSERT_TRUE(perTerm);
    EXPECT_EQ(*perTerm, expected);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(ReportTermValues, AFailedCallIsShownOnceAndGivesNoValues) {
    request_.ID = -3; // a number the operation cannot read
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(LoadServerReportValues(request_));
    EXPECT_EQ(testkit::MessageTexts(driver_),
              std::vector<std::string>{
                  "Грешка при изчисление на Разходи: Невалидни параметри на справката!"});
}

PELVA_BOTH_MODES(ReportTermValues);

} // namespace report_term_values_test
} // namespace designer
