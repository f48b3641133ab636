// The stock movement by operator and by document kind opened from the main menu's rows 3/312/7131
// and 3/3122/3275 on the Qt front end (offscreen): the period step opens beside the summary window
// titled with the row's caption; "Изход" closes both.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/TFormPeriodi.h"

namespace app {
namespace gui_stock_by_mol_menu_test {

TEST(GuiStockByMolMenu, BothRowsAskThePeriodFirst) {
    for (const auto& [m2, feature, caption] :
         {std::tuple<int, int, const char*>{312, 7131, "Движение на материали по МОЛ"},
          std::tuple<int, int, const char*>{3122, 3275, "Движение на материали (стоки)"}}) {
        const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::TFormPeriodi>(
            "gui-stock-by-mol-" + std::to_string(feature), 3, m2, feature, caption,
            [](reporting::TFormPeriodi& s) { s.BitBtn2.Click(); });
        EXPECT_TRUE(seen.Asked) << feature;
        EXPECT_EQ(seen.Title, caption) << feature;
        EXPECT_FALSE(seen.InfoLeftOpen) << feature;
    }
}

} // namespace gui_stock_by_mol_menu_test
} // namespace app
