// The extraction of a posted purchase protocol into a new window.
#include "purchases/PurchaseProtocolExtraction.h"

#include <string>

#include "common/ClientSession.h"
#include "documents/DocumentKinds.h"
#include "features/FeatureTable.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/TFmPrtDost.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"

namespace purchases {

namespace {

namespace pr = protocol_rows;

// A name the data set lacks is skipped silently, so a misspelt field name shows up only as a value
// that never arrives.
void PutText(data::DataSet& ds, const char* name, const std::string& text) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsString(text);
}

// The text is trimmed and parsed, and blank or unreadable text is stored as 0. As in PutText, a
// missing field is skipped.
void PutNumber(data::DataSet& ds, const char* name, const std::string& text) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsFloat(core::ParseAmountDef(core::Trim(text), 0));
}

void FillHeader(TFmPrtDost& f, const pr::HeaderRow& h) {
    // The table pairs each control with the address of a header text, so the accessors must return
    // references to strings held by h. The pointers are used up in the loop below and are not
    // kept. A new header field that has a text control needs only a line here.
    const std::pair<ui::Control*, const std::string*> texts[] = {{&f.SchDate, &h.SchDate()},
                                                                 {&f.Sdel, &h.Sdel()},
                                                                 {&f.ENDoc, &h.ENDoc()},
                                                                 {&f.MaskEditd, &h.DocDate()},
                                                                 {&f.SrokPL, &h.SrokPL()},
                                                                 {&f.NachPl, &h.NachPl()},
                                                                 {&f.edValuta, &h.Valuta()},
                                                                 {&f.edvalK, &h.RateText()},
                                                                 {&f.edID, &h.NDost()},
                                                                 {&f.edNm, &h.DostName()},
                                                                 {&f.edCity, &h.DostCity()},
                                                                 {&f.edAddr, &h.DostAddr()},
                                                                 {&f.edBank, &h.DostBank()},
                                                                 {&f.edBankS, &h.DostBankAccount()},
                                                                 {&f.edDanN, &h.DostVatNo()},
                                                                 {&f.edBULStat, &h.DostBulstat()},
                                                                 {&f.BSkl, &h.BSkl()},
                                                                 {&f.VopNFakt, &h.VopNFakt()},
                                                                 {&f.VopFaktData, &h.VopFaktData()},
                                                                 {&f.LaborantEd, &h.LaborantEd()},
                                                                 {&f.Remarke, &h.Remarke()},
                                                                 {&f.BranchID, &h.BranchID()}};
    for (const auto& [control, value] : texts)
        control->SetText(*value);
    f.LaborantName.SetCaption(h.LaborantName());
    // The names beside the codes, as the fields' steps show them.
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    // The record supplies the code, while the name comes from the catalogue at the time of
    // extraction. This catalogue's name field is SDELKA followed by the session's language suffix;
    // the two lookups after it take their field from CatalogueTextField.
    f.SdelName.SetCaption(
        CatalogueName("FBDATA", "DDS_SDELKI", "SDELKA" + suffix, core::Trim(h.Sdel())));
    f.ValutaL.SetCaption(
        CatalogueName("FBDATA", "Wid_Valuta", CatalogueTextField(), core::Trim(h.Valuta())));
    f.NachPlL.SetCaption(
        CatalogueName("FBDATA", "nachPl", CatalogueTextField(), core::Trim(h.NachPl())));
    // The flag is stored as text, and "True" is accepted in any letter case. Anything else, an
    // empty text included, gives false and hides VopLb.
    f.VOPFL = core::SameText(core::Trim(h.VOPFL()), "True");
    f.VopLb.SetVisible(f.VOPFL);
    // These values have no control in the table above, so they go directly into the form's own
    // members.
    f.IntrSdelka = h.IntrSdelka();
    f.IntrUslDost = h.IntrUslDost();
    f.IntrRegion = h.IntrRegion();
    f.IntrTrans = h.IntrTrans();
    f.IntrNacTr = h.IntrNacTr();
    f.DriverName = h.DriverName();
}

