// The quality check on the firm a new installation seeds, through windows only: the seeded goods
// brought into warehouse 1 by a warehouse receipt, blocked by a quality check, a transfer of
// them to a second warehouse refused while they are blocked, and released by a second check.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/TFmKart_Skld.h"
#include "ledger/posting/BlockedBatches.h"
#include "platform/ui/Application.h"
#include "production/posting/QualityCheckPosting.h"
#include "production/quality/TQCheckRow_Frm.h"
#include "production/quality/TQualityCheck_Frm.h"
#include "production/tests/ProductionFirstDay.h"
#include "reporting/TFormAccount.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/SaveRefusal.h"
#include "testing/ShownMessages.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"

namespace production {
namespace quality_check_first_day_test {

class QualityCheckFirstDay : public testing_first_day::ProductionFirstDay {
protected:
    void SetUp() override {
        ProductionFirstDay::SetUp();
        RegisterQualityCheckWindow();
    }
    // A quality check of the seeded goods 1 in warehouse 1 setting `state` (item of the combo).
    void Check(int state) {
        auto f = ui::MakeForm<TQualityCheck_Frm>();
        f->Show();
        driver_.SetText(f->DataSch, day_);
        driver_.SetText(f->DataDoc, day_);
        driver_.SetText(f->SkladEd, "1");
        driver_.Focus(f->MKind);
        driver_.Select(f->MKind, 1);
        ASSERT_EQ(f->UCh, 205);
        driver_.OnModal("QCheckRow_Frm", [this, state](ui::Form& w) {
            auto& r = dynamic_cast<TQCheckRow_Frm&>(w);
            driver_.SetText(r.MatId, "1");
            driver_.Focus(r.NewState);
            driver_.Select(r.NewState, state);
            driver_.Click(r.OKBtn);
        });
        driver_.OnModal("QCheckRow_Frm", driver_.PressButton("CancelBtn"));
        driver_.Click(f->InputBtn);
        ASSERT_EQ(f->DocCDS.size(), 1u) << driver_.LastMessage();
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->SaveBtn);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
        driver_.ProcessMessages();
    }
    // A transfer of 4 of goods 1 from warehouse 1 into 2: the refusal shown, empty when stored
    // (the after-save questions answered when `stored` is expected).
    std::string Transfer(bool stored) {
        auto t = ui::MakeForm<warehouse::TPrem_form>();
        t->Show();
        driver_.SetText(t->DataSch, day_);
        driver_.SetText(t->DataDoc, day_);
        driver_.SetText(t->FromSKL, "1");
        driver_.SetText(t->FromSKLMOL, "1");
        driver_.SetText(t->ToSKL, "2");
        driver_.SetText(t->ToSKLMOL, "1");
        driver_.Select(t->matOrStok, 1);
        driver_.OnModal("PremFormRed", [this](ui::Form& w) {
            auto& d = dynamic_cast<warehouse::TPremFormRed&>(w);
            driver_.OnModal("FormAccount", [this](ui::Form& f) {
                auto& a = dynamic_cast<reporting::TFormAccount&>(f);
                for (int i = 1; i <= 2; ++i)
                    if (a.Zip(i).Showing() && a.Zip(i).Enabled())
                        driver_.SetText(a.Zip(i), "1");
                driver_.Click(a.BitBtn1);
            });
            driver_.Focus(d.MatID);
            driver_.SetText(d.MatID, "1");
            driver_.Focus(d.Kol1);
            driver_.SetText(d.Kol1, "4");
            driver_.Focus(d.Suma);
            driver_.Focus(d.BitBtn1);
            driver_.Click(d.BitBtn1);
        });
        driver_.OnModal("PremFormRed", driver_.PressButton("BitBtn2"));
        driver_.Click(t->BitBtn3);
        EXPECT_EQ(t->TempCDS->RecordCount(), 1)
            << ::testing::PrintToString(testkit::MessageTexts(driver_));
        std::string refused;
        if (stored)
            testkit::AnswerAfterSave(driver_);
        else
            testkit::AnswerRefusal(driver_, refused);
        driver_.Click(t->BitBtn1);
        driver_.ProcessMessages();
        return refused;
    }
};

TEST_P(QualityCheckFirstDay, BlockedGoodsCannotBeTransferredUntilReleased) {
    {
        auto card = ui::MakeForm<catalogs::TFmKart_Skld>();
        card->Show();
        driver_.Click(card->btnNew);
        ASSERT_EQ(card->Num.Text(), "2");
        driver_.SetText(card->DBEdit2, "Карантина");
        driver_.SetText(card->IdMol, "1");
        driver_.Click(card->btnOK);
    }
    Receive({{"1", "10", "50"}}, 1);
    ASSERT_EQ(Qty("304/1/1"), 10) << driver_.LastMessage();

    Check(0); // "Блокиран"
    const std::string refused = Transfer(false);
    EXPECT_TRUE(refused.ends_with(ledger::BlockedBatchText({"1", "1", ""}))) << refused;
    EXPECT_EQ(Qty("304/1/1"), 10);

    Check(1); // "Свободен"
    EXPECT_EQ(Transfer(true), "") << driver_.LastMessage();
    EXPECT_EQ(Qty("304/1/1"), 6);
    EXPECT_EQ(Qty("304/2/1"), 4);
}

PELVA_BOTH_MODES(QualityCheckFirstDay);

} // namespace quality_check_first_day_test
} // namespace production
