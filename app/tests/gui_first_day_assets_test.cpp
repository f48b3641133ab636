// An asset put into service on the first day on the Qt front end (offscreen), in local mode and
// on an application server, each on a fresh data directory: the materiality threshold set in
// 4/901/779, an acquisition code (6/67/680) and a tax category (4/901/780) added to their lists,
// a unit (4/330/343), a person (4/702/788) and the asset card (4/901/773) typed into their card
// files, then the act 1/711/713 puts the asset into service against the seed chart's 2041/2414
// today and the ledger holds its posting. The longer day goes on: a second unit (4/330/343),
// the asset moved there (1/710/717), a write-off code added (6/67/682), the asset written off
// (1/710/715) and its protocol printed again by number (3/370/381). Or the year-end
// revaluation (2/894/895) lists the asset with its value, gives it a coefficient through the
// marked rows' filling and prints the comparative statement. Each step is saved as a
// screenshot under <build>/app/screenshots/assetday-*.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/posting/PasswordHash.h"
#include "app/LocalServerHost.h"
#include "app/TFormnom.h"
#include "app/tests/FirstAssetEntries.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "app/tests/GuiOnAppServer.h"
#include "appserver/AppServer.h"
#include "assets/TCorectAmort_Frm.h"
#include "assets/TFmKart_DA.h"
#include "assets/TfmAmorEnter2.h"
#include "assets/TfmDA_OTP.h"
#include "assets/TfmDA_PV2.h"
#include "assets/TfmDA_Params.h"
#include "assets/TfmDA_Prem.h"
#include "assets/TfmDA_Preoc.h"
#include "assets/Tfm_DA_DanGrupi.h"
#include "catalogs/CodeListCards.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TUniABoxForm.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/Session.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/InputBox.h"
#include "reporting/TPreview_form.h"
#include "testing/SavedDocuments.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_assets_test {

constexpr const char* kAssetPassword = "Активи-ден 3";

class GuiFirstDayAssets : public GuiFirstDaySteps {
protected:
    GuiFirstDayAssets() : GuiFirstDaySteps("assetday") {}

    first_asset::TypeText Typing() {
        return [this](ui::Control& c, const std::string& text) { Retype(c, text); };
    }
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

    using FirmStore = std::function<std::unique_ptr<data::Session>()>;
    using MoreSteps = std::function<void(testkit::GuiScript&)>;
    // The day in the mode ("local" or "server"); longer: the move, the write-off and the reprint
    // follow the act; else the steps of more, when given. firm opens the firm's store to read
    // what the day wrote.
    void AssetDay(const std::string& mode, bool longer, const FirmStore& firm,
                  const MoreSteps& more = {});
    void AddRevaluation(testkit::GuiScript& script);
    void AddMoveAndWriteOff(testkit::GuiScript& script, const std::string& mode,
                            const std::string& today, const FirmStore& firm);
    void ExpectLongerDay();
    // The day on an application server started on the test's data directory.
    void ServerDay(bool longer, const MoreSteps& more);
    // One value of the day's asset in the firm's store, "" when there is none.
    std::string Stored(const FirmStore& firm, const std::string& sql) {
        std::unique_ptr<data::Session> s = firm();
        const data::Value v = s->Db().QueryValue(sql, {data::Value(asset_)});
        return v.IsNull() ? std::string() : v.AsString();
    }

    // The levels of the asset's account in the unit: the asset, the unit, the person.
    std::string Levels(const std::string& unit) const {
        return asset_ + "/" + unit + "/" + person_;
    }

    // The inventory book of the month (3/370/371) previewed after the act, its first page kept.
    void AddBook(testkit::GuiScript& script, const std::string& mode);
    // The modal steps in order, each pictured and left with its OK button.
    void AddOkSteps(testkit::GuiScript& script, const std::string& prefix,
                    const std::vector<const char*>& steps, const std::string& mode);
    bool withBook_ = false;
    std::string book_;
    // The tax group entered before the day's settings, the tax plan and the differences after
    // the act.
    void AddTaxGroup(testkit::GuiScript& script);
    void AddTaxPlan(testkit::GuiScript& script, const std::string& mode);
    void ExpectTaxPlan();
    bool withTaxGroup_ = false;
    std::string taxPlan_, differenceDialog_;

