// The print of a posted kit assembly: its stored rows read through the kit's row views into the
// layout TPrnRazpadF under the kit's captions.
#include "reports/trade/production/KitAssemblyPrint.h"

#include <memory>
#include <string>

#include "documents/DocumentKinds.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "printing/BreakdownLayouts.h"
#include "printing/PostedDocumentPrint.h"
#include "warehouse/posting/KitAssemblyRowViews.h"

namespace trade {

namespace {

namespace kr = warehouse::kit_rows;
using printing::CatalogueName;

// Prints a posted kit assembly by filling a breakdown layout with kit captions, head values and
// component lines. PrintKitAssemblyDocument fetches the stored rows and walks them once: the
// header row goes to FillHead, and the others become records of the layout's own table. Codes are
// turned into names through catalogue lookups while the rows are walked. The number here serves
// both to fetch the rows and to register the print, so the two have to stay equal.
constexpr int kKitNed = 316;

// Trims both parts, so a code "12 " with the name " Main" gives "12 - Main". An empty name still
// leaves the dash after the code.
std::string Dash(const std::string& code, const std::string& name) {
    return core::Trim(code) + " - " + core::Trim(name);
}

std::string WarehouseName(const std::string& code) {
    return CatalogueName("Skld", "Text_Text", core::Trim(code));
}

std::string ArticleName(const std::string& code) {
    return CatalogueName("Mat", "Text_Text", core::Trim(code));
}

// Reads TextS_Text, unlike the warehouse and article lookups, which read Text_Text.
std::string UnitName(const std::string& code) {
    return CatalogueName("Mrka", "TextS_Text", core::Trim(code));
}

void FillHead(printing::TPrnRazpadF& l, const kr::HeaderRow& h, int author) {
    l.QRL_Data.SetCaption(h.DocData());
    l.QRL_NDoc.SetCaption(h.NDoc());
    l.QRL_Skl_Pred.SetCaption(Dash(h.Skl(), WarehouseName(h.Skl())));
    l.QRL_Mol_Pred.SetCaption(Dash(h.Mol(), WarehouseName(h.Mol())));
    l.QRL_Skl_Priel.SetCaption(Dash(h.FSkl(), WarehouseName(h.FSkl())));
    // The person for the receiving side is taken from the card of the receiving warehouse, not
    // from the document. One lookup brings both fields, and NulPart splits them: part 0 is IDMol,
    // part 1 is MOL.
    const std::string mol = CatalogueName("Skld", "IDMol,MOL", core::Trim(h.FSkl()));
    l.QRL_Mol_Priel.SetCaption(Dash(printing::NulPart(mol, 0), printing::NulPart(mol, 1)));
    const std::string article = core::Trim(h.KitMat());
    l.QRL_Mat.SetCaption(article + " : " + ArticleName(article));
    // Two lookups are chained: the article's FirstMr gives a unit code, and UnitName turns that
    // code into the printed text.
    l.QRL_Miarka.SetCaption(UnitName(CatalogueName("Mat", "FirstMr", article)));
    const std::string recipe = core::Trim(h.RCNum());
    // The recipe name is looked up by article and recipe number together, with both values bound
    // as parameters.
    l.QRL_Recepta.SetCaption(
        recipe + " : " +
        core::Trim(printing::LookUpFields(
            "SELECT Rec_Text FROM DBProd.Recepti WHERE IzdelieID = :i AND ReceptaID = :r",
            {{"i", article}, {"r", recipe}}, "Rec_Text")));
    l.QRL_KOl.SetCaption(h.Kol());
    l.QRL_Stoinost.SetCaption(h.Suma());
    l.Creator.SetCaption(
        "Съставил: " + std::to_string(author) + " - " +
        core::Trim(CatalogueName("SPOTR", "SPOTRNm_Text", std::to_string(author))));
}

} // namespace

void PrintKitAssemblyDocument(const documents::PostedDocument& doc) {
    std::unique_ptr<data::MemTable> records;
    // The result serves two purposes: a value of 1 or more is the author's number printed in the
    // head, and anything lower means that the document was not found.
    const int author = printing::FetchDocumentRows(
        {doc.Godina, doc.Mesec, kKitNed, doc.Sar1, doc.Sar2}, doc.DateText, records);
    if (author < 1 || !records) {
        printing::ShowMissingDocument(printing::MissingMessage::Box);
        return;
    }
    if (records->RecordCount() == 0)
        return;
    auto layout = ui::MakeForm<printing::TPrnRazpadF>();
    // The layout is shared with the breakdown print, so its title and two labels are reworded for
    // a kit.
    layout->TitleL.SetCaption("КОМПЛЕКТОВАНЕ");
    layout->QRLabel2.SetCaption("Комплект: ");
    layout->QRLabel17.SetCaption("Комплектоване");
    // This table belongs to the layout and feeds its detail lines. All fields have to be defined
    // before CreateDataSet, and the names must match those used when the rows are filled below.
    data::MemTable& r = layout->RepCDS;
    r.AddFieldDef("Kod", data::FieldType::String, 40);
    r.AddFieldDef("Text", data::FieldType::String, 250);
    r.AddFieldDef("Miarka", data::FieldType::String, 40);
    for (const char* n : {"Kol", "Cena", "Suma"})
        r.AddFieldDef(n, data::FieldType::Float);
    r.CreateDataSet();
    // One reader serves every component line, so trouble with amounts is gathered during the walk
    // and reported by a single WarnOnce after it.
    printing::AmountLines amounts("Комплектоване " + printing::ArchiveLabel(doc.Sar1, doc.Sar2));
    printing::WalkDocumentRows(
        *records, [&](int kind, const printing::ValueList& v, std::int64_t place) {
            // Only the header kind is tested. Any other row is read as a component and adds one
            // line to the table.
            if (kind == kr::kHeader) {
                FillHead(*layout, v.As<kr::HeaderRow>(kind, place), author);
                return;
            }
            const auto c = v.As<kr::ComponentRow>(kind, place);
            r.Append();
            printing::SetFieldText(r, "Kod", core::Trim(c.MatID()));
            printing::SetFieldText(r, "Text", ArticleName(c.MatID()));
            printing::SetFieldText(r, "Miarka", UnitName(c.Mrka()));
            printing::SetFieldNumber(r, "Kol", amounts.Read(c, kr::ComponentRow::Field::Kol));
            printing::SetFieldNumber(r, "Cena", amounts.Read(c, kr::ComponentRow::Field::EdCena));
            printing::SetFieldNumber(r, "Suma", amounts.Read(c, kr::ComponentRow::Field::Suma));
            r.Post();
        });
    // The stored rows can be released before the preview, because everything printed has been
    // copied into captions and RepCDS.
    records.reset();
    amounts.WarnOnce();
    printing::PrepareDocumentLayout(*layout, layout->QRep, nullptr, doc.Sar1, doc.Sar2,
                                    &layout->Detail);
    layout->PreviewDocument();
}

// Has to run before the router can print document 316, as it connects the number with the function
// above.
void InstallKitAssemblyPrint() {
    documents::RegisterDocumentKind({.Ned = kKitNed, .Print = &PrintKitAssemblyDocument});
}

} // namespace trade
