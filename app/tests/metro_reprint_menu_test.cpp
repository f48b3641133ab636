// The Metro invoice reprint opened from its menu row (3/313/795) with the program's features and
// dialogs: it asks the invoice number first, and leaving that question ends it quietly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "platform/ui/Form.h"
#include "testing/FirmModes.h"

namespace metro_reprint_menu_test {

class MetroReprintMenu : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        app::RegisterBuiltFeatures();
        app::InstallShellServices();
    }
};

TEST_P(MetroReprintMenu, TheMenuRowAsksTheInvoiceNumberFirst) {
    std::vector<std::string> shown;
    driver_.OnModal("*", [&](ui::Form& form) {
        shown.push_back(form.ClassName());
        form.Close();
    });
    const auto messages = driver_.Messages().size();
    app::OpenFeature(3, 313, 795, "795. Повторен печат на фактура (Метро)");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "TFormNumber");
    EXPECT_EQ(driver_.Messages().size(), messages) << driver_.LastMessage();
}

PELVA_BOTH_MODES(MetroReprintMenu);

} // namespace metro_reprint_menu_test
