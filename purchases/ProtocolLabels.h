// The barcode labels of a purchase protocol's lines, printed before the protocol is saved:
// roll labels (one per started metre of the second quantity) or one material label per line,
// on the warehouse's label layouts and the label printer the user's settings name.
#pragma once
#include <functional>
#include <string>

namespace data {
class DataSet;
}
namespace warehouse {
class TDunovartaBBC_Frm;
}

namespace purchases {

// The layout filled and the printer (queue) chosen for it; "" for the default printer.
struct ProtocolLabelJob {
    std::string Layout;
    std::string Printer;
};

// Fills the label dataset from every line whose material is in the catalogue, by the kind of
// setting 4/702/755/99 (1 roll labels, else material labels), and sets the layout's BCType.
ProtocolLabelJob FillProtocolLabels(warehouse::TDunovartaBBC_Frm& labels, data::DataSet& lines,
                                    const std::string& supplier, const std::string& supplierName);

// Where a filled label job goes: by default printed on its printer without a dialog.
using ProtocolLabelOutput =
    std::function<void(warehouse::TDunovartaBBC_Frm& labels, const ProtocolLabelJob& job)>;
ProtocolLabelOutput& ProtocolLabelPrinter();

} // namespace purchases
