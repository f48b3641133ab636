// A vehicle serviced on the first day on the Qt front end (offscreen), in local mode and on an
// application server, each on a fresh data directory with the program's own seed: a make
// (4/910/9104), its model (4/910/9105), a maintenance kind by mileage (4/910/9102) and a group
// with its interval (4/910/9103) entered through their card files, then the vehicle
// (4/910/9101); a protocol (1/910/9101) records the service at a higher mileage and its print is
// taken after the save, the service history holds it and the vehicle's mileage is raised; the
// maintenance due report (3/910/9102) lists the next service. Each step is saved as a screenshot
// under <build>/app/screenshots/vehicleday-*.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "app/LocalServerHost.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "app/tests/GuiOnAppServer.h"
#include "appserver/AppServer.h"
#include "assets/vehicles/TSptMPS_Podrajka.h"
#include "assets/vehicles/TTr_Protokol_Frm.h"
#include "assets/vehicles/VehicleCards.h"
#include "documents/TArhNoForm.h"
#include "platform/data/Session.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/TPreviewFR_form.h"

namespace app {
namespace gui_first_day_vehicles_test {

// Drives one long script of GUI steps, each with a name, a condition to wait for and an action,
// against the local program or an application server. The steps hand data on through the fixture's
// string members: numbers taken from one card are typed into later ones, so make, model, kind,
// group, vehicle, protocol and report must keep this order. What the windows and the database show
// is gathered in the same members and compared in Expect after the run. The two tests share the
// script and differ in the login mode and in how a session on the firm is opened.
constexpr const char* kVehiclePassword = "МПС-ден 5";

class GuiFirstDayVehicles : public GuiFirstDaySteps {
protected:
    GuiFirstDayVehicles() : GuiFirstDaySteps("vehicleday") {}

    using FirmStore = std::function<std::unique_ptr<data::Session>()>;
    void VehicleDay(const std::string& mode, const FirmStore& firm);
    // Opens a session of its own for each query and drops it on return, so the value comes from
    // the database and not from what a form still holds. NULL becomes an empty string, which fails
    // the comparisons of history_ and mileage_.
    std::string Stored(const FirmStore& firm, const std::string& sql) {
        std::unique_ptr<data::Session> s = firm();
        const data::Value v = s->Db().QueryValue(sql);
        return v.IsNull() ? std::string() : v.AsString();
    }
    // kind_ is spliced in as its card gave it, so its number is free, while the other figures are
    // fixed: service at 87400 plus the interval of 15000 gives 102400, and quantity 1 at price 80
    // gives the 80.00 sought in the print.
    void Expect() {
        EXPECT_FALSE(make_.empty());
        EXPECT_EQ(model_, "1");
        EXPECT_EQ(history_, "CA1234AB " + kind_ + " 87400 102400 1");
        EXPECT_EQ(mileage_, "87400");
        EXPECT_EQ(emptied_, "0 0.00");
        EXPECT_EQ(due_, "CA1234AB " + kind_ + " 102400");
        EXPECT_EQ(offer_, "Желаете ли отпечатване на документа?");
        for (const char* t : {"Протокол МПС", "CA1234AB", "Смяна на масло", "87400", "80.00"})
            EXPECT_NE(print_.find(t), std::string::npos) << t << " in " << print_;
    }

