// The proformas' currency repair reached from the main menu's row 2/810/950 on a fresh
// installation, on both roads: the question first; "No" leaves it there, "Yes" runs it to its
// closing message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"

namespace app {
namespace first_day_proforma_currency_test {

class FirstDayProformaCurrency : public DemoFirmDay {
protected:
    std::vector<std::string> Run(const char* answer) {
        driver_.OnModal("MessageForm", driver_.PressButton(answer));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        OpenFeature(2, 810, 950, "Задаване на вид валута в проформа-фактурите");
        std::vector<std::string> shown;
        for (const auto& m : driver_.Messages())
            shown.push_back(m.Text);
        return shown;
    }
};

TEST_P(FirstDayProformaCurrency, TheQuestionComesFirstAndYesRunsTheRepair) {
    const std::string question = "Тази обработка ще зададе вид валута\r\nв таблицата за "
                                 "проформа-фактурите !!!\r\nЖелаете ли да продължите ?";
    EXPECT_EQ(Run("Yes"), (std::vector<std::string>{question, "Обработка завърши УСПЕШНО!"}))
        << Shown();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(FirstDayProformaCurrency, NoLeavesItAtTheQuestion) {
    EXPECT_EQ(Run("No").size(), 1u) << Shown();
    EXPECT_EQ(driver_.PendingAnswers(), 1); // the closing message was never shown
}

PELVA_BOTH_MODES(FirstDayProformaCurrency);

} // namespace first_day_proforma_currency_test
} // namespace app
