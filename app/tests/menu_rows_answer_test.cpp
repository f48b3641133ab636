// Menu rows that once showed nothing, opened on a fresh firm on both roads: each answers with a
// window, a question or a message of what it did or why it cannot.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "testing/FirmModes.h"

namespace app {
namespace menu_rows_answer_test {

class MenuRowsAnswer : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltFeatures();
    }
};

TEST_P(MenuRowsAnswer, EveryRowShowsAWindowAQuestionOrAMessage) {
    const struct {
        int Menu1, Menu2, Feature;
        const char* Caption;
    } rows[] = {
        {1, 805, 899, "Импорт на картотеки"},
        {2, 810, 996, "Допълване на дневниците по ДДС от стари документи"},
        {2, 850, 817, "Създаване на архивно копие"},
        {2, 890, 876, "Състояние на фискалната транзакция"},
        {3, 309, 3091, "Отключване на ежедневната обработка"},
        {3, 400, 450, "Извличане на протоколи за консигнация"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.Menu1) + "/" + std::to_string(r.Menu2) + "/" +
                     std::to_string(r.Feature) + " " + r.Caption);
        const std::size_t messages = driver_.Messages().size();
        const std::size_t forms = driver_.ShownForms().size();
        // Whatever asks is answered with its cancel (an answer left over serves the next row).
        if (driver_.PendingAnswers() == 0)
            driver_.OnModal("*", [](ui::Form& f) { f.SetModalResult(ui::mrCancel); });
        OpenFeature(r.Menu1, r.Menu2, r.Feature, r.Caption);
        driver_.ProcessMessages();
        EXPECT_TRUE(driver_.Messages().size() > messages || driver_.ShownForms().size() > forms)
            << "the row showed nothing";
        for (std::size_t i = messages; i < driver_.Messages().size(); ++i)
            EXPECT_EQ(driver_.Messages()[i].Text.find("SQL"), std::string::npos)
                << driver_.Messages()[i].Text;
    }
}

PELVA_BOTH_MODES(MenuRowsAnswer);

} // namespace menu_rows_answer_test
} // namespace app
