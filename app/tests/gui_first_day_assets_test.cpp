// An asset put into service on the first day on the Qt front end (offscreen), local mode on a
// fresh data directory: the materiality threshold set in 4/901/779, an acquisition code
// (6/67/680) and a tax category (4/901/780) added to their lists, a unit (4/330/343), a person
// (4/702/788) and the asset card (4/901/773) typed into their card files, then the act
// 1/711/713 puts the asset into service against the seed chart's 2041/2414 today and the
// ledger holds its posting. Each step is
// saved as a screenshot under <build>/app/screenshots/assetday-*.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LocalServerHost.h"
#include "app/TFormnom.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "appserver/AppServer.h"
#include "assets/TFmKart_DA.h"
#include "assets/TfmAmorEnter2.h"
#include "assets/TfmDA_PV2.h"
#include "assets/TfmDA_Params.h"
#include "catalogs/CodeListCards.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/Session.h"
#include "testing/SavedDocuments.h"

namespace app {
namespace gui_first_day_assets_test {

constexpr const char* kAssetPassword = "Активи-ден 3";

class GuiFirstDayAssets : public GuiFirstDaySteps {
protected:
    GuiFirstDayAssets() : GuiFirstDaySteps("assetday") {}

    // A row added to the list of the menu row as a user adds it in the grid, the list closed.
    void AddListRow(testkit::GuiScript& script, const std::string& name, int m1, int m2, int m3,
                    std::vector<std::pair<std::string, std::string>> values) {
        AddOpen(script, name + "-open", m1, m2, m3);
        script.Add(
            name, [] { return ModalAs<TFormnom>() != nullptr; },
            [=, this] {
                auto& f = *ModalAs<TFormnom>();
                f.tbNom.Append();
                for (const auto& [field, value] : values)
                    f.tbNom.FieldByName(field).SetAsString(value);
                f.tbNom.Post();
                Shot(f, name);
                f.SetModalResult(ui::mrOk);
            });
    }

    std::string unit_, person_, asset_;
    std::vector<std::string> postings_;
};

TEST_F(GuiFirstDayAssets, AnAssetEnteredThroughTheWindowsIsPutIntoService) {
    ::setenv("PELVA_ADMIN_PASSWORD", kAssetPassword, 1);
    testkit::GuiScript script;
    const std::string today = core::DateToStr(core::Date());
    std::vector<std::string> saidAtSettings;

    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), kAssetPassword, "local"); });
    AddOpen(script, "02-open-settings", 4, 901, 779);
    script.Add(
        "03-threshold", [] { return ModalAs<assets::TfmDA_Params>() != nullptr; },
        [&] {
            auto& p = *ModalAs<assets::TfmDA_Params>();
            Retype(p.ed5, "700.00");
            Shot(p, "03-threshold");
            awaitedMessages_ = &saidAtSettings;
            EXPECT_TRUE(fe_->ClickControl(p.OKBtn));
        });
    script.Add("03-threshold-saved", MainIdle, [&] { awaitedMessages_ = nullptr; });
    AddListRow(script, "04-acquisition-code", 6, 67, 680,
               {{"ID", "1"}, {"Ime", "Покупка"}, {"Smetka", "101"}});
    AddListRow(script, "05-tax-category", 4, 901, 780,
               {{"ID", "4"}, {"Norma", "15"}, {"Text_Text", "Машини"}});
    AddCard<catalogs::TFmKart_Zvena>(
        script, "06-unit", 4, 330, 343,
        [this](catalogs::TFmKart_Zvena& c) { Retype(c.edName, "Цех"); }, &unit_);
    AddCard<catalogs::TFmKart_MOL>(
        script, "07-person", 4, 702, 788,
        [this](catalogs::TFmKart_MOL& c) { Retype(c.edName, "Иван Петров"); }, &person_);
    AddCard<assets::TFmKart_DA>(
        script, "08-asset", 4, 901, 773,
        [this](assets::TFmKart_DA& c) {
            Retype(c.Ime, "Струг");
            Retype(c.BalSmetka.Code, "2041");
            Retype(c.AmSmetka.Code, "2414");
            c.cbMiarka.UserSelect(0);
        },
        &asset_);

    AddOpen(script, "09-open-act", 1, 711, 713);
    script.Add(
        "10-act", [] { return Child<assets::TfmDA_PV2>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<assets::TfmDA_PV2>();
            levels_ = {{"Инв", asset_},
                       {"Актив", asset_},
                       {"Звено", unit_},
                       {"МОЛ", person_},
                       {"Материално", person_}};
            TypeDate(f.DataSch, today);
            TypeDate(f.DataDoc, today);
            Retype(f.InvN, asset_);
            Retype(f.KodPrid, "1");
            Retype(f.PStoinEd, "6000");
            Retype(f.Zveno, unit_);
            Retype(f.Mol, person_);
            Retype(f.DanGrupa, "4");
            Retype(f.MetodEd, "1");
            Shot(f, "10-act");
            fe_->SendKey(ui::VK_RETURN);
        });
    script.Add(
        "11-straight-line", [] { return ModalAs<assets::TfmAmorEnter2>() != nullptr; },
        [&] {
            auto& d = *ModalAs<assets::TfmAmorEnter2>();
            Retype(d.SrokEd, "5");
            EXPECT_TRUE(fe_->ClickControl(d.NormaEd));
            Shot(d, "11-straight-line");
            EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
        });
    script.Add(
        "12-act-save", [] { return Child<assets::TfmDA_PV2>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<assets::TfmDA_PV2>();
            Shot(f, "12-act-save");
            EXPECT_TRUE(fe_->ClickControl(f.Zapis));
        });
    AddStored(script, "13-act", false);
    // The saved act reopens the window for the next one; it is left.
    script.Add("14-main", Answering(MainIdle), [&] {
        if (auto* f = Child<assets::TfmDA_PV2>())
            f->Close();
        if (LocalHost() != nullptr) {
            std::unique_ptr<data::Session> firm =
                LocalHost()->Server().Firms().Open(appserver::kDemoFirmId);
            postings_ = testkit::PostingLines(testkit::LastStoredPostings(*firm, 713));
        }
        Shot(*MainWindow(), "14-main");
        ui::App().Terminate();
    });

    RunWholeScript(script);
    EXPECT_EQ(saidAtSettings, std::vector<std::string>{"Настройките са записани!"});
    EXPECT_EQ(asset_, "1");
    // The seed chart's 2041 and 101 keep no analytic levels.
    EXPECT_EQ(postings_, std::vector<std::string>{"Dt 2041 Kt 101 6000.00"});
}

} // namespace gui_first_day_assets_test
} // namespace app
