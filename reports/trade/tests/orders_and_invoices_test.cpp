// The orders and their invoices on both roads: one row per invoice of an order, red where the
// invoice is missing, reversed or of another amount, the invoices of the period with their
// orders, the customer group, and the steps.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/orders/OrdersAndInvoicesReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace orders_and_invoices_test {

using Texts = std::vector<std::string>;

class OrdersAndInvoices : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // Order 44 of customer 15 (30.00) closed by invoice 1500 of 18.00; order 45 (20.00) by
        // 1510 of 20.00, which was reversed; order 46 not invoiced; order 47 names invoice 1600,
        // which is not in the register; order 48 has no goods line; the 2011 lines of another
        // customer's order 44 name invoice 1400; invoice 1700 belongs to no order.
        Exec("INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('G1', 'Търговци');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('15', 'Бета ООД', 'G1'),"
             " ('16', 'Алфа ЕООД', 'G2');"
             "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, suma, Sar1, Sar2, Godina, Mesec)"
             " VALUES ('44', '2012-03-05', '15', 30, 4, 4, 2012, 3),"
             " ('45', '2012-03-06', '16', 20, 5, 5, 2012, 3),"
             " ('46', '2012-03-07', '15', 9, 6, 6, 2012, 3),"
             " ('47', '2012-03-08', '15', 7, 7, 7, 2012, 3),"
             " ('48', '2012-03-09', '15', 5, 8, 8, 2012, 3);"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Sm, St, ZKol, ZSt, DKol, DSt,"
             " PoFakt) VALUES (2012, 3, '15', '44', '304', 'E', 10, 30, 6, 18, '1500'),"
             " (2011, 3, '16', '44', '304', 'E', 1, 1, 1, 1, '1400'),"
             " (2012, 3, '16', '45', '304', 'E', 5, 20, 5, 20, '1510'),"
             " (2012, 3, '15', '46', '302', 'M', 3, 9, 0, 0, ''),"
             " (2012, 3, '15', '47', '304', 'E', 1, 7, 1, 7, '1600'),"
             " (2012, 3, '15', '48', '703', 'U', 1, 5, 1, 5, '1800');"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2,"
             " ObSuma) VALUES ('1500', '15', 1, 2012, 3, '2012-03-06', 11, 11, 18),"
             " ('1400', '16', 1, 2011, 3, '2011-03-06', 9, 9, 1),"
             " ('1510', '16', 1, 2012, 3, '2012-03-07', 12, 12, 20),"
             " ('1700', '16', 1, 2012, 3, '2012-03-20', 13, 13, 50);"
             "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, Ned, SAR1, SAR2, BelStorno)"
             " VALUES (2012, 3, 789, 12, 12, 1)");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    OrdersAndInvoicesParams March(int kind) {
        OrdersAndInvoicesParams p;
        p.From = core::EncodeDate(2012, 3, 1);
        p.To = core::EncodeDate(2012, 3, 31);
        p.Kind = kind;
        p.Title = "818. Заявки и фактури";
        return p;
    }
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    std::vector<const report::PageItem*> Items(const std::string& name) const {
        std::vector<const report::PageItem*> out;
        if (pages_)
            for (int p = 0; p < pages_->PageCount(); ++p)
                for (const report::PageItem* it : pages_->FindItems(p, name))
                    out.push_back(it);
        return out;
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    // Number|invoice|its customer|its amount, each row; "!" after a row printed in red.
    Texts Rows() const {
        Texts out;
        const auto n = Items("Ndoc"), f = Items("PoFakt"), c = Items("FCust"), s = Items("FSum");
        for (std::size_t i = 0; i < n.size(); ++i)
            out.push_back(n[i]->Text + "|" + f[i]->Text + "|" + c[i]->Text + "|" + s[i]->Text +
                          (n[i]->Font.FontColor == ui::clRed ? "!" : ""));
        return out;
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(OrdersAndInvoices, OrdersWithTheirInvoices) {
    CatchPreview();
    ASSERT_TRUE(BuildOrdersAndInvoices(March(1)));
    EXPECT_EQ(Rows(), (Texts{"44|1500|15 - Бета ООД|18.00!", "45|1510|16 - Алфа ЕООД|20.00!",
                             "46|||0.00!", "47|1600|Сторнирана - |0.00!"}));
    EXPECT_EQ(Printed("Titl"), (Texts{"Заявки закрити с фактура"}));
    EXPECT_EQ(Printed("Spr"), (Texts{"3.313.818. Заявки и фактури"}));
    EXPECT_EQ(Printed("Per"), (Texts{"за периода 01.03.2012 до 31.03.2012"}));
    EXPECT_EQ(Printed("Arh"), (Texts{"4-4", "5-5", "6-6", "7-7"}));
    EXPECT_EQ(Printed("SSuma"), (Texts{"66.00"}));

    // A second invoice of 12.00 for order 44: a row for each; an invoice of the order's amount
    // prints black.
    Exec("UPDATE DBSys.ZaiaveniKol SET PoFakt = '1500,1501' WHERE NDoc = '44' AND God = 2012;"
         "INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2,"
         " ObSuma) VALUES ('1501', '15', 1, 2012, 3, '2012-03-09', 14, 14, 12);"
         "UPDATE DBSys.F_Zaiavki SET suma = 18 WHERE NDoc = '44'");
    CatchPreview();
    ASSERT_TRUE(BuildOrdersAndInvoices(March(1)));
    const Texts rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "44|1500|15 - Бета ООД|18.00");
    EXPECT_EQ(rows[1], "44|1501|15 - Бета ООД|12.00!");
}

// The invoices with their orders (the missing one too), and the period's invoice of no order; by
// customer group, one group only.
TEST_P(OrdersAndInvoices, InvoicesWithTheirOrdersAndGroups) {
    CatchPreview();
    ASSERT_TRUE(BuildOrdersAndInvoices(March(2)));
    EXPECT_EQ(Rows(), (Texts{"1500|44|15 - Бета ООД|30.00!", "1510|45|16 - Алфа ЕООД|20.00!",
                             "1600|47|15 - Бета ООД|7.00!", "1700|||0.00!"}));
    EXPECT_EQ(Printed("ZCap"), (Texts{"Фактура №"}));
    EXPECT_EQ(Printed("FCap"), (Texts{"Заявка №"}));

    OrdersAndInvoicesParams g = March(1);
    g.ByGroup = true;
    g.Group = "G1";
    CatchPreview();
    ASSERT_TRUE(BuildOrdersAndInvoices(g));
    EXPECT_EQ(Printed("Ndoc"), (Texts{"44", "46", "47"}));
    EXPECT_EQ(Printed("CGroupCap"), (Texts{"Група контрагенти: G1 - Търговци"}));
    EXPECT_EQ(Printed("GSuma"), (Texts{"46.00"}));
    EXPECT_EQ(Printed("SSuma"), Texts{}); // no summary under one group

    OrdersAndInvoicesParams april = March(1);
    april.From = april.To = core::EncodeDate(2012, 4, 1);
    EXPECT_FALSE(BuildOrdersAndInvoices(april));
}

// The steps: the kind, Back, "Фактури издадени по заявка", by customer group, all groups.
TEST_P(OrdersAndInvoices, Steps) {
    const auto ok = driver_.PressButton("BitBtn1");
    Texts atGroup;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BackBtn"));
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 1);
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 1);
        ok(f);
    });
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(atGroup);
        ok(f);
    });
    CatchPreview();
    ReportOrdersAndInvoices("818. Заявки и фактури");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(atGroup, (Texts{"от дата:=01.03.2012", "до дата:=31.03.2012",
                              "Вид на справката=Фактури издадени по заявка",
                              "Сортиране=По групи контрагенти"}));
    // The missing invoice 1600 has no customer and so no group.
    EXPECT_EQ(Printed("Ndoc"), (Texts{"1600", "1500", "1510", "1700"}));
    EXPECT_EQ(Printed("CGroupCap"),
              (Texts{"Група контрагенти:  - ", "Група контрагенти: G1 - Търговци",
                     "Група контрагенти: G2 - "}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(OrdersAndInvoices);

} // namespace orders_and_invoices_test
} // namespace trade
