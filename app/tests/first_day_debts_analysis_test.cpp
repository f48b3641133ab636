// The receivables analysis on a fresh installation, on both roads: a service invoice entered
// through its window on the seeded firm, then 3/310/3109 from its menu row for the working month
// (F2) shows the customer's receivable under "Контрагент" and the invoice under "Ф-ри" with its
// days overdue at the month's end. The firm is what the first start seeds; the test adds no rows of
// its own.
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/TInteraktivZadal_frm.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_debts_analysis_test {

class FirstDayDebtsAnalysis : public DemoFirmDay {};

TEST_P(FirstDayDebtsAnalysis, AnEnteredInvoiceShowsAsTheCustomersReceivable) {
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    const core::DateParts now = core::DecodeDate(testkit::Today());
    common::CurrentSession().WorkYear = now.year;
    common::CurrentSession().WorkMonth = now.month;
    OpenFeature(3, 310, 3109, "Вземания");
    analysis::TInteraktivZadal_frm* w = nullptr;
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* a = dynamic_cast<analysis::TInteraktivZadal_frm*>(f))
            w = a;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label7.Caption(), "Анализ на Вземанията");
    driver_.Select(w->RGVid, 0);
    driver_.PressKey(*w, ui::VK_F2);
    EXPECT_EQ(w->Label9.Caption(), "Справка по Контрагенти") << Shown();
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "ID_Klient"), "1");
    EXPECT_DOUBLE_EQ(w->Level().FieldByName("Vzem").AsFloat(), 96);
    EXPECT_DOUBLE_EQ(w->Level().FieldByName("Plateno").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(w->Level().FieldByName("Ostatyk").AsFloat(), 96);

    w->DBGrid1.UserSelectRow(1);
    driver_.Select(w->RGVid, 3);
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(w->Level().FieldByName("Ned_D").AsString(), "789");
    // Open: overdue from the due date the invoice got to the end of the month asked for.
    const auto due = core::TryStrToDate(w->Level().FieldByName("SrokPl").AsString());
    ASSERT_TRUE(due.has_value());
    const double overdue = core::EndOfMonth(testkit::Today()).value - due->value;
    EXPECT_EQ(w->Level().FieldByName("Dni").AsInteger(), overdue > 0 ? int(overdue) : 0);
    EXPECT_DOUBLE_EQ(w->Level().FieldByName("Ostatyk").AsFloat(), 96);
    w->Close();
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDayDebtsAnalysis);

} // namespace first_day_debts_analysis_test
} // namespace app