    std::string unit_, person_, asset_, unit2_, movedTo_, writeOffShown_, writtenOff_, protocol_,
        printedAfterSave_;
    std::vector<std::string> postings_, writeOffPostings_, saidAtSettings_;
    std::string revalued_, allRowsAsked_, newValue_, statement_, expectedNew_, expectedOld_, year_;
};

void GuiFirstDayAssets::AssetDay(const std::string& mode, bool longer, const FirmStore& firm,
                                 const MoreSteps& more) {
    testkit::GuiScript script;
    const std::string today = core::DateToStr(testkit::Today());

    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), kAssetPassword, mode); });
    if (mode == "server")
        script.Add(
            "start", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
            [&] { fe_->SendKey(ui::VK_RETURN); });
    if (withTaxGroup_)
        AddTaxGroup(script);
    AddOpen(script, "02-open-settings", 4, 901, 779);
    script.Add(
        "03-threshold", [] { return ModalAs<assets::TfmDA_Params>() != nullptr; },
        [&] {
            auto& p = *ModalAs<assets::TfmDA_Params>();
            first_asset::FillThreshold(p, Typing());
            Shot(p, "03-threshold");
            awaitedMessages_ = &saidAtSettings_;
            EXPECT_TRUE(fe_->ClickControl(p.OKBtn));
        });
    script.Add("03-threshold-saved", MainIdle, [&] { awaitedMessages_ = nullptr; });
    AddListRow(script, "04-acquisition-code", 6, 67, 680, first_asset::kAcquisitionCode);
    AddListRow(script, "05-tax-category", 4, 901, 780, first_asset::kTaxCategory);
    AddCard<catalogs::TFmKart_Zvena>(
        script, "06-unit", 4, 330, 343,
        [this](catalogs::TFmKart_Zvena& c) { Retype(c.edName, "Цех"); }, &unit_);
    AddCard<catalogs::TFmKart_MOL>(
        script, "07-person", 4, 702, 788,
        [this](catalogs::TFmKart_MOL& c) { Retype(c.edName, "Иван Петров"); }, &person_);
    AddCard<assets::TFmKart_DA>(
        script, "08-asset", 4, 901, 773,
        [this](assets::TFmKart_DA& c) { first_asset::FillAssetCard(c, Typing()); }, &asset_);

    AddOpen(script, "09-open-act", 1, 711, 713);
    script.Add(
        "10-act", [] { return Child<assets::TfmDA_PV2>() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Child<assets::TfmDA_PV2>();
            levels_ = {{"Инв", asset_},
                       {"Сметка", "2041"},
                       {"Звено", unit_},
                       {"МОЛ", person_},
                       {"Материално", person_}};
            TypeDate(f.DataSch, today);
            TypeDate(f.DataDoc, today);
            first_asset::FillAct(f, Typing(), asset_, unit_, person_);
            Shot(f, "10-act");
            fe_->SendKey(ui::VK_RETURN);
        });
    script.Add(
        "11-straight-line", [] { return ModalAs<assets::TfmAmorEnter2>() != nullptr; },
        [&] {
            auto& d = *ModalAs<assets::TfmAmorEnter2>();
            first_asset::FillStraightLine(d, Typing());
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
        postings_ = testkit::PostingLines(testkit::LastStoredPostings(*firm(), 713));
        Shot(*MainWindow(), mode + "-14-main");
        if (!longer && !more && !withBook_)
            ui::App().Terminate();
    });
    if (withBook_)
        AddBook(script, mode);
    if (longer)
        AddMoveAndWriteOff(script, mode, today, firm);
    else if (more)
        more(script);

    RunWholeScript(script, 3000);
}

void GuiFirstDayAssets::AddOkSteps(testkit::GuiScript& script, const std::string& prefix,
                                   const std::vector<const char*>& steps, const std::string& mode) {
    for (const char* step : steps) {
        const std::string name = prefix + step;
        script.Add(
            name,
            [step] {
                ui::Form* m = Modal(step);
                return m != nullptr && m->ModalResult() == ui::mrNone;
            },
            [=, this] {
                ui::Form& f = *Modal(step);
                Shot(f, mode + "-" + name);
                ui::Control* ok = f.FindControl("OkBtn");
                if (!ok)
                    ok = f.FindControl("OKBtn");
                EXPECT_TRUE(fe_->ClickControl(ok ? *ok : *f.FindControl("BitBtn1")));
            });
    }
}

