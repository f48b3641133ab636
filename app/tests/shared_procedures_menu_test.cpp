// The shared helpers' small procedures from their menu rows: the monthly information's field
// groups swapped by 2/810/631 on both roads, and the catalogue window 4/701/713 opened with the
// menu's caption once the window is installed.
#include <gtest/gtest.h>

#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "common/Form713.h"
#include "common/ReportSteps.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/ui/Form.h"
#include "testing/FirmModes.h"

namespace app {
namespace shared_procedures_menu_test {

class SharedProceduresMenu : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltFeatures();
        saved_ = common::GetReportStepHooks();
        common::ReportStepHooks h = saved_;
        h.AskYear = [](int& y) {
            y = 2019;
            return true;
        };
        h.AskMonth = [](int& m) {
            m = 3;
            return true;
        };
        h.AskCatalogCodeEx = [](std::string& code, const common::CatalogCodeQuery&) {
            code = "A";
            return true;
        };
        h.ConfirmReportCreation = [] { return true; };
        common::SetReportStepHooks(h);
    }
    void TearDown() override {
        common::SetReportStepHooks(saved_);
        common::SetForm713Factory({});
        FirmModes::TearDown();
    }
    common::ReportStepHooks saved_;
};

TEST_P(SharedProceduresMenu, Row631SwapsTheGroupsOfTheChosenKind) {
    Exec("INSERT INTO DBSys.Meso (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SumDt, SmKt, SumKt) "
         "VALUES (2019, 3, 'A', '1', 1, '411', 16, '702', 24), "
         "(2019, 3, 'B', '1', 1, '411', 16, '702', 24)");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OpenFeature(2, 810, 631, "Размяна на групите полета в месечните данни");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_EQ(Value("SELECT SmDt || '/' || SumKt FROM DBSys.Meso WHERE NInf = 'A'").AsString(),
              "702/16.0");
    EXPECT_EQ(Value("SELECT SmDt || '/' || SumKt FROM DBSys.Meso WHERE NInf = 'B'").AsString(),
              "411/24.0");
}

TEST_P(SharedProceduresMenu, Row713OpensTheInstalledWindowWithTheMenuCaption) {
    const features::FeatureRow* row = features::FeatureTable::Builtin().Find(4, 701, 713);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(features::FeatureTargetBuilt(*row)); // no window: the row says it is not built
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OpenFeature(4, 701, 713, "Картотека - общи номенклатури");
    EXPECT_EQ(driver_.LastMessage(),
              "Функцията \"Картотека - общи номенклатури\" все още не е изградена.");
    common::SetForm713Factory([] { return ui::MakeForm<ui::Form>("Form713"); });
    EXPECT_TRUE(features::FeatureTargetBuilt(*row));
    std::string caption;
    driver_.OnModal("Form713", [&caption](ui::Form& f) {
        caption = f.Caption();
        f.SetModalResult(ui::mrOk);
    });
    OpenFeature(4, 701, 713, "Картотека - общи номенклатури");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption, "Картотека - общи номенклатури");
}

PELVA_BOTH_MODES(SharedProceduresMenu);

} // namespace shared_procedures_menu_test
} // namespace app
