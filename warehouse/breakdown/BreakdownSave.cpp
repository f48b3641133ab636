// The save of the breakdown: its checks, number, rows, batch articles and the post through the
// server, then the print and the next document; and the extraction of a posted breakdown.
#include "warehouse/breakdown/BreakdownSave.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/FeatureRights.h"
#include "common/FreeNumbers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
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
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/breakdown/BreakdownScanCodes.h"
#include "warehouse/breakdown/TfmRazpad.h"
#include "warehouse/posting/BreakdownRowViews.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace br = breakdown_rows;

// Turns a filled breakdown form into numbered records, posts them through the server, and fills a
// form again from a posted document. SaveBtnClick checks the input, settles the number, has
// AppendBreakdownRecords write the records, creates the batch articles and only then sends.
// LoadBreakdownIntoForm goes the other way, reading the header and component kinds that the save
// writes. Both work on the form's fields and its TempCDS rows, and the header has to precede the
// components in the records. RegisterBreakdownWindow ties the form and the loader to document
// kinds 314 and 315.
constexpr const char* kBreakdownCounter = "Num_Razpad";
// Numbers are looked up in this register together with the document's year.
constexpr const char* kBreakdownRegister = "MRazpad";

// A column the table lacks reads as empty text instead of failing.
std::string BreakdownRowText(data::DataSet& r, const char* field) {
    const data::Field* f = r.FindField(field);
    return f ? f->AsString() : std::string();
}

// A missing column or unreadable text is written as 0, so the record holds a number in any case.
std::string BreakdownRowNumber(data::DataSet& r, const char* field) {
    const data::Field* f = r.FindField(field);
    return core::FloatToStr(f ? core::ParseAmountDef(core::Trim(f->AsString()), 0) : 0);
}

bool Filled(const ui::Edit& e) {
    return !core::Trim(e.Text()).empty();
}

// An unreadable date gives an empty year; SaveBtnClick has already turned such a date away before
// calling this.
std::string YearOf(const ui::Edit& date) {
    const auto d = core::TryStrToDate(core::Trim(date.Text()));
    return d ? std::to_string(core::DecodeDate(*d).year) : std::string();
}

} // namespace

