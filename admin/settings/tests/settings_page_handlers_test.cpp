// The settings pages' shared handlers on a page of their controls: the boxes that enable or
// exclude others, the memos in which Enter starts a new line, and the additional VAT levels that
// only the users of their list change, with the restart note only for a real change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/SettingsPageHandlers.h"
#include "admin/settings/SettingsPageView.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "testing/FirmModes.h"

namespace admin {
namespace settings_page_handlers_test {

class SettingsPageHandlers : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        rows_.Caption = "Проба";
        rows_.Rows = {
            {"TmpCheck", "Филтър в поле стока от контр.", {1, 703, 789, 901}, SettingKind::Bool},
            {"TmpFilt", "Филтър", {1, 703, 789, 902}, SettingKind::Text},
            {"ProdStat9716", "Спец. статии", {1, 971, 9716, 8}, SettingKind::Bool},
            {"DtKtSt9716", "Статия Дт/Кт", {1, 971, 9716, 6}, SettingKind::Bool},
            {"DDSAnNiva", "Доп. ан. нива за ДДС", {1, 703, 789, 411}, SettingKind::Bool},
            {"FaktText", "Текст", {1, 703, 789, 903}, SettingKind::Memo},
        };
    }
    // The page built, wired and loaded on a form of its own.
    void Build() {
        form_ = ui::MakeForm<ui::Form>("Host");
        pages_ = std::make_unique<ui::PageControl>(form_.get(), "Pages", form_.get());
        page_ = std::make_unique<SettingsPageView>(*form_, *pages_, rows_, nullptr);
        WirePageHandlers(*page_, exitFl_);
        form_->Show();
        ASSERT_TRUE(page_->Load());
    }
    ui::CheckBox& Box(const char* name) { return static_cast<ui::CheckBox&>(*page_->Find(name)); }

    SettingsPageRows rows_;
    ui::Owned<ui::Form> form_;
    std::unique_ptr<ui::PageControl> pages_;
    std::unique_ptr<SettingsPageView> page_;
    bool exitFl_ = false;
};

TEST_P(SettingsPageHandlers, ABoxEnablesItsFieldAndTheTwoArticleBoxesExcludeEachOther) {
    common::SetNastr(1, 971, 9716, 8, "True");
    common::SetNastr(1, 971, 9716, 6, "True"); // both stored: loading changes neither
    Build();
    ui::Control& filter = *page_->Find("TmpFilt");
    EXPECT_FALSE(filter.Enabled());
    EXPECT_TRUE(Box("ProdStat9716").Checked() && Box("DtKtSt9716").Checked());
    driver_.Click(Box("TmpCheck"));
    EXPECT_TRUE(filter.Enabled());
    EXPECT_FALSE(static_cast<ui::Edit&>(filter).ReadOnly());
    driver_.Click(Box("TmpCheck"));
    EXPECT_FALSE(filter.Enabled());

    driver_.Click(Box("DtKtSt9716")); // off
    driver_.Click(Box("DtKtSt9716")); // on again: the other goes off
    EXPECT_FALSE(Box("ProdStat9716").Checked());
    driver_.Click(Box("ProdStat9716"));
    EXPECT_TRUE(Box("ProdStat9716").Checked());
    EXPECT_FALSE(Box("DtKtSt9716").Checked());
}

TEST_P(SettingsPageHandlers, TheMemoKeepsEnterWhileItHasTheFocus) {
    Build();
    driver_.Focus(*page_->Find("FaktText"));
    EXPECT_TRUE(exitFl_);
    driver_.Focus(Box("TmpCheck"));
    EXPECT_FALSE(exitFl_);
}

TEST_P(SettingsPageHandlers, OnlyTheListedUsersChangeTheVatLevels) {
    const int user = common::CurrentSession().CurrentUserNo;
    const struct {
        std::string List;
        bool May;
    } cases[] = {{"", true}, {std::to_string(user), true}, {"99998, 99999", false}};
    for (const auto& c : cases) {
        common::SetNastr(55, 55, 55, 55, c.List);
        Build();
        const std::size_t shown = driver_.Messages().size();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(Box("DDSAnNiva"));
        ASSERT_EQ(driver_.PendingAnswers(), 0) << c.List;
        EXPECT_EQ(Box("DDSAnNiva").Checked(), c.May) << c.List;
        EXPECT_EQ(driver_.LastMessage(),
                  c.May
                      ? "След \"ЗАПИС\" - Рестартирайте Pelva за да се вземат предвид промените !!!"
                      : "Нямате необходимите права за тази операция !!!")
            << c.List;
        EXPECT_EQ(driver_.Messages().size(), shown + 1) << c.List;
        if (c.May) {
            // Back to the state loaded: no note.
            driver_.Click(Box("DDSAnNiva"));
            EXPECT_EQ(driver_.Messages().size(), shown + 1) << c.List;
        }
    }
}

PELVA_BOTH_MODES(SettingsPageHandlers);

} // namespace settings_page_handlers_test
} // namespace admin
