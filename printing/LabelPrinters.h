// The label printers. Each label print has its own workstation setting that names its printer;
// without one it takes the model the labels were made for. The printer is the CUPS queue of
// that name or description; a print whose queue is missing says so and prints nothing.
#pragma once
#include <string>

namespace printing {

// The CUPS queue whose name (blanks as "_" or "-") or description is model, any case; "" when
// there is none.
std::string FindLabelPrinterQueue(const std::string& model);

// The per-user setting, trimmed; def when it is not set.
std::string LabelPrinterSetting(const char* name, const char* def);

// One label print's printer: the setting that names it and the model it defaults to.
struct LabelPrinterChoice {
    const char* Setting;
    const char* Model;
};

// The issue request's labels (printing::TPrnSabreluLabel_Frm).
inline constexpr LabelPrinterChoice kIssueLabels{"IssueLabelPrinter", "Citizen CL-S621"};
// The packaging products' labels.
inline constexpr LabelPrinterChoice kProductLabels{"ProductLabelPrinter",
                                                   "ZDesigner ZT230-200dpi ZPL"};
// The labels of material rolls.
inline constexpr LabelPrinterChoice kRollLabels{"RollLabelPrinter", "ZDesigner ZT230-200dpi ZPL"};
// The labels of the products a production line makes (the line's product window).
inline constexpr LabelPrinterChoice kProductionLineLabels{"ProductionLabelPrinter",
                                                          "Citizen CL-S621"};
// The weighed goods' label.
inline constexpr LabelPrinterChoice kWeighedGoodsLabels{"WeighedGoodsLabelPrinter",
                                                        "Citizen CLP-621"};

// The printer the choice names now: its setting, else its model.
std::string LabelPrinterName(const LabelPrinterChoice& choice);
// That printer's queue; "" when it is not installed.
std::string LabelPrinterQueue(const LabelPrinterChoice& choice);
// The message for a printer that is not installed: "Не е открит принтер <name>".
std::string LabelPrinterMissing(const LabelPrinterChoice& choice);

} // namespace printing
