// The invoice registers on both roads: the server's register by date kind with reversed invoices
// in red and left out on request, the issued invoices within a number range, and the chain of
// the register's steps with its Back paths.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/data/DataStream.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/invoices/InvoiceRegisterReport.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace invoice_register_test {

using Texts = std::vector<std::string>;

// The sample invoices have three different sets of dates: documents from 5 to 7 March, accounting
// from 10 to 12 March, and due dates of 20 March, 6 April and 7 April. A register using the wrong
// date therefore shows other rows. F_PROD and SYS_VD_D agree through year, month, Sar1 and Sar2.
// Branch code P1 exists for customers 15 and 16 under different names, so a branch name has to be
// looked up together with its customer.
class InvoiceRegisters : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2012;
        common::CurrentSession().AmountMask = "0.00";
        // The lookup gets the address of a fixture member, so TearDown has to take it back before
        // the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
        // 1500 and 1501 in March, 1501 reversed; 1502 on the second counter; a purchase.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('15', 'Бета ООД', 'G1'),"
             " ('20', 'Доставчик 20', '');"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2,"
             " ObSuma, DDS, SrokPL, Counter, Podelenie) VALUES"
             " ('1500', '15', 1, 2012, 3, '2012-03-05', 1, 1, 120, 20, '2012-03-20', 0, 'P2'),"
             " ('1501', '15', 1, 2012, 3, '2012-03-06', 2, 2, 60, 10, '2012-04-06', 0, 'P1'),"
             " ('1502', '15', 1, 2012, 3, '2012-03-07', 3, 3, 12, 2, '2012-04-07', 1, 'P2');"
             "INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text) VALUES ('15', 'P1', 'Варна'),"
             " ('15', 'P2', 'Русе'), ('16', 'P1', 'Друг клиент');"
             "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc,"
             " DataSch, KWidDoc, StopOp, BelStorno) VALUES"
             " (2012, 3, 789, 1, 1, '1500', '2012-03-05', '2012-03-10', 1, 'Стоки', 0),"
             " (2012, 3, 789, 2, 2, '1501', '2012-03-06', '2012-03-11', 1, 'Услуга', 1),"
             " (2012, 3, 789, 3, 3, '1502', '2012-03-07', '2012-03-12', 1, '', 0);"
             "INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, DataSch, SrokPl, Osnova, DDS,"
             " ObSuma, Godina, Mesec, Sar1, Sar2) VALUES"
             " ('20', 'D-9', '2012-03-02', '2012-03-03', '2012-03-30', 100, 20, 120, 2012, 3,"
             " 4, 4);");
    }
    void TearDown() override {
        // Done first, while lookup_ still exists and before the base class clears up its own part.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The pages of an earlier report are not dropped here, so tests that build several reports
    // reset pages_ themselves.
    void CatchPreview() {
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    // Collects the printed items of one name through the pages in order. Without a caught preview
    // the list is empty, which is how a refused report compares equal to no rows. The pointers
    // lead into pages_ and must not be used after it is reset.
    std::vector<const report::PageItem*> Items(const std::string& name) const {
        std::vector<const report::PageItem*> out;
        if (pages_)
            for (int p = 0; p < pages_->PageCount(); ++p)
                for (const report::PageItem* it : pages_->FindItems(p, name))
                    out.push_back(it);
        return out;
    }
    Texts Printed(const std::string& name) const {
        Texts out;
        for (const auto* it : Items(name))
            out.push_back(it->Text);
        return out;
    }
    // Number|total|archive, each row; "!" after a row printed in red.
    Texts Rows() const {
        Texts out;
        // The three lists are matched by index, so each printed row must carry one item of every
        // name. The invoice number sets the row count, and a missing total or archive number shows
        // as "?" instead of reading past the end.
        const auto n = Items("NDoc"), s = Items("ObSum"), a = Items("Arh");
        for (std::size_t i = 0; i < n.size(); ++i)
            out.push_back(n[i]->Text + "|" + (i < s.size() ? s[i]->Text : "?") + "|" +
                          (i < a.size() ? a[i]->Text : "?") +
                          (n[i]->Font.FontColor == ui::clRed ? "!" : ""));
        return out;
    }
    // Dates cover the whole month, both ends included in the range asked; what a test does not set
    // keeps the defaults of the parameters.
    InvoiceRegisterParams March(InvoiceDateKind kind, bool sales = true) {
        InvoiceRegisterParams p;
        p.Query.From = core::EncodeDate(2012, 3, 1);
        p.Query.To = core::EncodeDate(2012, 3, 31);
        p.Query.DateKind = kind;
        p.Query.Sales = sales;
        return p;
    }
    // Queues the answer to the "no data" message, so it has to be called before the report is
    // built.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(InvoiceRegisters, RegisterByDateKindWithReversedInRed) {
    // Invoice 1501 is marked BelStorno, so it is printed in red, or left out with WithoutStorno.
    // By due date 1500 alone falls in March. The customer code with quotes must be compared as a
    // plain value: pasted into the SQL its OR would match every customer, while here no rows are
    // expected. The purchase comes from F_Dost and its archive number 4-4 from Sar1 and Sar2.
    const struct {
        const char* what;
        InvoiceRegisterParams p;
        Texts rows;
    } cases[] = {
        {"accounting date",
         March(InvoiceDateKind::Accounting),
         {"1500|120.00|1-1", "1501|60.00|2-2!", "1502|12.00|3-3"}},
        {"without reversals",
         [&] {
             auto p = March(InvoiceDateKind::Accounting);
             p.WithoutStorno = true;
             return p;
         }(),
         {"1500|120.00|1-1", "1502|12.00|3-3"}},
        {"due date in March", March(InvoiceDateKind::Due), {"1500|120.00|1-1"}},
        {"a customer code that is SQL",
         [&] {
             auto p = March(InvoiceDateKind::Document);
             p.Query.Order = InvoiceOrder::ByCounterparty;
             p.Query.Counterparty = "15' OR '1'='1";
             return p;
         }(),
         {}},
        {"purchases", March(InvoiceDateKind::Accounting, false), {"D-9|120.00|4-4"}},
    };
    for (const auto& c : cases) {
        // A case without rows opens no preview, so without the reset it would be compared with the
        // pages of the case before.
        pages_.reset();
        CatchPreview();
        // The message appears for an empty result alone, so the answer is queued just for those
        // cases.
        if (c.rows.empty())
            Ok();
        EXPECT_EQ(BuildInvoiceRegister(c.p), !c.rows.empty()) << c.what << driver_.LastMessage();
        EXPECT_EQ(Rows(), c.rows) << c.what;
        if (c.rows.empty()) {
            EXPECT_EQ(driver_.LastMessage(), "Няма  данни") << c.what;
        }
    }
}

TEST_P(InvoiceRegisters, HeadAmountsAndTotals) {
    CatchPreview();
    auto p = March(InvoiceDateKind::Document);
    p.Query.Order = InvoiceOrder::ByCounterparty;
    ASSERT_TRUE(BuildInvoiceRegister(p)) << driver_.LastMessage();
    // The net amount is the total less the VAT: 120 - 20 = 100, 60 - 10 = 50 and 12 - 2 = 10.
    EXPECT_EQ(Printed("PazSum"), (Texts{"100.00", "50.00", "10.00"}));
    EXPECT_EQ(Printed("DDSSum"), (Texts{"20.00", "10.00", "2.00"}));
    EXPECT_EQ(Printed("OsnCap"), (Texts{"Стоки", "Услуга", ""}));
    EXPECT_EQ(Printed("Klient"), (Texts{"15 - Бета ООД", "15 - Бета ООД", "15 - Бета ООД"}));
    // Sorted by customer, the three invoices form one group, so the customer heads it once
    // although it is repeated in each row above.
    EXPECT_EQ(Printed("CuExpr"), (Texts{"15 - Бета ООД"}));
    // 120 + 60 + 12 = 192: the reversed invoice 1501 is counted in the total as long as reversals
    // are not left out.
    EXPECT_EQ(Printed("SM"), (Texts{"192.00"}));
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-313).797 Издадени фактури за продажба"}));
    EXPECT_EQ(Printed("OtDoLabel"), (Texts{"От 01.03.2012 до 31.03.2012 г."}));
}