void GuiFirstDayAssets::AddBook(testkit::GuiScript& script, const std::string& mode) {
    AddOpen(script, "30-open-book", 3, 370, 371);
    // The working year and month, all assets, the preset levels, every account, all data.
    AddOkSteps(script, "31-book-",
               {"FormGod", "FormMes", "WidDnevnikForm", "RazrezInfoForm", "FormAcc",
                "WidDnevnikForm", "FormSprCr"},
               mode);
    script.Add(
        "32-book", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            book_ = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, mode + "-32-book");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add("33-main", MainIdle, [] { ui::App().Terminate(); });
}

void GuiFirstDayAssets::AddMoveAndWriteOff(testkit::GuiScript& script, const std::string& mode,
                                           const std::string& today, const FirmStore& firm) {
    AddCard<catalogs::TFmKart_Zvena>(
        script, "15-second-unit", 4, 330, 343,
        [this](catalogs::TFmKart_Zvena& c) { Retype(c.edName, "Склад"); }, &unit2_);
    AddOpen(script, "16-open-transfer", 1, 710, 717);
    script.Add(
        "17-transfer", [] { return Child<assets::TfmDA_Prem>() != nullptr && MainIdle(); },
        [&, today] {
            auto& f = *Child<assets::TfmDA_Prem>();
            TypeDate(f.DataSch, today);
            TypeDate(f.DataDoc, today);
            // Leaving the number reads the asset and asks its accounts' levels.
            Enter(f.InvN, asset_);
        });
    script.Add("17-transfer-place", Answering([] {
                   auto* f = Child<assets::TfmDA_Prem>();
                   return f != nullptr && MainIdle() && !f->Ime.Caption().empty();
               }),
               [&] {
                   auto& f = *Child<assets::TfmDA_Prem>();
                   // The new location's levels, asked again at the save.
                   levels_ = {{"Инв", asset_},
                              {"Сметка", "2041"},
                              {"Звено", unit2_},
                              {"МОЛ", person_},
                              {"Материално", person_}};
                   Retype(f.Zveno, unit2_);
                   Retype(f.Mol, person_);
                   Shot(f, mode + "-17-transfer");
                   EXPECT_TRUE(fe_->ClickControl(f.Zapis));
               });
    AddStored(script, "18-transfer", false);
    script.Add("18-transfer-closed", Answering(MainIdle), [&] {
        if (auto* f = Child<assets::TfmDA_Prem>())
            f->Close();
        movedTo_ = Stored(firm, "SELECT Zveno_ID FROM DBKart.DA_Main WHERE INV_N = ?");
    });
    AddListRow(script, "19-write-off-code", 6, 67, 682,
               {{"ID", "1"}, {"Ime", "Бракуване"}, {"Smetka", "609"}});
    AddOpen(script, "20-open-write-off", 1, 710, 715);
    script.Add(
        "21-write-off", [] { return Child<assets::TfmDA_OTP>() != nullptr && MainIdle(); },
        [&, today] {
            auto& f = *Child<assets::TfmDA_OTP>();
            levels_ = {{"Инв", asset_},
                       {"Сметка", "2041"},
                       {"Звено", unit2_},
                       {"МОЛ", person_},
                       {"Материално", person_}};
            TypeDate(f.DataSch, today);
            TypeDate(f.DataDoc, today);
            // Leaving the number reads the asset and asks its accounts' levels.
            Enter(f.InvN, asset_);
        });
    script.Add("21-write-off-reason", Answering([] {
                   auto* f = Child<assets::TfmDA_OTP>();
                   return f != nullptr && MainIdle() && !f->Ime.Caption().empty();
               }),
               [&, today] {
                   auto& f = *Child<assets::TfmDA_OTP>();
                   Retype(f.OsnVid, "1");
                   Retype(f.OsnNomer, "12");
                   TypeDate(f.OsnData, today);
                   Retype(f.KodOtpis, "1");
                   writeOffShown_ = f.PStoin.Caption() + " / " + f.Likvid.Caption();
                   Shot(f, mode + "-21-write-off");
                   EXPECT_TRUE(fe_->ClickControl(f.Zapis));
               });
    // The protocol printed after the save, its preview left with Esc.
    AddStored(script, "22-write-off", true);
    script.Add(
        "22-write-off-printed", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            printedAfterSave_ = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, mode + "-22-write-off-printed");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add("22-write-off-closed", Answering(MainIdle), [&] {
        if (auto* f = Child<assets::TfmDA_OTP>())
            f->Close();
        writeOffPostings_ = testkit::PostingLines(testkit::LastStoredPostings(*firm(), 715));
        writtenOff_ = Stored(firm, "SELECT Data_OTP FROM DBKart.DA_Main WHERE INV_N = ?");
    });
    AddOpen(script, "23-open-reprint", 3, 370, 381);
    script.Add(
        "24-protocol-number", [] { return ModalAs<common::TUniABoxForm>() != nullptr; },
        [&] {
            auto& b = *ModalAs<common::TUniABoxForm>();
            Retype(b.Edit1, "1");
            Shot(b, mode + "-24-protocol-number");
            EXPECT_TRUE(fe_->ClickControl(b.OkBtn));
        });
    script.Add(
        "25-protocol", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            protocol_ = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, mode + "-25-protocol");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add("26-main", MainIdle, [] { ui::App().Terminate(); });
}

