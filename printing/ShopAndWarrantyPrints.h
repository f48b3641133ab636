// The shop's prints of posted documents: the goods-money report of a shop document (306) on
// TMag_DostPrint, the sales report of a shop (307) on TMag_otchetfm followed, when the report
// asks for it, by its invoice paid in cash; and the warranty card of a sales document, one line
// per piece of every material whose card says it goes on the warranty card.
#pragma once
#include <cstdint>

namespace printing {

// The goods-money report of the shop document of NED 306 of the year and month.
void PrintShopGoodsMoneyReport(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2);

// The sales report of NED 307 of the year and month and, when its head asks for it, the invoice.
void PrintShopSalesInvoice(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2);

// The warranty card of the sales document; nothing is previewed when no material of it goes on
// the card.
void PrintWarrantyCard(int Godina, int Mesec, int NED, std::int32_t Sar1, std::int32_t Sar2);

// Registers the kinds of the shop reports (306, 307) and the warranty-card offer of the sales
// invoices and protocols (788, 789, 9711, 9716).
void InstallShopAndWarrantyPrints();

} // namespace printing