void AppendGoods(data::DataSet& l, const pr::GoodsRow& g) {
    // Append opens a new record and Post at the end stores it. All the Put calls must stay between
    // the two.
    l.Append();
    // Sign carries the record's kind, which tells goods, service and text lines apart in the one
    // table they share.
    PutText(l, "Sign", std::to_string(g.TipRec()));
    // Codes and flags are copied as they stand. The amounts have their own table below, because
    // they must pass through PutNumber to be parsed.
    const std::pair<const char*, const std::string*> texts[] = {{"Skld", &g.Skld()},
                                                                {"Mat_Usl", &g.Mat_Usl()},
                                                                {"NoPart", &g.NoPart()},
                                                                {"mrka1", &g.Mrka1()},
                                                                {"mrka2", &g.Mrka2()},
                                                                {"Smetka", &g.Smetka()},
                                                                {"An1", &g.An1()},
                                                                {"An2", &g.An2()},
                                                                {"An3", &g.An3()},
                                                                {"An4", &g.An4()},
                                                                {"An5", &g.An5()},
                                                                {"MSmetka", &g.MSmetka()},
                                                                {"Smetka_Pr", &g.Smetka_Pr()},
                                                                {"An3_pr", &g.An3_Pr()},
                                                                {"DDSPrc", &g.DDSPrc()},
                                                                {"IntraStatPrc", &g.IntraStatPrc()},
                                                                {"IntraCode", &g.IntraCode()},
                                                                {"Wath", &g.Wath()},
                                                                {"D1", &g.D1()},
                                                                {"D2", &g.D2()},
                                                                {"D3", &g.D3()},
                                                                {"D4", &g.D4()},
                                                                {"D5", &g.D5()},
                                                                {"SecMqrkaFlag", &g.SecMqrkaFlag()},
                                                                {"RS", &g.RS()},
                                                                {"ConsiFl", &g.ConsiFl()},
                                                                {"DE", &g.DE()},
                                                                {"CStSm", &g.CSTSM()},
                                                                {"CKlSm", &g.CKLSM()},
                                                                {"MSSm", &g.MSSM()}};
    for (const auto& [name, value] : texts)
        PutText(l, name, *value);
    const std::pair<const char*, const std::string*> numbers[] = {{"Kol1", &g.Kol1Text()},
                                                                  {"Kol2", &g.Kol2Text()},
                                                                  {"EdCena", &g.EdCenaText()},
                                                                  {"Suma", &g.SumaText()},
                                                                  {"DDS", &g.DDSText()},
                                                                  {"CenaSch", &g.CenaSchText()},
                                                                  {"DanOsnova", &g.DanOsnovaText()},
                                                                  {"Koef", &g.KoefText()},
                                                                  {"PE_DE", &g.PE_DEText()},
                                                                  {"FirstKol", &g.FirstKolText()},
                                                                  {"IntraStojn", &g.IntraStojn()}};
    for (const auto& [name, value] : numbers)
        PutNumber(l, name, *value);
    // The total with VAT is not read from the row but worked out from its two parts: Suma 100 and
    // DDS 20 give 120. A part that cannot be parsed counts as 0.
    if (data::Field* s = l.FindField("SumaDDS"))
        s->SetAsFloat(core::ParseAmountDef(g.SumaText(), 0) + core::ParseAmountDef(g.DDSText(), 0));
    // The goods name and the two unit names are looked up by code in the catalogues, so they show
    // today's catalogue texts.
    PutText(l, "Text",
            CatalogueName("DBKart", "Mat", CatalogueTextField(), core::Trim(g.Mat_Usl())));
    PutText(l, "Mrka1T", CatalogueName("FBDATA", "Mrka", "TextS_Text", core::Trim(g.Mrka1())));
    PutText(l, "Mrka2T", CatalogueName("FBDATA", "Mrka", "TextS_Text", core::Trim(g.Mrka2())));
    l.Post();
}

void AppendService(data::DataSet& l, const pr::ServiceRow& s) {
    l.Append();
    // The steps are those of AppendGoods with the shorter set of fields a service row has. Goods
    // fields such as Skld or mrka1 are not set here.
    PutText(l, "Sign", std::to_string(s.TipRec()));
    const std::pair<const char*, const std::string*> texts[] = {
        {"Mat_Usl", &s.Mat_Usl()}, {"Smetka", &s.Smetka()},
        {"An1", &s.An1()},         {"An2", &s.An2()},
        {"An3", &s.An3()},         {"An4", &s.An4()},
        {"An5", &s.An5()},         {"MSmetka", &s.MSmetka()},
        {"DDSPrc", &s.DDSPrc()},   {"DDSOsnovanie", &s.DDSOsnovanie()},
        {"DDSFull", &s.DDSFull()}};
    for (const auto& [name, value] : texts)
        PutText(l, name, *value);
    const std::pair<const char*, const std::string*> numbers[] = {
        {"Kol1", &s.Kol1Text()}, {"Kol2", &s.Kol2Text()}, {"EdCena", &s.EdCenaText()},
        {"Suma", &s.SumaText()}, {"DDS", &s.DDSText()},   {"DanOsnova", &s.DanOsnova()}};
    for (const auto& [name, value] : numbers)
        PutNumber(l, name, *value);
    // As for goods, the total is the sum of the two parsed parts, with 0 for one that cannot be
    // read.
    if (data::Field* f = l.FindField("SumaDDS"))
        f->SetAsFloat(core::ParseAmountDef(s.SumaText(), 0) + core::ParseAmountDef(s.DDSText(), 0));
    // ServiceRow::IsKind decides which records arrive here, and the kind then picks the catalogue:
    // kService looks its code up in Usl, any other accepted kind in Mat.
    PutText(l, "Text",
            CatalogueName("DBKart", s.TipRec() == pr::kService ? "Usl" : "Mat",
                          CatalogueTextField(), core::Trim(s.Mat_Usl())));
    l.Post();
}

