// A kit on the firm a new installation seeds, through windows only: two components and the kit
// article entered in the materials card, the kit's recipe, the components brought into
// warehouse 1 by a warehouse receipt, then the kit assembled from them into warehouse 1 and
// reversed. The seeded administrator has no warehouse list, so every warehouse is open to him.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <utility>

#include "appserver/ServerOptions.h"
#include "catalogs/TFmKart_Mat.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "documents/DocumentProcedures.h"
#include "documents/TStornoForm.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "production/TKomplekt_Frm.h"
#include "production/TRecepForm.h"
#include "production/TResourcesForm.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TFormAccount.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/ReversalAnswers.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"

namespace production {
namespace kit_assembly_first_day_test {

class KitAssemblyFirstDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        testkit::FirmModes::SetUp();
        savedSteps_ = common::GetReportStepHooks();
        reporting::InstallReportSteps();
        documents::InstallMaterialAccountLookup();
        // The session as the login leaves it: the firm's allowed period and its masks.
        auto& s = common::CurrentSession();
        s.WorkPeriodStart = *core::FromIso(Value("SELECT FDate FROM DBSys.SchPer").AsString());
        s.WorkPeriodEnd = *core::FromIso(Value("SELECT LDate FROM DBSys.SchPer").AsString());
        s.WorkYear = core::DecodeDate(s.WorkPeriodStart).year;
        s.Nastr_1_703_788_788 = 2;
        s.QuantityMask = "0.000";
        s.AmountMask = s.PriceMask = "0.00";
        day_ = core::DateToStr(s.WorkPeriodStart);
        RegisterKitAssemblyWindow();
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
        const std::string code = card->Num.Text();
        driver_.SetText(card->edName, name);
        driver_.SetText(card->edFirstMr, "1");
        driver_.SetText(card->edSmetka, "302");
        driver_.Click(card->btnOK);
        EXPECT_FALSE(code.empty());
        return code;
    }
    // Recipe 1 of the kit for one piece: 2 of the first component and 1 of the second.
    void EnterRecipe(const std::string& kit, const std::string& first, const std::string& second) {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(f->NMatE);
        driver_.SetText(f->NMatE, kit);
        driver_.Focus(f->NRecE);
        driver_.SetText(f->NRecE, "1");
        driver_.Focus(f->RecTextE);
        driver_.SetText(f->RecTextE, "Комплект от две части");
        driver_.SetText(f->KolE, "1");
        for (const auto& [code, qty] : {std::pair{first, "2"}, std::pair{second, "1"}}) {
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
        ASSERT_TRUE(f->Zapis()) << driver_.LastMessage();
    }
    // The components into warehouse 1 from the demo partner: 4 of the first worth 8.00, 2 of the
    // second worth 6.00.
    void ReceiveComponents(const std::string& first, const std::string& second) {
        auto r = ui::MakeForm<warehouse::TZaprihForm>();
        r->SetTag(303);
        r->Show();
        driver_.SetText(r->MaskEdit2, day_);
        driver_.SetText(r->MaskEdit1, day_);
        driver_.SetText(r->Edit8, "1");
        driver_.SetText(r->Edit10, "1");
        driver_.OnModal("FormAccount", [this](ui::Form& f) {
            auto& d = dynamic_cast<reporting::TFormAccount&>(f);
            driver_.SetText(d.Zip(1), "1");
            driver_.SetText(d.Zip(2), "0000000102");
            driver_.Click(d.BitBtn1);
        });
        driver_.SetText(r->Edit5, "1");
        driver_.Focus(r->BitBtn3);
        driver_.Select(r->matOrStok, 0);
        for (const auto& [code, qty, value] :
             {std::tuple{first, "4", "8"}, std::tuple{second, "2", "6"}}) {
            driver_.OnModal("ZaprihFormRed", [this, code, qty, value](ui::Form& form) {
                auto& d = dynamic_cast<warehouse::TZaprihFormRed&>(form);
                driver_.OnModal("FormAccount", [this, code](ui::Form& f) {
                    auto& a = dynamic_cast<reporting::TFormAccount&>(f);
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
        testkit::AnswerAfterSave(driver_);
        driver_.Click(r->BitBtn1);
        driver_.ProcessMessages();
    }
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

TEST_P(KitAssemblyFirstDay, AKitIsAssembledFromReceivedComponentsAndReversed) {
    const std::string first = EnterMaterial("Плот");
    const std::string second = EnterMaterial("Крака");
    const std::string kit = EnterMaterial("Маса");
    EnterRecipe(kit, first, second);
    ReceiveComponents(first, second);
    ASSERT_EQ(Qty("302/1/" + first), 4) << driver_.LastMessage();
    ASSERT_EQ(Qty("302/1/" + second), 2) << driver_.LastMessage();
    {
        auto f = ui::MakeForm<TKomplekt_Frm>();
        f->Show();
        driver_.SetText(f->SchData, day_);
        driver_.SetText(f->DocData, day_);
        driver_.SetText(f->Komp, kit);
        driver_.SetText(f->KolE, "2");
        driver_.SetText(f->Skl, "1");
        driver_.SetText(f->Mol, "1");
        driver_.Click(f->Mater);
        driver_.SetText(f->FSkl, "1");
        driver_.SetText(f->RCP, "1");
        driver_.Focus(f->ManualRcp);
        ASSERT_EQ(f->TempCDS->RecordCount(), 2) << driver_.LastMessage();
        EXPECT_EQ(f->SumAll.Caption(), "14.00");
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->SaveBtn);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
        driver_.ProcessMessages();
    }
    EXPECT_EQ(Qty("302/1/" + first), 0);
    EXPECT_EQ(Qty("302/1/" + second), 0);
    EXPECT_EQ(Qty("302/1/" + kit), 2);
    EXPECT_EQ(Worth("302/1/" + kit), 14);
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 316").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 316").AsLargeInt();
    ASSERT_GT(sar1, 0);

    auto f = ui::MakeForm<TKomplekt_Frm>();
    f->Show();
    driver_.SetText(f->SchData, day_);
    const auto d = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
    char month[3];
    std::snprintf(month, sizeof month, "%02d", d.month);
    testkit::AnswerAfterSave(driver_);
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        auto& s = dynamic_cast<documents::TStornoForm&>(form);
        EXPECT_EQ(s.NEDL.Text(), "316");
        testkit::FillReversal(driver_, s,
                              {day_, std::to_string(d.year), month, std::to_string(sar1),
                               std::to_string(sar2), "Грешка"});
    });
    driver_.Click(f->StornoBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(Qty("302/1/" + first), 4);
    EXPECT_EQ(Qty("302/1/" + second), 2);
    EXPECT_EQ(Qty("302/1/" + kit), 0);
}

PELVA_BOTH_MODES(KitAssemblyFirstDay);

} // namespace kit_assembly_first_day_test
} // namespace production
