// The VAT and invoicing pages of the settings dialog from the main menu on the Qt front end
// (offscreen), on both roads of a fresh installation: 4 / 802 / 881, then each page's node of
// the tree shows its page, saved as a picture; the invoice's logo variant saved there is stored.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "admin/settings/TForm881.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/Settings.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_invoicing_settings_test {

// Each node, the page it shows and the picture's name.
const std::vector<std::pair<std::string, std::string>> kNodes = {
    {"за ДДС и акцизи", "vat"},
    {"Регистрация по чл. 151А ЗДДС", "vat151a"},
    {"Фактуриране", "invoicing"},
    {"Доп. настройки за фактуриране ", "invoicing-extra"},
    {"Постоянни текстове", "fixed-texts"},
    {"Специални", "special"},
    {"Специални 1", "special1"},
    {"Електронен формат", "mail-format"},
};

class GuiInvoicingSettings : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiInvoicingSettings, EachNodeShowsItsPageAndTheLogoVariantIsSaved) {
    const auto shots = apptests::MenuShots("invoicing-settings");
    testkit::TestServer server("gui-invoicing-settings",
                               [](appserver::ServerOptions& o) { o.DemoRows = true; });
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::map<std::string, std::string> shown;
    std::map<std::string, bool> pictures;
    std::string stored;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            auto* w = dynamic_cast<admin::TForm881*>(&f);
            if (w == nullptr)
                return;
            for (const auto& [node, picture] : kNodes) {
                for (ui::TreeNode* n : w->TreeView1.Nodes())
                    if (n->Text() == node)
                        w->TreeView1.UserSelect(n);
                shown[node] = w->PageControl1.ActivePage()->Caption();
                fe.Flush();
                pictures[node] =
                    fe.SaveWindowImage(*w, (shots / ("set197-" + picture + ".png")).string());
            }
            admin::SettingsPageView& invoicing = w->Page(w->AFindPage("Фактуриране"));
            w->ASelectPage(w->AFindPage("Фактуриране"));
            static_cast<ui::RadioButton*>(invoicing.Find("OtsFakt_LogoISO"))->Click();
            invoicing.Find("LogoWidth")->SetText("250");
            invoicing.Save();
            stored = common::GetNastr(1, 703, 789, 555) + "/" +
                     common::GetNastr(1, 703, 789, 5551) + "/" +
                     common::GetNastr(1, 703, 789, 5552);
        });
        desk.Run(4, 802, 881, "881. Настройка на системата");
    }
    ui::App().Reset();
    for (const auto& [node, picture] : kNodes) {
        EXPECT_TRUE(pictures[node]) << node;
        EXPECT_EQ(core::UpperCase(shown[node]), core::UpperCase(node)) << node;
    }
    EXPECT_EQ(shown["Доп. настройки за фактуриране "], "Доп. настройки за фактуриране ");
    EXPECT_EQ(stored, "2/1/250");
}

INSTANTIATE_TEST_SUITE_P(, GuiInvoicingSettings,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_invoicing_settings_test
} // namespace app
