// The arithmetic of a sales document's totals: the fixed-point totals from the line sums, the
// special discount scheme (cash payment, number of lines, turnover), the credit-limit check, the
// eco-tax line and the due date. Plain code: the base form of sales documents calls it, the tests
// call it directly.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace documents {

// The five sums of the line dataset, in the order the form defines them.
struct LineAggregates {
    double Teglo = 0;   // SUM(Teglo)
    double Kol1 = 0;    // SUM(Kol1)
    double Suma = 0;    // SUM(SUMA)
    double DDS = 0;     // SUM(DDS)
    double SumaDDS = 0; // SUM(SUMADDS)
};
// The names of the five aggregates, in their order.
inline constexpr const char* kLineAggregateNames[5] = {"SUM(Teglo)", "SUM(Kol1)", "SUM(SUMA)",
                                                       "SUM(DDS)", "SUM(SUMADDS)"};
// The sums over the visible lines of ds (a missing field sums to 0).
LineAggregates ComputeLineAggregates(const data::DataSet& ds);
// One sum by its aggregate name ("SUM(SUMA)", case ignored); throws core::Error for another.
double AggregateByName(const LineAggregates& a, const std::string& name);

// A sum rounded up to the decimals of the mask and kept as a fixed-point amount.
core::Currency FixedTotal(std::string_view amountMask, double value);

struct DocumentTotals {
    core::Currency Sum, DDS, SumDDS;
};
// The stored totals: each sum rounded up to the mask; zero without lines.
DocumentTotals ComputeDocumentTotals(const LineAggregates& a, bool hasLines,
                                     std::string_view amountMask);

// The result of the special discount scheme.
struct SpecialDiscountResult {
    double PayDiscount = 0; // cash payment
    double RowDiscount = 0; // number of lines
    double ValDiscount = 0; // turnover
    int RowPercent = 0;
    int TurnoverPercent = 0;
    double G = 0, V = 0, T = 0; // amount without VAT, VAT, amount with VAT after the discounts
    std::string PayOts, RowOts, ValOts; // the captions of the three discounts ("" when none)
};
// The line-count discount percent for N lines.
int RowDiscountPercent(int lineCount);
// The turnover discount percent for an amount with VAT.
int TurnoverDiscountPercent(double t);
// The scheme over the stored totals: sum is the amount without VAT, vatRate the document's own
// rate (the VAT sum over the amount sum, 0 without VAT), lineCount the document's lines. Every
// step rounds up to amountMask; the captions show the amounts in displayMask.
SpecialDiscountResult ApplySpecialDiscountScheme(core::Currency sum, double vatRate, int lineCount,
                                                 std::string_view amountMask,
                                                 std::string_view displayMask);
// The document's own VAT rate from the line sums: 0 when the amount is zero.
double DocumentVatRate(const LineAggregates& a);

// The credit-limit check after a line: applies with lines, the check on, a limit above zero and
// a payment way other than "1" entered.
bool CreditCheckApplies(bool hasLines, bool checkOn, core::Currency krLimit,
                        const std::string& nachPl);
// The document (its total with VAT at the rate) and the debt go over the limit.
bool OverCreditLimit(core::Currency krLimit, core::Currency custZadulj, core::Currency sumDDS,
                     double rate);

// The eco-tax of the finished-product lines (Sign 22 or 49, Wath 210) of ds: quantity times the
// rate that rateOf gives for the line's article (0 when none). The sum is unrounded.
double EkotaxaSum(data::DataSet& ds, const std::function<double(const std::string&)>& rateOf);
// Appends the eco-tax line to ds when the sum is not zero (Sign 24, Wath 400, Akciz rounded up
// to amountMask, Text with the unrounded sum); true when a line was added.
bool AppendEkotaxaLine(data::DataSet& ds, double sum, std::string_view amountMask);

// The due date after a document date: the customer's payment days when filled and positive,
// else the setting's days when it is filled and at least 0, else 5 days when the setting is
// empty; nothing (the due date stays) when the setting does not read as a number.
std::optional<core::DateTime> DueDateFor(core::DateTime docDate, const std::string& customerDays,
                                         const std::string& settingDays);

} // namespace documents
