// The invoice made from a saved transfer.
#include "warehouse/transfers/TransferInvoice.h"

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceLineSources.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/TNewOtsFAFakt.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferLineFields.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

using sales::source::SetFloat;
using sales::source::SetInt;
using sales::source::SetText;

// Turns the lines of a transfer into the lines of a new invoice, then empties and closes the
// transfer window. AppendInvoiceLinesFromTransfer walks the transfer's rows once, copies goods and
// free text, and returns the lines it leaves out. MakeInvoiceFromTransfer opens the invoice first,
// because the rows are written straight into its TempCDS, and shows the lines left out in one
// warning at the end.
constexpr int kGoodsLine = 22;
constexpr int kTextLine = 24;
constexpr int kTextWath = 400;
constexpr int kInvoiceTag = 789;
// FiscalFakt of an invoice made from a transfer.
constexpr int kFromTransfer = 2;

} // namespace

std::vector<std::string> AppendInvoiceLinesFromTransfer(data::DataSet& transferLines,
                                                        const std::string& toSkl,
                                                        data::DataSet& invoiceLines) {
    std::vector<std::string> notInvoiced;
    data::DataSet& l = transferLines;
    // Moves the cursor of the caller's table and leaves it at the end.
    for (l.First(); !l.Eof(); l.Next()) {
        const int kind = LineKind(l);
        // Tested before the kind, because a text line would otherwise fall outside 0 to 2 and be
        // reported as not invoiced.
        if (IsFreeTextLine(l)) {
            invoiceLines.Append();
            invoiceLines.FieldByName("Sign").SetAsInteger(kTextLine);
            SetInt(invoiceLines, "Wath", kTextWath);
            SetText(invoiceLines, "Text", LineText(l, "MatDesc"));
            for (const char* zero : {"Kol1", "EdCena", "Suma", "DDS", "SumaDDS"})
                SetFloat(invoiceLines, zero, 0);
            invoiceLines.Post();
            continue;
        }
        if (IsLowValueLine(l) || kind < 0 || kind > 2) {
            notInvoiced.push_back(core::Trim(LineText(l, "MatNo")) + " " + LineText(l, "MatDesc"));
            continue;
        }
        // Kind 0 gives 200, kind 1 gives 205 and kind 2 gives 210. The value is stored in the line
        // and also selects, through AccountSuffix, the article field that holds the sale account.
        const int wath = 200 + 5 * kind;
        const std::string code = core::Trim(LineText(l, "MatNo"));
        const double qty = LineNumber(l, "Amount");
        invoiceLines.Append();
        invoiceLines.FieldByName("Sign").SetAsInteger(kGoodsLine);
        SetText(invoiceLines, "Skld", toSkl);
        SetText(invoiceLines, "Mat_Usl", code);
        SetText(invoiceLines, "Text", LineText(l, "MatDesc"));
        SetText(invoiceLines, "Mrka1T", LineText(l, "Mesure"));
        SetFloat(invoiceLines, "Kol1", qty);
        SetFloat(invoiceLines, "CenaSch", LineNumber(l, "Value"));
        SetFloat(invoiceLines, "FirstEdCenaIzp", LineNumber(l, "Price"));
        SetInt(invoiceLines, "Wath", wath);
        SetText(invoiceLines, "Smetka", LineText(l, "Smetka"));
        // The first analytic is the destination warehouse, not the one on the transfer's line; the
        // other four are copied from the line.
        SetText(invoiceLines, "An1", toSkl);
        for (const char* an : {"An2", "An3", "An4", "An5"})
            SetText(invoiceLines, an, LineText(l, an));
        const std::string suffix = sales::source::AccountSuffix(wath);
        std::string mat;
        // One lookup brings two values, the VAT rate as field 0 and the sale account as field 1.
        // When the article is not found, the line is still posted, but without amounts and sale
        // accounts.
        if (common::KartNoToName("FBDATA", "Mat", "PrDDS,Smetka" + suffix + "_pr", code, mat,
                                 true) &&
            !mat.empty()) {
            const double vat = sales::source::Number(sales::source::FieldOf(mat, 0));
            // The sale value of the line is its gross; a line of no quantity is priced 0.
            const double gross = LineNumber(l, "ProdSum");
            // The unit price is the gross divided by the quantity: 120 for 4 pieces gives 30. The
            // test for 0 avoids a division by zero.
            const sales::TransferAmounts a =
                sales::TransferLineAmounts(qty == 0 ? 0 : gross / qty, qty, vat);
            SetFloat(invoiceLines, "Suma", a.Suma);
            SetFloat(invoiceLines, "DanOsnova", a.Suma);
            SetText(invoiceLines, "DDSPrc", core::FloatToStr(vat));
            SetText(invoiceLines, "DDSOsnovanie", "0");
            SetFloat(invoiceLines, "EdCena", a.EdCena);
            SetFloat(invoiceLines, "DDS", a.DDS);
            SetFloat(invoiceLines, "SumaDDS", a.SumaDDS);
            SetText(invoiceLines, "Smetka_pr", sales::source::FieldOf(mat, 1));
            SetText(invoiceLines, "An1_pr", toSkl);
            SetText(invoiceLines, "An2_pr", code);
            for (const char* an : {"An3_pr", "An4_pr", "An5_pr"})
                SetText(invoiceLines, an, "0");
        }
        invoiceLines.Post();
    }
    return notInvoiced;
}

void MakeInvoiceFromTransfer(TPrem_form& f) {
    ui::Form& form = sales::OpenWindowForm<sales::TNewOtsFAFakt>(ui::App().MainForm());
    // A cast to a reference throws std::bad_cast if the opened window is of another type, so
    // invoice needs no null test.
    auto& invoice = dynamic_cast<sales::TNewOtsFAFakt&>(form);
    invoice.SetTag(kInvoiceTag);
    invoice.Show();
    std::vector<std::string> notInvoiced;
    if (invoice.TempCDS && f.TempCDS)
        notInvoiced = AppendInvoiceLinesFromTransfer(*f.TempCDS, f.ToSKL.Text(), *invoice.TempCDS);
    invoice.FiscalFakt = kFromTransfer;
    // Emptied only after the rows have been copied. The list of lines left out holds its own
    // strings, so it survives both this and the closing.
    if (f.TempCDS)
        f.TempCDS->EmptyDataSet();
    f.Close();
    if (!notInvoiced.empty()) {
        std::string text = "Не се фактурират (малоценни предмети и незавършено производство):";
        for (const auto& n : notInvoiced)
            text += "\r\n" + n;
        ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
    }
}

} // namespace warehouse
