// A stored warehouse receipt back in its window.
#include "warehouse/receipts/ReceiptExtraction.h"

#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "warehouse/posting/WarehouseReceiptPosting.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"
#include "warehouse/receipts/TZaprihForm.h"

namespace warehouse {

namespace {

namespace rr = receipt_rows;

// Turns the stored rows of a receipt back into an open TZaprihForm. RegisterReceiptExtraction
// hands LoadReceiptIntoForm to the document kinds; it makes and shows the window, then
// FillReceiptFromRecords walks the records once and sends header values to the controls and lines
// to MatTable. PutText and PutNumber skip a column the table lacks, so a line still loads without
// it.
void PutText(data::DataSet& ds, const char* name, const std::string& text) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsString(text);
}

void PutNumber(data::DataSet& ds, const char* name, const std::string& text) {
    // Text that does not parse as an amount, an empty one included, becomes 0.
    if (data::Field* f = ds.FindField(name))
        f->SetAsFloat(core::ParseAmountDef(core::Trim(text), 0));
}

} // namespace

bool FillReceiptFromRecords(TZaprihForm& f, const documents::ExtractedDocument& doc) {
    // Both the records and the line table must exist before anything is touched.
    if (doc.Records == nullptr || !f.MatTable)
        return false;
    data::DataSet& rs = *doc.Records;
    data::DataSet& l = *f.MatTable;
    bool header = false;
    // Rows are told apart by TipRec alone; a row of another kind is passed over. Lines are added
    // to what MatTable already holds, as nothing is cleared here.
    for (rs.First(); !rs.Eof(); rs.Next()) {
        const std::int64_t kind = rs.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = rs.FieldByName("No").AsLargeInt();
        const std::string sud = rs.FieldByName("SUD").AsString();
        if (kind == rr::kHeader) {
            const auto h = rr::HeaderRow::FromSud(kind, no, sud);
            f.MaskEdit2.SetText(h.DataSch());
            f.MaskEdit1.SetText(h.DataDoc());
            f.NumDoc.SetText(h.NumDoc());
            f.Edit5.SetText(h.KodPri());
            f.Label14.SetCaption(h.KodPriName());
            f.Edit1.SetText(h.Dost());
            f.Label16.SetCaption(h.DostName());
            f.Edit8.SetText(h.Skl());
            f.Label17.SetCaption(h.SklName());
            f.Edit10.SetText(h.Mol());
            f.Label18.SetCaption(h.MolName());
            // A shorter header may end before the vehicle; then both controls keep what they had.
            if (h.HasValue(rr::HeaderRow::Field::Prevoz)) {
                f.Edit4.SetText(h.Prevoz());
                f.Label8.SetCaption(h.PrevozName());
            }
            header = true;
        } else if (kind == rr::kLine) {
            const auto r = rr::LineRow::FromSud(kind, no, sud);
            l.Append();
            PutText(l, "MatNo", r.MatNo());
            PutText(l, "MatDesc", r.MatDesc());
            PutText(l, "Mesure", r.Mesure());
            // The number getters' text forms are used, so parsing and the fallback to 0 stay in
            // PutNumber.
            PutNumber(l, "Price", r.PriceText());
            PutNumber(l, "Amount", r.AmountText());
            PutNumber(l, "Value", r.StoinostText());
            // The pointers refer to strings held by r and are good only while r lives, that is,
            // within this pass of the loop. The names on the left are table columns and can differ
            // in case from the getters, as Mej_smetka60 does.
            const std::pair<const char*, const std::string*> texts[] = {
                {"Smetka", &r.Smetka()},
                {"AN1", &r.AN1()},
                {"AN2", &r.AN2()},
                {"AN3", &r.AN3()},
                {"AN4", &r.AN4()},
                {"AN5", &r.AN5()},
                {"Mej_smetka", &r.Mej_smetka()},
                {"Smetka60", &r.Smetka60()},
                {"AN1_60", &r.AN1_60()},
                {"AN2_60", &r.AN2_60()},
                {"AN3_60", &r.AN3_60()},
                {"AN4_60", &r.AN4_60()},
                {"AN5_60", &r.AN5_60()},
                {"Mej_smetka60", &r.Mej_Smetka60()},
                {"ProdSm", &r.ProdSm()}};
            for (const auto& [name, value] : texts)
                PutText(l, name, *value);
            l.Post();
        }
    }
    // Called once after the last line, also when no line was found.
    f.MatTableAfterPost();
    f.SetActiveControl(&f.NumDoc);
    // Lines found without a header stay in the table even though the result is false.
    return header;
}

bool LoadReceiptIntoForm(const documents::ExtractedDocument& doc) {
    ui::Form* main = ui::App().MainForm();
    TZaprihForm* f = nullptr;
    if (main != nullptr) {
        f = &ui::CreateForm<TZaprihForm>(*main);
        f->SetFormStyle(ui::FormStyle::MDIChild);
    } else {
        // Without a main form no parent takes the window, so release() keeps it from being
        // destroyed when this function returns.
        f = ui::MakeForm<TZaprihForm>().release();
    }
    // The save passes Tag as the document kind and reopens the window by it, so it must be set on
    // this path too.
    f->SetTag(kReceiptNed);
    f->Show();
    // The window is already shown here and stays open when the result is false.
    return FillReceiptFromRecords(*f, doc);
}

void RegisterReceiptExtraction() {
    documents::ExtractionLoader loader;
    loader.Menu1 = 1;
    loader.Menu2 = 705;
    loader.Feature = kReceiptNed;
    loader.Load = &LoadReceiptIntoForm;
    documents::RegisterDocumentKind({.Ned = kReceiptNed, .Extraction = std::move(loader)});
}

} // namespace warehouse
