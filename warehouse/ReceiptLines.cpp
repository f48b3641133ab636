// The lines of the warehouse receipt and the line dialog's run.
#include "warehouse/ReceiptLines.h"

#include "documents/LineEntry.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/TZaprihForm.h"
#include "warehouse/TZaprihFormRed.h"

namespace warehouse {

// Text lines and goods lines share one table, and the mark in Part tells them apart.
// RunReceiptLineDialog copies the form's header into a new line dialog, runs it on the current or
// a newly appended line and afterwards lets the form react.
void AppendReceiptText(data::DataSet& lines, const std::string& text) {
    lines.Append();
    lines.FieldByName("MatDesc").SetAsString(text);
    lines.FieldByName("Part").SetAsString(kReceiptTextMark);
    if (data::Field* f = lines.FindField("MatORstok"))
        f->SetAsInteger(kReceiptTextKind);
    lines.Post();
}

// The mark alone decides; the kind is not looked at.
bool IsReceiptTextLine(data::DataSet& lines) {
    return documents::line_entry::FieldText(lines, "Part") == kReceiptTextMark;
}

int ReceiptLineKind(data::DataSet& lines) {
    const data::Field* f = lines.FindField("MatORstok");
    // A missing or null field, like a kind outside 0 to 3, gives 0, so the result is always within
    // 0 to 3.
    if (f == nullptr || f->IsNull())
        return 0;
    const auto kind = f->AsInteger();
    return kind >= 0 && kind <= 3 ? static_cast<int>(kind) : 0;
}

int RunReceiptLineDialog(TZaprihForm& f, int kind, bool correction) {
    data::MemTable& lines = *f.MatTable;
    auto d = f.NewLineDialog();
    if (f.Edc) {
        d->CenLab.Show();
        d->EdCena.Show();
        d->VCen = core::Trim(f.EdCena.Text());
    }
    d->MOSItemIndex = kind;
    d->PartidiFL = f.PartFL;
    d->SVARI = f.KodPriVari;
    d->SZSKL = core::Trim(f.Edit8.Text());
    // A text that is no date leaves the dialog's SDate untouched.
    if (const auto date = core::TryStrToDate(core::Trim(f.MaskEdit2.Text())))
        d->SDate = *date;
    d->SourceCode = core::Trim(f.Edit1.Text());
    d->KodPriPosting = f.KodPriPosting;
    // The dialog gets only a pointer; the table stays with the form.
    d->Lines = &lines;
    d->Label1.SetCaption(f.KindText(kind));
    d->SetCaption(f.KindText(kind));
    if (correction) {
        namespace le = documents::line_entry;
        const auto& s = f.MatTable;
        // A correction shows the current line, so the caller must have placed the table on it.
        d->Correction = true;
        d->EdMat.SetText(le::FieldText(*s, "MatNo"));
        d->Label2.SetCaption(le::FieldText(*s, "MatDesc"));
        d->Label4.SetCaption(le::FieldText(*s, "Mesure"));
        d->Label6.SetCaption(core::FloatToStr(le::FieldNumber(*s, "Price")));
        d->Edit2.SetText(core::FloatToStr(le::FieldNumber(*s, "Amount")));
        d->Edit3.SetText(core::FloatToStr(le::FieldNumber(*s, "Value")));
        d->Partida.SetText(le::FieldText(*s, "Part"));
        d->FillFromLine(*s);
    } else {
        // The new line is opened before the dialog, in the table it was given.
        lines.Append();
    }
    const int result = d->ShowModal();
    // Cancel drops the line only while it is still open; one already posted stays.
    if (result != ui::mrOk &&
        (lines.State() == data::DataSetState::Insert || lines.State() == data::DataSetState::Edit))
        lines.Cancel();
    f.MatTableAfterPost();
    return result;
}

} // namespace warehouse