    // Filled by the script and read by Expect. GoogleTest makes a new fixture object for each
    // test, so due_, which is appended to, starts empty both times.
    std::string make_, model_, kind_, group_, history_, mileage_, emptied_, due_, offer_, print_;
};

// The step lambdas keep references to mode and firm and run later, inside RunWholeScript at the
// end, so the script must be finished before this method returns.
void GuiFirstDayVehicles::VehicleDay(const std::string& mode, const FirmStore& firm) {
    testkit::GuiScript script;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), kVehiclePassword, mode); });
    // A server login is followed by one more stage that Return passes; waiting for LoggedIn keeps
    // the key from being sent before the login has gone through.
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [&] { fe_->SendKey(ui::VK_RETURN); });
    AddCard<assets::TFmKart_MarkaMPS>(
        script, mode + "-02-make", 4, 910, 9104,
        [this](assets::TFmKart_MarkaMPS& c) { Retype(c.edName, "Шкода"); }, &make_);
    AddOpen(script, mode + "-03-model-open", 4, 910, 9105);
    script.Add(
        mode + "-03-model", [] { return ModalAs<assets::TFmKart_ModelMPS>() != nullptr; },
        [&] {
            auto& c = *ModalAs<assets::TFmKart_ModelMPS>();
            // The order matters: the make is entered, btnNew is clicked, and only then is the
            // model's number read from the card, since model_ must hold the number shown after the
            // click.
            Enter(c.Num0, make_);
            EXPECT_TRUE(fe_->ClickControl(c.btnNew));
            model_ = c.Num.Text();
            Retype(c.edName, "Октавия");
            Shot(c, mode + "-03-model");
            EXPECT_TRUE(fe_->ClickControl(c.btnOK));
        });
    script.Add(
        mode + "-03-model-saved",
        [] {
            auto* c = ModalAs<assets::TFmKart_ModelMPS>();
            return c != nullptr && !c->Fl;
        },
        [&] { EXPECT_TRUE(fe_->ClickControl(ModalAs<assets::TFmKart_ModelMPS>()->btnExit)); });
    AddCard<assets::TFmKart_VidPodrajka>(
        script, mode + "-04-kind", 4, 910, 9102,
        [this](assets::TFmKart_VidPodrajka& c) {
            Retype(c.edName, "Смяна на масло");
            EXPECT_TRUE(fe_->ClickControl(c.cbKm));
        },
        &kind_);
    AddCard<assets::TFmKart_GrPodrajka>(
        script, mode + "-05-group", 4, 910, 9103,
        [this](assets::TFmKart_GrPodrajka& c) {
            Retype(c.edName, "Леки");
            // The interval is written straight into the card's dataset and must be posted before
            // the card is saved. It needs kind_ from the previous card; with 0 months, the mileage
            // alone sets the next service.
            c.MemIntervals.Append();
            c.MemIntervals.FieldByName("Id_PodGr").SetAsString(kind_);
            c.MemIntervals.FieldByName("KM").SetAsInteger(15000);
            c.MemIntervals.FieldByName("Meseci").SetAsInteger(0);
            c.MemIntervals.Post();
        },
        &group_);
    AddCard<assets::TFmKart_MPS>(
        script, mode + "-06-vehicle", 4, 910, 9101,
        [this](assets::TFmKart_MPS& c) {
            Retype(c.Num, "CA1234AB");
            // make_, model_ and group_ are read when this step runs. Passed as values while the
            // script is being built, they would still be empty.
            Retype(c.Marka, make_);
            Retype(c.DBEdit1, model_);
            Retype(c.DBEdit32, group_);
            Retype(c.edKM1, "50000");
        },
        nullptr);
    AddOpen(script, mode + "-07-protocol-open", 1, 910, 9101);
    script.Add(
        mode + "-07-protocol",
        [] { return Child<assets::TTr_Protokol_Frm>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<assets::TTr_Protokol_Frm>();
            Shot(f, mode + "-07-protocol");
            EXPECT_TRUE(fe_->ClickControl(f.btnnew));
        });
    script.Add(
        mode + "-08-line", [] { return ModalAs<assets::TTr_ProtokolImput_Fm>() != nullptr; },
        [&] {
            auto& d = *ModalAs<assets::TTr_ProtokolImput_Fm>();
            Enter(d.Edit2, "CA1234AB");
            // Higher than the 50000 entered on the vehicle's card, so saving the protocol has a
            // mileage to raise.
            Retype(d.E_KM, "87400");
            fe_->SendKey(ui::VK_RETURN);
            Enter(d.Edit1, kind_);
            Enter(d.Kol, "1");
            Enter(d.EdCena, "80");
            Shot(d, mode + "-08-line");
            EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
        });
    // The line dialog is still there after OK. Checking for mrNone makes sure it is open for input
    // and not already answered, and the vehicle in Edit2 shows that it carries over to the next
    // line.
    script.Add(
        mode + "-09-no-more-lines",
        [] {
            auto* d = ModalAs<assets::TTr_ProtokolImput_Fm>();
            return d != nullptr && d->Edit2.Text() == "CA1234AB" && d->ModalResult() == ui::mrNone;
        },
        [&] { EXPECT_TRUE(fe_->ClickControl(ModalAs<assets::TTr_ProtokolImput_Fm>()->ExitBtn)); });
    script.Add(
        mode + "-10-save",
        [] { return Child<assets::TTr_Protokol_Frm>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<assets::TTr_Protokol_Frm>();
            Shot(f, mode + "-10-save");
            EXPECT_TRUE(fe_->ClickControl(f.OkBtn));
        });
    script.Add(
        mode + "-11-archive-numbers", [] { return ModalAs<documents::TArhNoForm>() != nullptr; },
        [&] {
            auto& a = *ModalAs<documents::TArhNoForm>();
            Shot(a, mode + "-11-archive-numbers");
            EXPECT_TRUE(fe_->ClickControl(a.SpeedButton1));
        });
    script.Add(
        mode + "-11-print-offer", [] { return ModalAs<ui::TDlgForm>() != nullptr; },
        [&] {
            auto& q = *ModalAs<ui::TDlgForm>();
            offer_ = q.TextL.Caption();
            EXPECT_TRUE(fe_->ClickControl(q.YesBtn));
        });
    script.Add(
        mode + "-11-print", [] { return ModalAs<reporting::TPreviewFR_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreviewFR_form>();
            // With no pages at all print_ stays empty, and the text searches in Expect fail
            // instead of this step reading a page that does not exist. Only the first page is
            // searched.
            if (const auto& pages = p.frxPreview1.Model().Pages(); pages && pages->PageCount() > 0)
                print_ = pages->PageText(0);
            Shot(p, mode + "-11-print");
            EXPECT_TRUE(fe_->ClickControl(p.BitBtn1));
        });
    // The same condition as in steps 07 and 10, so it is the place in the script, after the
    // preview was closed, that makes this the state after the save.
    script.Add(
        mode + "-12-saved",
        [] { return Child<assets::TTr_Protokol_Frm>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<assets::TTr_Protokol_Frm>();
            emptied_ = std::to_string(f.M_Table.RecordCount()) + " " + f.E_Suma.Text();
            // In SQL a NULL in any joined column makes the whole text NULL, so a history row with
            // a gap shows up as an empty history_.
            history_ = Stored(firm, "SELECT ID_MPS || ' ' || ID_PODR || ' ' || KM || ' ' || "
                                    "NEXT_KM || ' ' || N_Prot FROM DBKart.TR_SERVIZ");
            mileage_ = Stored(firm, "SELECT Kilometraj FROM DBKart.TR_KART_MPS");
            Shot(f, mode + "-12-saved");
            f.Close();
        });
    AddOpen(script, mode + "-13-due-open", 3, 910, 9102);
    script.Add(
        mode + "-13-due", [] { return Child<assets::TSptMPS_Podrajka>() != nullptr && MainIdle(); },
        [&] {
            auto& r = *Child<assets::TSptMPS_Podrajka>();
            // The next service is 102400 - 87400 = 15000 away from the raised mileage, which is
            // below the 20000 entered here.
            Retype(r.Edit1, "20000");
            EXPECT_TRUE(fe_->ClickControl(r.BitBtnSpr));
        });
    script.Add(
        mode + "-14-due-listed",
        [] {
            auto* r = Child<assets::TSptMPS_Podrajka>();
            return r != nullptr && MainIdle() && r->Result() != nullptr;
        },
        [&] {
            auto& r = *Child<assets::TSptMPS_Podrajka>();
            // Rows are joined without a separator, so a second row in the report would spoil the
            // comparison in Expect just as a missing one would.
            for (int i = 0; i < r.DBGrid1.RowCount(); ++i)
                due_ += r.DBGrid1.FieldTextAt(i, "ID_MPS") + " " +
                        r.DBGrid1.FieldTextAt(i, "ID_PODR") + " " +
                        r.DBGrid1.FieldTextAt(i, "NEXT_KM");
            Shot(r, mode + "-14-due-listed");
            r.Close();
            ui::App().Terminate();
        });
    RunWholeScript(script, 3000);
}

TEST_F(GuiFirstDayVehicles, AVehicleEnteredThroughItsCardsIsServicedAndFallsDue) {
    ::setenv("PELVA_ADMIN_PASSWORD", kVehiclePassword, 1);
    VehicleDay("local", [] { return LocalHost()->Server().Firms().Open(appserver::kDemoFirmId); });
    Expect();
}

TEST_F(GuiFirstDayVehicles, OnAnApplicationServer) {
    RunOnAppServer(dir_, kVehiclePassword, false, [&](appserver::AppServer& server) {
        VehicleDay("server", [&server] { return server.Firms().Open(appserver::kDemoFirmId); });
        Expect();
    });
}

} // namespace gui_first_day_vehicles_test
} // namespace app
