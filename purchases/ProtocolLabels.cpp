// The barcode labels of the purchase protocol's lines.
#include "purchases/ProtocolLabels.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/Output.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LabelPrinters.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/PurchaseProtocolWindow.h"
#include "warehouse/packaging/TDunovartaBBC_Frm.h"

namespace purchases {

namespace {

// The per-user printer settings and the names they take when not set.
constexpr const char* kRollPrinterSetting = "PrtDostRollLabelPrinter";
// This text is only searched for by LastQueueHolding, so part of a queue's name or description is
// enough.
constexpr const char* kRollPrinterDefault = "CL-S621";
constexpr const char* kMaterialPrinterSetting = "PrtDostMaterialLabelPrinter";
// Unlike the roll printer's text, this one goes into the job unchanged as the queue name, so it
// has to be the name in full.
constexpr const char* kMaterialPrinterDefault = "ZDesigner ZT230-200dpi ZPL";

// The last installed queue whose name or description holds the text; "" when none does.
std::string LastQueueHolding(const std::string& text) {
    // The loop does not stop at a match, so a later queue replaces an earlier one. Case is ignored
    // on both sides.
    std::string found;
    const std::string wanted = core::LowerCase(text);
    for (const auto& q : report::ListPrinterQueueDescriptions())
        if (core::LowerCase(q.Name).find(wanted) != std::string::npos ||
            core::LowerCase(q.Description).find(wanted) != std::string::npos)
            found = q.Name;
    return found;
}

// A missing part and an unreadable one both give 0, which the roll labels take as having no
// factor.
double LabelNumber(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? core::ParseAmountDef(core::Trim(v[i]), 0) : 0;
}

std::string LabelField(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? core::Trim(v[i]) : std::string();
}

// The material's fields, in order; none when the material is not in the catalogue.
std::optional<std::vector<std::string>> LabelMaterial(const std::string& code,
                                                      const std::string& fields) {
    std::string res;
    // The catalogue is searched with the code as StripAfterLastDot returns it, while the labels
    // and barcodes carry the code of the line itself.
    if (!common::KartNoToName("FBDATA", "Mat", fields, common::StripAfterLastDot(code), res, true))
        return std::nullopt;
    // The parts stand in the order of the field list, and the callers pick them by index; changing
    // a list means changing the indexes used with it.
    return core::Split(res, '\0');
}

} // namespace

// Fills the label table from the protocol lines and returns the layout and printer to use; it
// prints nothing itself. One setting decides for the whole run between roll labels, several per
// line, and material labels, one per line. It moves the cursor of the lines to the end, so the
// caller must keep and restore the position.
ProtocolLabelJob FillProtocolLabels(warehouse::TDunovartaBBC_Frm& labels, data::DataSet& lines,
                                    const std::string& supplier, const std::string& supplierName) {
    ProtocolLabelJob job;
    // Only the value 1 turns on roll labels; an empty or unreadable setting gives material labels.
    const bool rolls =
        core::TryStrToInt(core::Trim(common::GetNastr(4, 702, 755, 99))).value_or(0) == 1;
    // A session without a quantity mask gets three decimals, since the mask both rounds and
    // formats the barcode quantity below.
    const std::string qtyMask = common::CurrentSession().QuantityMask.empty()
                                    ? std::string("0.000")
                                    : common::CurrentSession().QuantityMask;
    auto& out = labels.MatLB_CDS;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const std::string code = core::Trim(FieldText(lines, "Mat_Usl"));
        const double kol2 = FieldNumber(lines, "Kol2");
        const std::string length = core::FloatToStr(kol2) + " м.";
        if (rolls) {
            const auto m = LabelMaterial(code, "Teglo,Partida,ALTNum,SIZE,Koef");
            // A line whose material is not in the catalogue gets no label, and the run goes on
            // with the next line.
            if (!m)
                continue;
            // One label for each started unit: 2.3 gives 3. The small subtraction keeps
            // floating-point noise from adding a label, so 3.0000000001 still gives 3. A quantity
            // of 1 or less, zero included, gives one label.
            const int count = kol2 <= 1 ? 1 : static_cast<int>(std::ceil(kol2 - 1e-9));
            // Index 4 is Koef, the last of the fields asked for above. The barcode carries its
            // reciprocal: a factor of 4 puts 0.25 after the @, rounded by the quantity mask.
            const double koef = LabelNumber(*m, 4);
            // Without a factor the barcode carries the code alone.
            const std::string barcode =
                koef == 0
                    ? code
                    : code + "@" +
                          core::FormatFloat(qtyMask, common::RoundUpByMask(qtyMask, 1 / koef));
            std::string packs;
            // The size is a key into its own catalogue; without one the look-up is skipped and the
            // text stays empty.
            if (!LabelField(*m, 3).empty())
                packs = CatalogueName("FBDATA", "SIZE", "Text_Text", LabelField(*m, 3));
            // The copies are identical. The values go in by position, so their order has to match
            // the columns of the label table.
            for (int i = 0; i < count; ++i)
                out.AppendRecord({code, FieldText(lines, "Text"), length, "", "",
                                  supplier + " - " + supplierName, LabelField(*m, 2),
                                  FieldText(lines, "D2"), barcode, packs, data::Value(),
                                  data::Value()});
        } else {
            // By position, Thickness is 1, Teglo 2, Partida 3 and ALTNum 4.
            const auto m = LabelMaterial(code, "MEOpak,Thickness,Teglo,Partida,ALTNum");
            if (!m)
                continue;
            std::string from = LabelField(*m, 3);
            if (!from.empty()) {
                // Partida is used here as a key into Klienty. When a name is found the label shows
                // both, as "15 - Name"; otherwise the key stands alone.
                const std::string name = CatalogueName("FBDATA", "Klienty", "Text_Text", from);
                if (!name.empty())
                    from += " - " + name;
            }
            // The printed length comes from Kol2 but the barcode quantity from Kol1. Unlike the
            // roll labels, the quantity is always present and does not go through the mask.
            out.AppendRecord({code, FieldText(lines, "Text"), length, LabelField(*m, 1),
                              LabelField(*m, 2), from, LabelField(*m, 4), FieldText(lines, "D2"),
                              code + "@" + core::FloatToStr(FieldNumber(lines, "Kol1")), "",
                              data::Value(), data::Value()});
        }
    }
    if (rolls) {
        job.Layout = "frxKuvant_Material";
        // When no installed queue matches, the printer stays empty and the output falls back to
        // the default queue.
        job.Printer = LastQueueHolding(
            printing::LabelPrinterSetting(kRollPrinterSetting, kRollPrinterDefault));
    } else {
        job.Layout = "frxMaterialLabel";
        job.Printer =
            printing::LabelPrinterSetting(kMaterialPrinterSetting, kMaterialPrinterDefault);
    }
    // The variable is set on the layout just chosen, and the job carries the same name, so the
    // printing step must use that layout to get it.
    labels.Layout(job.Layout).SetVariable("BCType", "'MAT'");
    return job;
}

