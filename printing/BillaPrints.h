// The Billa invoice and goods receipt, built from the posted document's records: the chain's
// article numbers and units, quantities in consumer and dispatch units, the order data of table
// tbBilla and the expiry dates of the goods.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace printing {

// The invoice of the posted document (type 789 with setting 1/703/789/4048, else 799), then the
// goods receipt when setting 1/703/799/1 is on.
void PrintBillaSalesInvoice(std::int64_t Sar1, std::int64_t Sar2, bool Original,
                            core::DateTime DocDate);
// The goods receipt from Records (the caller keeps them), or from the posted document of type
// Ned when Records is null. Unused is not read.
void PrintBillaGoodsReceipt(std::int64_t Sar1, std::int64_t Sar2, bool Unused,
                            core::DateTime DocDate, data::MemTable* Records, int Ned);

// The expiry printed for a goods-receipt row by the material's expiry kind: 1 the material's
// batch read as DDMMYY (else the fallback production date) plus the shelf-life days; 2 the fixed
// expiry, "MM.YYYY" written as the last day of that month; "" otherwise or when no date results.
std::string BillaExpiry(int kind, const std::string& batch, const std::string& fallbackDate,
                        const std::string& shelfDays, const std::string& fixedExpiry);

// Numbers Nomer 1..n in the order of Billa_id (equal ids keep their order), in two passes so that
// no two rows share a number in between: the first moves every number above the row count.
void RenumberByBillaId(data::DataSet& rows);

// The row dataset of both layouts from the print structure; without it the dataset stays
// without fields and the print goes on.
void MakeBillaRows(data::MemTable& rows);

// Registers the kinds of the Billa invoice (799) and goods receipt (3039).
void InstallBillaPrints();

} // namespace printing
