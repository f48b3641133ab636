// The extraction of a posted purchase invoice into a new window.
#include "purchases/PurchaseInvoiceExtraction.h"

#include "common/ClientSession.h"
#include "common/LineDialogLaunchers.h"
#include "common/LineDialogs.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "purchases/TDostForm.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace {

namespace ir = invoice_rows;

// The window is opened first, and the cast gives null when the opened form is not a TDostForm. The
// && then skips the fill, so the loader reports false both for a wrong form and for records
// without a header.
bool LoadPurchaseInvoice(const documents::ExtractedDocument& doc) {
    auto* f = dynamic_cast<TDostForm*>(&common::OpenPurchaseInvoiceForm());
    return f != nullptr && FillPurchaseInvoiceFromRecords(*f, doc);
}

} // namespace

bool FillPurchaseInvoiceFromRecords(TDostForm& f, const documents::ExtractedDocument& doc) {
    // Without records the window's fields and flags stay untouched, because this return comes
    // before SilentFL is raised.
    if (doc.Records == nullptr)
        return false;
    data::DataSet& rs = *doc.Records;
    bool header = false;
    // Raised for the whole pass, so every text set and every row added below happens under it. It
    // is lowered before the header test, so the return for a missing header does not leave it on.
    f.SilentFL = true;
    for (rs.First(); !rs.Eof(); rs.Next()) {
        const std::int64_t kind = rs.FieldByName("TipRec").AsLargeInt();
        const std::string sud = rs.FieldByName("SUD").AsString();
        if (kind == ir::kHeader) {
            const ir::HeaderRow h = ir::HeaderRow::FromSud(kind, 1, sud);
            header = true;
            f.SchDataE.SetText(h.SchDate());
            f.NDocE.SetText(h.NDoc());
            f.DataDocE.SetText(h.DocDate());
            f.VVE.SetText(h.Valuta());
            f.VKursE.SetText(h.RateText());
            f.VidDocE.SetText(h.VidDoc());
            f.VidSdelkaE.SetText(h.VidSdelka());
            f.NIzpE.SetText(h.NDost());
            f.IzpE.SetText(h.DostName());
            f.GradE.SetText(h.DostCity());
            f.AddrE.SetText(h.DostAddr());
            f.TelE.SetText(h.DostPhone());
            f.BankaE.SetText(h.DostBank());
            f.BKodE.SetText(h.DostBankCode());
            f.MolE.SetText(h.DostMol());
            f.DanNE.SetText(h.DostVatNo());
            f.BulstatE.SetText(h.DostBulstat());
            f.KodPridE.SetText(h.KodPrid());
            f.StojnE.SetText(h.SumText());
            f.DDSE.SetText(h.DDSText());
            f.VsichkoE.SetText(h.SumDDSText());
            f.SrokPlE.SetText(h.SrokPl());
            f.NDogovor.SetCaption(h.ContractNom());
            f.DanData.SetText(h.DanData());
            f.VidPL.SetText(h.VidPL());
            f.DDSRejimEd.SetText(h.DDSRejim());
            // Both checks run after all the header texts are in, the document kind before the
            // supplier. Whatever they write into a field therefore replaces the stored text, not
            // the other way round.
            f.ControlFields(f.VidDocE.Tag());
            f.ControlFields(f.NIzpE.Tag());
            continue;
        }
        InvoiceRowKind rowKind;
        // The || reads rowKind only after InvoiceRowKindOf has accepted the kind and filled it.
        // Kinds it does not accept are passed over, and so are consignment rows, although their
        // kind is known.
        if (!InvoiceRowKindOf(std::to_string(kind), rowKind) ||
            rowKind == InvoiceRowKind::Consignment)
            continue;
        f.NewRed(rowKind, data::SudValues(sud));
    }
    f.SilentFL = false;
    // Tested only after the whole pass, since the header may stand anywhere among the records.
    if (!header)
        return false;
    // The totals are copied from the fields as they stand once the checks and rows are done, not
    // from the header record.
    f.ObSumLb.SetCaption(f.StojnE.Text());
    f.ObDDSLb.SetCaption(f.DDSE.Text());
    f.TotalLb.SetCaption(f.VsichkoE.Text());
    return true;
}

void RegisterPurchaseInvoiceExtraction() {
    documents::ExtractionLoader loader;
    loader.Menu1 = 1;
    loader.Menu2 = 704;
    loader.Feature = kPurchaseInvoiceDoc;
    loader.Load = &LoadPurchaseInvoice;
    // The same constant serves as the document kind and as the loader's Feature, so the two cannot
    // drift apart. The loader is moved from here, so it has to be complete before this call.
    documents::RegisterDocumentKind({.Ned = kPurchaseInvoiceDoc, .Extraction = std::move(loader)});
}

} // namespace purchases
