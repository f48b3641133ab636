// The print of a user's rights: grouped by menu section and subsection, the user asked when none
// is given, and "Няма  данни" for a user without rights.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/UserRightsPrint.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace user_rights_print_test {

using Texts = std::vector<std::string>;

// Gives user 7 two rights under one menu subsection, prints them and reads the printed texts by
// the name of their report object. Preview() has to be called before a print that is expected to
// produce pages, since it queues the catcher that fills pages_, which Printed() then reads. The
// catalogue lookup is registered for the length of each test.
class UserRightsPrint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        reporting::InstallPreviewWindow();
        // The rights are selected from SVIRAL3 itself, so their section and subsection ids agree
        // with the menu table. The delete before it leaves user 7 with these two rights and no
        // others.
        Exec("INSERT OR REPLACE INTO DBPelva.SPOTR (SPOTR_Id, SPOTRNm_Text) VALUES (7, 'Мария');"
             "DELETE FROM DBPelva.Prava WHERE Spotr_Id = 7;"
             "INSERT INTO DBPelva.Prava (Spotr_Id, Spotr_L1, Spotr_L2, Spotr_L3) SELECT 7,"
             " SVIRAL1_id, SVIRAL2_id, SVIRAL3_id FROM DBPelva.SVIRAL3 WHERE SVIRAL1_id = 3 AND"
             " SVIRAL2_id = 312 AND SVIRAL3_id IN (717, 713)");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Resetting the pointer first lets a test tell a print that produced no pages from an earlier
    // one.
    void Preview() {
        pages_.reset();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(UserRightsPrint, TheGivenUsersRightsUnderTheirMenuGroups) {
    Preview();
    PrintUserRights("7");
    // Printed() reads through pages_, so the test stops here if the preview was not caught.
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Printed("Potrebitel"), (Texts{"№7 - Мария"}));
    // Two rights under the same section and subsection give one heading of each, not one per
    // right.
    ASSERT_EQ(Printed("SectionText").size(), 1u);
    // rfind with position 0 tests the start of the text only, which pins the number and leaves the
    // menu's wording free.
    EXPECT_EQ(Printed("SectionText")[0].rfind("3. ", 0), 0u);
    ASSERT_EQ(Printed("SubsectionText").size(), 1u);
    EXPECT_EQ(Printed("SubsectionText")[0].rfind("312. ", 0), 0u);
    const Texts work = Printed("WorkText");
    ASSERT_EQ(work.size(), 2u);
    // 713 is expected before 717: the lines come out by number.
    EXPECT_EQ(work[0].rfind("713. ", 0), 0u);
    EXPECT_EQ(work[1].rfind("717. ", 0), 0u);
}

TEST_P(UserRightsPrint, AskedWhenNoneIsGivenAndNoDataWithoutRights) {
    // An empty id makes the print ask for the user; the answer 7 must lead to the same heading as
    // passing "7" directly.
    driver_.OnModal("TFormPotr", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("PtrEd"), "7");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Preview();
    PrintUserRights("");
    EXPECT_EQ(Printed("Potrebitel"), (Texts{"№7 - Мария"}));

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // User 8 is given no rights by this fixture, so the message window is expected instead of a
    // preview, and no catcher is queued.
    PrintUserRights("8");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    driver_.OnModal("TFormPotr", [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn2")); });
    PrintUserRights(""); // cancelled: nothing more is asked or shown
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(UserRightsPrint);

} // namespace user_rights_print_test
} // namespace trade