TEST_F(GuiFirstDayAssets, AnAssetEnteredThroughTheWindowsIsPutIntoService) {
    ::setenv("PELVA_ADMIN_PASSWORD", kAssetPassword, 1);
    AssetDay("local", false,
             [] { return LocalHost()->Server().Firms().Open(appserver::kDemoFirmId); });
    EXPECT_EQ(saidAtSettings_, std::vector<std::string>{"Настройките са записани!"});
    EXPECT_EQ(asset_, "1");
    // The seed chart keeps 2041 by asset, unit and person; 101 has no levels.
    EXPECT_EQ(postings_, std::vector<std::string>{"Dt 2041/" + Levels(unit_) + " Kt 101 6000.00"});
}

// The year-end revaluation of the working year: the asset listed with its balance on the seed
// chart's 2041 (kept by asset), 1.25 given to every row through the marked rows' filling, the
// statement, and the window left with Esc.
void GuiFirstDayAssets::AddRevaluation(testkit::GuiScript& script) {
    AddOpen(script, "15-open-revaluation", 2, 894, 895);
    script.Add(
        "16-year", [] { return ModalAs<common::TFormGod>() != nullptr; },
        [&] {
            auto& y = *ModalAs<common::TFormGod>();
            Shot(y, "16-year");
            EXPECT_TRUE(fe_->ClickControl(y.OkBtn));
        });
    script.Add(
        "17-revaluation", [] { return ModalAs<assets::TfmDA_Preoc>() != nullptr; },
        [&] {
            auto& f = *ModalAs<assets::TfmDA_Preoc>();
            const std::string& mask = common::CurrentSession().AmountMask;
            for (f.Preoc_aktivi.First(); !f.Preoc_aktivi.Eof(); f.Preoc_aktivi.Next())
                revalued_ += f.Preoc_aktivi.FieldByName("Inv_N").AsString() + " " +
                             core::FormatFloat(mask, f.Preoc_aktivi.FieldByName("Saldo").AsFloat());
            f.Preoc_aktivi.First();
            expectedNew_ = core::FormatFloat(mask, 7500);
            expectedOld_ = "1 " + core::FormatFloat(mask, 6000);
            year_ = f.GodinaLabel.Caption();
            Shot(f, "17-revaluation");
            EXPECT_TRUE(fe_->ClickControl(f.SpeedButton1));
        });
    script.Add(
        "18-coefficient", [] { return ModalAs<ui::TInputForm>() != nullptr; },
        [&] {
            auto& b = *ModalAs<ui::TInputForm>();
            Retype(b.Value, "1.25");
            Shot(b, "18-coefficient");
            EXPECT_TRUE(fe_->ClickControl(b.OKBtn));
        });
    AddMessage(script, "19-all-rows", &allRowsAsked_);
    script.Add(
        "20-new-value", [] { return ModalAs<assets::TfmDA_Preoc>() != nullptr; },
        [&] {
            auto& f = *ModalAs<assets::TfmDA_Preoc>();
            f.Preoc_aktivi.First();
            newValue_ = core::FormatFloat(common::CurrentSession().AmountMask,
                                          f.Preoc_aktivi.FieldByName("New_Saldo").AsFloat());
            Shot(f, "20-new-value");
            EXPECT_TRUE(fe_->ClickControl(f.BitBtn2));
        });
    script.Add(
        "21-statement", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            statement_ = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, "21-statement");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add(
        "22-leave", [] { return ModalAs<assets::TfmDA_Preoc>() != nullptr; },
        [&] { fe_->SendKey(ui::VK_ESCAPE); });
    script.Add("23-main", MainIdle, [] { ui::App().Terminate(); });
}

