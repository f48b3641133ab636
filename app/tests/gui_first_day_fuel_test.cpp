// The fuel settings, the fuel report and the fuel write-off on the first day on the Qt front end
// (offscreen), in local mode and on an application server, each on a fresh data directory with
// the program's own seed: the settings (4/572/5721) saved with the chart's fuel account and three
// codes and shown again on reopening; the fuel report (3/312/694) for the current month runs to
// its preview, empty with no postings yet; the cost codes' level (4/802/815) with its code
// (4/802/816), a unit (4/330/343), the fuel and a car (4/702/755) entered through their windows,
// then the write-off (2/891/875) of last month's remainder into the seed's warehouse writes its
// records over the two months. Each step is saved as a screenshot under
// <build>/app/screenshots/fuelday-*.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "app/LocalServerHost.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "appserver/AppServer.h"
#include "assets/vehicles/FuelReport.h"
#include "assets/vehicles/TFuellBack.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TForm815.h"
#include "catalogs/TMANForm.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/Session.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_fuel_test {

constexpr const char* kFuelPassword = "Гориво-ден 2";

class GuiFirstDayFuel : public GuiFirstDaySteps {
protected:
    GuiFirstDayFuel() : GuiFirstDaySteps("fuelday") {}
    using FirmStore = std::function<std::unique_ptr<data::Session>()>;
    void FuelDay(const std::string& mode, const FirmStore& firm);
    std::string Stored(const FirmStore& firm, const std::string& sql) {
        std::unique_ptr<data::Session> s = firm();
        const data::Value v = s->Db().QueryValue(sql);
        return v.IsNull() ? std::string() : v.AsString();
    }
    void Expect() {
        EXPECT_EQ(settings_, "6013|4|41|38");
        // No postings yet: the preview opens on an empty report.
        EXPECT_TRUE(previewed_);
        EXPECT_EQ(pages_, 0) << report_;
        EXPECT_EQ(generated_, "Генерирането на статии прикючи успешно!!!");
        EXPECT_EQ(written_, "10 1 -15.0 -37.5; 10 2 -15.0 -37.5; 20 1 15.0 37.5; 20 2 15.0 37.5");
    }
    std::string settings_, report_;
    std::string unit_, fuel_, car_, generated_, written_;
    bool previewed_ = false;
    int pages_ = -1;
};

