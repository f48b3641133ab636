// The invoice of a group of due contracts on both roads: its service line, totals and VAT row,
// the contracts moved on with it, and a group refused as a whole.
#include <gtest/gtest.h>

#include "contracts/posting/ContractTerms.h"
#include "contracts/posting/ServiceContractInvoice.h"
#include "contracts/posting/tests/ServiceContractTest.h"
#include "sales/posting/InvoiceRowViews.h"

namespace contracts {
namespace service_contract_invoice_test {

namespace ir = sales::invoice_rows;

// Checks the arithmetic of one line without a server. The third argument means free months or a
// percentage, depending on the kind of discount given after the period.
TEST(ServiceContractInvoiceLine, FreeMonthsAndPercentTakeTheirDiscount) {
    // BROI 2, CENA 15, period 3, one free month, 20 %.
    InvoiceServiceLine l = ServiceLineOf(2, 15, 1, 3, kDiscountMonths, kSumConstant, 30, 20, true);
    EXPECT_EQ(l.Quantity, 6);
    EXPECT_DOUBLE_EQ(l.Discount, 30);
    EXPECT_DOUBLE_EQ(l.Amount, 60);
    EXPECT_DOUBLE_EQ(l.Vat, 12);
    // CENA 100, BROI 1, period 3, 10 %.
    l = ServiceLineOf(1, 100, 10, 3, kDiscountPercent, kSumConstant, 30, 20, true);
    EXPECT_DOUBLE_EQ(l.Amount, 270);
    EXPECT_DOUBLE_EQ(l.Vat, 54);
    EXPECT_DOUBLE_EQ(l.Discount, 30);
    // Per day in February 2024.
    l = ServiceLineOf(1, 2, 0, 1, kDiscountPercent, kSumPerDay, 29, 20, false);
    EXPECT_EQ(l.Quantity, 29);
    EXPECT_DOUBLE_EQ(l.Vat, 0);
}

class ServiceContractInvoice : public ServiceContractTest {
protected:
    // Issues on a fixed date with no answered posting method. The total is stored in total_ after
    // a refusal too, so it means something only when true is returned.
    bool Issue(const std::string& ids, std::string& number, std::string& why) {
        std::int64_t sar1 = 0, sar2 = 0;
        double total = 0;
        const bool ok = Ws().Proxy().IssueServiceContractInvoice(ids, "15.04.2024", "", number,
                                                                 total, sar1, sar2, why);
        total_ = total;
        return ok;
    }
    double total_ = 0;
};

TEST_P(ServiceContractInvoice, TheGroupGivesOneInvoiceAndItsContractsMoveOn) {
    ASSERT_TRUE(Write(TestContract()));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    std::string number, why;
    ASSERT_TRUE(Issue("31", number, why)) << why;
    EXPECT_FALSE(number.empty());
    EXPECT_DOUBLE_EQ(total_, 72);
    const auto rows = testkit::LastStoredRows(*Firm(), 789);
    // The checks inside the loop would pass unnoticed if a row were absent; these flags make its
    // presence a condition.
    bool service = false, vat = false;
    for (const auto& row : rows) {
        if (row.TipRec == ir::kService) {
            const ir::ServiceRow s(row);
            EXPECT_EQ(s.Kol1(), 6);
            EXPECT_EQ(s.OtsStoinost(), 30);
            EXPECT_EQ(s.Suma(), 60);
            EXPECT_EQ(s.DDS(), 12);
            service = true;
        } else if (row.TipRec == ir::kHeader) {
            const ir::HeaderRow h(row);
            EXPECT_EQ(h.SumDDS(), 72);
            EXPECT_EQ(h.ENDoc(), number);
        } else if (row.TipRec == ir::kVatLedger) {
            vat = true;
        }
    }
    EXPECT_TRUE(service);
    EXPECT_TRUE(vat);
    // The invoiced-up-to date has moved from 2024-03-31 to 2024-06-30, the three months of the
    // period, and the invoice's number and date are recorded with it.
    EXPECT_EQ(RunState("31"), "1 2024-04-01 - 2024-06-30 " + number + " 2024-04-15");
}

// A contract may be written and started without lines; it is the invoice that refuses it.
TEST_P(ServiceContractInvoice, AContractWithoutLinesRefusesItsInvoiceAndNothingMoves) {
    TestContract c;
    c.Lines.clear();
    ASSERT_TRUE(Write(c));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    std::string number, why;
    EXPECT_FALSE(Issue("31", number, why));
    EXPECT_EQ(why, "Договор № 31 няма редове с услуги");
    // The state is the one the start left: the gap of two spaces is the empty invoice number, and
    // 2000-01-01 stands where no invoice has been dated yet.
    EXPECT_EQ(RunState("31"), "1 2024-04-01 - 2024-03-31  2000-01-01");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD"), 0);
}

PELVA_BOTH_MODES(ServiceContractInvoice);

} // namespace service_contract_invoice_test
} // namespace contracts
