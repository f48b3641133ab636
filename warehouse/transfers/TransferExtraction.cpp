// A posted transfer back in its window, and the hook of the transfer's print.
#include "warehouse/transfers/TransferExtraction.h"

#include <optional>
#include <type_traits>

#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "printing/TransferPrints.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/transfers/OpenTransfer.h"
#include "warehouse/transfers/TPrem_form.h"

namespace warehouse {

namespace {

namespace tr = transfer_rows;

// Turns the stored records of a posted transfer back into an open transfer window.
// LoadTransferIntoForm opens the window, and FillTransferFromRecords walks the records once,
// sending each by its TipRec to the header fields or to a new row of TempCDS. Stock and low-value
// rows are also counted in LimitTB, under the warehouse that the header record put in FromSKL, so
// the header has to precede the lines. The registration ties the loader to the document kind.
constexpr int kLowValueKind = 5;
constexpr int kTextKind = 4;

// A field that the table does not have is skipped silently, whereas FieldByName is used below for
// the fields that the filling counts on.
void Set(data::DataSet& ds, const char* name, const std::string& text) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsString(text);
}
void SetNumber(data::DataSet& ds, const char* name, const std::string& text) {
    // Empty or unreadable text is stored as 0, so the field is never left null by this call.
    if (data::Field* f = ds.FindField(name))
        f->SetAsFloat(core::ParseAmountDef(core::Trim(text), 0));
}

// Values 1-16 of a stock or low-value line.
template <class Row> void PutLine(data::DataSet& l, const Row& r) {
    // Written once for both row types, which offer accessors of the same names; a field added here
    // has to exist in both.
    Set(l, "MatNo", r.MatNo());
    Set(l, "MatDesc", r.MatDesc());
    Set(l, "Mesure", r.Mesure());
    SetNumber(l, "Price", r.PriceText());
    SetNumber(l, "Amount", r.AmountText());
    SetNumber(l, "Value", r.StoinostText());
    Set(l, "Smetka", r.Smetka());
    Set(l, "AN1", r.AN1());
    Set(l, "AN2", r.AN2());
    Set(l, "AN3", r.AN3());
    Set(l, "AN4", r.AN4());
    Set(l, "AN5", r.AN5());
    if (data::Field* f = l.FindField("IsPrice2"))
        f->SetAsBoolean(r.IsPrice2());
    Set(l, "VidPrice2", r.VidPrice2());
    SetNumber(l, "Price2", r.Price2Text());
}

// What the line takes from its source warehouse, counted in the document's running totals as the
// line step counts it, so that lines added after the extraction see the stock less these.
template <class Row>
void TakeFromLimits(TPrem_form& f, const Row& r, std::optional<int> kind = std::nullopt) {
    // Without a limits table the line is still restored, only not counted.
    if (!f.LimitTB)
        return;
    // A stock line carries its own kind, and that replaces the argument: "2" gives 2, while empty
    // or unreadable text gives 0. For the other row type the constexpr branch is not compiled, and
    // the kind passed by the caller counts.
    int vid = kind.value_or(0);
    if constexpr (std::is_same_v<Row, tr::LineRow>)
        vid = core::TryStrToInt(core::Trim(r.MatOrStok())).value_or(0);
    ChangeLimits(*f.LimitTB, {core::Trim(f.FromSKL.Text()), core::Trim(r.MatNo()), vid},
                 {core::ParseAmountDef(core::Trim(r.AmountText()), 0),
                  core::ParseAmountDef(core::Trim(r.StoinostText()), 0)},
                 LimitChange::Confirm);
}

} // namespace

