// Every page of the settings dialog on the firm as the program seeds it, on both roads: each page
// loads without a missing or unreadable setting, and saves what it loaded without a refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "common/Settings.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TestDriver.h"
#include "reports/trade/TradeReportFeatures.h"
#include "testing/FirmModes.h"

namespace admin {
namespace settings_seed_check_test {

class SettingsSeedCheck : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        trade::RegisterTradeReportFeatures();
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;
};

TEST_P(SettingsSeedCheck, EveryPageLoadsAndSavesOnTheSeed) {
    std::vector<std::string> pages;
    driver_.OnModal("Form881", [this, &pages](ui::Form& form) {
        auto& f = static_cast<TForm881&>(form);
        for (int i = 0; i < f.PageCount(); ++i) {
            const std::size_t before = driver_.Messages().size();
            // The saved message of the page, and any question of its own checks, answered.
            driver_.OnModal("MessageForm", [this](ui::Form& box) {
                for (const char* b : {"OK", "Yes"})
                    if (auto* c = box.FindControl(b); c != nullptr && c->Visible()) {
                        driver_.Click(*c);
                        return;
                    }
            });
            f.ASelectPage(i);
            pages.push_back(f.Page(i).Caption());
            // A page without its own save (a page of lists) saves nothing here.
            if (!f.Page(i).SaveBtn.Visible())
                continue;
            driver_.Click(f.Page(i).SaveBtn);
            for (std::size_t m = before; m < driver_.Messages().size(); ++m) {
                const std::string& text = driver_.Messages()[m].Text;
                EXPECT_EQ(text.find("липсва или е невалидна"), std::string::npos)
                    << f.Page(i).Caption() << ": " << text;
                EXPECT_EQ(text.find("Нямате право"), std::string::npos)
                    << f.Page(i).Caption() << ": " << text;
            }
            // A page that confirms its save says so.
            if (f.Page(i).ShowsSaved) {
                EXPECT_GT(driver_.Messages().size(), before) << f.Page(i).Caption();
                EXPECT_NE(driver_.LastMessage().find("са записани!"), std::string::npos)
                    << f.Page(i).Caption() << ": " << driver_.LastMessage();
            }
        }
        form.SetModalResult(ui::mrCancel);
    });
    ui::MakeForm<TForm881>()->ShowModal();
    EXPECT_GE(pages.size(), 15u);
}

PELVA_BOTH_MODES(SettingsSeedCheck);

} // namespace settings_seed_check_test
} // namespace admin
