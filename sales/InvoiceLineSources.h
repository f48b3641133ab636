// Lines of the sales invoice taken from other documents and files: packing lists, scanned
// waybills, warehouse transfer protocols and text files of article codes. The button "По пътен
// лист" reads the source its settings choose; "Импортиране" reads a file. What the sources share
// (the invoice's VAT basis, the values of packed and transfer lines) is here too.
#pragma once
#include <string>

#include "sales/InvoiceVatBasis.h"

namespace warehouse::packing_list_rows {
class ReelRow;
}

namespace sales {

class TNewOtsFAFakt;

// The VAT percent of a basis code in DDSOsnovanie; 0 when the row is missing.
double VatBasisPercent(const std::string& code);

// The packed quantity of a packed reel: its Kol1, or its WeightKol when the row holds all 20
// values and WeightStatFL reads as true.
double PackedQuantity(const warehouse::packing_list_rows::ReelRow& row);

// The line kind of the per-user setting of the line-kind menu: a number as it stands, a button
// name by its button (btnMat 200, btnStok 205, btnGP 210, btnDMA 215); 0 when unknown.
int LineKindOfSetting(const std::string& value);

// A transfer line's amounts from its unit price with VAT, quantity and VAT percent.
struct TransferAmounts {
    double Suma = 0, DDS = 0, SumaDDS = 0, EdCena = 0;
};
TransferAmounts TransferLineAmounts(double grossUnitPrice, double quantity, double vatPercent);

// One line of a text file of codes: "code" (quantity 1) or "code;quantity[;...]". False for a
// line without a code or with a quantity that is no number.
bool SplitImportLine(const std::string& line, std::string& code, double& quantity);

// The sources by the settings of the button "По пътен лист".
void AddLinesFromWaybill(TNewOtsFAFakt& f);
void AddLinesFromPackingLists(TNewOtsFAFakt& f);
// False when the protocol prompt was cancelled.
bool AddLinesFromTransfer(TNewOtsFAFakt& f);
// The import of the button "Импортиране".
void ImportInvoiceLines(TNewOtsFAFakt& f);

// Limits of a text file of codes.
inline constexpr long long kImportFileMaxBytes = 4 * 1024 * 1024;
inline constexpr int kImportFileMaxLines = 20000;

} // namespace sales
