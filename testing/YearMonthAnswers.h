// The answers a test scripts for the year and month dialogs that reports and procedures ask
// first: the year typed into TFormGod, the month into TFormMes, each confirmed with OkBtn; the
// VAT period into TFormPerDDS, confirmed with BitBtn1.
#pragma once
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"

namespace testkit {

inline void AnswerYear(ui::TestDriver& driver, const std::string& year) {
    driver.OnModal("TFormGod", [&driver, year](ui::Form& f) {
        driver.SetText(*f.FindControl("GodCB"), year);
        driver.Click(*f.FindControl("OkBtn"));
    });
}

inline void AnswerMonth(ui::TestDriver& driver, const std::string& month) {
    driver.OnModal("TFormMes", [&driver, month](ui::Form& f) {
        driver.SetText(*f.FindControl("MesCB"), month);
        driver.Click(*f.FindControl("OkBtn"));
    });
}

inline void AnswerYearAndMonth(ui::TestDriver& driver, const std::string& year,
                               const std::string& month) {
    AnswerYear(driver, year);
    AnswerMonth(driver, month);
}

inline void AnswerVatPeriod(ui::TestDriver& driver, const std::string& period) {
    driver.OnModal("TFormPerDDS", [&driver, period](ui::Form& f) {
        driver.SetText(*f.FindControl("PeriodDDS"), period);
        driver.Click(*f.FindControl("BitBtn1"));
    });
}

} // namespace testkit