// Unpaid only: a cash payment of 1500 in full leaves 1501 and 1502 with what is still to pay.
TEST_P(InvoiceRegisters, UnpaidShowsWhatIsLeft) {
    // The payments are credits on 411 under the customer and the invoice number: 120 covers 1500
    // in full, 20 covers a part of 1501.
    Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc,"
         " DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt, KorSm) VALUES"
         " ('411', '15', '1500', 2012, 3, 1, 7073, '7', '2012-03-15', 9, 9, 1, 1, 0, 120, '501'),"
         " ('411', '15', '1501', 2012, 3, 2, 7073, '8', '2012-03-15', 10, 10, 1, 1, 0, 20, '501')");
    CatchPreview();
    auto p = March(InvoiceDateKind::Document);
    p.Query.UnpaidOnly = true;
    ASSERT_TRUE(BuildInvoiceRegister(p)) << driver_.LastMessage();
    EXPECT_EQ(Printed("NDoc"), (Texts{"1501", "1502"}));
    // With UnpaidOnly the column that otherwise prints the kind of sale holds the remainder, under
    // a changed heading: 60 - 20 = 40 and the untouched 12, together 52.
    EXPECT_EQ(Printed("OsnCap"), (Texts{"40.00", "12.00"}));
    EXPECT_EQ(Printed("OsnCapHead"), (Texts{"Остатък за плащане"}));
    EXPECT_EQ(Printed("SSaldo"), (Texts{"52.00"}));
}