// Writes the header, then each component followed by its splice shares, then one summary per
// splice, with one running number over them all. The form is const, but its tables are not: the
// cursors move, and Suma in SplicesCDS is reduced as shares are given out. packMeasure matters
// only in the scanning mode.
void AppendBreakdownRecords(const TfmRazpad& f, data::DataSet& records,
                            const std::string& productionAccount, double packMeasure) {
    std::int64_t no = 1;
    br::HeaderWriter h;
    h.SetSchData(f.SchData.Text()).SetNDoc(f.NDocEd.Text()).SetDocData(f.DocData.Text());
    h.SetFromSkl(f.FromSkl.Text()).SetFromSklName(f.Label17.Caption());
    h.SetFromMOL(f.FromMOL.Text()).SetFromMOLName(f.Label18.Caption());
    h.SetToSkl(f.ToSklEd.Text()).SetToSklName(f.Label5.Caption());
    h.SetToMol(f.ToMol.Text()).SetToMolName(f.Label7.Caption());
    h.SetFromMat(f.FromMat.Text()).SetFromMatName(f.FromMatName.Caption());
    h.SetRCNum(f.RCNum.Text()).SetRecName(f.RecName.Caption()).SetRecKol(f.RecKolCap.Caption());
    // Both readers of the header show the item's unit here.
    h.SetDisplay1(f.MsrCap.Caption()).SetDisplay2(f.MsrCap.Caption());
    const double kol = core::ParseAmountDef(core::Trim(f.KolEd.Text()), 0);
    h.SetKol(kol).SetSuma(core::ParseAmountDef(core::Trim(f.StEd.Text()), 0));
    const bool scanning = f.ScanningMode;
    // The splice table may not exist; that counts as no splices.
    const int splices = f.SplicesCDS ? f.SplicesCDS->RecordCount() : 0;
    h.SetEDost(f.EDost.Text());
    // Outside the scanning mode these fields go out empty, whatever the form still holds.
    if (scanning)
        h.SetProdOrder(f.ProdOrder).SetPerforacia(f.Perforacia).SetOutKol(f.OutKol.Text());
    else
        h.SetProdOrder("").SetPerforacia("").SetOutKol("");
    h.SetHotFoil(scanning && f.HotFoil ? "True" : "False");
    h.SetProdOperation(std::to_string(scanning ? f.ProdOperation : 0));
    h.SetZNum(scanning ? f.ZNum : "").SetSplices(std::to_string(splices));
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    // The first matching case wins: the first setting counts only for a document tagged 315, and
    // the second is asked only when the first case fails.
    const std::int64_t kind = Flag(1, 705, 303, 78) && f.Tag() == 315 ? br::kProductionComponent
                              : Flag(4, 702, 800, 3)                  ? br::kRedComponent
                                                                      : br::kComponent;
    data::DataSet& r = *f.TempCDS;
    const auto& s = common::CurrentSession();
    // One value for the whole document, written below only on the rows whose MSI is 999.
    const std::string spoolValue =
        core::FloatToStr(common::RoundUpByMask(s.QuantityMask, f.CoreKol * f.CoreEdc));
    // The document's quantity goes on the first component only, so that adding up the rows gives
    // it once: 12 over three rows is written as 12, 0, 0.
    bool first = true;
    const int components = r.RecordCount();
    // The position against the count shows which component is the last, and that one takes the
    // rest of each splice.
    int at = 0;
    for (r.First(); !r.Eof(); r.Next()) {
        ++at;
        br::ComponentWriter c(kind);
        c.SetMat_USL(BreakdownRowText(r, "Mat_Usl")).SetText(BreakdownRowText(r, "Text"));
        c.SetMrka1(BreakdownRowText(r, "Mrka1")).SetKol1Text(BreakdownRowNumber(r, "Kol1"));
        c.SetSumaText(BreakdownRowNumber(r, "Suma")).SetEdCenaText(BreakdownRowNumber(r, "EdCena"));
        c.SetSmetka(BreakdownRowText(r, "Smetka")).SetAN1(BreakdownRowText(r, "AN1"));
        c.SetAN2(BreakdownRowText(r, "AN2")).SetAN3(BreakdownRowText(r, "AN3"));
        c.SetAN4(BreakdownRowText(r, "AN4")).SetAN5(BreakdownRowText(r, "AN5"));
        c.SetNivaIZD(f.NivaIZD[0]).SetNivaAN1(f.NivaIZD[1]).SetNivaAN2(f.NivaIZD[2]);
        c.SetNivaAN3(f.NivaIZD[3]).SetNivaAN4(f.NivaIZD[4]).SetNivaAN5(f.NivaIZD[5]);
        c.SetEmpty19("").SetSumaAgainText(BreakdownRowNumber(r, "Suma"));
        c.SetKolRazpadText(first ? core::FloatToStr(kol) : "0");
        c.SetProdSmetka(productionAccount).SetFromMat(f.FromMat.Text());
        c.SetSplices(std::to_string(splices));
        const bool consi = core::SameText(core::Trim(BreakdownRowText(r, "ConsiFl")), "True");
        c.SetConsiFl(consi ? "True" : "False");
        if (scanning && consi) {
            const std::string m = f.BatchMeasure(BreakdownRowText(r, "Mat_Usl"),
                                                 BreakdownRowText(r, "Mrka1"), packMeasure);
            // A measure of zero or one that cannot be read leaves the row's own quantity and
            // price. Otherwise the price is worked out again from the unchanged value: a Suma of
            // 50 over 20 gives 2.5.
            if (const double q = core::ParseAmountDef(m, 0); q != 0) {
                c.SetKol1Text(m);
                c.SetEdCenaText(core::FormatFloat(
                    s.PriceMask, core::ParseAmountDef(BreakdownRowNumber(r, "Suma"), 0) / q));
            }
            const bool spool = core::Trim(BreakdownRowText(r, "MSI")) == "999";
            c.SetSmetka_pr(BreakdownRowText(r, "Smetka_pr"))
                .SetAN1_pr(BreakdownRowText(r, "An1_pr"));
            c.SetAN2_pr(BreakdownRowText(r, "An2_pr"));
            c.SetFirstKolText(spool ? BreakdownRowNumber(r, "FirstKol") : "");
            c.SetFirstEdCenaText(spool ? spoolValue : "");
            c.SetMSI(spool ? "999" : "0");
        } else {
            // Rows that are not batches, and all rows outside the scanning mode, have these fields
            // blank.
            c.SetSmetka_pr("").SetAN1_pr("").SetAN2_pr("").SetFirstKolText("").SetFirstEdCenaText(
                "");
            c.SetMSI("0");
        }
        records.AppendRecord({no++, c.TipRec(), c.Sud()});
        // The splices go out with every component of kind 3153, each row its share of them.
        if (scanning && kind == br::kComponent && splices > 0) {
            data::DataSet& sp = *f.SplicesCDS;
            for (sp.First(); !sp.Eof(); sp.Next()) {
                // Starts as a copy of the component's record, so accounts and marks carry over;
                // only quantity, value and the splice's article are replaced.
                br::ComponentWriter x(c);
                const double left = sp.FieldByName("Suma").AsFloat();
                // EdCena serves as the share of one component, and the last component takes what
                // is left. A Suma of 10 with EdCena 3.33 over three components goes out as 3.33,
                // 3.33 and 3.34.
                const double share = at < components ? sp.FieldByName("EdCena").AsFloat() : left;
                x.SetKol1Text("0").SetSumaText(core::FloatToStr(share));
                x.SetNivaAN2(sp.FieldByName("MatID").AsString());
                x.SetSumaAgainText(core::FloatToStr(share));
                x.SetKolRazpadText(first ? core::FloatToStr(sp.FieldByName("Kol").AsFloat()) : "0");
                records.AppendRecord({no++, x.TipRec(), x.Sud()});
                if (at < components) {
                    sp.Edit();
                    // What was given out comes off Suma, so the next component finds the
                    // remainder. After the last component nothing more is taken off.
                    sp.FieldByName("Suma").SetAsFloat(
                        common::RoundUpByMask(s.AmountMask, left - share));
                    sp.Post();
                }
            }
        }
        first = false;
    }
    if (scanning && splices > 0) {
        data::DataSet& sp = *f.SplicesCDS;
        for (sp.First(); !sp.Eof(); sp.Next()) {
            br::SpliceSummaryWriter x;
            x.SetSmetka(sp.FieldByName("Smetka").AsString())
                .SetSklad(sp.FieldByName("Sklad").AsString());
            x.SetMatID(sp.FieldByName("MatID").AsString());
            x.SetKol(sp.FieldByName("Kol").AsFloat()).SetSuma(sp.FieldByName("Suma").AsFloat());
            records.AppendRecord({no++, x.TipRec(), x.Sud()});
        }
    }
}

