// The reprints of posted warehouse, advance-report, warranty-card and purchase-protocol documents
// by their number: the number step over the document's register, the register row found by the
// bound number, and the document's print with the row's year, month and archive numbers.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace stock {

// A register row of a posted document.
struct ReprintKeys {
    int Year = 0, Month = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    core::DateTime Date;  // the register's date; 0 when it keeps none
    std::string DateText; // the same as "dd.MM.yyyy"; "" when none
    int Ned = 0;          // the document type the register keeps; 0 when none
};

// The reprint kinds, one per register.
enum class ReprintKind {
    IssueRequest,          // 770
    WarehouseReceipt,      // 771
    WarehouseTransfer,     // 772
    CodeTransfer,          // 773
    BranchTransfer,        // 774
    GoodsReceiptNote,      // 778
    InventoryComparison,   // 740
    AdvanceReport,         // 380
    CurrencyAdvanceReport, // 383
    WarrantyCard,          // 803, 805
};

// The register row of the number; none when the register has no such number (or no such table).
std::optional<ReprintKeys> FindReprintKeys(ReprintKind kind, const std::string& number);

// The reprint of the number: the kind's message when the register lacks it, else its print (and
// the steps the print asks first). False when nothing was printed.
bool ReprintByNumber(ReprintKind kind, const std::string& number);

// The number step and the reprint of the kind; Cancel prints nothing.
void ReprintDocument(ReprintKind kind);

// The purchase protocol of the supplier by its number in PrtDost: kind 1 the VAT protocol,
// kind 0 the warehouse receipt of the purchase. "Няма такъв протокол" when the supplier has no
// such protocol.
bool ReprintPurchaseProtocolNumber(int kind, const std::string& supplier,
                                   const std::string& number);
// The supplier step, the protocol step over that supplier's protocols, then the print.
void ReprintPurchaseProtocol(int kind);

// The steps of the goods movement by supplier accounts (year, month, subject, supplier, balance
// filter, confirmation) under its own title; the report has no data description, so confirming
// says so.
void ReportGoodsMovementBySupplier(const std::string& Title);

} // namespace stock
