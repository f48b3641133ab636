// Goods received on the demo firm through the receipt window (1/705/303) as a clerk enters them:
// the seed's goods 1 into warehouse 1 the day before, from customer 1, the stock account's levels
// answered, the archive numbers confirmed and no print.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/PurchaseEntry.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"

namespace app {

// `qty` of goods 1 for `value` into warehouse 1 dated the day before.
inline void ReceiveDemoGoods(ui::TestDriver& driver, const std::string& qty,
                             const std::string& value) {
    const std::string yesterday = core::DateToStr(core::DateTime(core::Date().value - 1));
    const auto opened = [] {
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<warehouse::TZaprihForm*>(f))
                return w;
        return static_cast<warehouse::TZaprihForm*>(nullptr);
    };
    OpenFeature(1, 705, 303, "Складова разписка за получаване");
    auto* receipt = opened();
    ASSERT_NE(receipt, nullptr);
    driver.SetText(receipt->MaskEdit2, yesterday);
    driver.SetText(receipt->MaskEdit1, yesterday);
    driver.SetText(receipt->Edit8, "1");
    driver.SetText(receipt->Edit10, "1");
    AnswerAccountLevels(driver, {"1", "0000000102"});
    driver.SetText(receipt->Edit5, "1");
    driver.Focus(receipt->BitBtn3);
    ASSERT_EQ(driver.PendingAnswers(), 0);
    driver.Select(receipt->matOrStok, 1); // goods
    driver.OnModal("ZaprihFormRed", [&driver, qty, value](ui::Form& form) {
        auto& d = dynamic_cast<warehouse::TZaprihFormRed&>(form);
        AnswerAccountLevels(driver, {"1", "1"});
        driver.SetText(d.EdMat, "1");
        driver.SetText(d.Edit2, qty);
        driver.SetText(d.Edit3, value);
        driver.Click(d.BitBtn1);
    });
    driver.Click(receipt->BitBtn3);
    ASSERT_EQ(driver.PendingAnswers(), 0);
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
    driver.Click(receipt->BitBtn1);
    ASSERT_EQ(driver.PendingAnswers(), 0);
    driver.ProcessMessages();
    while (auto* left = opened()) {
        left->Close();
        driver.ProcessMessages();
    }
}

} // namespace app
