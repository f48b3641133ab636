// The packaging production's print module: the reel, material and pallet datasets its users fill,
// the label and packing-list layouts over them, and their preview, PDF and spreadsheet output
// and the print of labels on the label printer.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/MemTable.h"
#include "platform/report/LayoutFile.h"
#include "platform/ui/Component.h"

namespace warehouse {

// The readable text of a GS1 barcode written with "&FNC1;" marks: each application identifier
// in parentheses, the marks left out ("&FNC1;00123…&FNC1;02…" reads "(00)123…(02)…"). A text
// without a leading mark is returned without its marks.
std::string Gs1ReadableText(const std::string& barcode);

class TDunovartaBBC_Frm : public ui::Component {
public:
    explicit TDunovartaBBC_Frm(ui::Component* owner);
    ~TDunovartaBBC_Frm() override;

    // The reels (FRCds), the materials (FRMatCDS) and the pallets (frxPaletiCDS), created empty.
    data::MemTable CDS_BC, MatLB_CDS, PallCDS;
    // The pallets of the packing order.
    int PalCount = 0;

    // The layout of that name over the module's datasets, loaded once; its variables are set
    // through it. Throws core::Error for a name that is not one of the layouts.
    report::LoadedLayout& Layout(std::string_view name);
    report::Report& ReportOf(std::string_view name) { return Layout(name).GetReport(); }

    // Shows the layout's pages in the preview window.
    void ShowReport(std::string_view name, const std::string& caption = {});
    void ExportPdf(std::string_view name, const std::string& path);
    void ExportXlsx(std::string_view name, const std::string& path);
    // Prints the layout's pages on the queue whose name or description is printer, without a
    // dialog, copies times. Throws core::Error, printing nothing, when no such queue is set up
    // or lp refuses the print.
    void PrintToLabelPrinter(std::string_view name, const std::string& printer, int copies);

    // The packing order's cross-tab of pallet numbers, filled before each run from PalCount.
    data::MemTable CrossTab;

private:
    void PackOrderBeforePrint();

    std::map<std::string, std::unique_ptr<report::LoadedLayout>, std::less<>> layouts_;
};

} // namespace warehouse
