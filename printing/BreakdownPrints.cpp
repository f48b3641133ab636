// The print of a posted breakdown: its stored rows read through the breakdown's row views into
// the layout TPrnRazpadF.
#include "printing/BreakdownPrints.h"

#include <memory>

#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "printing/BreakdownLayouts.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "warehouse/posting/BreakdownRowViews.h"

namespace printing {

namespace {

namespace br = warehouse::breakdown_rows;

// Trims both sides but keeps the separator even when a part is empty: code "12 " and name "Item"
// give "12 : Item", and an empty name leaves "12 : ".
std::string Pair(const std::string& code, const std::string& name) {
    return core::Trim(code) + " : " + core::Trim(name);
}

} // namespace

void PrintBreakdownDocument(const documents::PostedDocument& doc) {
    std::unique_ptr<data::MemTable> records;
    // A result under 1 or a null table ends the print with the message, before a layout is built.
    const int user = FetchDocumentRows({doc.Godina, doc.Mesec, doc.Ned, doc.Sar1, doc.Sar2},
                                       doc.DateText, records);
    if (user < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    auto layout = ui::MakeForm<TPrnRazpadF>();
    data::MemTable& r = layout->RepCDS;
    // The definitions must come before CreateDataSet, and the names must match those the row
    // filling below passes to SetFieldText and SetFieldNumber.
    r.AddFieldDef("Kod", data::FieldType::String, 40);
    r.AddFieldDef("Text", data::FieldType::String, 250);
    r.AddFieldDef("Miarka", data::FieldType::String, 40);
    for (const char* n : {"Kol", "Cena", "Suma"})
        r.AddFieldDef(n, data::FieldType::Float);
    r.CreateDataSet();
    AmountLines amounts("Разпад " + ArchiveLabel(doc.Sar1, doc.Sar2));
    // Header rows fill captions, component rows append to RepCDS, and rows of other kinds pass
    // through without effect.
    WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t place) {
        if (kind == br::kHeader) {
            const auto h = v.As<br::HeaderRow>(kind, place);
            layout->QRL_Data.SetCaption(h.DocData());
            layout->QRL_NDoc.SetCaption(h.NDoc());
            layout->QRL_Mat.SetCaption(Pair(h.FromMat(), h.FromMatName()));
            layout->QRL_Recepta.SetCaption(Pair(h.RCNum(), h.RecName()));
            const auto kol = amounts.Read(h, br::HeaderRow::Field::Kol);
            // A quantity that can't be read leaves an empty caption rather than a printed zero.
            layout->QRL_KOl.SetCaption(
                kol ? core::FormatFloat(SessionMask(MaskKind::Quantity), *kol) : "");
            layout->QRL_Miarka.SetCaption(h.Display1());
            const auto value = amounts.Read(h, br::HeaderRow::Field::Suma);
            layout->QRL_Stoinost.SetCaption(
                value ? core::FormatFloat(SessionMask(MaskKind::Amount), *value) : "");
            layout->QRL_Skl_Pred.SetCaption(Pair(h.FromSkl(), h.FromSklName()));
            layout->QRL_Mol_Pred.SetCaption(Pair(h.FromMOL(), h.FromMOLName()));
            layout->QRL_Skl_Priel.SetCaption(Pair(h.ToSkl(), h.ToSklName()));
            layout->QRL_Mol_Priel.SetCaption(Pair(h.ToMol(), h.ToMolName()));
        } else if (br::ComponentRow::IsKind(kind)) {
            const auto c = v.As<br::ComponentRow>(kind, place);
            r.Append();
            SetFieldText(r, "Kod", c.Mat_USL());
            SetFieldText(r, "Text", c.Text());
            SetFieldText(r, "Miarka", CatalogueName("Mrka", "TextS_Text", c.Mrka1()));
            SetFieldNumber(r, "Kol", amounts.Read(c, br::ComponentRow::Field::Kol1));
            SetFieldNumber(r, "Suma", amounts.Read(c, br::ComponentRow::Field::Suma));
            // The unit price is read only from rows that carry it: a row of 5 values leaves Cena
            // unset, one of 6 has it read.
            if (v.Count() > 5)
                SetFieldNumber(r, "Cena", amounts.Read(c, br::ComponentRow::Field::EdCena));
            r.Post();
        }
    });
    // Captions and RepCDS hold what the print needs by now, so the fetched rows can be released
    // before the preview opens.
    records.reset();
    // Comes after the walk, so one warning can cover the amounts of the header and of the
    // components.
    amounts.WarnOnce();
    PrepareDocumentLayout(*layout, layout->QRep, nullptr, doc.Sar1, doc.Sar2, &layout->Detail);
    layout->PreviewDocument();
}

void InstallBreakdownPrints() {
    // Both numbers share one print function, which takes its rows from the document passed in and
    // not from the number registered here.
    for (const int ned : {314, 315})
        documents::RegisterDocumentKind(
            {.Ned = ned, .Name = "документ за разкомплектоване", .Print = &PrintBreakdownDocument});
}

} // namespace printing
