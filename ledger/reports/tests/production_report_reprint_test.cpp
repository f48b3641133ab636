// The production document's reprint: a number typed instead of chosen from the month's list is
// refused, and the summary window is closed whatever ends the feature.
#include <gtest/gtest.h>

#include <string>

#include "ledger/reports/ProductionReportReprint.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/YearMonthAnswers.h"

namespace ledger {
namespace production_report_reprint_test {

// Runs the reprint against scripted window answers in both firm modes, with a substitute for the
// printing routine that records whether it was reached. The answers are queued first because the
// reprint opens its windows itself and takes each answer as it goes.
class ProductionReprint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        reporting::InstallReportSteps();
    }
};

TEST_P(ProductionReprint, ATypedNumberIsRefused) {
    bool printed = false;
    SetProductionReportPrint([&](int, core::DateTime, std::int64_t, std::int64_t,
                                 const std::string&, bool) { return printed = true; });
    // Month and year are answered first; the number window and then the refusal follow, so the
    // queue is filled in that order.
    testkit::AnswerYearAndMonth(driver_, "2012", "3");
    std::string label;
    driver_.OnModal("UniBoxForm", [&](ui::Form& f) {
        label = f.FindControl("KindL")->Caption();
        driver_.SetText(*f.FindControl("Edit1"), "15");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReprintProductionReport("Повторен печат на отчет за производство");
    EXPECT_EQ(label, "Документ № (Избира се с F10)");
    EXPECT_EQ(driver_.LastMessage(), "Документа се посочва от F10");
    EXPECT_FALSE(printed);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The hook captured this test's locals by reference, so it is cleared before they go out of
    // scope.
    SetProductionReportPrint(nullptr);
}

PELVA_BOTH_MODES(ProductionReprint);

} // namespace production_report_reprint_test
} // namespace ledger
