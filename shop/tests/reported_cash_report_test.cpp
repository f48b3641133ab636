// The reported cash report (3/314/322) and the reprints by number (3/314/319, 320) from their
// steps on both roads: a period across two years asked again, the summary of the steps, a month
// without documents, and a number no register holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reporting/RadioChoiceForms.h"
#include "reporting/TSpravkaInfoForm.h"
#include "shop/reports/ReportedCashReport.h"
#include "shop/tests/ShopStockFixture.h"

namespace shop {
namespace reported_cash_report_test {

// The helpers only queue answers; the dialogs are answered while the report call runs. A test
// therefore lists them in the order the report asks its steps, and then makes the call.
class ReportedCashReport : public ShopStockFixture {
protected:
    void Period(const std::string& from, const std::string& to) {
        // The dates are captured by value because the handler runs after Period() has returned,
        // when references to its parameters could dangle.
        driver_.OnModal("FormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Choice(int item) {
        driver_.OnModal("StojnKolForm", [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            // Items are counted from 1 as in the menu, the group from 0: Choice(2) selects index
            // 1, shown as "Приход" in the summary.
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void Confirm() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            // The grid is read while the confirming step is still open. Without an info window
            // nothing is collected, and the comparison in the test fails on an empty list.
            if (auto* w = reporting::ReportInfoWindow())
                for (int r = 0; r < w->InfoSG.RowCount(); ++r)
                    summary_.push_back(w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // One "name=value" entry per grid row, in the grid's order; written by Confirm()'s handler.
    std::vector<std::string> summary_;
};

TEST_P(ReportedCashReport, APeriodAcrossTwoYearsIsAskedAgain) {
    SetAccounts(1);
    Answer("TUniBoxForm", "Edit1", "7");
    Choice(2);
    // December 2023 to January 2024 touches two years, so the period step must come back and take
    // the second Period() below.
    Period("15.12.2023", "15.01.2024");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Period("01.04.2024", "30.04.2024");
    Confirm();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowReportedCashReport("322. Отчетени парични средства");
    // No answer left over means that both periods and both messages were really asked for.
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Магазин=7", "Вид=Приход", "От=01.04.2024",
                                                  "До=30.04.2024"}));
    const auto& shown = driver_.Messages();
    // Guards the index below: size() is unsigned, and size() - 2 would wrap around on a shorter
    // list. The message about the years comes before the one about missing data.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].Text, kPeriodAcrossYears);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
}

TEST_P(ReportedCashReport, AnUnknownNumberIsNotReprinted) {
    // Both reprints have the same signature and the same number dialog, so one loop covers them
    // through function pointers.
    for (auto* reprint : {&PrintShopSalesReportByNumber, &PrintShopDeliveryByNumber}) {
        // The dialog refuses the number and empties it; an empty number is none.
        driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "99");
            driver_.Click(*f.FindControl("OkBtn"));
            EXPECT_EQ(driver_.LastMessage(), "99 липсва в картотеката!");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        reprint("Повторен печат");
        ASSERT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер");
    }
}

PELVA_BOTH_MODES(ReportedCashReport);

} // namespace reported_cash_report_test
} // namespace shop
