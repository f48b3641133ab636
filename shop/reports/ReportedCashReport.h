// The reported cash of the shops (3/314/322), from its steps to the preview, and the reprints of
// a posted delivery (3/314/319) or sales report (3/314/320) chosen by its number.
#pragma once
#include <string>

namespace shop {

void ShowReportedCashReport(const std::string& Caption);

void PrintShopDeliveryByNumber(const std::string& Caption);
void PrintShopSalesReportByNumber(const std::string& Caption);

inline constexpr const char* kPeriodAcrossYears = "Двете дати трябва да са в една и съща година!";

} // namespace shop
