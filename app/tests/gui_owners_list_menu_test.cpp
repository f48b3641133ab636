// The owners list opened from the main menu's row 3/567/572 on the Qt front end (offscreen):
// its first question is the sort order; "Отказ" ends it.
#include <gtest/gtest.h>

#include "app/tests/ReportMenuSteps.h"
#include "reporting/RadioChoiceForms.h"

namespace app {
namespace gui_owners_list_menu_test {

TEST(GuiOwnersListMenu, OwnersListAsksTheSortOrderFirst) {
    std::string asked;
    const ReportFirstStep seen = OpenReportToItsFirstStep<reporting::RadioChoiceForm>(
        "gui-owners-list", 3, 567, 572, "Картотекирани собственици",
        [&](reporting::RadioChoiceForm& s) {
            asked = s.Group.Caption();
            s.BitBtn2.Click();
        });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(asked, "Сортиране по ");
}

} // namespace gui_owners_list_menu_test
} // namespace app
