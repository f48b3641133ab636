// The inventory's "Запис" (TfmInventar::BitBtn1Click), the loader of a stored inventory back
// into its window, and the window's registration.
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentKinds.h"
#include "documents/SaveDocumentViaServer.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/inventory/InventoryRecords.h"
#include "warehouse/inventory/TfmInventar.h"
#include "warehouse/posting/InventoryPosting.h"
#include "warehouse/posting/InventoryRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace opis = inventory_rows;

// Sends the inventory in the window to the server as a record set, and rebuilds the window from
// such a set. BitBtn1Click checks the input, makes sure there is a number, has
// AppendInventoryRecords write header and lines, and closes the window once the send succeeds.
// LoadInventoryIntoForm goes the other way: it first looks for a header that allows reopening,
// then copies header and lines into a new window, with OpisPutLine undoing what the sending side
// did to a line. Saving, loading and registration share kInventoryNed, which ties a stored
// document to its loader.
constexpr const char* kInventoryCounter = "MOpisCount";
constexpr const char* kInventoryRegister = "MOpis";

// A field the table does not have is skipped silently, so a misspelt name shows up as a missing
// value and not as an error.
void OpisPutText(data::DataSet& ds, const char* name, const std::string& text) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsString(text);
}

void OpisPutNumber(data::DataSet& ds, const char* name, double v) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsFloat(v);
}

// Empty or unreadable text counts 0, so a damaged number does not stop the loading.
double OpisNumber(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), 0);
}

// The parts of an extra path joined again; the parts the window added as "0" left out.
std::string OpisJoinedPath(const std::string& account, std::initializer_list<std::string> levels) {
    std::string path = core::Trim(account);
    if (path.empty())
        return path;
    // Undoes the padding of OpisPathParts: 402, 7, 0, 0, 0 becomes "402/7". The first empty or "0"
    // level ends the path, and levels after it are not looked at.
    for (const auto& l : levels) {
        const std::string level = core::Trim(l);
        if (level.empty() || level == "0")
            break;
        path += "/" + level;
    }
    return path;
}

// Appends one stored line as a table row. The setters work on the current record, so they have to
// stay between Append and Post.
void OpisPutLine(data::DataSet& l, const opis::LineRow& r) {
    const bool minus = core::Trim(r.MinusRow()) == "True";
    l.Append();
    OpisPutText(l, "MatNo", r.MatNo());
    OpisPutText(l, "MatDesc", r.MatDesc());
    OpisPutText(l, "Mesure", r.Mesure());
    const double found = OpisNumber(r.PriceText()), book = OpisNumber(r.AmountText());
    OpisPutNumber(l, "Price", found);
    OpisPutNumber(l, "Amount", book);
    // The difference is not among the fields OpisLineOf writes, so it is computed again: found 8
    // and book 10 give -2.
    OpisPutNumber(l, "Razlika", found - book);
    OpisPutNumber(l, "Value", OpisNumber(r.StoinostText()));
    OpisPutNumber(l, "Price2", OpisNumber(r.Price2Text()));
    OpisPutNumber(l, "ProdSum", OpisNumber(r.ProdSumText()));
    // A shortage was stored with the two accounts exchanged. They are turned back here, so the
    // table holds the stock account in Smetka again and a new save can exchange them afresh.
    OpisPutText(l, "Smetka", minus ? r.Smetka60() : r.Smetka());
    OpisPutText(l, "Smetka60", minus ? r.Smetka() : r.Smetka60());
    // The table holds pointers to the strings inside r, not copies, so it is valid just as long as
    // r is.
    const std::pair<const char*, const std::string*> texts[] = {{"AN1", &r.AN1()},
                                                                {"AN2", &r.AN2()},
                                                                {"AN3", &r.AN3()},
                                                                {"AN4", &r.AN4()},
                                                                {"AN5", &r.AN5()},
                                                                {"AN1_60", &r.AN1_60()},
                                                                {"AN2_60", &r.AN2_60()},
                                                                {"AN3_60", &r.AN3_60()},
                                                                {"AN4_60", &r.AN4_60()},
                                                                {"AN5_60", &r.AN5_60()},
                                                                {"VidPrice2", &r.VidPrice2()},
                                                                {"ZSkl", &r.ZSkl()},
                                                                {"IntrSndCntr", &r.IntrSndCntr()}};
    for (const auto& [name, value] : texts)
        OpisPutText(l, name, *value);
    if (data::Field* f = l.FindField("IsPrice2"))
        f->SetAsBoolean(core::Trim(r.IsPrice2()) == "True");
    OpisPutText(l, "Mej_smetka",
                OpisJoinedPath(r.Mej_smetka(),
                               {r.MejAn1(), r.MejAn2(), r.MejAn3(), r.MejAn4(), r.MejAn5()}));
    OpisPutText(l, "Mej_smetka60",
                OpisJoinedPath(r.Mej_smetka60(), {r.MejAn1_60(), r.MejAn2_60(), r.MejAn3_60(),
                                                  r.MejAn4_60(), r.MejAn5_60()}));
    l.Post();
}

} // namespace

