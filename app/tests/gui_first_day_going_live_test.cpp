// Going live on the Qt front end (offscreen), in local mode on a fresh data directory with no
// rows but the program's own: goods bought on a purchase invoice (1/704/725), an asset card
// (4/901/773) and a colour (4/702/758) typed into their card files, then 2/810/811 with the
// service code set there at first use and Yes erases the purchase while the cards stay, the
// firm's data window opens, and 6/75/749 erases the colours marked on its second page. Each step
// is saved as a screenshot under <build>/app/screenshots/golive-*.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "admin/TFormFirma.h"
#include "admin/maintenance/TFmSysEmpty.h"
#include "admin/maintenance/TForm811.h"
#include "app/LocalServerHost.h"
#include "app/tests/FirstAssetEntries.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "appserver/AppServer.h"
#include "assets/TFmKart_DA.h"
#include "catalogs/TFmKart.h"
#include "platform/core/DateTime.h"
#include "platform/data/Session.h"
#include "platform/ui/InputBox.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_going_live_test {

constexpr const char* kPassword = "Първи-ден 3";
constexpr const char* kCode = "код-811-пробен";

class GuiFirstDayGoingLive : public GuiFirstDaySteps {
protected:
    GuiFirstDayGoingLive() : GuiFirstDaySteps("golive") {}
    // The service code typed into the code box and confirmed.
    void AddCode(testkit::GuiScript& script, const std::string& name) {
        script.Add(
            name, [] { return ModalAs<ui::TInputForm>() != nullptr; },
            [=, this] {
                auto& d = *ModalAs<ui::TInputForm>();
                Retype(d.Value, kCode);
                Shot(d, name);
                EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
            });
    }
    std::int64_t Rows(const std::string& table) {
        std::unique_ptr<data::Session> firm =
            LocalHost()->Server().Firms().Open(appserver::kDemoFirmId);
        return firm->Db().QueryValue("SELECT count(*) FROM " + table).AsLargeInt();
    }
    void GoingLiveDay();

    std::string asset_, colour_, warning_, done_, erasing_, erased_;
    std::int64_t purchasesBefore_ = -1, assetsBefore_ = -1, coloursBefore_ = -1;
    std::int64_t purchasesAfter_ = -1, archiveAfter_ = -1, assetsAfter_ = -1, coloursAfter_ = -1,
                 articlesAfter_ = -1;
    bool quitFocused_ = false, firmWindow_ = false;
};

void GuiFirstDayGoingLive::GoingLiveDay() {
    testkit::GuiScript script;
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "local"); });
    AddPurchase(script, "02", yesterday, "0000000100", "1", "1", "10", "100", "20");
    AddCard<assets::TFmKart_DA>(
        script, "03-asset", 4, 901, 773,
        [this](assets::TFmKart_DA& c) {
            first_asset::FillAssetCard(
                c, [this](ui::Control& e, const std::string& text) { Retype(e, text); });
        },
        &asset_);
    AddCard<catalogs::TFmKart>(
        script, "04-colour", 4, 702, 758,
        [this](catalogs::TFmKart& c) { Retype(*c.FindControlAs<ui::Edit>("edName"), "Син"); },
        &colour_);

    script.Add("05-counted", MainIdle, [&] {
        purchasesBefore_ = Rows("DBSys.F_Dost");
        assetsBefore_ = Rows("DBKart.DA_Main");
        coloursBefore_ = Rows("DBKart.Color");
    });
    AddOpen(script, "06-open-811", 2, 810, 811);
    script.Add(
        "07-811", [] { return ModalAs<admin::TForm811>() != nullptr; },
        [&] {
            auto& w = *ModalAs<admin::TForm811>();
            quitFocused_ = w.ActiveControl() == &w.QuitBtn;
            Retype(w.Pass, kCode);
            Shot(w, "07-811");
            EXPECT_TRUE(fe_->ClickControl(w.OkBtn));
        });
    AddCode(script, "08-new-code"); // no code yet: set here, typed twice
    AddCode(script, "09-new-code-again");
    AddMessage(script, "10-warning", &warning_);
    AddMessage(script, "11-live", &done_);
    script.Add(
        "12-firm", [] { return ModalAs<admin::TFormFirma>() != nullptr; },
        [&] {
            auto& f = *ModalAs<admin::TFormFirma>();
            firmWindow_ = true;
            Shot(f, "12-firm");
            EXPECT_TRUE(fe_->ClickControl(f.QuitBtn));
        });

    AddOpen(script, "13-open-749", 6, 75, 749);
    script.Add(
        "14-749", [] { return ModalAs<admin::TFmSysEmpty>() != nullptr; },
        [&] {
            auto& w = *ModalAs<admin::TFmSysEmpty>();
            Shot(w, "14-749-lists");
            w.PageControl1.SetActivePage(&w.TabSheet2);
            data::MemTable& list = *w.List(2);
            ASSERT_TRUE(list.Locate("NAME", {data::Value("Color")}, {.CaseInsensitive = true}));
            list.Edit();
            list.FieldByName("DelFlag").SetAsBoolean(true);
            list.Post();
            Shot(w, "14-749-catalogues");
            EXPECT_TRUE(fe_->ClickControl(w.DelBtn));
        });
    AddMessage(script, "15-erase", &erasing_);
    AddCode(script, "16-code");
    AddMessage(script, "17-erased", &erased_);
    script.Add(
        "18-749-left", [] { return ModalAs<admin::TFmSysEmpty>() != nullptr; },
        [&] { ModalAs<admin::TFmSysEmpty>()->SetModalResult(ui::mrCancel); });
    script.Add("19-main", MainIdle, [&] {
        purchasesAfter_ = Rows("DBSys.F_Dost");
        archiveAfter_ = Rows("DbSysA.SYS_VD_A");
        assetsAfter_ = Rows("DBKart.DA_Main");
        coloursAfter_ = Rows("DBKart.Color");
        articlesAfter_ = Rows("DBKart.Mat");
        Shot(*MainWindow(), "19-main");
        ui::App().Terminate();
    });
    RunWholeScript(script, 3000);
}

TEST_F(GuiFirstDayGoingLive, TheTrialsAreErasedAndThenTheMarkedCatalogue) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    GoingLiveDay();
    EXPECT_EQ(purchasesBefore_, 1);
    EXPECT_EQ(assetsBefore_, 1);
    EXPECT_EQ(coloursBefore_, 1);
    EXPECT_TRUE(quitFocused_);
    EXPECT_EQ(warning_,
              "ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ!\nНаистина ли желаете да изтриете данните?");
    EXPECT_EQ(done_, "Системата е приведена в експлоатация!");
    EXPECT_TRUE(firmWindow_);
    EXPECT_EQ(erasing_, "Данните от маркираните картотеки ще бъдат изтрити!\nПотвърждение?");
    EXPECT_EQ(erased_, "Данните в избраните картотеки са изтрити!");
    EXPECT_EQ(purchasesAfter_, 0);
    EXPECT_EQ(archiveAfter_, 0);
    EXPECT_EQ(assetsAfter_, 1);
    EXPECT_EQ(coloursAfter_, 0);
    EXPECT_GT(articlesAfter_, 0);
}

} // namespace gui_first_day_going_live_test
} // namespace app