void GuiFirstDayFuel::FuelDay(const std::string& mode, const FirmStore& firm) {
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
    // The cost codes' level and its code, the unit, the fuel and the car through their windows.
    AddCard<catalogs::TForm815>(
        script, mode + "-05-level", 4, 802, 815,
        [this](catalogs::TForm815& c) {
            Retype(c.Num, "1");
            Retype(c.edText, "Разходи за гориво");
            Retype(c.edZip, "1");
        },
        nullptr);
    AddOpen(script, mode + "-06-code-open", 4, 802, 816);
    script.Add(
        mode + "-06-code", [] { return ModalAs<catalogs::TMANForm>() != nullptr; },
        [&] {
            auto& m = *ModalAs<catalogs::TMANForm>();
            ASSERT_TRUE(m.tbMA.Locate("Ma_Id", {data::Value("1")}));
            m.tbMAN.Append();
            m.tbMAN.FieldByName("MAN_zid").SetAsString("4");
            m.tbMAN.FieldByName("MAN_Text").SetAsString("Собствено гориво");
            m.tbMAN.Post();
            Shot(m, mode + "-06-code");
            EXPECT_TRUE(fe_->ClickControl(m.btnClose));
        });
    AddCard<catalogs::TFmKart_Zvena>(
        script, mode + "-07-unit", 4, 330, 343,
        [this](catalogs::TFmKart_Zvena& c) { Retype(c.edName, "Транспорт"); }, &unit_);
    const auto article = [&](const std::string& step, const std::string& name, std::string* code) {
        AddCard<catalogs::TFmKart_Mat>(
            script, mode + step, 4, 702, 755,
            [this, name](catalogs::TFmKart_Mat& c) {
                Retype(c.edName, name);
                Retype(c.edFirstMr, "2");
                Retype(c.edPrDDS, "20");
                Retype(c.edSmetka304, "3024");
            },
            code);
    };
    article("-08-fuel", "Бензин А95", &fuel_);
    article("-09-car", "Шкода Октавия", &car_);
    // Last month's remainder written off and brought back this month (January: into February).
    const core::DateParts now = core::DecodeDate(testkit::Today());
    const int month = now.month == 1 ? 1 : now.month - 1;
    const core::DateTime enterDay = core::EncodeDate(now.year, month + 1, 1);
    const std::string reportOn = core::DateToStr(core::DateTime(enterDay.value - 1));
    const std::string enterOn = core::DateToStr(enterDay);
    AddOpen(script, mode + "-10-write-off-open", 2, 891, 875);
    // A date left on a server whose firm has no VAT period for its month is offered one: taken
    // ("Да", the default button).
    const auto answered = [this, mode] {
        if (ui::Form* q = ui::App().ActiveModalForm(); q != nullptr) {
            if (q->ModalResult() == ui::mrNone) {
                Shot(*q, mode + "-10-vat-period");
                fe_->SendKey(ui::VK_RETURN);
            }
            return false;
        }
        return Child<assets::TFuellBack>() != nullptr && MainIdle();
    };
    script.Add(mode + "-10-write-off", answered, [&, reportOn] {
        auto& f = *Child<assets::TFuellBack>();
        TypeDate(f.OtchData, reportOn);
        EXPECT_TRUE(fe_->ClickControl(f.ZavData));
    });
    script.Add(mode + "-10-entering-date", answered, [&, enterOn] {
        auto& f = *Child<assets::TFuellBack>();
        TypeDate(f.ZavData, enterOn);
        EXPECT_TRUE(fe_->ClickControl(f.Fuell));
    });
    // Each header field typed once the window has stayed idle a while (a date's period taken).
    const auto settled = [answered] {
        return [answered, idle = std::make_shared<int>(0)] {
            *idle = answered() ? *idle + 1 : 0;
            return *idle >= 3;
        };
    };
    using Pick = std::function<ui::Control&(assets::TFuellBack&)>;
    const auto field = [&](const std::string& step, Pick edit, std::function<std::string()> text,
                           Pick next) {
        script.Add(mode + step, settled(), [this, edit, text, next] {
            auto& f = *Child<assets::TFuellBack>();
            Retype(edit(f), text());
            EXPECT_TRUE(fe_->ClickControl(next(f)));
        });
    };
    const auto fuel = [](assets::TFuellBack& f) -> ui::Control& { return f.Fuell; };
    const auto account = [](assets::TFuellBack& f) -> ui::Control& { return f.SM302; };
    const auto warehouse = [](assets::TFuellBack& f) -> ui::Control& { return f.Skld; };
    const auto fill = [](assets::TFuellBack& f) -> ui::Control& { return f.FillBtn; };
    field(
        "-10-fuel", fuel, [this] { return fuel_; }, account);
    field(
        "-10-stock-account", account, [] { return std::string("3024"); }, warehouse);
    field(
        "-10-warehouse", warehouse, [] { return std::string("1"); }, fill);
    script.Add(
        mode + "-11-row",
        [answered] { return ModalAs<assets::TFBackFill>() != nullptr || (answered(), false); },
        [&] {
            auto& d = *ModalAs<assets::TFBackFill>();
            Retype(d.Sm, "6013");
            Retype(d.Kod, "4");
            Retype(d.Zveno, unit_);
            Retype(d.Car, car_);
            Retype(d.Kol, "15");
            Retype(d.Suma, "37.50");
            Shot(d, mode + "-11-row");
            EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
        });
    script.Add(
        mode + "-12-generate",
        [] {
            auto* f = Child<assets::TFuellBack>();
            return f != nullptr && MainIdle() && f->RW875.RecordCount() == 1;
        },
        [&] {
            auto& f = *Child<assets::TFuellBack>();
            Shot(f, mode + "-12-generate");
            EXPECT_TRUE(fe_->ClickControl(f.StatBtn));
        });
    AddMessage(script, mode + "-13-generated", &generated_);
    script.Add(mode + "-14-main", MainIdle, [&, month] {
        written_ =
            Stored(firm, "SELECT group_concat(r, '; ') FROM (SELECT GroupInf || ' ' || "
                         "NStat || ' ' || KolDt || ' ' || SumDt AS r FROM DBSys.MesO "
                         "WHERE NInf = '5520' AND Godina = " +
                             std::to_string(now.year) + " AND Mesec IN (" + std::to_string(month) +
                             ", " + std::to_string(month + 1) + ") ORDER BY Mesec, NStat)");
        ui::App().Terminate();
    });
    RunWholeScript(script, 3000);
}

TEST_F(GuiFirstDayFuel, SettingsSavedThenTheReportRunsToAnEmptyPreview) {
    ::setenv("PELVA_ADMIN_PASSWORD", kFuelPassword, 1);
    FuelDay("local", [] { return LocalHost()->Server().Firms().Open(appserver::kDemoFirmId); });
    Expect();
}

TEST_F(GuiFirstDayFuel, OnAnApplicationServer) {
    appserver::ServerOptions o;
    o.DataDir = dir_ + "/server";
    o.ListenPort = 0;
    o.AdminPassword = kFuelPassword;
    o.PasswordCost = admin::PasswordCost::Minimum;
    o.DemoRows = true; // as the program's server seeds its first firm
    appserver::AppServer server(o);
    server.Open();
    server.Start();
    std::ofstream(dir_ + "/bin/pelva.ini", std::ios::binary)
        << "AppServerHost=127.0.0.1\r\nAppServerPort=" << server.Port()
        << "\r\nAppServerName=Локален сървър\r\nAppServerList=127.0.0.1:" << server.Port()
        << " Локален сървър\r\n";
    FuelDay("server", [&server] { return server.Firms().Open(appserver::kDemoFirmId); });
    Expect();
    server.Stop();
}

} // namespace gui_first_day_fuel_test
} // namespace app