// Saves the inventory. Whenever a check, the number, the record set or the send fails, the method
// returns with the window open and the rows untouched, so the user can correct and press again.
void TfmInventar::BitBtn1Click() {
    // 1. The warehouse and the rows.
    if (core::Trim(SkladED.Text()).empty()) {
        ui::ShowPlainMessage("Не е попълнено поле \"Склад\" !");
        SetActiveControl(&SkladED);
        return;
    }
    if (!MatTable || MatTable->IsEmpty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        SetActiveControl(&BitBtn3);
        return;
    }
    auto& session = common::CurrentSession();
    try {
        // 2. The number.
        if (StoredDocumentNumber(Edit2.Text()).empty()) {
            const auto drawn = common::DrawDocumentNumber(kInventoryCounter, kInventoryRegister, "",
                                                          0, false, "", "");
            if (!drawn)
                return;
            // The number is put into the window before the send, so that a second press after a
            // refused send finds it there.
            Edit2.SetText(*drawn);
        }
        // 3, 4. The rows; the table stays as it is, so a refused send keeps them.
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        // The order follows the members of InventoryHead: DataSch, NomDoc, DataDoc, Skl, SklName,
        // MatOrStok. The first five are all strings, so two exchanged here would still compile.
        const InventoryHead head{MaskEdit2.Text(), Edit2.Text(),      MaskEdit1.Text(),
                                 SkladED.Text(),   Label17.Caption(), matOrStok.ItemIndex()};
        AppendInventoryRecords(head, {session.QuantityMask, session.AmountMask}, *MatTable,
                               EnableValueChange, CashStat, *records);
        // 5. The send.
        BitBtn1.SetEnabled(false);
        // The button is off from before this step, against a second press during the send. Both
        // ways out that keep the window open, the refusal and the exception, have to enable it
        // again.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, kInventoryNed, size,
                                              sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0,
                                              false, 0, core::DateTime())) {
            BitBtn1.SetEnabled(true);
            return;
        }
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        // Read before Close, so that what follows needs no control of the window. A date that does
        // not parse becomes an empty DateTime below.
        const auto date = core::TryStrToDate(core::Trim(MaskEdit2.Text()));
        ForgetTypedWork();
        Close();
        documents::AfterDocumentSaved(true, "", "", date.value_or(core::DateTime()), kInventoryNed,
                                      sar1, sar2, "");
        ReopenDocumentWindow(kInventoryNed);
    } catch (const std::exception& e) {
        // Needed also for exceptions thrown after the button was disabled; for earlier ones it
        // changes nothing.
        BitBtn1.SetEnabled(true);
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

// Opens a stored inventory in a new window. The records are walked twice: the first walk settles
// whether reopening is allowed, so a refused document never gets a window.
bool LoadInventoryIntoForm(const documents::ExtractedDocument& doc) {
    if (doc.Records == nullptr)
        return false;
    data::DataSet& rs = *doc.Records;
    // Only a header that says so can be opened again.
    bool extractable = false;
    for (rs.First(); !rs.Eof(); rs.Next())
        if (rs.FieldByName("TipRec").AsLargeInt() == opis::kHeader)
            extractable = core::Trim(opis::HeaderRow::FromSud(opis::kHeader, 1,
                                                              rs.FieldByName("SUD").AsString())
                                         .CanExtract()) == "True";
    // A set without a header record ends here too, as extractable starts false.
    if (!extractable) {
        ui::ShowMessageDialog("Този документ неможе да бъде извлечен!", ui::mtWarning, kCaption,
                              {ui::mbOK});
        return false;
    }
    ui::Form* main = ui::App().MainForm();
    TfmInventar* f = nullptr;
    if (main != nullptr) {
        f = &ui::CreateForm<TfmInventar>(*main);
        f->SetFormStyle(ui::FormStyle::MDIChild);
    } else {
        // Without a main form there is no owner, and release() gives up the pointer so that the
        // form outlives this call.
        f = ui::MakeForm<TfmInventar>().release();
    }
    f->Show();
    if (!f->MatTable)
        return false;
    for (rs.First(); !rs.Eof(); rs.Next()) {
        const std::int64_t kind = rs.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = rs.FieldByName("No").AsLargeInt();
        const std::string sud = rs.FieldByName("SUD").AsString();
        if (kind == opis::kHeader) {
            // The stored NomDoc is not copied to the window; Edit2 gets the focus at the end
            // instead.
            const auto h = opis::HeaderRow::FromSud(kind, no, sud);
            f->MaskEdit2.SetText(h.DataSch());
            f->MaskEdit1.SetText(h.DataDoc());
            f->SkladED.SetText(h.Skl());
            f->Label17.SetCaption(h.SklName());
            // A kind that is not a number falls back to 0, materials.
            f->matOrStok.SetItemIndex(core::TryStrToInt(core::Trim(h.MatOrStok())).value_or(0));
        } else if (kind == opis::kLine) {
            const auto line = opis::LineRow::FromSud(kind, no, sud);
            // The second extra line as the stored document had it.
            f->CashStat = core::Trim(line.CashStat()) == "True";
            OpisPutLine(*f->MatTable, line);
        }
    }
    // Called once by hand when all the lines are in.
    f->MatTableAfterPost();
    f->SetActiveControl(&f->Edit2);
    return true;
}

// Makes the window known by its class name and its loader by kInventoryNed. The loader has to be
// registered under the same number that BitBtn1Click saves with.
void RegisterInventoryWindow() {
    features::RegisterFeatureForm("TfmInventar",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // With no owner the caller gets a form that nothing here
                                      // will delete; with one, the form becomes an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmInventar>().release();
                                      TfmInventar& f = ui::CreateForm<TfmInventar>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
    documents::ExtractionLoader loader;
    loader.Menu1 = 1;
    loader.Menu2 = 705;
    loader.Feature = kInventoryNed;
    loader.Load = &LoadInventoryIntoForm;
    documents::RegisterDocumentKind({.Ned = kInventoryNed, .Extraction = std::move(loader)});
}

} // namespace warehouse
