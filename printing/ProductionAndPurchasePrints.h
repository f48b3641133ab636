// Warehouse papers of posted production documents (the finished-goods warehousing 381, the
// request to the production warehouse 391, and the material request and warehousing of a
// production report 362) and the warehouse receipts of a purchase invoice 725, one per
// warehouse, with the menu feature that finds the purchase by supplier and invoice.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace printing {

void PrintFinishedGoodsWarehousing(int Godina, int Mesec, int NED, std::int32_t Sar1,
                                   std::int32_t Sar2);
void PrintProductionWarehouseRequest(int Godina, int Mesec, int NED, std::int32_t Sar1,
                                     std::int32_t Sar2);
// The materials issued from the issue account of each material; a material without an issue
// account stops the print with a warning and nothing is previewed.
void PrintProductionMaterialRequest(int Godina, int Mesec, int NED, std::int32_t Sar1,
                                    std::int32_t Sar2);
void PrintWarehousingWithProductionReport(int Godina, int Mesec, int NED, std::int32_t Sar1,
                                          std::int32_t Sar2);

// One warehouse receipt of the purchase for each of its warehouses, in the order first met.
void PrintPurchaseGoodsReceipt(int NED, std::int32_t Sar1, std::int32_t Sar2,
                               core::DateTime DocDate);
// The step wizard of the menu: supplier, invoice, confirmation, then the receipts.
void PrintReceiptsByPurchaseInvoice();

// The rows SRCDS and the head SROCDS of the warehouse receipt with their fields and no rows
// (emptied when made before).
void CreateReceiptDataSets(data::MemTable& SRCDS, data::MemTable& SROCDS);
// The row value in the local currency: unchanged when the purchase's currency is the local one
// (or not given), else value × rate rounded up to the decimals of the amount mask.
double ConvertRowValueToLocal(double Value, const std::string& Currency, double Rate);

// The recipe (333) as its print takes it: the first and the third line of the first stored row
// of the posted document; nullopt when the document has no rows.
struct RecipeText {
    std::string First, Third;
};
std::optional<RecipeText> ReadRecipe(const documents::PostedDocument& doc);

// Registers the kinds of the production documents (362, 381, 391 and those whose prints are not
// built yet) and of the purchase invoice 725, and the menu feature.
void InstallProductionAndPurchasePrints();

} // namespace printing
