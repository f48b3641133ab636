// The program's own seed on both roads is enough for the first day: the settings, code lists and
// levels the documents read are there; the cash, bank and advance windows open without a settings
// message, a new МОЛ card is stored through its window, and the purchase invoice offers the seeded
// document kinds and accepts a seeded acquisition code; its payment kind's pick moves on and a
// supplier's card never overwrites a typed payment kind; "Нов" starts every card from the shown
// record; the sales invoice starts in the firm's currency and refuses an unknown one once.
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
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "purchases/TDostForm.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/BothModes.h"
#include "testing/PickLists.h"
#include "testing/ShownMessages.h"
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

// "Нов" starts every card from the record it shows: the МОЛ, warehouse, article and customer
// cards alike show the shown record's name in the new card, under a new code.
TEST_P(FirstDaySeed, NewStartsFromTheShownRecordInEveryCard) {
    const struct {
        int Feature;
        const char* Name;
    } cards[] = {{788, "edName"}, {756, "DBEdit2"}, {755, "edName"}, {777, "edName"}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.Feature);
        std::string shown, code, copied, fresh;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            auto* name = f.FindControlAs<ui::Edit>(c.Name);
            if (name != nullptr) {
                shown = name->Text();
                code = card.Num.Text();
                driver_.Click(card.btnNew);
                copied = name->Text();
                fresh = card.Num.Text();
                driver_.Click(card.btnEsc);
            }
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, c.Feature, "");
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(copied, shown);
        EXPECT_NE(fresh, code);
    }
}

// F10 on "Вид плащане" takes the kind and leaves the field, so that the due date typed next
// lands in its own field; the supplier's card then leaves the chosen payment kind as it is.
TEST_P(FirstDaySeed, ThePurchasePaymentKindPickMovesOnAndTheSupplierKeepsIt) {
    Server().FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Strana, NachPL) VALUES"
                      " ('70', 'Доставчик по банка', 'Варна', 'BG', '2')");
    OpenFeature(1, 704, 725, "725. Фактура покупки");
    auto* f = dynamic_cast<purchases::TDostForm*>(Child(725));
    ASSERT_NE(f, nullptr);
    const std::string today = core::DateToStr(testkit::Today());
    driver_.SetText(f->SchDataE, today);
    driver_.Focus(f->VidDocE);
    driver_.SetText(f->DDSRejimEd, "1");
    driver_.SetText(f->VidDocE, "1");
    driver_.SetText(f->NDocE, "0000000001");
    driver_.SetText(f->DataDocE, today);
    driver_.Focus(f->VidPL);
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "id", offered, data::Value("1"));
    driver_.PressKey(*f, ui::VK_F10);
    EXPECT_FALSE(offered.empty()) << testkit::ShownFormsAndMessages(driver_);
    EXPECT_EQ(f->VidPL.Text(), "1") << testkit::ShownFormsAndMessages(driver_);
    EXPECT_TRUE(f->SrokPlE.Focused());
    driver_.SetText(f->SrokPlE, today);
    driver_.Focus(f->NIzpE);
    driver_.SetText(f->NIzpE, "70");
    driver_.Focus(f->KodPridE);
    EXPECT_EQ(f->IzpE.Text(), "Доставчик по банка");
    EXPECT_EQ(f->VidPL.Text(), "1");
}

// The sales invoice opens in the firm's currency, named, at the rate 1; an unknown currency typed
// over it is refused with one message, and the field keeps the focus.
TEST_P(FirstDaySeed, TheSalesInvoiceStartsInTheFirmsCurrencyAndRefusesAnUnknownOneOnce) {
    OpenFeature(1, 703, 789, "Издаване на фактура с отстъпки");
    auto* f = dynamic_cast<sales::TNewOtsFAFakt*>(Child(789));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->edValuta.Text(), "1");
    EXPECT_FALSE(f->ValutaL.Caption().empty());
    EXPECT_EQ(core::ParseAmount(f->LVal.Text()), 1.0);
    const std::string today = core::DateToStr(testkit::Today());
    f->SchDate.SetText(today);
    f->MaskEditd.SetText(today);
    f->SrokPL.SetText(today);
    driver_.Focus(f->edID);
    driver_.SetText(f->edID, "1");
    driver_.Focus(f->edNm);
    EXPECT_EQ(f->edValuta.Text(), "1");
    driver_.Focus(f->edValuta);
    driver_.SetText(f->edValuta, "77");
    const std::size_t before = driver_.Messages().size();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Focus(f->LVal);
    driver_.Focus(f->edprice);
    std::size_t refused = 0;
    for (std::size_t i = before; i < driver_.Messages().size(); ++i)
        refused += driver_.Messages()[i].Text == "Липсва вид валута!";
    EXPECT_EQ(refused, 1u) << testkit::ShownFormsAndMessages(driver_);
    EXPECT_TRUE(f->edValuta.Focused());
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    f->Close();
    driver_.ProcessMessages();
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
