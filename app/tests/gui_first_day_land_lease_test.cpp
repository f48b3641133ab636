// The land lease on the first day on the Qt front end (offscreen), in local mode and on an
// application server, each on a fresh data directory with no rows but the program's own: the
// three accounts of 4/560/560 saved and shown again with their levels, then a municipality, a
// massif, a locality, a plot, an owner and a contract typed into the cards 563, 564, 565, 566,
// 561 and 568, and the list 3/567/574 of the contracts signed this year.
// Each step is saved as a screenshot under <build>/app/screenshots/landday-*.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "appserver/AppServer.h"
#include "contracts/landlease/LandLeaseCards.h"
#include "contracts/landlease/LandLeaseSettings.h"
#include "contracts/landlease/TKartAGDg.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"

namespace app {
namespace gui_first_day_land_lease_test {

constexpr const char* kPassword = "Първи-ден 3";

class GuiFirstDayLandLease : public GuiFirstDaySteps {
protected:
    GuiFirstDayLandLease() : GuiFirstDaySteps("landday") {}
    void LandDay(const std::string& mode);
};

void GuiFirstDayLandLease::LandDay(const std::string& mode) {
    using namespace contracts;
    testkit::GuiScript script;
    const core::DateParts now = core::DecodeDate(core::Date());
    const std::string signedOn = core::DateToStr(core::EncodeDate(now.year, 1, 15));
    const std::string from = core::DateToStr(core::EncodeDate(now.year, 2, 1));
    const std::string to = core::DateToStr(core::EncodeDate(now.year + 5, 1, 31));
    std::string levels[3], municipality, massif, locality, plot, owner, contract, shownOwner,
        shownPeriod, list;

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, mode); });
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [&] { fe_->SendKey(ui::VK_RETURN); });
    AddOpen(script, "02-open-settings", 4, 560, 560);
    script.Add(
        "03-settings", [] { return ModalAs<TAgroNAstrFrm>() != nullptr; },
        [&] {
            auto& d = *ModalAs<TAgroNAstrFrm>();
            Retype(d.KOd1, "411");
            Retype(d.KOd2, "401");
            Retype(d.Kod3, "304");
            Shot(d, mode + "-03-settings");
            EXPECT_TRUE(fe_->ClickControl(d.btnOK));
        });
    AddOpen(script, "04-open-settings-again", 4, 560, 560);
    script.Add(
        "05-settings-again", [] { return ModalAs<TAgroNAstrFrm>() != nullptr; },
        [&] {
            auto& d = *ModalAs<TAgroNAstrFrm>();
            levels[0] = d.Levels1.Caption();
            levels[1] = d.Levels2.Caption();
            levels[2] = d.Levels3.Caption();
            EXPECT_EQ(d.KOd2.Text(), "401");
            Shot(d, mode + "-05-settings-again");
            EXPECT_TRUE(fe_->ClickControl(d.btnExit));
        });
    AddCard<TOb6tiniKart>(
        script, mode + "-06-municipality", 4, 560, 563,
        [this](TOb6tiniKart& c) { Retype(c.Name, "Тракия"); }, &municipality);
    AddCard<TAreaKart>(
        script, mode + "-07-massif", 4, 560, 564,
        [this](TAreaKart& c) { Retype(c.Area, "Горно поле"); }, &massif);
    AddCard<TAgroMasKart>(
        script, mode + "-08-locality", 4, 560, 565,
        [this](TAgroMasKart& c) {
            Retype(c.MasName, "Лозята");
            Retype(c.Plo6t, "12.5");
            Retype(c.Renta, "40");
        },
        &locality);
    AddCard<TAgroAreasKart>(
        script, mode + "-09-plot", 4, 560, 566,
        [this](TAgroAreasKart& c) {
            Retype(c.Name, "Под баира");
            Retype(c.Plo6t, "2.5");
        },
        &plot);
    AddCard<TOwners>(
        script, mode + "-10-owner", 4, 560, 561,
        [this](TOwners& c) {
            Retype(c.Ime, "Иван Петров");
            Retype(c.Adres, "Пловдив");
        },
        &owner);
    AddOpen(script, "11-open-contracts", 4, 560, 568);
    script.Add(
        "12-contract", [] { return ModalAs<TKartAGDg>() != nullptr; },
        [&] {
            auto& c = *ModalAs<TKartAGDg>();
            EXPECT_TRUE(fe_->ClickControl(c.btnNew));
            contract = c.Num.Text();
            Retype(c.MaskE, signedOn);
            Retype(c.Edit1, "1");
            Retype(c.BDate, from);
            Retype(c.EData, to);
            Shot(c, mode + "-12-contract");
            EXPECT_TRUE(fe_->ClickControl(c.btnOK));
        });
    script.Add(
        "13-contract-saved",
        [] {
            auto* c = ModalAs<TKartAGDg>();
            return c != nullptr && !c->Fl;
        },
        [&] {
            auto& c = *ModalAs<TKartAGDg>();
            shownOwner = c.OwnerIme.Caption();
            shownPeriod = c.BDate.Text() + " - " + c.EData.Text();
            Shot(c, mode + "-13-contract-saved");
            EXPECT_TRUE(fe_->ClickControl(c.btnExit));
        });
    AddOpen(script, "14-open-list", 3, 567, 574);
    script.Add(
        "15-list",
        [&, now] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return false;
            if (auto* p = dynamic_cast<reporting::TFormPeriodi*>(modal)) {
                p->Start.SetText(core::DateToStr(core::EncodeDate(now.year, 1, 1)));
                p->Fin.SetText(core::DateToStr(core::EncodeDate(now.year, 12, 31)));
                EXPECT_TRUE(fe_->ClickControl(p->BitBtn1));
            } else if (auto* r = dynamic_cast<reporting::RadioChoiceForm*>(modal)) {
                EXPECT_TRUE(fe_->ClickControl(r->BitBtn1));
            } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                EXPECT_TRUE(fe_->ClickControl(c->BitBtn1));
            }
            return ModalAs<reporting::TPreview_form>() != nullptr;
        },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            list = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, mode + "-15-list");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add("16-main", MainIdle, [] { ui::App().Terminate(); });

    RunWholeScript(script, 3000);
    for (const auto& l : levels) {
        EXPECT_FALSE(l.empty());
        EXPECT_NE(l, "NF");
    }
    EXPECT_EQ(municipality, "1");
    EXPECT_EQ(massif, "1");
    EXPECT_EQ(locality, "1");
    EXPECT_EQ(plot, "1");
    EXPECT_EQ(owner, "1");
    EXPECT_EQ(contract, "1");
    EXPECT_EQ(shownOwner, "Иван Петров");
    EXPECT_EQ(shownPeriod, from + " - " + to);
    for (const std::string& want : {std::string("Сключени договори за аренда"),
                                    std::string("Иван Петров"), from + " - " + to})
        EXPECT_NE(list.find(want), std::string::npos) << want << "\n" << list;
}

TEST_F(GuiFirstDayLandLease, TheLandAnOwnerAndAContractAreEntered) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    LandDay("local");
}

TEST_F(GuiFirstDayLandLease, OnAnApplicationServer) {
    appserver::ServerOptions o;
    o.DataDir = dir_ + "/server";
    o.ListenPort = 0;
    o.AdminPassword = kPassword;
    o.PasswordCost = admin::PasswordCost::Minimum;
    o.DemoRows = true;
    appserver::AppServer server(o);
    server.Open();
    server.Start();
    std::ofstream(dir_ + "/bin/pelva.ini", std::ios::binary)
        << "AppServerHost=127.0.0.1\r\nAppServerPort=" << server.Port()
        << "\r\nAppServerName=Локален сървър\r\nAppServerList=127.0.0.1:" << server.Port()
        << " Локален сървър\r\n";
    LandDay("server");
    server.Stop();
}

} // namespace gui_first_day_land_lease_test
} // namespace app