// The checks that only warn come first and leave the button enabled. The button goes off just
// before the records are written, and from there each failure has to turn it on again for another
// try.
void TfmRazpad::SaveBtnClick() {
    if (!SaveBtn.Enabled())
        return;
    // The value is not required while scanning. The order of this list decides which empty field
    // is reported and gets the focus.
    const std::pair<ui::Edit*, bool> required[] = {{&StEd, ScanningMode || Filled(StEd)},
                                                   {&KolEd, Filled(KolEd)},
                                                   {&ToSklEd, Filled(ToSklEd)},
                                                   {&FromMat, Filled(FromMat)}};
    for (const auto& [field, filled] : required)
        if (!filled) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            SetActiveControl(field);
            return;
        }
    double packMeasure = 0;
    if (ScanningMode) {
        // The scanning mode needs MEOPAK from the article's card, both for the batch quantities in
        // the records and for creating the batches. Without a card the save stops here.
        std::unique_ptr<data::MemTable> card;
        if (!common::ServerSqlTable("SELECT MEOPAK FROM DBKart.Mat WHERE Id = :id",
                                    {{"id", core::Trim(FromMat.Text())}}, 1, card) ||
            !card || card->IsEmpty()) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            SetActiveControl(&FromMat);
            return;
        }
        card->First();
        packMeasure = card->FieldByName("MEOPAK").AsFloat();
    }
    if (!TempCDS || TempCDS->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // The value is compared with the total of the rows only when its field is read-only; a value
    // the user can type is not held against them.
    if (StEd.ReadOnly() && core::ParseAmountDef(core::Trim(StEd.Text()), 0) !=
                               core::ParseAmountDef(core::Trim(RSumSt.Caption()), 0)) {
        Warn("Стойноста на разпада трябва да е равна на стойноста на получаемите");
        return;
    }
    const auto date = core::TryStrToDate(core::Trim(SchData.Text()));
    if (!date) {
        SchDataExit();
        SetActiveControl(&SchData);
        return;
    }
    auto& session = common::CurrentSession();
    try {
        const std::string year = YearOf(SchData);
        const std::string typed = core::Trim(NDocEd.Text());
        if (!typed.empty()) {
            // A typed number already used in that year is cleared, and the user has to give
            // another or leave the field empty for a drawn one.
            if (common::DocNumberExists(kBreakdownRegister, typed, "", year)) {
                ui::ShowMessageDialog("Съществува документ с номер " + typed, ui::mtError, kCaption,
                                      {ui::mbOK});
                NDocEd.SetText("");
                SetActiveControl(&NDocEd);
                return;
            }
        } else {
            // A drawn number can already be in the register, so drawing repeats up to
            // kMaxTakenNumbers times: if 41 is taken in that year, the counter is asked again. A
            // counter result of 0 or less ends the save at once.
            std::optional<std::string> drawn;
            for (int tries = 0; tries < common::kMaxTakenNumbers && !drawn; ++tries) {
                const std::int64_t n = common::GetDocNumber(kBreakdownCounter, 0, false, "", "");
                if (n <= 0)
                    return;
                const std::string number = std::to_string(n);
                if (!common::DocNumberExists(kBreakdownRegister, number, "", year))
                    drawn = number;
            }
            if (!drawn)
                return;
            // Has to be set before the records are written, because the header reads the number
            // from this field. If the send fails the number stays here, and the next try treats it
            // as a typed one.
            NDocEd.SetText(*drawn);
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        // Asked for while the button is still enabled, so stopping here needs no clean-up.
        const auto production = ProductionAccount();
        if (!production)
            return;
        SaveBtn.SetEnabled(false);
        AppendBreakdownRecords(*this, *records, *production, packMeasure);
        // The batch articles right before the send; one not made stops the save.
        for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next()) {
            if (!core::SameText(core::Trim(TempCDS->FieldByName("ConsiFl").AsString()), "True"))
                continue;
            const std::string code = core::Trim(TempCDS->FieldByName("Mat_Usl").AsString());
            std::string made;
            // While scanning, the pack measure goes along to the creation of the batch; otherwise
            // the article is made from the code before its last dot.
            if (ScanningMode) {
                // A batch not made is reported and the save goes on.
                if (!ScanBatchCreated(code, packMeasure))
                    ui::ShowPlainMessage("Code Creation ERROR!");
                continue;
            }
            // Batches made in earlier turns of the loop are not taken back when a later one fails.
            if (!common::CreateNewPartidaViaServer(code, common::StripAfterLastDot(code), false,
                                                   false, made)) {
                ui::ShowPlainMessage("Code Creation ERROR! " + code);
                SaveBtn.SetEnabled(true);
                return;
            }
        }
        // The size goes to the server call along with the stream, so the stream is filled first.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime())) {
            // The rows stay and the save may be tried again.
            SaveBtn.SetEnabled(true);
            return;
        }
        // Kept in the session only after a successful post; a failed one leaves the earlier
        // values.
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        ForgetTypedWork();
        // For these two operations the method ends here: the save button stays off, the main
        // fields become read-only and the label button gets the focus. The other operations close
        // the form and open a new window for the same tag.
        if (ProdOperation == kSlittingOperation || ProdOperation == kLaserOperation) {
            // The form stays for the labels of the sets.
            for (ui::Edit* e : {&NDocEd, &FromMat, &RCNum, &KolEd})
                e->SetReadOnly(true);
            ui::Font font = NDocEd.GetFont();
            font.FontColor = ui::clRed;
            NDocEd.SetFont(font);
            PrnBCBtn.SetTag(0);
            PrnBCBtn.SetEnabled(true);
            SetActiveControl(&PrnBCBtn);
            return;
        }
        documents::AfterDocumentSaved(true, "", "", *date, Tag(), sar1, sar2, "");
        Close();
        ReopenDocumentWindow(Tag());
    } catch (const std::exception& e) {
        // Covers exceptions from any step above, whether or not the button had been turned off
        // yet.
        SaveBtn.SetEnabled(true);
        Warn(e.what());
    }
}

