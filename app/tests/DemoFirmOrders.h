// The demo firm's day with customer orders entered through the order window (1/703/610) as a
// clerk enters them.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/trade/TInteraktivZaiavka_frm.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "documents/TAFOtsStoki.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "sales/TProforma.h"

namespace app {

class DemoFirmOrders : public DemoFirmDay {
protected:
    template <class W> W* Child() {
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<W*>(f))
                return w;
        return nullptr;
    }
    // The orders analysis (3/310/3104) of today at the grouping `kind`, built; none when the
    // window did not open.
    analysis::TInteraktivZaiavka_frm* OpenOrdersAnalysis(int kind) {
        OpenFeature(3, 310, 3104, "Анализ на Заявките");
        auto* w = Child<analysis::TInteraktivZaiavka_frm>();
        if (!w)
            return nullptr;
        driver_.SetText(w->Bdate, today_);
        driver_.SetText(w->EDate, today_);
        driver_.Select(w->RGVid, kind);
        driver_.Click(w->BitBtnSpr);
        return w;
    }
    // Order `number` of customer 1 for `qty` of the article (the seed's article 1 unless named)
    // from warehouse 1, dated `today_` (the day of the driver's clock unless the test moved it),
    // entered as a clerk enters it; `onLine` acts on the line dialog once its quantity is typed.
    void EnterOrder(const std::string& number, const std::string& qty,
                    const std::string& article = "1",
                    std::function<void(documents::TAFOtsStoki&)> onLine = {}) {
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
        driver_.OnModal("AFOtsStoki", [this, qty, article, onLine](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            driver_.Focus(d.edSklad);
            driver_.SetText(d.edSklad, "1");
            driver_.Focus(d.edMat);
            driver_.SetText(d.edMat, article);
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, qty);
            if (onLine)
                onLine(d);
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

} // namespace app
