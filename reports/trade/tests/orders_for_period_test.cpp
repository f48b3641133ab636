// The orders of a period on both roads: by number, by customer, by customer group and the closed
// ones with the averages of all of them, and the steps with Back.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/orders/OrdersForPeriodReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace orders_for_period_test {

using Texts = std::vector<std::string>;

// A test queues its answers to the modal forms on driver_ first and then calls the report, because
// the forms open inside that call and are answered there. The caught preview lands in pages_, and
// Printed reads it back by the name of the page item. The lookup, the seeded rows and pages_ are
// shared by the tests' helpers, so CatchPreview has to run again before another report is built.
class OrdersForPeriod : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The expected amounts such as 400.00 are compared as text, so the mask is fixed before a
        // report formats anything.
        common::CurrentSession().AmountMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // Orders 1, 2 and 10 in March; 10 and 1 delivered in full (1 with two lines), 2 not.
        Exec("INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('G1', 'Търговци');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('15', 'Бета ООД', 'G1'),"
             " ('16', 'Алфа ЕООД', 'G2');"
             "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, osnova, dds, suma, Sar1, Sar2,"
             " Godina, Mesec) VALUES ('10', '2012-03-05', '15', 250, 50, 300, 3, 3, 2012, 3),"
             " ('2', '2012-03-06', '16', 50, 10, 60, 2, 2, 2012, 3),"
             " ('1', '2012-03-07', '15', 83.33, 16.67, 100, 1, 1, 2012, 3),"
             " ('11', '2012-04-07', '15', 1, 0, 1, 4, 4, 2012, 4);"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, ZKol, ZSt, DKol, DSt) VALUES"
             " (2012, 3, '15', '10', 10, 20, 10, 20), (2012, 3, '16', '2', 5, 30, 1, 6),"
             " (2012, 3, '15', '1', 1, 4, 1, 4), (2012, 3, '15', '1', 2, 12, 2, 12)");
    }
    void TearDown() override {
        // The registered pointer is the address of a member of this fixture, so it is withdrawn
        // before the fixture is destroyed.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void CatchPreview() {
        // Pages of an earlier report are dropped, so a report that prints nothing is compared with
        // an empty result and not with the previous case's pages.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    OrdersParams March(OrdersKind kind) {
        OrdersParams p;
        // Order 11 is dated 7 April, so it falls outside these bounds and must not show up in an
        // expected list.
        p.From = core::EncodeDate(2012, 3, 1);
        p.To = core::EncodeDate(2012, 3, 31);
        p.Kind = kind;
        p.Title = "Заявки от клиенти за период";
        return p;
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(OrdersForPeriod, OrdersByKind) {
    // The order numbers are stored as text, yet the summary expects 1, 2, 10, where a text sort
    // would give 1, 10, 2. By customer the numbers restart in each group: 1 and 10 for customer
    // 15, then 2 for customer 16. The closed kind drops order 2, which has 1 of 5 delivered.
    const struct {
        const char* what;
        OrdersParams p;
        Texts numbers, groups;
    } cases[] = {
        {"summary by number", March(OrdersKind::Summary), {"1", "2", "10"}, {}},
        {"all customers",
         March(OrdersKind::ByCustomer),
         {"1", "10", "2"},
         {"15 - Бета ООД", "16 - Алфа ЕООД"}},
        {"one customer",
         [&] {
             auto p = March(OrdersKind::ByCustomer);
             p.Customer = "16";
             return p;
         }(),
         {"2"},
         {"16 - Алфа ЕООД"}},
        {"one group",
         [&] {
             // G1 holds customer 15 alone, so order 2 of customer 16 drops out.
             auto p = March(OrdersKind::ByGroup);
             p.Group = "G1";
             return p;
         }(),
         {"1", "10"},
         {"Група №: G1 - Търговци"}},
        {"closed", March(OrdersKind::Closed), {"1", "10"}, {}},
        {"a code that is SQL",
         [&] {
             // Pasted into the query text, this value would make the filter true for every row.
             // The empty result expected here holds only if it is compared as a plain customer
             // code.
             auto p = March(OrdersKind::ByCustomer);
             p.Customer = "15' OR '1'='1";
             return p;
         }(),
         {},
         {}},
    };
    for (const auto& c : cases) {
        CatchPreview();
        // A case without orders opens a message instead of the preview, and its answer has to be
        // waiting before the build starts.
        if (c.numbers.empty())
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_EQ(BuildOrdersForPeriod(c.p), !c.numbers.empty()) << c.what;
        EXPECT_EQ(Printed("NDoc"), c.numbers) << c.what;
        EXPECT_EQ(Printed("CuExpr"), c.groups) << c.what;
        if (c.numbers.empty()) {
            EXPECT_EQ(driver_.LastMessage(), "Нямa данни!!!") << c.what;
        }
    }
}

// The closed orders: the count and the averages of all of them, not of the first (the lines'
// unit prices 2.00, 4.00 and 6.00; the orders 300.00 and 100.00).
TEST_P(OrdersForPeriod, ClosedOrdersWithTheirAverages) {
    CatchPreview();
    ASSERT_TRUE(BuildOrdersForPeriod(March(OrdersKind::Closed)));
    // The unit prices are 20/10 = 2.00, 4/1 = 4.00 and 12/2 = 6.00, and their plain average is
    // 12/3 = 4.00. Weighting by quantity would give 36/13, about 2.77. The order average is (300 +
    // 100)/2 = 200.00.
    EXPECT_EQ(Printed("ZCount"),
              (Texts{"Затворени заявки: 2 бр.        Средна ед.цена на заявка: 4.00        Средна"
                     " стойност на заявка: 200.00"}));
    EXPECT_EQ(Printed("TitleLabel"), (Texts{"Затворени (изпълнени) заявки за периода "}));
    EXPECT_EQ(Printed("SrokCap"), (Texts{"Дата на затваряне"}));
    // 300.00 + 100.00; the 60.00 of the undelivered order 2 is left out.
    EXPECT_EQ(Printed("SM"), (Texts{"400.00"}));
}

// The steps: the period, "По контрагенти", Back to the kind, "Обобщена ": every order.
TEST_P(OrdersForPeriod, StepsWithBack) {
    const auto ok = driver_.PressButton("BitBtn1");
    // Reads the info window at the moment it is called, so it has to run inside a form's handler:
    // the window is gone once the report ends.
    const auto rows = [] {
        Texts out;
        reporting::infotest::AddReportInfoLines(out);
        return out;
    };
    Texts atKind;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        // The period is the first step, so there is nothing to go back to.
        EXPECT_FALSE(f.FindControl("BackBtn")->Enabled());
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("StKolRG"), 1);
        ok(f);
    });
    driver_.OnModal("TNDostForm", driver_.PressButton("BackBtn"));
    // The kind is asked a second time after Back. The lines are read before the new choice, to
    // show that the abandoned "По контрагенти" left no line behind and just the two dates remain.
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        atKind = rows();
        driver_.Select(*f.FindControl("StKolRG"), 0);
        ok(f);
    });
    CatchPreview();
    ReportOrdersForPeriod("Заявки от клиенти за период");
    // Zero pending answers means that each queued form really opened, the second kind form
    // included.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(atKind, (Texts{"от дата:=01.03.2012", "до дата:=31.03.2012"}));
    EXPECT_EQ(Printed("NDoc"), (Texts{"1", "2", "10"}));
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-313)№Заявки от клиенти за период"}));
    EXPECT_EQ(Printed("OtDoLabel"), (Texts{"От 01.03.2012 г. до 31.03.2012 г."}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// The arguments are the order count, the sum of the unit prices, the line count and the sum of the
// orders: 12/3 = 4.00 and 400/2 = 200.00.
TEST_P(OrdersForPeriod, ClosedOrdersTextGivesAveragesOfAllOrders) {
    // Two orders of 100.00 and 300.00; three lines at 2.00, 4.00 and 6.00.
    EXPECT_EQ(ClosedOrdersText(2, 12, 3, 400),
              "Затворени заявки: 2 бр.        Средна ед.цена на заявка: 4.00        Средна"
              " стойност на заявка: 200.00");
    // With no orders and no lines both divisors are zero, and the averages must come out as 0.00.
    EXPECT_EQ(ClosedOrdersText(0, 0, 0, 0),
              "Затворени заявки: 0 бр.        Средна ед.цена на заявка: 0.00        Средна"
              " стойност на заявка: 0.00");
}

PELVA_BOTH_MODES(OrdersForPeriod);

} // namespace orders_for_period_test
} // namespace trade
