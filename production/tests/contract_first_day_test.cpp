// A production contract on the firm a new installation seeds, through windows only: an article
// entered in the materials card, a contract line of the seed's customer with its months saved in
// the contracts window, listed by the contract report by period, then erased on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/ui/Application.h"
#include "production/contracts/ProductionContractReports.h"
#include "production/contracts/TDogovorForm.h"
#include "production/contracts/TRazbForm.h"
#include "production/tests/ProductionFirstDay.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/PreviewPages.h"
#include "testing/YearMonthAnswers.h"

namespace production {
namespace contract_first_day_test {

using Texts = std::vector<std::string>;

// Takes one production contract through its whole life on screen: entry, saving, a printed report
// and erasure. OpenLine fills the key fields of a contract line and serves both to enter it and to
// bring it back later, while Month adds one row of the breakdown. The test alternates between
// window actions and direct counts in the tables, so each stage is checked both on screen and in
// the database. Answers to modal windows are queued before the call that opens them.
class ContractFirstDay : public testing_first_day::ProductionFirstDay {
protected:
    void TearDown() override {
        // The feature registry outlives a single test, so the target registered during the test is
        // removed here.
        features::UnregisterFeatureTarget("RunClientContractsByPeriodReport");
        reporting::ReportInfoClose();
        ProductionFirstDay::TearDown();
    }
    ui::Owned<TDogovorForm> OpenLine(const std::string& article) {
        auto f = ui::MakeForm<TDogovorForm>();
        f->Show();
        driver_.SetText(f->NKlientE, "1");
        driver_.Focus(f->NDogovorE);
        driver_.SetText(f->NDogovorE, "K-5");
        driver_.Focus(f->DogovorTextE);
        driver_.SetText(f->DogovorTextE, "Годишна поръчка");
        driver_.SetText(f->DataE, day_);
        driver_.Focus(f->IzdelieIDE);
        driver_.SetText(f->IzdelieIDE, article);
        // Moving to the quantity leaves the article field, so the caller gets the form with the
        // article already entered.
        driver_.Focus(f->KolE);
        return f;
    }
    void Month(TDogovorForm& f, const std::string& year, const std::string& month,
               const std::string& qty) {
        driver_.OnModal("RazbForm", [this, year, month, qty](ui::Form& form) {
            auto& d = dynamic_cast<TRazbForm&>(form);
            driver_.SetText(d.GodinaE, year);
            driver_.SetText(d.MesecE, month);
            driver_.SetText(d.KolE, qty);
            driver_.Click(d.OkBtn);
        });
        driver_.Click(f.RazbBtn);
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

TEST_P(ContractFirstDay, AContractIsSavedListedAndErasedOnScreen) {
    const std::string article = EnterMaterial("Маса");
    // day_ has the form dd.mm.yyyy, so the four characters from position 6 are the year.
    const std::string year = day_.substr(6, 4);
    {
        auto f = OpenLine(article);
        EXPECT_EQ(f->NKlientL.Caption(), "Демо клиент ООД");
        // The contract quantity equals the sum of the two breakdown rows, 100 and 1100.
        driver_.SetText(f->KolE, "1200");
        Month(*f, year, "1", "100");
        Month(*f, year, "0", "1100");
        ASSERT_EQ(f->Redove.size(), 2u);
        testkit::AnswerAfterSave(driver_);
        // release() gives up ownership before the click, so the local owner does not delete the
        // form at the end of the block.
        ASSERT_TRUE(f.release()->OkBtnClick()) << driver_.LastMessage();
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.DogMes WHERE KlientID = '1'"), 2);

    // Must come before FindFeatureProcedure below, which looks the report up by the target name in
    // its feature row.
    RegisterContractReports();
    testkit::AnswerYear(driver_, year);
    driver_.OnModal("TFormNomProt", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NomT"), "0");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    // Three windows of the same kind are accepted as they stand, so three answers are queued.
    for (int i = 0; i < 3; ++i)
        driver_.OnModal("TUniBoxForm", driver_.PressButton("BitBtn1"));
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, 333, 3364);
    // An ASSERT, since row is dereferenced a few lines later.
    ASSERT_NE(row, nullptr);
    features::FeatureCall call;
    call.Row = row;
    (*features::FindFeatureProcedure(row->Target))(call);
    ASSERT_TRUE(pages);
    // The article is printed once for each of the two breakdown rows. The row entered with month 0
    // comes first, hence 1100 before 100 although it was entered second.
    EXPECT_EQ(testkit::PrintedTexts(*pages, "IzdelieText"), (Texts{"Маса", "Маса"}));
    EXPECT_EQ(testkit::PrintedTexts(*pages, "KolDog"), (Texts{"1100.000", "100.000"}));
    // Confirms that the report opened every window an answer was queued for.
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    {
        auto f = OpenLine(article);
        // Typing the same keys again loads the saved line: the quantity appears without being
        // entered, and both breakdown rows are back.
        EXPECT_EQ(f->KolE.Text(), "1200.000");
        ASSERT_EQ(f->Redove.size(), 2u);
        // The question before erasing is answered with Yes; the answer is queued first because
        // ZalBtnClick opens the window.
        driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        f.release()->ZalBtnClick();
    }
    // Erasing the only line must empty all three contract tables, not just the line's own.
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.DogMes"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.Dogovori"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBProd.DogovInf"), 0);
}

PELVA_BOTH_MODES(ContractFirstDay);

} // namespace contract_first_day_test
} // namespace production