bool LoadPurchaseProtocol(const documents::ExtractedDocument& doc) {
    ui::Form* main = ui::App().MainForm();
    TFmPrtDost* f = nullptr;
    // With a main form the window becomes its MDI child. Without one it stands alone, and
    // release() gives up the owning pointer so that the form outlives this function.
    if (main != nullptr) {
        f = &ui::CreateForm<TFmPrtDost>(*main);
        f->SetFormStyle(ui::FormStyle::MDIChild);
    } else {
        f = ui::MakeForm<TFmPrtDost>().release();
    }
    const int ned = static_cast<int>(doc.NED);
    // The same number goes into DOCKIND and the tag, and both are set before the form is shown.
    f->DOCKIND = ned;
    f->SetTag(ned);
    // The caption is the number with a dot, followed by the menu text when the feature table has
    // one. Number 12 with the text Protocol gives "12. Protocol", and without a table row just
    // "12.".
    std::string caption = std::to_string(ned) + ".";
    if (const auto* row = features::FeatureTable::Builtin().Find(1, 973, ned))
        caption += " " + row->Text;
    f->SetCaption(caption);
    f->Show();
    // The window is already on screen when the records are read, so a false result does not mean
    // that no window was opened.
    return FillPurchaseProtocolFromRecords(*f, doc);
}

} // namespace

bool FillPurchaseProtocolFromRecords(TFmPrtDost& f, const documents::ExtractedDocument& doc) {
    // Without records or without the form's line table nothing is touched and the result is false.
    if (doc.Records == nullptr || f.Lines() == nullptr)
        return false;
    data::DataSet& rs = *doc.Records;
    data::DataSet& l = *f.Lines();
    bool header = false;
    // Lines are appended in the order of the records, after whatever the table already holds; it
    // is not emptied first. The kind alone decides how a record's SUD text is read, and a kind
    // that matches no branch is passed over.
    for (rs.First(); !rs.Eof(); rs.Next()) {
        const std::int64_t kind = rs.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = rs.FieldByName("No").AsLargeInt();
        const std::string sud = rs.FieldByName("SUD").AsString();
        if (kind == pr::kHeader) {
            // The parsed header is a temporary that lives until this statement ends, which is long
            // enough because FillHeader copies every value into the form. If there were several
            // header records, the last would win.
            FillHeader(f, pr::HeaderRow::FromSud(kind, no, sud));
            header = true;
        } else if (pr::GoodsRow::IsKind(kind)) {
            AppendGoods(l, pr::GoodsRow::FromSud(kind, no, sud));
        } else if (pr::ServiceRow::IsKind(kind)) {
            AppendService(l, pr::ServiceRow::FromSud(kind, no, sud));
        } else if (kind == pr::kText) {
            // A text line sets only Sign and Text; it has no amounts or codes.
            l.Append();
            PutText(l, "Sign", std::to_string(kind));
            PutText(l, "Text", pr::TextRow::FromSud(kind, no, sud).Text());
            l.Post();
        }
    }
    // The sums are worked out once, after all the lines are in, and not after each append.
    f.CalcSum();
    // The result tells whether a header record was found. Lines alone give false, although they
    // have been added to the table.
    return header;
}

void RegisterPurchaseProtocolExtraction() {
    // Both protocol kinds use the same loader function, which learns the kind from the document's
    // NED. The loader is built anew in each pass because it is moved into the registration.
    for (const int ned : {kReceivedProtocolNed, kReturnedProtocolNed}) {
        documents::ExtractionLoader loader;
        loader.Menu1 = 1;
        // Menu 1, 973 and the number are the same key LoadPurchaseProtocol uses to find the
        // caption text, so the two places must change together.
        loader.Menu2 = 973;
        loader.Feature = ned;
        loader.Load = &LoadPurchaseProtocol;
        documents::RegisterDocumentKind({.Ned = ned, .Extraction = std::move(loader)});
    }
}

} // namespace purchases
