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
#include "app/tests/ManualPostingEntry.h"
#include "catalogs/TFmKart.h"
#include "common/ClientSession.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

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
    // The material issued: 611 (cost unit U1) debited, 304 (warehouse 1, the material, kept by
    // quantity) credited with one piece.
    void IssueMaterial(const std::string& material, const std::string& amount) {
        ledger::Tform888* posting = OpenManualPosting(driver_, today_);
        ASSERT_NE(posting, nullptr) << Shown();
        StartManualPosting(driver_, *posting, "Вложени материали", "78", today_);
        AddManualPostingLines(
            driver_, *posting,
            {{"611", {"1", "U1", "1"}, "", amount}, {"304", {"1", material}, "1", amount}});
        SaveManualPosting(driver_, *posting, Shown());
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

    const core::DateParts now = core::DecodeDate(testkit::Today());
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