TEST_F(GuiFirstDayAssets, TheAssetInServiceIsRevaluedAtTheYearsEnd) {
    ::setenv("PELVA_ADMIN_PASSWORD", kAssetPassword, 1);
    AssetDay(
        "local", false, [] { return LocalHost()->Server().Firms().Open(appserver::kDemoFirmId); },
        [this](testkit::GuiScript& script) { AddRevaluation(script); });
    EXPECT_EQ(postings_, std::vector<std::string>{"Dt 2041/" + Levels(unit_) + " Kt 101 6000.00"});
    EXPECT_EQ(revalued_, expectedOld_);
    EXPECT_EQ(year_, core::DateToStr(testkit::Today()).substr(6, 4));
    EXPECT_EQ(allRowsAsked_,
              "Няма маркирани редове.\r\nВъведения коефициент ще промени всички редове");
    EXPECT_EQ(newValue_, expectedNew_);
    for (const std::string& want :
         {std::string("Сравнителна инвентаризационна ведомост за преоценката на ДА"),
          "Година : " + year_, std::string("Струг"), std::string("1.25")})
        EXPECT_NE(statement_.find(want), std::string::npos) << want << "\n" << statement_;
}

// The tax groups of the working year (1/711/737) get the act's group 4 at 15 %; after the act
// the tax plan of the year (3/370/383) previews the asset's line and the ledger's generation of
// the differences (2/893/895) opens the difference dialog, left with "Отказ / Изход".
void GuiFirstDayAssets::AddTaxGroup(testkit::GuiScript& script) {
    AddOpen(script, "01-open-tax-groups", 1, 711, 737);
    script.Add(
        "01-tax-groups", [] { return Child<assets::Tfm_DA_DanGrupi>() != nullptr && MainIdle(); },
        [this] {
            auto& f = *Child<assets::Tfm_DA_DanGrupi>();
            f.DA_DanGrupi.Append();
            for (const auto& [field, value] : first_asset::kTaxGroup)
                f.DA_DanGrupi.FieldByName(field).SetAsString(value);
            f.DA_DanGrupi.Post();
            Shot(f, "01-tax-groups");
            EXPECT_TRUE(fe_->ClickControl(f.OKBtn));
        });
    script.Add("01-tax-groups-closed", MainIdle, [] {});
}

void GuiFirstDayAssets::AddTaxPlan(testkit::GuiScript& script, const std::string& mode) {
    AddOpen(script, "40-open-tax-plan", 3, 370, 383);
    // The working year, month 1, every account, both filters, the detailed print.
    AddOkSteps(script, "41-tax-plan-",
               {"FormGod", "FormMes", "FormAcc", "WidDnevnikForm", "WidDnevnikForm", "StojnKolForm",
                "FormSprCr"},
               mode);
    script.Add(
        "42-tax-plan", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [this, mode] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            taxPlan_ = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, mode + "-42-tax-plan");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    AddOpen(script, "43-open-differences", 2, 893, 895);
    AddOkSteps(script, "44-differences-", {"FormGod", "InputForm", "FormSprCr"}, mode);
    script.Add(
        "45-difference-dialog", [] { return ModalAs<assets::TCorectAmort_Frm>() != nullptr; },
        [this, mode] {
            auto& d = *ModalAs<assets::TCorectAmort_Frm>();
            differenceDialog_ = d.Caption();
            Shot(d, mode + "-45-difference-dialog");
            EXPECT_TRUE(fe_->ClickControl(d.BitBtn2));
        });
    script.Add("46-main", MainIdle, [] { ui::App().Terminate(); });
}

TEST_F(GuiFirstDayAssets, TheTaxPlanShowsTheAssetAndTheDifferencesOpenTheirDialog) {
    ::setenv("PELVA_ADMIN_PASSWORD", kAssetPassword, 1);
    withTaxGroup_ = true;
    AssetDay(
        "local", false, [] { return LocalHost()->Server().Firms().Open(appserver::kDemoFirmId); },
        [this](testkit::GuiScript& script) { AddTaxPlan(script, "local"); });
    ExpectTaxPlan();
}