TEST_P(InvoiceRegisters, IssuedInvoicesWithinNumbers) {
    // The numbers are passed as text and both ends count, so 1501 to 1501 finds that one invoice.
    // An empty start, like a 0, switches the number filter off altogether: "" to 1500 still lists
    // 1501.
    const struct {
        const char *from, *to;
        Texts rows;
    } cases[] = {
        {"0", "1501", {"1500", "1501"}}, // an end at 0: no filter; 1502's counter is left out
        {"1501", "1501", {"1501"}},
        {"", "1500", {"1500", "1501"}},
        {"1500 OR 1=1", "1501", {"1500", "1501"}}, // not a number: no filter
        {"1600", "1700", {}},
    };
    for (const auto& c : cases) {
        pages_.reset();
        CatchPreview();
        if (c.rows.empty())
            Ok();
        IssuedInvoicesParams p;
        p.From = core::EncodeDate(2012, 3, 1);
        p.To = core::EncodeDate(2012, 3, 31);
        p.FromNo = c.from;
        p.ToNo = c.to;
        p.Title = "Регистър на издадените фактури";
        EXPECT_EQ(BuildIssuedInvoices(p), !c.rows.empty()) << c.from << "-" << c.to;
        EXPECT_EQ(Printed("NDoc"), c.rows) << c.from << "-" << c.to;
    }
    // The last case, 1600 to 1700, left this message; the earlier ones had rows to print.
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// The steps: "Счетоводна дата", the period, Back from the sort to the period and on again, all
// customers, all invoices, "Без сторна": only 1500 and 1502.
TEST_P(InvoiceRegisters, StepsWithBackAndWithoutReversals) {
    const auto ok = driver_.PressButton("BitBtn1");
    const auto back = driver_.PressButton("BackBtn");
    Texts summary, afterBack;
    // Used for both visits to the period step, the first one and the one after Back.
    const auto period = [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    };
    // Reads the lines of the report info window at the moment of the call, so it has to run while
    // a step is open.
    const auto rows = [] {
        Texts out;
        reporting::infotest::AddReportInfoLines(out);
        return out;
    };
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("StKolRG"), 1); // "Счетоводна дата"
        ok(f);
    });
    driver_.OnModal("TFormPeriodi", period);
    // This form is the sort step, which shares its class with the date kind step answered first;
    // its Back button leads to the period form again.
    driver_.OnModal("TStojnKolForm", back);
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        // Taken before the period is typed again, so it shows whether going back removed the
        // period's lines from the summary.
        afterBack = rows();
        period(f);
    });
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("StKolRG"), 1); // by customer
        ok(f);
    });
    driver_.OnModal("TUniABoxForm", driver_.PressButton("OkBtn")); // all customers
    driver_.OnModal("TWidDnevnikForm", ok);                        // "Всички"
    driver_.OnModal("TWidDnevnikForm", ok);                        // "Всички"
    // The third question of this class, after two left at their first choice, decides about the
    // reversals.
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 0); // "Без сторна"
        ok(f);
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        summary = rows();
        ok(f);
    });
    CatchPreview();
    ReportInvoiceRegister("Издадени фактури за продажба", true);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // After Back the choice made before the period is kept, and the two period lines are gone.
    EXPECT_EQ(afterBack, (Texts{"Справка по =Счетоводна дата"}));
    // The period appears once although it was entered twice, and the lines follow the order of the
    // steps.
    EXPECT_EQ(summary, (Texts{"Справка по =Счетоводна дата", "От=01.03.2012", "До=31.03.2012",
                              "Сортирани по =Номер контрагент", "Клиент=За всички", "Филтър=Всички",
                              "Документи =Без сторна"}));
    // The choice made in the steps has to reach the register: 1501, the reversed invoice, is
    // missing.
    EXPECT_EQ(Rows(), (Texts{"1500|120.00|1-1", "1502|12.00|3-3"}));
    // The info window must be gone once the report has finished, or the next report would start
    // with its lines.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// The operation takes only the field names it knows and the choices in their ranges.
