// The price analysis on a fresh installation, on both roads: the basic-production account saved
// in the production settings (6/30/311), a price of the seeded article typed into the seeded
// price list (4/702/799), then 3/310/3111 from its menu row with that list chosen in "Ценови
// листи" shows the article at its price, less the discount typed into the discount row at the
// next build. Nothing was produced yet, so the article has no unit cost and no red cell. The
// test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/TInterCeniList_Frm.h"
#include "analysis/trade/TInterCeni_Frm.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "catalogs/TFormPrice.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/costs/TProNasForm.h"
#include "production/costs/TSmetkaForm.h"

namespace app {
namespace first_day_price_analysis_test {

using FirstDayPriceAnalysis = DemoFirmDay;

TEST_P(FirstDayPriceAnalysis, TheSeededArticleAtItsListPriceLessTheDiscount) {
    driver_.OnModal("TProNasForm", [this](ui::Form& f) {
        auto& p = dynamic_cast<production::TProNasForm&>(f);
        driver_.Click(p.BtnNewOsn);
        p.BtnZapisClick();
    });
    driver_.OnModal("TSmetkaForm", [this](ui::Form& f) {
        auto& s = dynamic_cast<production::TSmetkaForm&>(f);
        driver_.SetText(s.SmetkaE, "611");
        driver_.SetText(s.TextE, "Основно производство");
        driver_.Click(s.OKBtn);
    });
    OpenFeature(6, 30, 311, "Настройка на модул Производство");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage() << Shown();

    driver_.OnModal("TFormPrice", [this](ui::Form& f) {
        auto& form = dynamic_cast<catalogs::TFormPrice&>(f);
        driver_.SetText(form.edPrice, "1");
        driver_.Focus(form.PriceGrid);
        driver_.PressKey(form, ui::VK_INSERT);
        form.PriceGrid.SetSelectedIndex(0);
        driver_.SetText(form.PriceGrid, "1");
        form.PriceGrid.SetSelectedIndex(1);
        driver_.SetText(form.PriceGrid, "30");
        driver_.Focus(form.edPrice);
        driver_.Click(form.btnExit);
    });
    OpenFeature(4, 702, 799, "799. Цени на материали и стоки");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage() << Shown();

    OpenFeature(3, 310, 3111, "Анализ на цените");
    auto* w = Opened<analysis::TInterCeni_Frm>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Анализ на цените");
    driver_.SetText(w->Bdate, today_);
    driver_.SetText(w->EDate, today_);
    driver_.OnModal("TInterCeniList_Frm", [this](ui::Form& f) {
        auto& c = dynamic_cast<analysis::TInterCeniList_Frm&>(f);
        for (int i = 0; i < c.CDS.RecordCount(); ++i)
            if (c.CDS.ValueAt(i, 1).AsString() == "1")
                c.SetTicked(i + 1, true);
        driver_.Click(c.Bt_OK);
    });
    driver_.Click(w->Button1);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage() << Shown();
    EXPECT_EQ(w->Ceni_Name, std::vector<std::string>{"Продажни цени"});
    ASSERT_EQ(w->Cenigrd.RowCount(), 2) << Shown();
    EXPECT_EQ(w->Cenigrd.FieldTextAt(1, "IdMat"), "1");
    EXPECT_EQ(w->Cenigrd.FieldTextAt(1, "ImeMat"), "Демо стока");
    const int list = w->MemTb_Spr.FieldByName("CList_1").Index();
    EXPECT_DOUBLE_EQ(w->MemTb_Spr.ValueAt(1, list).AsFloat(), 30);

    const auto cols = w->Cenigrd.ShownColumns();
    ASSERT_EQ(cols.size(), 7u);
    EXPECT_EQ(cols[6].Title, "Продажни цени");
    w->Cenigrd.UserSelectCell(1, 6);
    w->Cenigrd.UserSetText("20");
    w->Cenigrd.PostRow();
    driver_.Click(w->BitBtnSpr);
    EXPECT_DOUBLE_EQ(w->MemTb_Spr.ValueAt(1, list).AsFloat(), 24);
    EXPECT_TRUE(w->MemTb_Spr.ValueAt(1, w->MemTb_Spr.FieldByName("Kol").Index()).IsNull());
    EXPECT_FALSE(w->CellRed(1, "CList_1"));
    w->Close();
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDayPriceAnalysis);

} // namespace first_day_price_analysis_test
} // namespace app