void GuiFirstDayAssets::ExpectTaxPlan() {
    EXPECT_EQ(postings_, std::vector<std::string>{"Dt 2041/" + Levels(unit_) + " Kt 101 6000.00"});
    const std::string year = core::DateToStr(testkit::Today()).substr(6, 4);
    for (const std::string& want :
         {std::string("ДАНЪЧЕН АМОРТИЗАЦИОНЕН ПЛАН"), "за " + year + " г.", std::string("Струг"),
          std::string("15%"), std::string("ОБЩО:")})
        EXPECT_NE(taxPlan_.find(want), std::string::npos) << want << "\n" << taxPlan_;
    EXPECT_EQ(differenceDialog_, "Разлики в амортизациите");
}

// After the act the month's inventory book previews the asset's line.
TEST_F(GuiFirstDayAssets, TheInventoryBookShowsTheAssetPutIntoService) {
    ::setenv("PELVA_ADMIN_PASSWORD", kAssetPassword, 1);
    withBook_ = true;
    AssetDay("local", false,
             [] { return LocalHost()->Server().Firms().Open(appserver::kDemoFirmId); });
    EXPECT_EQ(asset_, "1");
    // The asset's value from its balance on the seed chart's 2041.
    for (const char* want :
         {"ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ", "Струг", "6 000.00", "ОБЩО:"})
        EXPECT_NE(book_.find(want), std::string::npos) << want << "\n" << book_;
}

// The same day goes on: the asset moved to a second unit, written off, its protocol printed.
void GuiFirstDayAssets::ExpectLongerDay() {
    EXPECT_EQ(saidAtSettings_, std::vector<std::string>{"Настройките са записани!"});
    EXPECT_EQ(asset_, "1");
    EXPECT_EQ(postings_, std::vector<std::string>{"Dt 2041/" + Levels(unit_) + " Kt 101 6000.00"});
    EXPECT_EQ(unit2_, "2");
    EXPECT_EQ(movedTo_, unit2_);
    EXPECT_EQ(writeOffShown_, "6 000.00 / 6 000.00");
    EXPECT_EQ(writeOffPostings_,
              std::vector<std::string>{"Dt 609 Kt 2041/" + Levels(unit2_) + " 6000.00"});
    EXPECT_EQ(writtenOff_, core::ToIsoDate(testkit::Today()));
    for (const char* want :
         {"за отписване на дълготраeн актив", "Причина:", "Бракуване", "Струг", "6 000.00"})
        EXPECT_NE(protocol_.find(want), std::string::npos) << want << "\n" << protocol_;
    EXPECT_EQ(protocol_.find("ПРИНАДЛЕЖНОСТИ"), std::string::npos) << protocol_;
    // The same protocol as the save printed it.
    EXPECT_NE(printedAfterSave_.find("за отписване на дълготраeн актив"), std::string::npos)
        << printedAfterSave_;
}

TEST_F(GuiFirstDayAssets, TheAssetIsMovedWrittenOffAndItsProtocolPrinted) {
    ::setenv("PELVA_ADMIN_PASSWORD", kAssetPassword, 1);
    AssetDay("local", true,
             [] { return LocalHost()->Server().Firms().Open(appserver::kDemoFirmId); });
    ExpectLongerDay();
}

void GuiFirstDayAssets::ServerDay(bool longer, const MoreSteps& more) {
    RunOnAppServer(dir_, kAssetPassword, false, [&](appserver::AppServer& server) {
        AssetDay(
            "server", longer, [&server] { return server.Firms().Open(appserver::kDemoFirmId); },
            more);
    });
}

TEST_F(GuiFirstDayAssets, OnAnApplicationServer) {
    ServerDay(true, {});
    ExpectLongerDay();
}

TEST_F(GuiFirstDayAssets, TheTaxPlanAndTheDifferencesOnAnApplicationServer) {
    withTaxGroup_ = true;
    ServerDay(false, [this](testkit::GuiScript& script) { AddTaxPlan(script, "server"); });
    ExpectTaxPlan();
}

} // namespace gui_first_day_assets_test
} // namespace app