TEST_P(InvoiceRegisters, OperationRefusesUnknownFieldsAndChoices) {
    // Each entry differs in one value from a combination the operation accepts: the customer
    // field, the date field, or one of the three choices just outside its range. The two names
    // stand for columns, which SQL cannot take as parameters, so they have to be compared with a
    // known list.
    const struct {
        const char *cu, *date;
        int pay, sort, credit;
    } refused[] = {{"NCust; DROP TABLE F_PROD", "OtData", 2, 1, 1},
                   {"NDost", "OtData", 2, 1, 1}, // a supplier's field for sales
                   {"NCust", "Godina", 2, 1, 1},
                   {"NCust", "OtData", 3, 1, 1},
                   {"NCust", "OtData", 2, 4, 1},
                   {"NCust", "OtData", 2, 1, 0}};
    for (const auto& c : refused) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        EXPECT_ANY_THROW(common::ConnectedServer().Vavedeni_fakturi("01.03.2012", "31.03.2012",
                                                                    c.cu, c.date, "", true, c.pay,
                                                                    c.sort, c.credit, stream, size))
            << c.cu << " " << c.date;
    }
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    // The same call with valid values must succeed, which shows that the refusals above come from
    // the changed value. The lower-case names show that case does not matter.
    EXPECT_TRUE(common::ConnectedServer().Vavedeni_fakturi(
        "01.03.2012", "31.03.2012", "ncust", "srokpl", "", true, 2, 1, 1, stream, size));
    EXPECT_GT(size, 0);
}

// One customer's invoices by its branches: the steps with the customer and "По поделения,№
// фактура", the branch groups with their names and the customer above them.
TEST_P(InvoiceRegisters, OneCustomerByBranches) {
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TStojnKolForm", ok); // "Дата на документа"
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("StKolRG"), 1); // by customer
        ok(f);
    });
    // The customer is typed here, where the other steps test leaves the box empty for all
    // customers. One chosen customer brings an extra question, the order of its invoices, answered
    // next.
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "15");
        driver_.PressButton("OkBtn")(f);
    });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 1); // "По поделения,№ фактура"
        ok(f);
    });
    // The three remaining questions keep their first choice, so reversals are not left out and
    // 1501 appears below.
    for (int i = 0; i < 3; ++i)
        driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    CatchPreview();
    ReportInvoiceRegister("Издадени фактури за продажба", true);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The branch groups come in order of their code. P1 must read "Варна": a search by branch code
    // alone could find the name stored for customer 16.
    EXPECT_EQ(Printed("CuExpr"), (Texts{"P1 - Варна", "P2 - Русе"}));
    // Grouping goes before the number: 1501 belongs to P1 and comes first, then 1500 and 1502 of
    // P2.
    EXPECT_EQ(Printed("NDoc"), (Texts{"1501", "1500", "1502"}));
    EXPECT_EQ(Printed("KLCap"), (Texts{"Поделение №", "Поделение №"}));
    EXPECT_EQ(Printed("CuLB"), (Texts{"Контрагент №: 15 Бета ООД"}));
    // One sum for each branch: 60 for P1 and 120 + 12 = 132 for P2.
    EXPECT_EQ(Printed("FObSum"), (Texts{"60.00", "132.00"}));
}

PELVA_BOTH_MODES(InvoiceRegisters);

} // namespace invoice_register_test
} // namespace trade
