// The labels of finished packaging products for the thermal label printer: one label row per
// product code, with the bar code in the form each buyer expects, sent as ZPL to a printer
// queue or written to a file.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {
class DataSet;
}

#include "printing/LabelPrinters.h"

namespace printing {

// The model of the product labels' printer when its setting names none.
inline constexpr const char* kLabelPrinterModel = kProductLabels.Model;

struct ProductLabelRow {
    std::string PMICode, RURedu, PDate, Dimention, BarCode, Vendor, LotNum, MatName, PONUM,
        Direction, Perforacia;
};

// What the label window asks for, besides the codes.
struct ProductLabelRequest {
    std::string Order;
    std::string CustomerItemCode;
    bool HotFoil = false;
    std::string Perforation;
    std::string Size;
    bool KeepLot = false;
};

// The label row of one product code ("code.batch"); vendor is the default vendor text, which
// the rule of buyer 1301 replaces for the rows that follow. A code missing from the material
// cards shows "Няма такъв материал в картотеката!" and gives no row.
std::optional<ProductLabelRow> BuildProductLabelRow(const std::string& code,
                                                    const ProductLabelRequest& request,
                                                    std::string& vendor);

// Where the labels go: the file when File is set, otherwise the printer queue (the label
// printer when empty).
struct LabelOutput {
    std::string Queue;
    std::string File;
};

// The lines of a reel label as the reel layout prints them, caption and value, and the readable
// line under its barcode (empty: the printer writes the barcode's own text). The captions follow
// the layout's variants: a "T" or "V" product, vendor "VAZ", a GS1 barcode of the item (LOT:,
// PO Number, Dunovarta Code, Exp. date:), a "#95" barcode; the bobbin form takes vazFlag.
struct ReelLabelTexts {
    std::vector<std::pair<std::string, std::string>> Lines;
    std::string BarcodeLine;
};
ReelLabelTexts ReelLabelTextsOf(const ProductLabelRow& r, bool bobbinForm, bool vazFlag);

// The labels as ZPL, Copies copies of each; the bobbin form takes the VAZ flag.
std::string ProductLabelsZpl(const std::vector<ProductLabelRow>& rows, bool bobbinForm,
                             bool vazFlag, int copies);
// Writes the ZPL to the file, or sends it raw to the queue through `lp` (the queue name is
// checked first; without one, the queue of the printer the choice names). Throws core::Error
// when it cannot: no such printer ("Не е открит принтер <name>"), a bad queue name, or lp
// refusing the print.
void SendLabels(const std::string& zpl, const LabelOutput& output,
                const LabelPrinterChoice& printer = kProductLabels);

// The labels of Code, or of the rows' `Mat_Usl` from the current row on (only the current one
// with FirstRowOnly); nothing without a code and rows.
void PrintProductLabels(const std::string& Code, const ProductLabelRequest& request,
                        data::DataSet* Rows, bool FirstRowOnly, int Copies,
                        const LabelOutput& output);

} // namespace printing
