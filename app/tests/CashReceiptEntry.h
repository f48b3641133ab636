// A sales invoice paid on the cash receipt 7073 as the cashier enters it: the dates, the amount,
// the direction "Получено плащане от клиент", the invoice chosen among the customer's open items
// (F9 on its level) with its remainder as the line's value, the person who pays typed, the
// archive numbers confirmed and no print.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/CashOrderRowDialogs.h"
#include "cash/CashOrderWindow.h"
#include "cash/TFBank22Lv.h"
#include "platform/ui/TestDriver.h"
#include "testing/PickLists.h"

namespace app {

struct CashReceiptEntry {
    std::string Day; // dd.MM.yyyy
    std::string Customer, Invoice, Sum;
};

// Fills the open receipt window with the payment and saves it.
inline void PayInvoiceInCash(ui::TestDriver& driver, cash::CashOrderWindow& order,
                             const CashReceiptEntry& e) {
    driver.SetText(order.SchDataE, e.Day);
    driver.SetText(order.DateDoc, e.Day);
    driver.SetText(order.EOSum, e.Sum);
    driver.SetText(order.NaprE, "1"); // "Получено плащане от клиент"
    driver.Focus(order.EOSum);
    driver.OnModal("PKO1InputF", [&driver, e](ui::Form& f) {
        auto& d = dynamic_cast<cash::TPKO1InputF&>(f);
        driver.SetText(d.Edit3, e.Invoice);
        driver.OnModal("FBank22Lv", [&driver, e](ui::Form& g) {
            auto& a = dynamic_cast<cash::TFBank22Lv&>(g);
            driver.SetText(a.ED(1), e.Customer);
            driver.Focus(a.ED(2));
            std::vector<std::string> offered;
            testkit::AnswerPickList(driver, "Id", offered, data::Value(e.Invoice));
            a.PickOpenItemForLevel(2);
            EXPECT_EQ(a.VEdit.Text(), e.Sum);
            driver.Click(a.BtnOk);
        });
        driver.Click(d.BitBtn3);
        driver.Click(d.BitBtn1);
    });
    driver.OnModal("PKO1InputF", driver.PressButton("BitBtn2"));
    driver.Click(order.BtnAdd);
    ASSERT_EQ(driver.PendingAnswers(), 0);
    driver.SetText(order.NIzpE, "0"); // the person who pays, typed
    driver.SetText(order.IzpE, "Иван Петров");
    driver.SetText(order.AddrE, "Русе, ул. Дунав 3");
    driver.SetText(order.PasspE, "645123987");
    driver.SetText(order.EGNE, "7501010010");
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
    driver.Click(order.OkBtn);
}

} // namespace app
