// A production order on the firm a new installation seeds, through windows only: the unit entered
// in its card file, a recipe of the seed's article made of a second article, then the order
// saved under the number its counter draws and extracted back into its window.
#include <gtest/gtest.h>

#include <string>

#include "appserver/ServerOptions.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart_Mat.h"
#include "documents/ExtractedDocuments.h"
#include "platform/ui/Application.h"
#include "production/plans/TPlanForm.h"
#include "production/plans/TRecChForm.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"

namespace production {
namespace plan_first_day_test {

class PlanFirstDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
};

TEST_P(PlanFirstDay, AnOrderIsSavedUnderItsCounterAndExtractedBack) {
    std::string unit, article;
    {
        auto card = ui::MakeForm<catalogs::TFmKart_Zvena>();
        card->Show();
        driver_.Click(card->btnNew);
        unit = card->Num.Text();
        driver_.SetText(card->edName, "Печатен цех");
        driver_.Click(card->btnOK);
        ASSERT_FALSE(unit.empty());
    }
    {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        driver_.Click(card->btnNew);
        article = card->Num.Text();
        driver_.SetText(card->edName, "Дъска");
        driver_.SetText(card->edFirstMr, "1");
        driver_.Click(card->btnOK);
        ASSERT_FALSE(article.empty());
    }
    {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(f->NMatE);
        driver_.SetText(f->NMatE, "1");
        driver_.Focus(f->NRecE);
        driver_.SetText(f->NRecE, "1");
        driver_.Focus(f->RecTextE);
        driver_.SetText(f->RecTextE, "Стока от дъски");
        driver_.SetText(f->KolE, "1");
        driver_.OnModal("ResourcesForm", [this, article](ui::Form& form) {
            auto& d = dynamic_cast<TResourcesForm&>(form);
            driver_.SetText(d.NeedIDE, "1");
            driver_.Focus(d.NResE);
            driver_.SetText(d.NResE, article);
            driver_.Focus(d.KolE);
            driver_.SetText(d.KolE, "4");
            driver_.Click(d.OKBtn);
        });
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis()) << driver_.LastMessage();
    }
    RegisterProductionPlanWindow();
    auto main = ui::MakeForm<ui::Form>();
    ui::App().SetMainForm(main.get());
    OpenProductionOrderForm(kProductionOrderNed, "Заповед за производство");
    TPlanForm* f = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        f = dynamic_cast<TPlanForm*>(child);
    ASSERT_NE(f, nullptr);
    driver_.SetText(f->DataE, "05.06.2019");
    driver_.SetText(f->NZvenoE, unit);
    driver_.OnModal("RecChForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TRecChForm&>(form);
        driver_.SetText(d.NMatE, "1");
        driver_.SetText(d.NRecE, "1");
        driver_.SetText(d.KolE, "3");
        driver_.Click(d.OKBitBtn);
    });
    driver_.Click(f->RecBtn);
    EXPECT_EQ(f->NZvenoL.Caption(), "Печатен цех");
    EXPECT_EQ(f->RedSG.Cells(3, 1), "Демо стока");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    driver_.ProcessMessages();
    const std::string number = Value("SELECT NDoc FROM DBProd.Prod_Plan").AsString();
    ASSERT_FALSE(number.empty()) << driver_.LastMessage();
    EXPECT_EQ(
        Value("SELECT LastNum FROM DBSys.DocCounters WHERE Name = 'Num_PlanProizv'").AsString(),
        number);

    const std::int64_t sar1 =
        Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 344").AsLargeInt();
    const std::string sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsString();
    const int year = static_cast<int>(Number("SELECT Godina FROM DbSysD.SYS_VD_D WHERE NED = 344"));
    const int month = static_cast<int>(Number("SELECT Mesec FROM DbSysD.SYS_VD_D WHERE NED = 344"));
    ASSERT_TRUE(documents::LoadExtractedDocument(344, year, month, std::to_string(sar1), sar2, ""));
    TPlanForm* g = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<TPlanForm*>(child))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->NDoc.Text(), number);
    EXPECT_EQ(g->RedSG.Cells(1, 1) + " " + g->RedSG.Cells(4, 1), "1 1");
    g->ForgetTypedWork(); // the test leaves the extracted lines
    g->Close();
    driver_.ProcessMessages();
    ui::App().SetMainForm(nullptr);
}

PELVA_BOTH_MODES(PlanFirstDay);

} // namespace plan_first_day_test
} // namespace production
