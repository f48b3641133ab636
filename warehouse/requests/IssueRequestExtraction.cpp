// A posted issue request back in its window.
#include "warehouse/requests/IssueRequestExtraction.h"

#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/posting/IssueRequestRowViews.h"
#include "warehouse/requests/IssueRequestFields.h"
#include "warehouse/requests/TIskaneForm.h"

namespace warehouse {

namespace {

namespace ir = issue_rows;

// A column the table lacks is skipped silently, whereas the numeric columns below are reached
// through FieldByName.
void PutText(data::DataSet& ds, const char* name, const std::string& text) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsString(text);
}

// Blank or unreadable text counts as 0, so one such value does not stop the loading of the other
// rows.
double StoredNumber(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), 0);
}

// The kind of a stock path's account: 302 materials, 304 goods, 303 products; the
// semi-products' account 4; else materials.
int KindOfLine(const TIskaneForm& f, const std::string& account) {
    // The semi-products' account is compared first, because it may itself begin with 303 or 304:
    // with "3035" configured, a line on "3035" gives 4 and one on "3031" gives 2. An empty setting
    // is skipped, or a line without an account would count as a semi-product.
    const std::string a = core::Trim(account);
    if (!f.SmetkaPolufab.empty() && a == f.SmetkaPolufab)
        return 4;
    if (a.starts_with("304"))
        return 1;
    if (a.starts_with("303"))
        return 2;
    return 0;
}

} // namespace

// Needs a window whose FormShow has run, since that borrows MatTable and LimitTb and reads the
// semi-products' account that KindOfLine compares. Lines are appended to whatever the table
// already holds.
bool FillIssueRequestFromRecords(TIskaneForm& f, const documents::ExtractedDocument& doc) {
    if (doc.Records == nullptr || !f.MatTable)
        return false;
    data::DataSet& rs = *doc.Records;
    data::DataSet& l = *f.MatTable;
    bool header = false;
    // One pass in stored order. The header row has to come before the material lines, because
    // their share in LimitTb is keyed by the warehouse that the header puts into Edit3.
    for (rs.First(); !rs.Eof(); rs.Next()) {
        const std::int64_t kind = rs.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = rs.FieldByName("No").AsLargeInt();
        const std::string sud = rs.FieldByName("SUD").AsString();
        if (kind == ir::kHeader) {
            const auto h = ir::HeaderRow::FromSud(kind, no, sud);
            // Codes and names both come from the stored row, so the window shows the names as they
            // were posted, without a catalogue lookup.
            f.MaskEdit2.SetText(h.DataSch());
            f.NomDoc.SetText(h.NomDoc());
            f.MaskEdit1.SetText(h.DataDoc());
            f.Edit3.SetText(h.Skl());
            f.Label15.SetCaption(h.SklName());
            f.Edit1.SetText(h.PrMol());
            f.Label16.SetCaption(h.PrMolName());
            f.ZvenoPol.SetText(h.ZvenoPol());
            f.Label17.SetCaption(h.ZvenoPolName());
            f.Edit10.SetText(h.PolMol());
            f.Label18.SetCaption(h.PolMolName());
            f.Edit5.SetText(h.KodRaz());
            f.Label14.SetCaption(h.KodRazName());
            header = true;
        } else if (kind == ir::kLine) {
            const auto r = ir::LineRow::FromSud(kind, no, sud);
            const int lineKind = KindOfLine(f, r.Smetka());
            l.Append();
            PutText(l, "MatNo", r.MatNo());
            PutText(l, "MatDesc", r.MatDesc());
            PutText(l, "Mesure", r.Mesure());
            l.FieldByName("Price").SetAsFloat(StoredNumber(r.PriceText()));
            l.FieldByName("Amount").SetAsFloat(StoredNumber(r.AmountText()));
            l.FieldByName("Value").SetAsFloat(StoredNumber(r.StoinostText()));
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
                {"Mej_smetka60", &r.Mej_smetka60()}};
            for (const auto& [name, value] : texts)
                PutText(l, name, *value);
            // The kind is worked out from the stock account, as the row is not read for it;
            // correction and deletion later use it as part of the limit key.
            l.FieldByName("MatORstok").SetAsInteger(lineKind);
            // Posting fires the window's AfterPost, which refreshes the totals and disables the
            // contract button.
            l.Post();
            // The samples' customer stands at the first level of their expense path.
            if (f.Samples() && core::Trim(f.CustID.Text()).empty()) {
                // Taken from the first line that has a customer; once CustID is filled, later
                // lines leave it alone. Level 1 of the posting is set with it, as CustIDExit does
                // for a typed customer.
                f.CustID.SetText(r.AN1_60());
                f.KodRazPosting[1] = core::Trim(r.AN1_60());
            }
            // The key has the same three parts as CurrentLineKey, so that correcting or deleting
            // the line in the window later finds the same entry.
            if (f.LimitTb)
                ChangeLimits(*f.LimitTb,
                             {core::Trim(f.Edit3.Text()), core::Trim(r.MatNo()), lineKind},
                             {StoredNumber(r.AmountText()), StoredNumber(r.StoinostText())},
                             LimitChange::Confirm);
        } else if (kind == ir::kText) {
            const auto r = ir::TextRow::FromSud(kind, no, sud);
            l.Append();
            PutText(l, "MatDesc", r.MatDesc());
            // Correction and deletion recognise a free-text line by this mark and then leave
            // LimitTb alone.
            PutText(l, "Part", kFreeTextPart);
            l.FieldByName("MatORstok").SetAsInteger(kIssueTextKind);
            l.Post();
        }
    }
    f.RefreshTotals();
    return header;
}

bool LoadIssueRequestIntoForm(const documents::ExtractedDocument& doc) {
    ui::Form* main = ui::App().MainForm();
    TIskaneForm* f = nullptr;
    if (main != nullptr) {
        f = &ui::CreateForm<TIskaneForm>(*main);
        f->SetFormStyle(ui::FormStyle::StayOnTop);
    } else {
        // Without a main form there is no owner, so the pointer is released and the window
        // outlives this function.
        f = ui::MakeForm<TIskaneForm>().release();
    }
    // Any type other than 3021 is opened as 302.
    f->SetTag(static_cast<int>(doc.NED) == kSamplesIssueDoc ? kSamplesIssueDoc : kIssueRequestDoc);
    // Show comes before the filling: FormShow clears the header fields and borrows the tables, so
    // values put in earlier would be lost.
    f->Show();
    return FillIssueRequestFromRecords(*f, doc);
}

void RegisterIssueRequestExtraction() {
    for (int ned : {kIssueRequestDoc, kSamplesIssueDoc}) {
        documents::ExtractionLoader loader;
        loader.Menu1 = 1;
        loader.Menu2 = 705;
        // Both types carry the feature 302, and the loader tells them apart by the document's NED.
        // It is built anew in each pass because the registration moves it away.
        loader.Feature = kIssueRequestDoc;
        loader.Load = &LoadIssueRequestIntoForm;
        documents::RegisterDocumentKind({.Ned = ned, .Extraction = std::move(loader)});
    }
}

} // namespace warehouse
