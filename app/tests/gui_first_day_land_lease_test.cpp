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
#include "app/tests/GuiOnAppServer.h"
#include "appserver/AppServer.h"
#include "common/TFormGod.h"
#include "common/TUniABoxForm.h"
#include "contracts/landlease/LandLeaseCards.h"
#include "contracts/landlease/LandLeaseSettings.h"
#include "contracts/landlease/TAGDogovor.h"
#include "contracts/landlease/TKartAGDg.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "testing/day/TestDay.h"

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
    const core::DateParts now = core::DecodeDate(testkit::Today());
    const std::string signedOn = core::DateToStr(core::EncodeDate(now.year, 1, 15));
    const std::string from = core::DateToStr(core::EncodeDate(now.year, 2, 1));
    const std::string to = core::DateToStr(core::EncodeDate(now.year + 5, 1, 31));
    std::string levels[3], municipality, massif, locality, plot, owner, contract, shownOwner,
        shownPeriod, list, heir, rents, areas, gridRow;
    const std::string today = core::DateToStr(testkit::Today());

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
    // The owner's heir, then the contract entered with its plot and posted.
    AddCard<TNasledniciFRM>(
        script, mode + "-16-heir", 4, 560, 562,
        [this](TNasledniciFRM& c) { Retype(c.Name, "Мария Петрова"); }, &heir);
    AddOpen(script, "17-open-entry", 1, 565, 5656);
    script.Add(
        "18-entry", [] { return Child<TAGDogovor>() != nullptr && MainIdle(); },
        [&] { Enter(Child<TAGDogovor>()->DgID, contract); });
    script.Add(
        "18-entry-date",
        [] {
            auto* w = Child<TAGDogovor>();
            return w != nullptr && MainIdle() && !w->DgID.Focused() && !w->Own.Text().empty();
        },
        [&] {
            auto& w = *Child<TAGDogovor>();
            TypeDate(w.DataSch, today);
            fe_->SendKey(ui::VK_RETURN);
        });
    script.Add(
        "18-entry-plot",
        [] {
            auto* w = Child<TAGDogovor>();
            return w != nullptr && MainIdle() && !w->DataSch.Focused();
        },
        [&] {
            auto& w = *Child<TAGDogovor>();
            Shot(w, mode + "-18-entry");
            EXPECT_TRUE(fe_->ClickControl(w.PLBtn));
        });
    script.Add(
        "19-plot", [] { return ModalAs<TFillMasFrm>() != nullptr; },
        [&] {
            auto& d = *ModalAs<TFillMasFrm>();
            Enter(d.Edit2, municipality);
            Enter(d.Edit1, massif);
            Enter(d.edFind, locality);
            Enter(d.Edit3, plot);
            Shot(d, mode + "-19-plot");
            EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
        });
    script.Add(
        "20-save",
        [] {
            auto* w = Child<TAGDogovor>();
            return w != nullptr && ModalAs<ui::Form>() == nullptr && w->TMPTb.RecordCount() == 1;
        },
        [&] {
            auto& w = *Child<TAGDogovor>();
            gridRow = w.TMPTb.FieldByName("Renta").AsString();
            Shot(w, mode + "-20-save");
            EXPECT_TRUE(fe_->ClickControl(w.BitBtn3));
        });
    AddStored(script, mode + "-21-stored", false);
    script.Add(
        "22-entry-done",
        [] {
            auto* w = Child<TAGDogovor>();
            return w != nullptr && ModalAs<ui::Form>() == nullptr && w->TMPTb.RecordCount() == 0;
        },
        [&] { EXPECT_TRUE(fe_->ClickControl(Child<TAGDogovor>()->BitBtn4)); });
    // The rent owed and the area used, through their questions.
    const auto report = [&](const std::string& name, int m3, std::string* text) {
        AddOpen(script, name + "-open", 3, 567, m3);
        script.Add(
            name,
            [&, text] {
                ui::Form* modal = ui::App().ActiveModalForm();
                if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                    return false;
                if (auto* g = dynamic_cast<common::TFormGod*>(modal)) {
                    g->GodCB.SetText(std::to_string(now.year));
                    EXPECT_TRUE(fe_->ClickControl(*g->FindControl("OkBtn")));
                } else if (auto* u = dynamic_cast<common::TUniABoxForm*>(modal)) {
                    Retype(u->Edit1, u->KindL.Caption().find("Община") != std::string::npos
                                         ? municipality
                                         : std::string());
                    EXPECT_TRUE(fe_->ClickControl(*u->FindControl("OkBtn")));
                } else if (auto* r = dynamic_cast<reporting::RadioChoiceForm*>(modal)) {
                    EXPECT_TRUE(fe_->ClickControl(r->BitBtn1));
                } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                    EXPECT_TRUE(fe_->ClickControl(c->BitBtn1));
                }
                return ModalAs<reporting::TPreview_form>() != nullptr;
            },
            [&, name, text] {
                auto& p = *ModalAs<reporting::TPreview_form>();
                *text = p.QRPreview1.Model().Pages()->PageText(0);
                Shot(p, mode + "-" + name);
                fe_->SendKey(ui::VK_ESCAPE);
            });
    };
    report("23-rents", 568, &rents);
    report("24-areas", 570, &areas);
    script.Add("25-main", MainIdle, [] { ui::App().Terminate(); });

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
    EXPECT_EQ(heir, "1");
    EXPECT_EQ(gridRow, "100");
    for (const char* want : {"Задължения по аренда (обобщена)", "Мария Петрова", "100.00"})
        EXPECT_NE(rents.find(want), std::string::npos) << want << "\n" << rents;
    for (const char* want : {"Горно поле", "2.50"})
        EXPECT_NE(areas.find(want), std::string::npos) << want << "\n" << areas;
    for (const std::string& want : {std::string("Сключени договори за аренда"),
                                    std::string("Иван Петров"), from + " - " + to})
        EXPECT_NE(list.find(want), std::string::npos) << want << "\n" << list;
}

TEST_F(GuiFirstDayLandLease, TheLandAnOwnerAndAContractAreEntered) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    LandDay("local");
}

TEST_F(GuiFirstDayLandLease, OnAnApplicationServer) {
    RunOnAppServer(dir_, kPassword, true, [&](appserver::AppServer&) { LandDay("server"); });
}

} // namespace gui_first_day_land_lease_test
} // namespace app