// Returns false only when the user lacks the right, before a form is made. Otherwise the form is
// shown first and then filled record by record.
bool LoadBreakdownIntoForm(const documents::ExtractedDocument& doc) {
    if (!common::UserHasRight(1, 705, 315)) {
        ui::ShowPlainMessage("Липсват права за работа с този документ!");
        return false;
    }
    ui::Form* main = ui::App().MainForm();
    // With a main form the new one belongs to it; without one, release() gives up the smart
    // pointer's ownership, so the form outlives this function.
    TfmRazpad& f = main ? ui::CreateForm<TfmRazpad>(*main) : *ui::MakeForm<TfmRazpad>().release();
    if (main)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    f.SetTag(315);
    // Set before the fields are filled. In StEdExit this flag skips the question about existing
    // rows and the warning about a recipe of zero quantity.
    f.IzvlFl = true;
    f.Show();
    data::DataSet& records = *doc.Records;
    for (records.First(); !records.Eof(); records.Next()) {
        const std::int64_t kind = records.FieldByName("TipRec").AsLargeInt();
        const std::string sud = records.FieldByName("SUD").AsString();
        if (kind == br::kHeader) {
            const br::HeaderRow h = br::HeaderRow::FromSud(kind, 0, sud);
            f.SchData.SetText(h.SchData());
            // The exit handlers are called by hand after each code, as if the user had left the
            // field. For the two MOL fields this happens only when they are not empty.
            f.SchDataExit();
            f.NDocEd.SetText(h.NDoc());
            f.DocData.SetText(h.DocData());
            f.FromSkl.SetText(h.FromSkl());
            f.FromSklExit();
            f.FromMOL.SetText(h.FromMOL());
            if (!core::Trim(h.FromMOL()).empty())
                f.FromMOLExit();
            f.ToSklEd.SetText(h.ToSkl());
            f.ToSklEdExit();
            f.ToMol.SetText(h.ToMol());
            if (!core::Trim(h.ToMol()).empty())
                f.ToMolExit();
            f.FromMat.SetText(h.FromMat());
            f.FromMATExit();
            // Comes after the exit handler, so the name saved in the document is the one that
            // stays.
            f.FromMatName.SetCaption(h.FromMatName());
            f.RCNum.SetText(h.RCNum());
            f.RCNumExit();
            f.KolEd.SetText(h.KolText());
            // StEdExit is not called here: the components come from the document's own records and
            // not from a new explosion of the recipe.
            f.StEd.SetText(h.SumaText());
            f.EDost.SetText(h.EDost());
            // What the scanning mode read from the order and the real length.
            f.ProdOrder = h.ProdOrder();
            f.Perforacia = h.Perforacia();
            const std::string foil = core::Trim(h.HotFoil());
            // The save writes True or False; 1 is accepted as true as well.
            f.HotFoil = foil == "1" || core::SameText(foil, "True");
            f.OutKol.SetText(h.OutKol());
        } else if (br::ComponentRow::IsKind(kind) && f.TempCDS) {
            const br::ComponentRow c = br::ComponentRow::FromSud(kind, 0, sud);
            data::DataSet& t = *f.TempCDS;
            t.Append();
            // Taken from the form, not from the component's record, so the header must have been
            // read by now.
            t.FieldByName("Skld").SetAsString(core::Trim(f.ToSklEd.Text()));
            t.FieldByName("Mat_Usl").SetAsString(c.Mat_USL());
            t.FieldByName("Text").SetAsString(c.Text());
            t.FieldByName("Mrka1").SetAsString(c.Mrka1());
            t.FieldByName("Kol1").SetAsFloat(core::ParseAmountDef(c.Kol1Text(), 0));
            t.FieldByName("EdCena").SetAsFloat(core::ParseAmountDef(c.EdCenaText(), 0));
            t.FieldByName("Smetka").SetAsString(c.Smetka());
            t.FieldByName("AN1").SetAsString(c.AN1());
            t.FieldByName("AN2").SetAsString(c.AN2());
            t.FieldByName("AN3").SetAsString(c.AN3());
            t.FieldByName("AN4").SetAsString(c.AN4());
            t.FieldByName("AN5").SetAsString(c.AN5());
            // The form holds one set of these six for all rows, so the last component read decides
            // it.
            f.NivaIZD = {c.NivaIZD(), c.NivaAN1(), c.NivaAN2(),
                         c.NivaAN3(), c.NivaAN4(), c.NivaAN5()};
            // Read from the second copy of the value; the save writes the same number in both
            // places.
            t.FieldByName("Suma").SetAsFloat(core::ParseAmountDef(c.SumaAgainText(), 0));
            t.Post();
        }
    }
    return true;
}

// Registers two things: a function that builds an empty form when the feature is called, and the
// loader that opens posted documents of both kinds.
void RegisterBreakdownWindow() {
    features::RegisterFeatureForm(
        "TfmRazpad", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            // Without an owner the released form belongs to nobody here; with one it is created
            // under that owner and becomes an MDI child.
            TfmRazpad& f = owner == nullptr ? *ui::MakeForm<TfmRazpad>().release()
                                            : ui::CreateForm<TfmRazpad>(*owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            // The tag decides the document kind used in the save, so only the two known features
            // set it; another call leaves the form's own tag.
            if (call.Feature == 314 || call.Feature == 315)
                f.SetTag(call.Feature);
            return f;
        });
    documents::ExtractionLoader loader;
    loader.Menu1 = 1;
    loader.Menu2 = 705;
    loader.Feature = 315;
    loader.Load = &LoadBreakdownIntoForm;
    // Kinds 314 and 315 share this loader, and its form gets tag 315 in either case.
    for (const int ned : {314, 315})
        documents::RegisterDocumentKind({.Ned = ned, .Extraction = loader});
}

} // namespace warehouse
