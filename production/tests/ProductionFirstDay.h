// The production first-day runs on the firm a new installation seeds, through windows only: the
// session as the login leaves it, materials entered in the materials card, a recipe entered in
// the recipe window and materials brought into warehouse 1 by a warehouse receipt 303.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "appserver/ServerOptions.h"
#include "catalogs/TFmKart_Mat.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "documents/DocumentProcedures.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TFormAccount.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"

namespace production {
namespace testing_first_day {

// Gives the production tests a firm with demo rows and a session set up as after a login, plus
// helpers that enter data through the real windows. Materials come first, because EnterMaterial
// returns the number that EnterRecipe and Receive take as a code. Qty and Worth then read the
// ledger on the first day of the work period, the same day on which Receive dates its documents.
// Answers to modal windows are queued on the shared driver_ before the action that opens the
// window.
class ProductionFirstDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    // The base set-up runs first because the queries below need its server. The report step hooks
    // are saved before InstallReportSteps replaces them, so that TearDown can put the earlier ones
    // back.
    void SetUp() override {
        testkit::FirmModes::SetUp();
        savedSteps_ = common::GetReportStepHooks();
        reporting::InstallReportSteps();
        documents::InstallMaterialAccountLookup();
        // The session as the login leaves it: the firm's allowed period and its masks.
        auto& s = common::CurrentSession();
        // SchPer must hold both dates as ISO text, since the parsed result is dereferenced
        // directly.
        s.WorkPeriodStart = *core::FromIso(Value("SELECT FDate FROM DBSys.SchPer").AsString());
        s.WorkPeriodEnd = *core::FromIso(Value("SELECT LDate FROM DBSys.SchPer").AsString());
        s.WorkYear = core::DecodeDate(s.WorkPeriodStart).year;
        s.Nastr_1_703_788_788 = 2;
        s.QuantityMask = "0.000";
        s.AmountMask = s.PriceMask = "0.00";
        // Kept as text because the helpers type it into date fields.
        day_ = core::DateToStr(s.WorkPeriodStart);
    }
    void TearDown() override {
        common::SetReportStepHooks(savedSteps_);
        testkit::FirmModes::TearDown();
    }
    // A material entered in the materials card on the materials account 302; its number.
    std::string EnterMaterial(const std::string& name) {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        driver_.Click(card->btnNew);
        // The number is read after btnNew has started a new material, and it is the one returned
        // to the test.
        const std::string code = card->Num.Text();
        driver_.SetText(card->edName, name);
        driver_.SetText(card->edFirstMr, "1");
        driver_.SetText(card->edSmetka, "302");
        driver_.Click(card->btnOK);
        // An EXPECT, because an ASSERT macro cannot be used in a function that returns a value.
        EXPECT_FALSE(code.empty());
        return code;
    }
    // Recipe 1 of the product for one piece with its lines (code, quantity).
    void EnterRecipe(const std::string& product, const std::string& name,
                     const std::vector<std::pair<std::string, std::string>>& lines) {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        // Queued ahead of the entries below, so a message window raised by one of them is answered
        // with OK.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(f->NMatE);
        driver_.SetText(f->NMatE, product);
        driver_.Focus(f->NRecE);
        driver_.SetText(f->NRecE, "1");
        driver_.Focus(f->RecTextE);
        driver_.SetText(f->RecTextE, name);
        driver_.SetText(f->KolE, "1");
        for (const auto& [code, qty] : lines) {
            // One answer is queued for each line, right before the click that opens its window.
            // The code and quantity are captured by copy, so the handler does not depend on the
            // loop's variables.
            driver_.OnModal("ResourcesForm", [this, code, qty](ui::Form& form) {
                auto& d = dynamic_cast<TResourcesForm&>(form);
                driver_.SetText(d.NeedIDE, "1");
                driver_.Focus(d.NResE);
                driver_.SetText(d.NResE, code);
                driver_.Focus(d.KolE);
                driver_.SetText(d.KolE, qty);
                driver_.Click(d.OKBtn);
            });
            driver_.Click(f->ResBtn);
        }
        testkit::AnswerAfterSave(driver_);
        // A failed save leaves only this helper; the calling test goes on unless it checks for the
        // failure itself.
        ASSERT_TRUE(f->Zapis()) << driver_.LastMessage();
    }
    // The materials (code, quantity, value) into warehouse 1 from the demo partner; kind 1 takes
    // them as goods.
    void Receive(const std::vector<std::tuple<std::string, std::string, std::string>>& lines,
                 int kind = 0) {
        auto r = ui::MakeForm<warehouse::TZaprihForm>();
        // The tag is set before Show so that the form already carries it when it opens.
        r->SetTag(303);
        r->Show();
        driver_.SetText(r->MaskEdit2, day_);
        driver_.SetText(r->MaskEdit1, day_);
        driver_.SetText(r->Edit8, "1");
        driver_.SetText(r->Edit10, "1");
        // Answers the account window for the partner and has to be queued before Edit5 is filled
        // and left.
        driver_.OnModal("FormAccount", [this](ui::Form& f) {
            auto& d = dynamic_cast<reporting::TFormAccount&>(f);
            driver_.SetText(d.Zip(1), "1");
            driver_.SetText(d.Zip(2), "0000000102");
            driver_.Click(d.BitBtn1);
        });
        driver_.SetText(r->Edit5, "1");
        driver_.Focus(r->BitBtn3);
        driver_.Select(r->matOrStok, kind);
        for (const auto& [code, qty, value] : lines) {
            driver_.OnModal("ZaprihFormRed", [this, code, qty, value](ui::Form& form) {
                auto& d = dynamic_cast<warehouse::TZaprihFormRed&>(form);
                // The line window opens an account window of its own, so that answer is queued
                // from inside the line's handler, before the material is typed.
                driver_.OnModal("FormAccount", [this, code](ui::Form& f) {
                    auto& a = dynamic_cast<reporting::TFormAccount&>(f);
                    // The account window may show or enable only some of its fields, so each is
                    // checked before typing. The first takes "1" and the second the material code.
                    for (int i = 1; i <= 2; ++i)
                        if (a.Zip(i).Showing() && a.Zip(i).Enabled())
                            driver_.SetText(a.Zip(i), i == 1 ? "1" : code);
                    driver_.Click(a.BitBtn1);
                });
                driver_.SetText(d.EdMat, code);
                driver_.SetText(d.Edit2, qty);
                driver_.SetText(d.Edit3, value);
                driver_.Click(d.BitBtn1);
            });
            driver_.Click(r->BitBtn3);
        }
        // The answers for the windows after a save are queued before the save button is clicked.
        // Nothing is asserted here; a test can check the outcome with Qty and Worth.
        testkit::AnswerAfterSave(driver_);
        driver_.Click(r->BitBtn1);
        driver_.ProcessMessages();
    }
    // The ledger call returns quantity, value and price together; this keeps the quantity, and
    // Worth makes the same call for the value.
    double Qty(const std::string& path) {
        double q = 0, v = 0, p = 0;
        ledger::GetAccountQtyValuePrice(path, q, v, common::CurrentSession().WorkPeriodStart, p,
                                        false, false);
        return q;
    }
    double Worth(const std::string& path) {
        double q = 0, v = 0, p = 0;
        ledger::GetAccountQtyValuePrice(path, q, v, common::CurrentSession().WorkPeriodStart, p,
                                        false, false);
        return v;
    }
    common::ReportStepHooks savedSteps_;
    std::string day_;
};

} // namespace testing_first_day
} // namespace production
