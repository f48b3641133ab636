// The program's own seed on both roads is enough for the first day: the settings, code lists and
// levels the documents read are there; the cash, bank and advance windows open without a settings
// message, a new МОЛ card is stored through its window, and the purchase invoice offers the seeded
// document kinds and accepts a seeded acquisition code.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/SessionSettings.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "purchases/TDostForm.h"
#include "testing/BothModes.h"
#include "testing/PickLists.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_seed_test {

class FirstDaySeed : public testkit::BothModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        BothModes::SetUp();
        LoadSessionSettings();
        RegisterBuiltFeatures();
    }
    void TearDown() override {
        for (int feature : {725})
            if (ui::Form* f = Child(feature)) {
                f->ForgetTypedWork(); // the test leaves what it typed
                f->Close();
            }
        driver_.ProcessMessages();
        BothModes::TearDown();
    }
    // The window the menu row opened: the last shown form whose Tag is the feature.
    ui::Form* Child(int feature) {
        ui::Form* found = nullptr;
        for (ui::Component* owner : {static_cast<ui::Component*>(&ui::App()),
                                     static_cast<ui::Component*>(ui::App().MainForm())})
            for (int i = 0; owner != nullptr && i < owner->ComponentCount(); ++i)
                if (auto* f = dynamic_cast<ui::Form*>(owner->Components(i)))
                    if (f->Tag() == feature && f->Visible())
                        found = f;
        return found;
    }
    std::string Stored(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsString();
    }
    std::string Text(const std::string& sql) { return Stored(sql); }
    std::int64_t Count(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsLargeInt();
    }

    ui::TestDriver driver_;
};

// What the first day's documents read before they open or save: the cash, bank, advance and VAT
// settings, the parameter accounts, the purchase deals and acquisition codes, the business
// operations, the cash directions, the cost codes, the document kinds of the purchase pick list,
// the chart's levels as ForGroup30 describes them, and the demo firm's МОЛ and material.
TEST_P(FirstDaySeed, TheSeedHoldsWhatTheFirstDayReads) {
    const auto setting = [&](int a, int b, int c, int d) {
        return Text("SELECT coalesce(max(Nastr), '-') FROM DBSys.ASYS WHERE VidRab = " +
                    std::to_string(a) + " AND SubRab = " + std::to_string(b) +
                    " AND Nomer = " + std::to_string(c) + " AND VidNastr = " + std::to_string(d));
    };
    const std::vector<std::tuple<int, int, int, int, const char*>> settings = {
        {1, 707, 7073, 0, "501"}, {1, 707, 7073, 1, "0"},   {1, 707, 7073, 2, "Касиер"},
        {1, 707, 7072, 1, "502"}, {1, 707, 7072, 0, "1"},   {1, 709, 7091, 0, "503"},
        {1, 709, 7091, 1, "995"}, {1, 709, 7091, 2, "991"}, {1, 709, 7092, 0, "504"},
        {1, 709, 7092, 1, "996"}, {1, 709, 7092, 2, "992"}, {4, 702, 7079, 1, "422"},
        {4, 702, 7078, 1, "422"},
    };
    for (const auto& [a, b, c, d, v] : settings)
        EXPECT_EQ(setting(a, b, c, d), v) << a << "/" << b << "/" << c << "/" << d;
    // Every account a setting or a parameter row names is in the chart.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ASYS A WHERE ((A.VidRab = 1 AND A.Nomer IN "
                    "(7091, 7092) AND A.VidNastr IN (0, 1, 2)) OR (A.Nomer = 7073 AND "
                    "A.VidNastr = 0) OR (A.Nomer IN (7078, 7079) AND A.VidNastr = 1)) AND NOT "
                    "EXISTS (SELECT 1 FROM DBPelva.MS M WHERE M.Ms_id = A.Nastr)"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ParamAcc P WHERE NOT EXISTS (SELECT 1 FROM "
                    "DBPelva.MS M WHERE M.Ms_id = P.Sm)"),
              0);
    for (const auto& [no, account] : std::vector<std::pair<int, const char*>>{
             {1, "4532"}, {3, "4531"}, {20, "401"}, {1000, "4539"}, {2000, "4538"}, {3000, "4532"}})
        EXPECT_EQ(Text("SELECT coalesce(max(Sm), '-') FROM DBSys.ParamAcc WHERE No = " +
                       std::to_string(no)),
                  account)
            << no;

    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.DDS_SDELKI WHERE SDID BETWEEN 11 AND 26"), 16);
    EXPECT_EQ(Text("SELECT SDELKA_Text FROM DBKart.DDS_SDELKI WHERE SDID = 14"),
              "Покупка от страната");
    EXPECT_EQ(Text("SELECT Smetka FROM DBKart.NachPr WHERE Id = '1'"), "401");
    EXPECT_GT(Count("SELECT count(*) FROM DBPelva.MSOper"), 0);
    EXPECT_GT(Count("SELECT count(*) FROM DBKart.KodRaz WHERE Smetka <> ''"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.MD WHERE MD_folder = '1'"), 3);
    for (const char* table : {"APKONapr", "ARKONapr", "NprVPKO", "NprVRKO", "PKOValNpr502"})
        EXPECT_GT(Count(std::string("SELECT count(*) FROM DBKart.") + table +
                        " D WHERE EXISTS (SELECT 1 FROM DBPelva.MS M WHERE M.Ms_id = D.Smetka)"),
                  0)
            << table;

    // The stock accounts carry the warehouse on the level ForGroup30 names and the article on
    // its other one; each level of an account is a level of MA.
    for (const char* account : {"302", "303", "304"}) {
        const std::string where = std::string(" WHERE Ms_id = '") + account + "'";
        EXPECT_EQ(Count("SELECT MS_Levels FROM DBPelva.MS" + where), 2) << account;
        EXPECT_EQ(Text("SELECT MA_Mas FROM DBPelva.MA WHERE Ma_Id = (SELECT CASE G.Sklad WHEN 1 "
                       "THEN M.MS_L1 ELSE M.MS_L2 END FROM DBPelva.MS M JOIN DBKont.ForGroup30 G "
                       "ON G.Smetka = M.Ms_id" +
                       std::string(" WHERE M.Ms_id = '") + account + "')"),
                  "Skld")
            << account;
        EXPECT_EQ(Text("SELECT MA_Mas FROM DBPelva.MA WHERE Ma_Id = (SELECT CASE G.Mat WHEN 1 "
                       "THEN M.MS_L1 ELSE M.MS_L2 END FROM DBPelva.MS M JOIN DBKont.ForGroup30 G "
                       "ON G.Smetka = M.Ms_id" +
                       std::string(" WHERE M.Ms_id = '") + account + "')"),
                  "Mat")
            << account;
    }
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.MS M WHERE M.MS_Levels >= " +
                        std::to_string(level) + " AND NOT EXISTS (SELECT 1 FROM DBPelva.MA A " +
                        "WHERE A.Ma_Id = M.MS_L" + std::to_string(level) + ")"),
                  0)
            << level;
    EXPECT_EQ(Text("SELECT MS_L1 || '/' || MS_L2 FROM DBPelva.MS WHERE Ms_id = '401'"), "KL/DOC");
    EXPECT_EQ(Text("SELECT MS_L1 || '/' || MS_L2 FROM DBPelva.MS WHERE Ms_id = '411'"), "KL/DOC");
    EXPECT_EQ(Count("SELECT MS_Levels FROM DBPelva.MS WHERE Ms_id = '501'"), 0);

    EXPECT_EQ(Text("SELECT Text_Text || '/' || Kasier FROM DBKart.Mol"), "Демо МОЛ/1");
    EXPECT_EQ(Text("SELECT Text_Text FROM DBKart.Mat WHERE Smetka = '302'"), "Демо материал");
}