// One output is created at the first call and handed out by reference, so a caller can assign
// another in its place, and later prints in the process then use it.
ProtocolLabelOutput& ProtocolLabelPrinter() {
    static ProtocolLabelOutput output = [](warehouse::TDunovartaBBC_Frm& labels,
                                           const ProtocolLabelJob& job) {
        // A named printer goes through the label form's own printing; only an empty name reaches
        // the general report printing below.
        if (!job.Printer.empty()) {
            labels.PrintToLabelPrinter(job.Layout, job.Printer, 1);
            return;
        }
        report::PrintOptions options;
        options.Queue = report::DefaultPrinterQueue();
        report::Report& r = labels.ReportOf(job.Layout);
        options.Title = r.ReportTitle;
        r.Print(options);
    };
    return output;
}

} // namespace purchases

namespace purchases {

// Does nothing without a table, without rows or without a current row, because the position is
// bookmarked and restored around the filling.
void PurchaseProtocolWindow::PrintBCClick() {
    if (!TempCDS || TempCDS->RecordCount() == 0 || TempCDS->RecNo() < 1)
        return;
    try {
        warehouse::TDunovartaBBC_Frm labels(nullptr);
        // The bookmark has to be taken before the filling moves the cursor. Disabling the controls
        // keeps the bound grid from following every step.
        const auto here = TempCDS->GetBookmark();
        TempCDS->DisableControls();
        ProtocolLabelJob job;
        try {
            job = FillProtocolLabels(labels, *TempCDS, core::Trim(edID.Text()), edNm.Text());
        } catch (...) {
            // The controls must be enabled again on this path too, or the grid would stay frozen.
            // The rethrow leaves the message to the outer handler.
            TempCDS->EnableControls();
            throw;
        }
        // The row is restored before the controls are enabled, so the grid shows only the final
        // position.
        if (TempCDS->BookmarkValid(here))
            TempCDS->GotoBookmark(here);
        TempCDS->EnableControls();
        // Every line may have been skipped for a material not in the catalogue; then nothing is
        // sent to the printer.
        if (labels.MatLB_CDS.IsEmpty())
            return;
        labels.MatLB_CDS.First();
        ProtocolLabelPrinter()(labels, job);
    } catch (const std::exception& e) {
        // Errors from filling and from printing both end here as a message, so they do not escape
        // the click handler.
        ui::ShowPlainMessage(e.what());
    }
}

} // namespace purchases
