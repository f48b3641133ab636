// The plain rules of the packing by customer order: the customer's order number and call-off,
// the production date a reel's batch carries, the reading of a scanned reel barcode, the
// compact reel list of a pallet, the pallet barcodes by buyer, and the packaging materials'
// need and cost spread.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace warehouse {

// The customer's order number as the order keeps it ("123456!2"): the number padded with "0" to
// 10 characters and the call-off after the first "!" padded to 2 ("" without one).
struct CustomerOrderNumber {
    std::string Order, CallOff;
};
CustomerOrderNumber SplitCustomerOrder(const std::string& ppcNom);

// The production date of a batch ("5A3..."): year digit, month and day, a digit for 1-9 and a
// letter counted from "A" = 10. The year is the latest one ending in that digit whose date is
// not after docDate; nullopt when the characters make no date.
std::optional<core::DateTime> BatchProductionDate(const std::string& batch, core::DateTime docDate);

// What a scanned reel text is, after its characters outside "!#.0-9@A-Z]^" are dropped.
struct ReelScan {
    enum class Kind { Caret, ReelCode, Lookup };
    Kind What = Kind::ReelCode;
    std::string ReelCode;        // ReelCode: product code "." batch
    std::string Customer, Batch; // Lookup: the customer's item code and the batch
};
// text is already upper-cased when the dialog asks so; zAltNum the customer's item code of the
// order line, batVendor the firm's vendor number at buyer "1301".
ReelScan ReadReelScan(const std::string& text, const std::string& zAltNum,
                      const std::string& batVendor);

// One packed reel of a pallet in the packed rows' index order.
struct PalletReel {
    std::string Code, Batch;
    bool Sample = false, Splice = false;
};
// The compact list of the reels of one pallet: a "code + date part:" line per product and
// production day, then per group "group/" with the reel numbers as ranges ("0123/1-3,5").
std::string CompactReelList(const std::vector<PalletReel>& reels);

// The GS1 check digit of a numeric body: weights 3, 1, 3 ... from its first character.
int Gs1CheckDigit(const std::string& body);

// What the pallet barcodes are made of.
struct PalletCodeInput {
    std::string Buyer;     // "1505", "1525" or another
    std::string Gs1Number; // the firm's GS1 number (setting 1/703/615/105)
    std::string Vdr;       // the firm's vendor number
    std::string OrderNum;  // the order packed
    std::string PMICode, PStatus, PMIOrder, CallOff, MFBatchID;
    int PID = 0;
    std::optional<core::DateTime> PDate;
    int ShelfDays = 0; // GarPer; 0 or less: none
    double Kol = 0, Neto = 0, Bruto = 0;
};
struct PalletCodes {
    std::string BC_I, BC_H, BC_Q;
    std::string Error; // the fixed layout's values do not fit their widths
};
PalletCodes MakePalletCodes(const PalletCodeInput& in);

// The quantity of a packaging material the packing needs, rounded up with the quantity mask:
// per pallet, or with partFL per packed row for "T"/"V" products, else per packed quantity.
double PackagingNeed(double needPerUnit, bool partFL, bool countRows, int pallets, int rows,
                     double packedQty, const std::string& qtyMask);

// The packaging cost spread over the rows by weight: every row but the last its share rounded up
// with the amount mask, never more than what is left; the last row the rest.
std::vector<double> SpreadPackagingCost(double total, const std::vector<double>& weights,
                                        const std::string& amountMask);

} // namespace warehouse
