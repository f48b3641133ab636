// The roll labels: the material's label row into the material label layout of the label module.
#include "production/papers/RollLabels.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Value.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LabelPrinters.h"
#include "printing/MaterialLabels.h"
#include "printing/ProductLabels.h"
#include "reporting/TPrinterSetup_frm.h"
#include "warehouse/packaging/TDunovartaBBC_Frm.h"

namespace production {

namespace {

// Prints or previews the label of one material by loading its label row into the label module's
// form and running that form's material layout. The row is built first, then the preview leaves
// early, and only a real print goes on to choose a queue. Exceptions raised while the form is
// filled, shown or printed become a message and a false result.
constexpr const char* kMaterialLabel = "frxMaterialLabel";

} // namespace

bool PrintRollLabels(const std::string& MatId, const std::string& Quantity, int LengthMode,
                     bool Print, const std::string& Printer, bool ShowDialog) {
    const std::optional<printing::MaterialLabelRow> row =
        printing::BuildMaterialLabelRow(MatId, Quantity, LengthMode);
    if (!row)
        return false;
    try {
        warehouse::TDunovartaBBC_Frm labels(nullptr);
        const printing::MaterialLabelRow& r = *row;
        // A track count that isn't a whole number goes into the row as an empty value, not as 0.
        const auto tracks = core::TryStrToInt(core::Trim(r.BrPisti));
        // The values are matched to the table's fields by position, so their order must follow
        // that of the fields.
        labels.MatLB_CDS.AppendRecord(
            {data::Value(r.MatId), data::Value(r.MatName), data::Value(r.MatLength),
             data::Value(r.MatThickness), data::Value(r.MatWeight), data::Value(r.Supplier),
             data::Value(r.DostID), data::Value(r.DostPart), data::Value(r.BarCode),
             data::Value(r.PacksNum), tracks ? data::Value(*tracks) : data::Value(),
             data::Value(r.Step)});
        labels.MatLB_CDS.First();
        // The value is set within single quotes, so that the report takes it as a text and not as
        // an expression.
        labels.Layout(kMaterialLabel).SetVariable("BCType", "'" + r.BCType + "'");
        if (!Print) {
            labels.ShowReport(kMaterialLabel);
            return true;
        }
        report::PrintOptions options;
        // The queue found here is also the one the dialog starts with; the user's choice then
        // replaces it.
        options.Queue = Printer.empty()        ? printing::LabelPrinterQueue(printing::kRollLabels)
                        : Printer == "Default" ? report::DefaultPrinterQueue()
                                               : printing::FindLabelPrinterQueue(Printer);
        if (ShowDialog) {
            reporting::PrinterSetup setup;
            setup.Queue = options.Queue;
            setup.Copies = "1";
            if (!reporting::AskPrinterSetup(setup, report::ListPrinterQueues()))
                return false;
            options.Queue = setup.Queue;
            // A copy count that can't be read prints one copy.
            options.Copies = core::TryStrToInt(setup.Copies).value_or(1);
        }
        // Tested after the dialog, so it covers both a printer that wasn't found and an empty
        // choice.
        if (options.Queue.empty()) {
            ui::ShowPlainMessage(Printer.empty()
                                     ? printing::LabelPrinterMissing(printing::kRollLabels)
                                     : "Не е открит принтер " + Printer);
            return false;
        }
        report::Report& rep = labels.ReportOf(kMaterialLabel);
        options.Title = rep.ReportTitle;
        // Any status other than sent counts as not printed.
        return rep.Print(options) == report::PrintStatus::Sent;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
}

} // namespace production
