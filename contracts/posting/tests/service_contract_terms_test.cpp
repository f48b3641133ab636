// The contract's amount under both discount kinds and their limits, and the dates of its next
// invoice.
#include <gtest/gtest.h>

#include "contracts/posting/ContractTerms.h"
#include "platform/core/DateTime.h"

namespace contracts {
namespace service_contract_terms_test {

core::DateTime Day(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

TEST(ServiceContractTerms, TheAmountTakesEachDiscountKindWithinItsLimits) {
    const struct {
        const char* what;
        int period, otstMes;
        ContractLine line;
        double amount;
    } cases[] = {
        {"12 percent", 2, kDiscountPercent, {1, "5", 3, 20, 12}, 105.60},
        {"one free month", 2, kDiscountMonths, {1, "5", 3, 20, 1}, 60.00},
        {"100 percent is no discount", 2, kDiscountPercent, {1, "5", 3, 20, 100}, 120.00},
        {"10 percent over three months", 3, kDiscountPercent, {1, "5", 2, 15, 10}, 81.00},
        {"free months as many as the period", 3, kDiscountMonths, {1, "5", 2, 15, 3}, 90.00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ContractAmount(c.period, c.otstMes, {c.line}), c.amount, 1e-9);
    }
    EXPECT_EQ(LimitDiscount(kDiscountPercent, 99.5, 2), 99.5);
    EXPECT_EQ(LimitDiscount(kDiscountMonths, 2, 2), 0);
    EXPECT_EQ(LimitDiscount(kDiscountMonths, 1, 2), 1);
}

TEST(ServiceContractTerms, TheNextInvoiceKeepsMonthEndsAndChargesThePeriodLessFreeMonths) {
    // Invoiced up to 31.03.2024, period 3, invoiced in its first month, one free month.
    NextInvoice n = NextInvoiceOf(Day(2024, 3, 31), 3, 1, kDiscountMonths, 1, kSumConstant, 90);
    EXPECT_EQ(n.DataFakt, Day(2024, 3, 31));
    EXPECT_EQ(n.BData, Day(2024, 4, 1));
    EXPECT_EQ(n.Meseci, 2);
    EXPECT_EQ(n.EData, Day(2024, 5, 31));
    EXPECT_EQ(n.REData, Day(2024, 6, 30));
    EXPECT_EQ(n.Suma, 90);

    n = NextInvoiceOf(Day(2024, 1, 31), 3, 1, kDiscountPercent, 10, kSumConstant, 1);
    EXPECT_EQ(n.BData, Day(2024, 2, 1));
    EXPECT_EQ(n.EData, Day(2024, 4, 30));
    EXPECT_EQ(n.REData, Day(2024, 4, 30));

    // Mid-month: the months are added to the day; the second month falls due a month later.
    n = NextInvoiceOf(Day(2024, 4, 15), 3, 2, kDiscountPercent, 0, kSumConstant, 1);
    EXPECT_EQ(n.DataFakt, Day(2024, 5, 15));
    EXPECT_EQ(n.EData, Day(2024, 7, 15));

    // Per day: the days of the month invoiced.
    n = NextInvoiceOf(Day(2024, 1, 31), 1, 1, kDiscountPercent, 0, kSumPerDay, 2.5);
    EXPECT_EQ(n.Suma, 29 * 2.5);
}

} // namespace service_contract_terms_test
} // namespace contracts
