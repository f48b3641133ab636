// The kit assembly (316) on the workstation: the kit's batch codes, the order barcode of the
// scanning mode, the recipe's needs scaled to the kit, the lines filled from the source
// warehouse's stock, and the screen-document rows of the save.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace production {

// The kit received as a new batch: code + separator + the document date's "yymmdd"
// (docDate "dd.mm.yyyy"); the code as it is for a date that does not read.
std::string KitBatchCode(const std::string& code, const std::string& separator,
                         const std::string& docDate);

// The code followed by the first running number from 0 whose code the catalogue does not hold.
std::string FirstFreeKitCode(const std::string& code);

// The batch part of a kit made at a production line: the date characters (year digit, month
// 1-9/A-C, day 1-9/A-V), "Y", the machine and the sequence number (001-999).
std::string KitScanBatchSuffix(core::DateTime date, int machine, int sequence);

// The batch code of the kit made from a reel at the production line: the reel's article up to
// its last '.', the separator, KitScanBatchSuffix with the first sequence number whose code the
// catalogue does not hold. Last when that number is 999 or none is free (the code then ends
// before the sequence number).
struct KitScanBatch {
    std::string Code;
    bool Last = false;
};
KitScanBatch NextKitScanBatch(const std::string& reelCode, const std::string& separator,
                              core::DateTime date, int machine);

// The longest order barcode and token taken from a scanner.
inline constexpr std::size_t kMaxKitBarcodeChars = 200;
inline constexpr std::size_t kMaxKitTokenChars = 40;

// A scanned production order: operation code, product and order number from the barcode, the
// client order and perforation from Prod_Plan.
struct KitOrder {
    std::string OPCode, CardItemID, CardOrder, ZNum, Perfo;
};
// The barcode "operation@product@-@order": "Невалиден формат!" for a text without "@", over
// the bounds or of another operation than "SL…" or "LZ"; "Не е намерена заповед с този номер!"
// for an order Prod_Plan does not hold; "Не съответстващ код на изделие!" for another product.
// With anyOperation every operation code is accepted.
struct KitOrderCheck {
    std::optional<KitOrder> Order;
    std::string Refusal;
};
KitOrderCheck CheckKitOrderBarcode(const std::string& text, bool anyOperation = false);

// A need of the recipe for the kit quantity (rounded up with the quantity mask).
struct KitNeed {
    std::string Code;
    double Qty = 0;
    bool PartFl = false;
};
struct KitRecipe {
    bool Found = false;
    std::string Name, UnitId;
    double Kol = 0;
    std::vector<KitNeed> Needs;
};
// The recipe through the server's recipe read: each need's gross quantity × kitQty / Rec_Kol
// (a recipe for 0 counts as for 1).
KitRecipe ReadKitRecipe(const std::string& product, const std::string& recipe, double kitQty);

// The catalogue field of the account a line of the kind is consumed from (205 goods, 200
// materials, 210 finished goods, 220 semi-products).
std::string KitAccountField(int kind);

// The automatic fill: per need, a line when the stock of account/source warehouse/need at the
// date covers it, at the average price; else the shortage is shown. The first line appended
// carries the kit quantity in FirstKol. Returns how many lines were appended.
struct KitFill {
    std::string FromSkl, ToSkl, Kit, KitAccount;
    int Kind = 205;
    core::DateTime Date{};
    double KitQty = 0;
};
int FillKitFromStock(data::DataSet& lines, const KitFill& fill, const std::vector<KitNeed>& needs);

// The head of the screen document as the window holds it.
struct KitHeader {
    std::string SchData, NDoc, DocData, Skl, Mol, Komp, KolE, SumAll, FSkl, RCP;
    int ProdOperation = 0;
    std::string CustMatCode, ZNum, OPCode, CardItemID, CardOrder, Perfo;
    bool GenLot = false;
};
// The head (3161) and one row per line of `lines` in its order (3162, or 3163 with red), the
// kit quantity on the first only, numbered from 1.
void AppendKitRecords(data::DataSet& records, const KitHeader& header, data::DataSet& lines,
                      bool red);

} // namespace production