TEST_P(FirstDaySeed, TheCashBankAndAdvanceWindowsOpenWithoutASettingsMessage) {
    const struct {
        int Menu1, Menu2, Feature;
    } rows[] = {{1, 707, 7073}, {1, 707, 7077}, {1, 707, 7072}, {1, 707, 7076}, {1, 707, 7079},
                {1, 707, 7078}, {1, 709, 7091}, {1, 709, 7092}, {1, 709, 7095}, {1, 709, 7096}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Feature);
        const std::size_t shown = driver_.Messages().size();
        OpenFeature(r.Menu1, r.Menu2, r.Feature, std::to_string(r.Feature));
        driver_.ProcessMessages();
        EXPECT_EQ(driver_.Messages().size(), shown) << driver_.LastMessage();
        ui::Form* f = Child(r.Feature);
        ASSERT_NE(f, nullptr);
        f->Close();
        driver_.ProcessMessages();
    }
}

TEST_P(FirstDaySeed, ANewMolCardIsStoredThroughItsWindow) {
    std::string code;
    int result = -1;
    driver_.OnModal("FmKart_MOL", [&](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKart_MOL&>(f);
        driver_.Click(card.btnNew);
        code = card.Num.Text();
        driver_.SetText(card.edName, "Петър Складов");
        driver_.Click(card.btnOK);
        result = card.PostResult;
        driver_.Click(card.btnExit);
    });
    OpenFeature(4, 702, 788, "788. Картотека - Материално-отговорни лица");
    EXPECT_EQ(result, 0) << driver_.LastMessage();
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(Stored("SELECT Text_Text || '/' || Kasier FROM DBKart.Mol WHERE Id = '" + code + "'"),
              "Петър Складов/0");
}

TEST_P(FirstDaySeed, ThePurchaseInvoiceOffersTheKindsAndTakesASeededAcquisitionCode) {
    OpenFeature(1, 704, 725, "725. Фактура покупки");
    auto* f = dynamic_cast<purchases::TDostForm*>(Child(725));
    ASSERT_NE(f, nullptr);
    const std::string today = core::DateToStr(testkit::Today());
    driver_.SetText(f->SchDataE, today);

    // F10 on the document kind lists the VAT document kinds.
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "MD_Id", offered, data::Value(1));
    f->PickVidDoc();
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(f->VidDocE.Text(), "1");

    driver_.SetText(f->DDSRejimEd, "1");
    driver_.SetText(f->VidDocE, "1");
    driver_.SetText(f->NDocE, "0000000001");
    driver_.SetText(f->DataDocE, today);
    driver_.SetText(f->VidPL, "1");
    driver_.SetText(f->SrokPlE, today);
    driver_.SetText(f->NIzpE, "1");
    driver_.Focus(f->KodPridE);
    driver_.SetText(f->KodPridE, "1");
    driver_.Focus(f->StojnE);
    EXPECT_EQ(f->KodPridL.Caption(), "Доставка на стоки и материали");
    EXPECT_EQ(f->GSmetka, "401");
    for (const auto& m : driver_.Messages())
        EXPECT_NE(m.Text, "Некоректно въведен код на придобиване");
}

TEST_P(FirstDaySeed, TheManualPostingOffersTheBusinessOperations) {
    auto f = ui::MakeForm<ledger::Tform888>();
    f->Show();
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "MSOper_Id", offered, data::Value("4"));
    f->edStOpDblClick();
    EXPECT_GE(offered.size(), 9u);
    EXPECT_EQ(f->Etext.Text(), "Плащане към доставчик");
}

PELVA_BOTH_MODES(FirstDaySeed);

} // namespace first_day_seed_test
} // namespace app
