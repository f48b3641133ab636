// The orders analysis on a fresh installation, on both roads: a customer's order entered through
// its window (1/703/610) on the seeded firm, then 3/310/3104 from its menu row shows it at the
// orders level and its article at the goods level with the stock beside it. The firm is what the
// first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/TInteraktivZaiavka_frm.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "common/ClientSession.h"
#include "documents/TAFOtsStoki.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "sales/TProforma.h"

namespace app {
namespace first_day_orders_analysis_test {

class FirstDayOrdersAnalysis : public DemoFirmDay {
protected:
    template <class W> W* Child() {
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<W*>(f))
                return w;
        return nullptr;
    }
    // Order `number` of customer 1 for `qty` of article 1 from warehouse 1, entered as a clerk
    // enters it.
    void EnterOrder(const std::string& number, const std::string& qty) {
        OpenFeature(1, 703, 610, "Заявка за доставка на стоки");
        sales::TProforma* f = Child<sales::TProforma>();
        ASSERT_NE(f, nullptr);
        const auto header = [&] {
            f->SchDate.SetText(today_);
            f->MaskEditd.SetText(today_);
            f->SrokPL.SetText(today_);
            f->DataDanS.SetText(today_);
            f->Sdel.SetText("1");
            f->WidDoc.SetText("1");
            f->edValuta.SetText("1");
            f->LVal.SetText("1");
            f->NachPl.SetText("2");
            f->Napr.SetText("1");
        };
        header();
        driver_.Focus(f->edID);
        driver_.SetText(f->edID, "1");
        driver_.Focus(f->edNm);
        header();
        f->NaprExit();
        f->ENDoc.SetText(number);
        driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnStok"));
        driver_.OnModal("AFOtsStoki", [this, qty](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            driver_.Focus(d.edSklad);
            driver_.SetText(d.edSklad, "1");
            driver_.Focus(d.edMat);
            driver_.SetText(d.edMat, "1");
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, qty);
            driver_.Focus(d.mPrice);
            driver_.SetText(d.mPrice, "10");
            driver_.Focus(d.mSum);
            driver_.Click(d.OkBtn);
        });
        driver_.OnModal("AFOtsStoki", driver_.PressKey(ui::VK_ESCAPE));
        driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnExit"));
        f->btnnewClick();
        ASSERT_EQ(f->LineCount(), 1) << Shown();
        driver_.Focus(f->OkBtn);
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f->OkBtn);
    }
};

TEST_P(FirstDayOrdersAnalysis, AnOrderEnteredThroughItsWindowShowsByOrdersAndGoods) {
    EnterOrder("15", "3");
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.ZaiaveniKol WHERE NDoc = '15'").AsLargeInt(), 1)
        << Shown();
    OpenFeature(3, 310, 3104, "Анализ на Заявките");
    auto* w = Child<analysis::TInteraktivZaiavka_frm>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label7.Caption(), "Анализ на Заявките Продажби");
    driver_.SetText(w->Bdate, today_);
    driver_.SetText(w->EDate, today_);
    driver_.Select(w->RGVid, 0);
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "NDoc"), "15");
    EXPECT_EQ(w->ZKol.Text(), "3");
    w->DBGrid1.UserSelectRow(1);
    driver_.Select(w->RGVid, 3);
    driver_.Click(w->CB_Nal);
    driver_.SetText(w->Edit_Skl, "1");
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "ID_Mat"), "1");
    const double nal = w->Level().FieldByName("Nalicnost").AsFloat();
    const double free = w->Level().FieldByName("Svobodno").AsFloat();
    const double prod = w->Level().FieldByName("ZaProizvodstvo").AsFloat();
    EXPECT_GE(nal, 0);
    // What the stock does not cover goes to production; what it covers beyond is free.
    EXPECT_DOUBLE_EQ(free - prod, nal - 3);
    EXPECT_EQ(w->Caption(), "Анализ на Заявките - Заявка->Стоки");
}

PELVA_BOTH_MODES(FirstDayOrdersAnalysis);

} // namespace first_day_orders_analysis_test
} // namespace app
