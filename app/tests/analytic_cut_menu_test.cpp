// The analytic cut opened from its menu row (3/308/838) with the program's features and dialogs:
// it asks the year first under its own title, and leaving that question ends it quietly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "platform/ui/Form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"

namespace analytic_cut_menu_test {

class AnalyticCutMenu : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        app::RegisterBuiltFeatures();
        app::InstallShellServices();
    }
};

TEST_P(AnalyticCutMenu, TheMenuRowAsksTheYearFirst) {
    std::vector<std::string> shown;
    std::string title;
    driver_.OnModal("*", [&](ui::Form& form) {
        shown.push_back(form.ClassName());
        if (auto* info = reporting::ReportInfoWindow())
            title = info->SpravkaTitle.Caption();
        form.Close();
    });
    const auto messages = driver_.Messages().size();
    app::OpenFeature(3, 308, 838, "838. Аналитична справка - друг разрез");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "TFormGod");
    EXPECT_EQ(title, "Аналитична справка - друг разрез");
    EXPECT_EQ(driver_.Messages().size(), messages) << driver_.LastMessage();
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(AnalyticCutMenu);

} // namespace analytic_cut_menu_test
