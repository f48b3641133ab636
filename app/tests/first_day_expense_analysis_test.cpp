// The expenses-by-element analysis on a fresh installation, on both roads: a material card
// entered through 755, then a manual posting 888 that books the material taken from the seeded
// warehouse to the expenses of cost unit U1 (611 by its free codes: kind 1, unit U1, branch 1);
// 3/310/3108 from its menu row on 611 builds the month's analytic report, "Звена" shows the unit
// with the expense, and "по Материали" from its row lists the material with the same amount;
// "Печат" of that level prints the material's sum, equal to the panel's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/accounts/TInteraktivRazhodi_El_frm.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "catalogs/TFmKart.h"
#include "common/ClientSession.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"

namespace app {
namespace first_day_expense_analysis_test {

class FirstDayExpenseAnalysis : public DemoFirmDay {
protected:
    // A new record of the card file of `feature` (4/702), filled by `fill`; its code.
    std::string NewCard(int feature, const std::function<void(catalogs::TFmKart&)>& fill) {
        std::string code;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            fill(card);
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0) << Shown();
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, feature, "");
        return code;
    }
    // The material issued: 611 (cost unit U1) debited, 304 (warehouse 1, the material) credited.
    void IssueMaterial(const std::string& material, const std::string& amount) {
        driver_.OnModal("DDSForm", driver_.PressButton("BtnExit")); // no VAT register row
        OpenFeature(1, 805, 888, "888. Осчетоводяване на документи");
        auto* posting = Opened<ledger::Tform888>();
        ASSERT_NE(posting, nullptr) << Shown();
        driver_.SetText(posting->AMEdit, today_);
        driver_.SetText(posting->Etext, "Вложени материали");
        driver_.SetText(posting->WidDoc, "1");
        driver_.SetText(posting->ENDoc, "78");
        driver_.SetText(posting->MaskEditd, today_);
        driver_.Click(posting->newBtn);
        driver_.Click(posting->DK);
        const std::vector<std::string> debit{"1", "U1", "1"}, credit{"1", material};
        for (const auto& [account, codes] :
             {std::pair{std::string("611"), debit}, std::pair{std::string("304"), credit}}) {
            driver_.SetText(posting->Accnt, account);
            driver_.Focus(posting->VEdit); // the account's levels open
            ui::Edit* const levels[] = {&posting->EditL1, &posting->EditL2, &posting->EditL3};
            for (std::size_t i = 0; i < codes.size(); ++i) {
                ui::Edit& level = *levels[i];
                driver_.Focus(level);
                driver_.SetText(level, codes[i]);
            }
            driver_.Focus(posting->VEdit);
            driver_.SetText(posting->VEdit, amount);
            driver_.Focus(posting->Accnt);
            posting->BtnEndKClick();
        }
        ASSERT_TRUE(posting->OkBtn.Enabled())
            << Shown() << posting->edLSum.Caption() << " " << posting->edRSum.Caption() << " "
            << posting->EditL1.Visible() << posting->EditL2.Visible() << posting->EditL1.Text();
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(posting->OkBtn);
        ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
        driver_.ProcessMessages();
        while (auto* left = Opened<ledger::Tform888>()) {
            left->Close();
            driver_.ProcessMessages();
        }
    }
    static int RowOf(analysis::TInteraktivRazhodi_El_frm& w, const char* field,
                     const std::string& code) {
        for (int r = 0; r < w.Obrgrd.RowCount(); ++r)
            if (w.Obrgrd.FieldTextAt(r, field).find(code) != std::string::npos)
                return r + 1;
        return 0;
    }
};

TEST_P(FirstDayExpenseAnalysis, TheMaterialOfACostUnit) {
    const std::string material = NewCard(755, [this](catalogs::TFmKart& c) {
        auto* name = c.FindControlAs<ui::Edit>("edName");
        auto* account = c.FindControlAs<ui::Edit>("edSmetka304");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(account, nullptr);
        driver_.SetText(*name, "Лепило");
        driver_.SetText(*account, "304");
    });
    ASSERT_FALSE(material.empty()) << Shown();
    IssueMaterial(material, "45");

    const core::DateParts now = core::DecodeDate(core::Date());
    common::CurrentSession().WorkYear = now.year;
    common::CurrentSession().WorkMonth = now.month;
    OpenFeature(3, 310, 3108, "Анализ на разходите по елементи");
    auto* w = Opened<analysis::TInteraktivRazhodi_El_frm>();
    ASSERT_NE(w, nullptr) << Shown();
    EXPECT_EQ(w->FL_Smetki.Text(), "6111");
    driver_.SetText(w->FL_Smetki, "611");
    driver_.PressKey(*w, ui::VK_F2);
    ASSERT_EQ(w->Level, 12) << Shown();
    EXPECT_EQ(w->Edit3.Text(), "45");
    driver_.Click(w->BtZv);
    ASSERT_EQ(w->Level, 12) << Shown();
    const int unit = RowOf(*w, "An2", "U1");
    ASSERT_GT(unit, 0) << Shown();
    w->Obrgrd.UserSelectRow(unit);
    driver_.Click(w->BtMat);
    ASSERT_EQ(w->Level, 15) << Shown();
    ASSERT_EQ(w->Obrgrd.RowCount(), 1);
    EXPECT_EQ(w->Obrgrd.FieldTextAt(0, "ID_Mat"), material);
    EXPECT_EQ(w->Obrgrd.FieldTextAt(0, "ImeMat"), "Лепило");
    EXPECT_EQ(w->Obrgrd.FieldTextAt(0, "ID_Sklad"), "1");
    EXPECT_EQ(w->Edit3.Text(), "45");
    // The level printed with the fields the dialog offers.
    reporting::InstallPreviewWindow();
    driver_.OnModal("InteraktivProd_ModalFrm", [this](ui::Form& f) {
        driver_.Click(dynamic_cast<analysis::TInteraktivProd_ModalFrm&>(f).Button1);
    });
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    driver_.Click(w->PrintBtn);
    ASSERT_TRUE(pages) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel6"), std::vector<std::string>{"Сума"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRExpr1"), std::vector<std::string>{"45.00"});
    w->Close();
}

PELVA_BOTH_MODES(FirstDayExpenseAnalysis);

} // namespace first_day_expense_analysis_test
} // namespace app
