// The fuel settings and the fuel report on the first day on the Qt front end (offscreen), in
// local mode and on an application server, each on a fresh data directory with the program's own
// seed: the settings (4/572/5721) saved with the chart's fuel account and three codes and shown
// again on reopening, then the fuel report (3/312/694) for the current month runs to its preview,
// empty with no postings yet. Each step is saved as a screenshot under
// <build>/app/screenshots/fuelday-*.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "appserver/AppServer.h"
#include "assets/vehicles/FuelReport.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"

namespace app {
namespace gui_first_day_fuel_test {

constexpr const char* kFuelPassword = "Гориво-ден 2";

class GuiFirstDayFuel : public GuiFirstDaySteps {
protected:
    GuiFirstDayFuel() : GuiFirstDaySteps("fuelday") {}
    void FuelDay(const std::string& mode);
    void Expect() {
        EXPECT_EQ(settings_, "6013|4|41|38");
        // No postings yet: the preview opens on an empty report.
        EXPECT_TRUE(previewed_);
        EXPECT_EQ(pages_, 0) << report_;
    }
    std::string settings_, report_;
    bool previewed_ = false;
    int pages_ = -1;
};

void GuiFirstDayFuel::FuelDay(const std::string& mode) {
    testkit::GuiScript script;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), kFuelPassword, mode); });
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [&] { fe_->SendKey(ui::VK_RETURN); });
    AddOpen(script, mode + "-01-settings-open", 4, 572, 5721);
    script.Add(
        mode + "-01-settings", [] { return ModalAs<assets::TSprGorivoNastr>() != nullptr; },
        [&] {
            auto& f = *ModalAs<assets::TSprGorivoNastr>();
            Retype(f.Sm, "6013");
            Retype(f.OwnF, "4");
            Retype(f.BGF, "41");
            Retype(f.NOBG, "38");
            Shot(f, mode + "-01-settings");
            EXPECT_TRUE(fe_->ClickControl(f.SaveBtn));
        });
    // Reopened, the window shows what was saved.
    AddOpen(script, mode + "-02-settings-again-open", 4, 572, 5721);
    script.Add(
        mode + "-02-settings-again", [] { return ModalAs<assets::TSprGorivoNastr>() != nullptr; },
        [&] {
            auto& f = *ModalAs<assets::TSprGorivoNastr>();
            settings_ =
                f.Sm.Text() + "|" + f.OwnF.Text() + "|" + f.BGF.Text() + "|" + f.NOBG.Text();
            EXPECT_TRUE(fe_->ClickControl(f.ExitBtn));
        });
    AddOpen(script, mode + "-03-report-open", 3, 312, 694);
    script.Add(
        mode + "-03-report",
        [&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return false;
            if (auto* g = dynamic_cast<common::TFormGod*>(modal)) {
                Shot(*g, mode + "-03-year");
                EXPECT_TRUE(fe_->ClickControl(*g->FindControl("OkBtn")));
            } else if (auto* m = dynamic_cast<common::TFormMes*>(modal)) {
                Shot(*m, mode + "-03-month");
                EXPECT_TRUE(fe_->ClickControl(*m->FindControl("OkBtn")));
            } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                EXPECT_TRUE(fe_->ClickControl(c->BitBtn1));
            }
            return ModalAs<reporting::TPreview_form>() != nullptr;
        },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            previewed_ = true;
            if (const auto& pages = p.QRPreview1.Model().Pages(); pages) {
                pages_ = pages->PageCount();
                for (int i = 0; i < pages_; ++i)
                    report_ += pages->PageText(i);
            }
            Shot(p, mode + "-04-preview");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add(mode + "-05-main", MainIdle, [] { ui::App().Terminate(); });
    RunWholeScript(script, 3000);
}

TEST_F(GuiFirstDayFuel, SettingsSavedThenTheReportRunsToAnEmptyPreview) {
    ::setenv("PELVA_ADMIN_PASSWORD", kFuelPassword, 1);
    FuelDay("local");
    Expect();
}

TEST_F(GuiFirstDayFuel, OnAnApplicationServer) {
    appserver::ServerOptions o;
    o.DataDir = dir_ + "/server";
    o.ListenPort = 0;
    o.AdminPassword = kFuelPassword;
    o.PasswordCost = admin::PasswordCost::Minimum;
    appserver::AppServer server(o);
    server.Open();
    server.Start();
    std::ofstream(dir_ + "/bin/pelva.ini", std::ios::binary)
        << "AppServerHost=127.0.0.1\r\nAppServerPort=" << server.Port()
        << "\r\nAppServerName=Локален сървър\r\nAppServerList=127.0.0.1:" << server.Port()
        << " Локален сървър\r\n";
    FuelDay("server");
    Expect();
    server.Stop();
}

} // namespace gui_first_day_fuel_test
} // namespace app
