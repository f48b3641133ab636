// The comparison sheet of a posted inventory.
#include "printing/InventoryComparisonPrint.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/TfmSravnVedom.h"
#include "warehouse/posting/InventoryRowViews.h"

namespace printing {

namespace {

namespace inventory_rows = warehouse::inventory_rows;

// Builds the comparison sheet of a posted inventory in the form's own table and previews it.
// PrintInventoryComparisonSheet walks the stored rows once: the header row fills SheetHead for the
// captions, and a goods row is either appended as it stands or added into the row of its key. The
// append and merge helpers leave the table row open, because the walk still has to set the flag
// and the booked value before it posts. The merge finds its row through the index on NoMat, which
// is set before the walk.
constexpr int kInventoryNed = 313;
constexpr const char* kEmptySheet = "Няма  данни за справката!";

// Filled during the walk and written into the form's labels after it; without a header row the
// texts stay empty.
struct SheetHead {
    std::string Number, Date, Skl, SklName, Mol;
};

// An absent number empties the field instead of writing 0, so the sheet can tell "no value" from
// zero.
void SetSheetNumber(data::DataSet& ds, const char* field, std::optional<double> value) {
    data::Field& f = ds.FieldByName(field);
    if (value)
        f.SetAsFloat(*value);
    else
        f.Clear();
}

// Adds x to the field; an empty field counts as 0.
void AddToSheet(data::DataSet& ds, const char* field, double x) {
    data::Field& f = ds.FieldByName(field);
    // The table row must already be open for editing. A newly appended row starts from null, so 5
    // and then 7 end as 12.
    f.SetAsFloat((f.IsNull() ? 0.0 : f.AsFloat()) + x);
}

// Group + "/" + subgroup of the material of the code (its batch cut off).
std::string SubgroupKey(const std::string& code) {
    // Both columns come back from one lookup as one text, which NulPart takes apart; group 12 and
    // subgroup 3 become "12/3".
    const std::string fields =
        CatalogueName("MAT", "Gr,GrCh", common::StripAfterLastDot(core::Trim(code)));
    return core::Trim(NulPart(fields, 0)) + "/" + core::Trim(NulPart(fields, 1));
}

// The name of the subgroup of a group key; "" when there is none.
std::string SubgroupName(const std::string& key) {
    // Takes the key apart at the slash SubgroupKey put in: "12/3" asks for Gr "12" and GrCh "3".
    const std::size_t slash = key.find('/');
    std::string res;
    try {
        if (!common::ServerSqlFields("SELECT Text_Text AS SGrName FROM DBKart.MatGrCh "
                                     "WHERE (Id = :Gr) AND (Id1 = :GrCh)",
                                     {{"Gr", data::Value(key.substr(0, slash))},
                                      {"GrCh", data::Value(key.substr(slash + 1))}},
                                     "SGrName", res))
            return {};
    } catch (const std::exception&) {
        // A failed lookup costs only the name; the row still prints under its key.
        return {};
    }
    return NulPart(res, 0);
}

// Appends the row of one inventory row.
void AppendSheetRow(data::MemTable& t, const inventory_rows::LineRow& row, AmountLines& numbers) {
    using F = inventory_rows::LineRow::Field;
    t.Append();
    t.FieldByName("NoMat").SetAsString(row.MatNo());
    t.FieldByName("NameMat").SetAsString(row.MatDesc());
    t.FieldByName("Mesure").SetAsString(row.Mesure());
    SetSheetNumber(t, "Amount", numbers.Read(row, F::Amount));
    SetSheetNumber(t, "Price", numbers.Read(row, F::Price));
    SetSheetNumber(t, "Value", numbers.Read(row, F::Stoinost));
    // Unlike the three numbers above, a missing booked value is written as 0 and not left empty.
    SetSheetNumber(t, "Price2", row.HasValue(F::Price2) ? numbers.Read(row, F::Price2) : 0.0);
}

// Adds the inventory row into the row of its key, appended when the key is new.
void MergeSheetRow(data::MemTable& t, const inventory_rows::LineRow& row, AmountLines& numbers,
                   bool byGroup) {
    using F = inventory_rows::LineRow::Field;
    // Codes that differ only after their last dot share a key here, so the batches of a material
    // fall into one row.
    const std::string key =
        byGroup ? SubgroupKey(row.MatNo()) : common::StripAfterLastDot(core::Trim(row.MatNo()));
    // Needs the index on NoMat that the caller sets for the merged kinds.
    if (t.FindKey({data::Value(key)})) {
        t.Edit();
    } else {
        t.Append();
        t.FieldByName("NoMat").SetAsString(key);
        // Name and unit come from the first row of the key; later rows add numbers only.
        t.FieldByName("NameMat").SetAsString(byGroup ? SubgroupName(key) : row.MatDesc());
        t.FieldByName("Mesure").SetAsString(row.Mesure());
    }
    AddToSheet(t, "Amount", numbers.ReadOr0(row, F::Amount));
    AddToSheet(t, "Price", numbers.ReadOr0(row, F::Price));
    AddToSheet(t, "Value", numbers.ReadOr0(row, F::Stoinost));
    // A row without a booked value adds none: the values of the others stay.
    AddToSheet(t, "Price2", numbers.ReadOr0(row, F::Price2));
}

} // namespace

void PrintInventoryComparisonSheet(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2,
                                   int PrintKind, int SortKind) {
    auto form = ui::MakeForm<TfmSravnVedom>();
    std::unique_ptr<data::MemTable> records;
    // A missing document ends here with its message, before the table is created.
    if (FetchDocumentRows({Godina, Mesec, kInventoryNed, Sar1, Sar2}, "", records) < 1 ||
        !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    std::unique_ptr<data::MemTable> structure;
    BorrowStructure("SprintIsk", structure, "");
    data::MemTable& t = form->Table1;
    form->CreateTable(*structure);
    const bool merged = PrintKind == 2;
    // SortKind counts only together with PrintKind 2.
    const bool byGroup = merged && SortKind == 2;
    // MergeSheetRow searches by this index, so it has to be in place before the first row.
    if (merged)
        t.SetIndexFieldNames("NoMat");

    SheetHead head;
    AmountLines numbers("Сравнителна ведомост " + ArchiveLabel(Sar1, Sar2));
    WalkDocumentRows(*records, [&](int kind, const ValueList& values, std::int64_t rowNo) {
        if (kind == inventory_rows::kHeader) {
            const auto h = values.As<inventory_rows::HeaderRow>(kind, rowNo);
            head.Number = h.NomDoc();
            head.Date = h.DataDoc();
            head.Skl = h.Skl();
            head.SklName = h.SklName();
            // The header has only the warehouse code; the responsible person is looked up in the
            // warehouse catalogue.
            head.Mol = CatalogueName("Skld", "MOL", core::Trim(head.Skl));
            return;
        }
        if (kind != inventory_rows::kLine)
            return;
        const auto row = values.As<inventory_rows::LineRow>(kind, rowNo);
        if (merged)
            MergeSheetRow(t, row, numbers, byGroup);
        else
            AppendSheetRow(t, row, numbers);
        // The row is still open from the append or the merge, so flag and value can be set before
        // the single Post below.
        data::Field& flag = t.FieldByName("Res1");
        // The sheet takes IntrSndCntr for its flag.
        if (BoolText(row.IntrSndCntr()))
            flag.SetAsString("True");
        // A flagged row keeps its booked value at 0 whatever is merged into it.
        if (flag.AsString() == "True")
            t.FieldByName("Price2").SetAsFloat(0);
        t.Post();
    });
    // Called after the walk, so number problems don't interrupt it row by row.
    numbers.WarnOnce();

    PrepareDocumentLayout(*form, form->QuickRep1, &form->ArhNL, Sar1, Sar2, nullptr);
    // The captions can be set only now, as number, date and warehouse come from the walked header
    // row.
    form->QRLabel37.SetCaption("№" + head.Number + " от " + head.Date);
    form->QRLabel3.SetCaption(head.Skl + " - " + head.SklName);
    form->QRLabel5.SetCaption(head.Mol);
    // The message doesn't end the print: the preview opens with the empty sheet.
    if (t.IsEmpty())
        ui::ShowMessageDialog(kEmptySheet, ui::mtWarning, "PELVA '98", {ui::mbOK});
    form->PreviewDocument();
}

void InstallInventoryComparisonPrint() {
    documents::RegisterDocumentKind({.Ned = 313,
                                     .Name = "сравнителна ведомост от инвентаризация",
                                     .Print = [](const documents::PostedDocument& d) {
                                         // The zeros for PrintKind and SortKind choose the plain
                                         // sheet, one row per inventory row.
                                         PrintInventoryComparisonSheet(
                                             d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low(), 0, 0);
                                     }});
}

} // namespace printing
