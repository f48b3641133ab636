// The end of a clerk's day through its menu rows: the daily processing (the copy of the ledger
// 2/890/800, then the day's work summed up 2/890/831) and the VAT month closed (2/891/891) on an
// accounting date.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TestDriver.h"

namespace app {

// What the daily processing asked (each question answered Yes) and told, in order.
struct DailyProcessingRun {
    std::vector<std::string> Asked, Told;
};

inline DailyProcessingRun RunDailyProcessing(ui::TestDriver& driver) {
    DailyProcessingRun run;
    const std::size_t before = driver.Messages().size();
    const auto yes = [&driver, &run](ui::Form& f) {
        auto& q = static_cast<ui::TDlgForm&>(f);
        run.Asked.push_back(q.TextL.Caption());
        driver.Click(q.YesBtn);
    };
    driver.OnModal("TDlgForm", yes);
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    OpenFeature(2, 890, 800, "Създаване на копие на счетоводните масиви");
    driver.OnModal("TDlgForm", yes);
    OpenFeature(2, 890, 831, "Обобщаване на работата през деня");
    EXPECT_EQ(driver.PendingAnswers(), 0);
    for (std::size_t i = before; i < driver.Messages().size(); ++i)
        run.Told.push_back(driver.Messages()[i].Text);
    return run;
}

// The daily processing as it goes when all is well: both questions, the copy made and the day
// summed up.
inline void ExpectDailyProcessingDone(const DailyProcessingRun& run) {
    EXPECT_EQ(run.Asked, (std::vector<std::string>{"Създаване копие на счетоводните масиви?",
                                                   "Обобщаване на работата през деня?"}));
    ASSERT_EQ(run.Told.size(), 4u) << ::testing::PrintToString(run.Told);
    EXPECT_EQ(run.Told[1], "Обработката завърши успешно!");
    EXPECT_TRUE(run.Told[3].starts_with("Дневната обработка e завършила УСПЕШНО")) << run.Told[3];
}

// The VAT month of the accounting date `day` (dd.MM.yyyy) closed from 2/891/891: the date, the
// confirmation, the archive numbers, no print. The names of the steps shown, the print question
// with its text.
inline std::vector<std::string> CloseVatMonth(ui::TestDriver& driver, const std::string& day) {
    std::vector<std::string> steps;
    for (int i = 0; i < 4; ++i)
        driver.OnModal("*", [&driver, &steps, day](ui::Form& f) {
            steps.push_back(f.Name());
            if (f.Name() == "FormData") {
                driver.SetText(*f.FindControl("kasData"), day);
                driver.PressButton("BitBtn1")(f);
            } else if (f.Name() == "ArhNoForm") {
                driver.PressButton("SpeedButton1")(f);
            } else if (auto* q = dynamic_cast<ui::TDlgForm*>(&f)) {
                steps.back() += ": " + q->TextL.Caption();
                driver.Click(q->NoBtn);
            } else {
                driver.PressButton("BitBtn1")(f);
            }
        });
    OpenFeature(2, 891, 891, "Приключване на месец по ДДС");
    EXPECT_EQ(driver.PendingAnswers(), 0);
    return steps;
}

// The steps of a VAT month closing that posted the month.
inline const std::vector<std::string> kVatMonthClosed = {
    "FormData", "FormSprCr", "ArhNoForm", "DlgForm: Желаете ли отпечатване на документа?"};

} // namespace app
