// The leasing reports on both roads: the firm keeps no leasing contracts, so after their steps
// both answer "Няма  данни" and close the summary window; the leases' steps go back from the
// month to the year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/leasing/LeasingReports.h"
#include "testing/FirmModes.h"

namespace trade {
namespace leasing_reports_test {

using Texts = std::vector<std::string>;

class LeasingReports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2026;
        common::CurrentSession().WorkMonth = 3;
    }
    void Confirm(Texts& summary) {
        driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
            reporting::infotest::AddReportInfoLines(summary);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
};

TEST_P(LeasingReports, DueDatesOfAPeriodWithoutContractsHaveNoData) {
    Texts summary;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Confirm(summary);
    ReportLeasingDueDates("Падежи за период");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, (Texts{"От=01.03.2026", "До=31.03.2026"}));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(LeasingReports, LeasesGrantedGoBackFromTheMonthAndHaveNoData) {
    Texts summary;
    const auto year = [&](const char* y) {
        driver_.OnModal("TFormGod", [&, y](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), y);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    };
    year("2025");
    driver_.OnModal("TFormMes", [&](ui::Form& f) { driver_.Click(*f.FindControl("BackBtn")); });
    year("2026");
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "4");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    Confirm(summary);
    ReportLeasesGranted("Предоставени лизинги (код 11)", 11);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, (Texts{"Година=2026", "Месец=4"}));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(LeasingReports);

} // namespace leasing_reports_test
} // namespace trade