// Returns false at once when there are no records or no TempCDS. It also returns false when no
// header record turned up, but the lines found by then have been appended all the same.
bool FillTransferFromRecords(TPrem_form& f, const documents::ExtractedDocument& doc) {
    if (doc.Records == nullptr || !f.TempCDS)
        return false;
    data::DataSet& rs = *doc.Records;
    data::DataSet& l = *f.TempCDS;
    bool header = false;
    for (rs.First(); !rs.Eof(); rs.Next()) {
        const std::int64_t kind = rs.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = rs.FieldByName("No").AsLargeInt();
        const std::string sud = rs.FieldByName("SUD").AsString();
        if (kind == tr::kHeader) {
            const auto h = tr::HeaderRow::FromSud(kind, no, sud);
            f.DataSch.SetText(h.DataSch());
            f.NomDoc.SetText(h.NomDoc());
            f.DataDoc.SetText(h.DataDoc());
            f.FromSKL.SetText(h.FromSKL());
            // The names come from the record as it was saved, with no lookup, so the window shows
            // what the document said even if the register has changed since.
            f.Label15.SetCaption(h.FromSKLName());
            f.ToSKL.SetText(h.ToSKL());
            f.Label17.SetCaption(h.ToSKLName());
            f.FromSKLMOL.SetText(h.FromSKLMOL());
            f.Label18.SetCaption(h.FromSKLMOLName());
            f.ToSKLMOL.SetText(h.ToSKLMOL());
            f.Label16.SetCaption(h.ToSKLMOLName());
            f.Edit5.SetText(h.Prevoz());
            f.Label9.SetCaption(h.PrevozName());
            f.CustOTS = core::ParseAmountDef(core::Trim(h.CustOTSText()), 0);
            f.Mail1 = h.Mail1();
            f.Mail2 = h.Mail2();
            f.PoZaiavki = h.PoZaiavki();
            header = true;
        } else if (tr::LineRow::IsKind(kind)) {
            const auto r = tr::LineRow::FromSud(kind, no, sud);
            l.Append();
            PutLine(l, r);
            // The table holds addresses of strings that the accessors return by reference from r,
            // so r has to outlive the loop below.
            const std::pair<const char*, const std::string*> texts[] = {
                {"IntrSndCntr", &r.IntrSndCntr()},
                {"IntrMadeCntr", &r.IntrMadeCntr()},
                {"IntrStatPrc", &r.IntrStatPrc()},
                {"ZNom", &r.ZNom()},
                {"ZCust", &r.ZCust()},
                {"ZSkl", &r.ZSkl()},
                {"Smetka60", &r.Smetka60()},
                {"Part", &r.Part()},
                {"StartTime", &r.StartTime()},
                {"EndTime", &r.EndTime()}};
            for (const auto& [name, value] : texts)
                Set(l, name, *value);
            SetNumber(l, "IntrStatSt", r.IntrStatSt());
            const std::pair<const char*, const std::string*> order[] = {{"Zgod", &r.ZGod()},
                                                                        {"ZMes", &r.ZMes()}};
            // Unlike the amounts, these two stay unset when their text is not a whole number,
            // instead of becoming 0.
            for (const auto& [name, value] : order)
                if (const auto n = core::TryStrToInt(core::Trim(*value)))
                    l.FieldByName(name).SetAsInteger(*n);
            // The two quantities are written as a pair or not at all: "12" in one and nothing in
            // the other gives 12 and 0, while two blanks leave both fields unset.
            if (!core::Trim(r.QFullText()).empty() || !core::Trim(r.QEmptyText()).empty()) {
                SetNumber(l, "QEmpty", r.QEmptyText());
                SetNumber(l, "QFull", r.QFullText());
            }
            // Uses the same conversion and the same fallback to 0 as TakeFromLimits, so the line
            // and its entry in the limits agree on the kind.
            l.FieldByName("MatORstok")
                .SetAsInteger(core::TryStrToInt(core::Trim(r.MatOrStok())).value_or(0));
            l.Post();
            TakeFromLimits(f, r);
            // The posting direction as the line took it.
            f.Label7.SetCaption(r.Smetka() + "/" + r.AN1() + "/" + r.AN2() + "/" + r.AN3() + "/" +
                                r.AN4() + "/" + r.AN5());
        } else if (tr::LowValueLineRow::IsKind(kind)) {
            const auto r = tr::LowValueLineRow::FromSud(kind, no, sud);
            l.Append();
            PutLine(l, r);
            // The part and the kind are fixed for this record type and not read from it; the
            // limits below get the same kind.
            Set(l, "Part", "M");
            l.FieldByName("MatORstok").SetAsInteger(kLowValueKind);
            l.Post();
            TakeFromLimits(f, r, kLowValueKind);
        } else if (kind == tr::kText) {
            const auto r = tr::TextRow::FromSud(kind, no, sud);
            l.Append();
            Set(l, "MatDesc", r.MatDesc());
            Set(l, "Part", "999999");
            l.FieldByName("MatORstok").SetAsInteger(kTextKind);
            // A text row gets zeros in its numeric fields and is not counted in the limits, as it
            // takes no stock.
            for (const char* n : {"Price", "Amount", "Value", "Price2", "OtsSum"})
                if (data::Field* fld = l.FindField(n))
                    fld->SetAsFloat(0);
            l.Post();
        }
    }
    // Called after the loop, so it sees the complete set of lines, and also when none was
    // appended.
    f.TempCDSAfterPost();
    return header;
}

bool LoadTransferIntoForm(const documents::ExtractedDocument& doc) {
    ui::Form* main = ui::App().MainForm();
    TPrem_form* f = nullptr;
    ui::Owned<TPrem_form> free;
    // With a main window the form is created under it as an MDI child. Without one, release()
    // gives up ownership, and from then on the form is not freed here.
    if (main != nullptr) {
        f = &ui::CreateForm<TPrem_form>(*main);
        f->SetFormStyle(ui::FormStyle::MDIChild);
    } else {
        free = ui::MakeForm<TPrem_form>();
        f = free.release();
    }
    f->SetTag(kTransferDoc);
    // The filling expects a form already shown and gives up when TempCDS is missing, so showing
    // has to come first.
    f->Show();
    return FillTransferFromRecords(*f, doc);
}

void RegisterTransferExtraction() {
    documents::ExtractionLoader loader;
    loader.Menu1 = 1;
    loader.Menu2 = 705;
    loader.Feature = kTransferDoc;
    loader.Load = &LoadTransferIntoForm;
    // The loader is moved into the registration, so it must be complete by now and is not to be
    // used afterwards.
    documents::RegisterDocumentKind({.Ned = kTransferDoc, .Extraction = std::move(loader)});
    printing::SetTransferPrintHooks({&OpenTransferNumber});
}

} // namespace warehouse
