// The planning form: its controls by rows, the source list through LoadCourseSource, the needs
// of a line read with bound statements and their stock from the ledger, the confirmation into
// the document list and the save of the course document.
#include "custom/furniture/TVuskelSpr_Frm.h"

#include <algorithm>
#include <exception>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/NumberHelpers.h"
#include "common/ProgramLaunch.h"
#include "common/ServerAccess.h"
#include "custom/furniture/CourseRules.h"
#include "custom/furniture/FinishedStockReads.h"
#include "custom/posting/ProductionCourseRowViews.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

namespace cr = course_rows;
using data::FieldType;

// Plans a production course in one of several modes chosen by DType. BDateExit loads the open
// lines into MemTB, and MemTBAfterScroll works out, for the current line, the quantity left, the
// recipe's needs and the stock. MarkForProd_BtnClick moves a confirmed quantity into TempTb, the
// document's lines, and adds its materials to TBMatKols; SaveBtnClick turns both into records and
// sends them. Until the save, TBMatKols and NalCDS hold what the document has already claimed, and
// the stock shown is reduced by it. SilentFl keeps programmatic moves and texts from starting the
// recalculation again.
const char* const kNoData = "Няма  данни за справката!";

// An absent column and a null both read as 0, since the source columns differ between modes. The
// cast is there because FindField isn't const; the data set is just read.
double Num(const data::DataSet& ds, const char* f) {
    const data::Field* field = const_cast<data::DataSet&>(ds).FindField(f);
    return field == nullptr || field->IsNull() ? 0.0 : field->AsFloat();
}

// A column the current mode lacks reads as "", so the callers can ask for optional columns without
// checking first.
std::string Str(data::DataSet& ds, const char* f) {
    data::Field* field = ds.FindField(f);
    return field == nullptr ? "" : core::Trim(field->AsString());
}

// The product code of a line: its code up to the last ".".
std::string ProductOf(const std::string& matId) {
    // "1234.5.6" gives "1234.5", and a code without a dot comes back whole. AddSemiProduct also
    // uses it to cut the last part off a document number.
    const std::size_t dot = matId.rfind('.');
    return dot == std::string::npos ? matId : matId.substr(0, dot);
}

// The stock position of an article in a warehouse, whatever its further levels.
std::string StockPath(const std::string& account, const std::string& warehouse,
                      const std::string& code) {
    return account + "/" + warehouse + "/" + code + "/*/*/*";
}

std::string QtyText(double v) {
    return core::FloatToStr(v);
}

} // namespace

TVuskelSpr_Frm::TVuskelSpr_Frm(ui::Component* owner) : ui::Form(owner, "VuskelSpr_Frm") {
    SetPosition(ui::FormPosition::MainFormCenter);
    for (ui::MaskEdit* e : {&BDate, &EndDate, &NalDate})
        e->SetEditMask("99/!99/0000;1;");
    RefreshBtn.SetCaption("Обнови");
    SaveBtn.SetCaption(" ЗАПИС ");
    // There is nothing to save at the start; a confirmed line enables the button.
    SaveBtn.SetEnabled(false);
    CancelReserv.SetCaption("Отказ / Премахване от списъка");
    SpeedButton1.SetCaption("Експорт");
    SemiNalEd.SetReadOnly(true);
    BDateL.SetCaption("От ");
    EndDateL.SetCaption("До");
    NalDateL.SetCaption(" Наличност към ");
    SklL.SetCaption(" Склад за експедиция ");
    CNFKolL.SetCaption("Количество");
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&BDateL, 4},
                    {&BDate, 11},
                    {&EndDateL, 3},
                    {&EndDate, 11},
                    {&NalDateL, 15},
                    {&NalDate, 11}},
                   0);
    rows.PlaceFree({{&SklL, 20},
                    {&SklEdit, 8},
                    {&SklName, 25},
                    {&KursLB, 8},
                    {&KursNom, 12},
                    {&RefreshBtn, 12}},
                   1);
    rows.PlaceFree({{&ZGrid, 110}}, 2, 0, 8);
    rows.PlaceFree({{&RecNum, 20}, {&RecName, 50}, {&SemiNalCap, 20}, {&SemiNalEd, 10}}, 10);
    rows.PlaceFree({{&DMGrid, 110}}, 11, 0, 5);
    rows.PlaceFree({{&CNFKolL, 12}, {&CNFKol, 12}, {&MarkForProd_Btn, 40}}, 16);
    rows.PlaceFree({{&TMPGrid, 110}}, 17, 0, 6);
    rows.PlaceFree({{&SaveBtn, 15}, {&CancelReserv, 30}, {&SpeedButton1, 15}}, 23);
    rows.PlaceFree({{&PrintKursBtn, 22},
                    {&PrnLabelBtn, 18},
                    {&PrnWCardBtn, 16},
                    {&PrnBustarov_Btn, 18},
                    {&MatFiltCh, 14}},
                   24);
    rows.SizeToFit(*this);

    // One row per material code: NKol is the quantity needed, AKol the part covered from free
    // stock, RKol the rest and NValue the value. AddFabrics appends rows by position, so the order
    // here must match its list of values.
    TBMatKols.AddFieldDef("MatID", FieldType::String, 40);
    TBMatKols.AddFieldDef("NKol", FieldType::Float);
    TBMatKols.AddFieldDef("AKol", FieldType::Float);
    TBMatKols.AddFieldDef("MatName", FieldType::String, 200);
    TBMatKols.AddFieldDef("Smetka", FieldType::String, 40);
    TBMatKols.AddFieldDef("NValue", FieldType::Float);
    TBMatKols.AddFieldDef("RKol", FieldType::Float);
    TBMatKols.CreateDataSet();
    TBMatKols.SetIndexFieldNames("MatID");

    OnShow = [this](ui::Component&) { FormShow(); };
    BDate.OnExit = [this](ui::Component&) { BDateExit(); };
    EndDate.OnExit = [this](ui::Component&) { BDateExit(); };
    RefreshBtn.OnClick = [this](ui::Component&) { BDateExit(); };
    SklEdit.OnExit = [this](ui::Component&) { SklEditExit(); };
    ZGrid.OnTitleClick = [this](ui::Component&, int col) { ZGridTitleClick(col); };
    // The source table is absent while it is being reloaded or after a failed load, hence the test
    // before the row's lateness is read.
    ZGrid.OnGetCellStyle = [this](ui::DBGrid&, int, const std::string&, ui::DBGridCellStyle& s) {
        if (MemTB)
            s.FontColor = LateColour(static_cast<int>(Num(*MemTB, "DLate")));
    };
    CNFKol.OnChange = [this](ui::Component&) { CNFKolChange(); };
    MarkForProd_Btn.OnClick = [this](ui::Component&) { MarkForProd_BtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    CancelReserv.OnClick = [this](ui::Component&) { CancelReservClick(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    PrepareCoursePrints();
    PrepareCourseNumberPick();
    DMGrid.OnDblClick = [this](ui::Component&) { DMGridDblClickCell(DMGrid.SelectedIndex()); };
    // The form isn't modal and nobody waits for it, so closing it also destroys it.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Confirmed lines that haven't been saved are what would be lost. TempTb has no structure
    // before the first load, so it is asked whether it is active before its rows are counted.
    documents::AskBeforeDroppingWork(
        *this, [this] { return TempTb.Active() && TempTb.RecordCount() > 0; });
}

TVuskelSpr_Frm::~TVuskelSpr_Frm() {
    // The grids merely point at their tables, so the links are cut before the members are
    // destroyed.
    ZGrid.SetDataSet(nullptr);
    DMGrid.SetDataSet(nullptr);
    TMPGrid.SetDataSet(nullptr);
}

// Sets the form up for its mode, so DType has to be set before the form is shown. An unknown mode
// ends here: no warehouses are set and nothing is loaded.
void TVuskelSpr_Frm::FormShow() {
    const CourseMode* m = FindCourseMode(DType);
    if (m == nullptr)
        return;
    SNOM = m->SNOM;
    // The three warehouses steer everything that follows: NalMat_Sklad for the stock of materials,
    // Nal_SKLSemiFree for free semi-products and SklSemiReady as the place they are moved to when
    // the course is saved.
    NalMat_Sklad = CourseWarehouse(m->NalMat);
    Nal_SKLSemiFree = CourseWarehouse(m->SemiFree);
    SklSemiReady = CourseWarehouse(m->SemiReady);
    MarkForProd_Btn.SetCaption(m->ConfirmCaption);
    const std::string today = core::FormatDateTime("dd.mm.yyyy", core::Date());
    NalDate.SetText(today);
    KursLB.SetCaption(DType == 100 ? "Док. №" : "Курс № ");
    const bool period = DType == 100;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&BDate), static_cast<ui::Control*>(&EndDate),
          static_cast<ui::Control*>(&BDateL), static_cast<ui::Control*>(&EndDateL)})
        c->SetVisible(period);
    for (ui::Control* c : {static_cast<ui::Control*>(&SklEdit), static_cast<ui::Control*>(&SklL),
                           static_cast<ui::Control*>(&SklName)})
        c->SetVisible(DType == 500);
    SemiNalEd.SetVisible(DType == 300 || DType == 400);
    CancelReserv.SetVisible(DType == 100);
    SemiNalCap.SetVisible(DType == 300 || DType == 400);
    SemiNalCap.SetCaption(DType == 300 ? "Допълнииително нарязани" : "Налични разкроени бройки");
    ShowCoursePrints();
    if (period || DType == 500)
        return; // loaded when a date or the warehouse is left
    // The remaining modes have no visible period, so a wide one up to today is filled in and the
    // list is loaded straight away.
    BDate.SetText("01.01.2018");
    EndDate.SetText(today);
    BDateExit();
}

// Loads the source list afresh. Besides the two dates it serves the refresh button, the warehouse
// field and the reload after a save, so it must not assume that a date was really edited.
bool TVuskelSpr_Frm::BDateExit() {
    const auto from = core::TryStrToDate(core::Trim(BDate.Text()));
    const auto to = core::TryStrToDate(core::Trim(EndDate.Text()));
    // Just mode 100 works with a period the user types; in the others a date that can't be read is
    // passed on as a default value.
    if (DType == 100) {
        if (!from) {
            ui::ShowPlainMessage("Некоректно въведена дата");
            SetActiveControl(&BDate);
            return false;
        }
        // An end date not filled in yet is no error: leaving the first date leads here, so the
        // caret simply goes on to the second without a message.
        if (core::Trim(EndDate.Text()).empty() || core::Trim(EndDate.Text()) == "__.__.____") {
            SetActiveControl(&EndDate);
            return false;
        }
        if (!to) {
            ui::ShowPlainMessage("Некоректно въведена дата");
            SetActiveControl(&EndDate);
            return false;
        }
        if (*from > *to)
            return false;
    }
    // The grid has to let go of the table before it is destroyed, or it would be left pointing at
    // freed memory.
    ZGrid.SetDataSet(nullptr);
    MemTB.reset();
    SilentFl = true;
    if (DType == 300)
        NalCDS.clear();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::string msg;
    std::unique_ptr<data::MemTable> rows;
    const bool ok = common::ConnectedServer().LoadCourseSource(
        DType, from.value_or(core::DateTime{}), to.value_or(core::DateTime{}),
        core::Trim(SklEdit.Text()), "", stream, size, msg);
    SilentFl = false;
    // A failed call, an empty stream and unreadable data end alike, with the server's message if
    // there is one. MemTB then stays null, which the other handlers test for.
    if (!ok || !stream || size <= 0 ||
        !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows) {
        ui::ShowPlainMessage(msg.empty() ? kNoData : msg);
        return false;
    }
    MemTB = std::move(rows);
    // A deletion puts another line under the cursor, so it needs the same recalculation as a
    // scroll.
    MemTB->AfterScroll = [this](data::DataSet&) { MemTBAfterScroll(); };
    MemTB->AfterDelete = [this](data::DataSet&) { MemTBAfterScroll(); };
    // The document table takes its structure from the first list loaded and is kept from then on,
    // so a reload doesn't lose lines already confirmed. MoveToDocument copies fields by position
    // and depends on the two structures matching.
    if (!TempTb.Active()) {
        TempTb.CopyStructure(*MemTB);
        TempTb.CreateDataSet();
    }
    BuildColumns();
    if (MemTB->RecordCount() == 0) {
        ui::ShowPlainMessage(kNoData);
        return false;
    }
    // The move to the first line is made silently and the recalculation called once by hand, so it
    // runs exactly once whether or not the cursor really moved.
    SilentFl = true;
    MemTB->First();
    SilentFl = false;
    MemTBAfterScroll();
    return true;
}

void TVuskelSpr_Frm::BuildColumns() {
    ZGrid.SetColumns(SourceColumns(DType));
    ZGrid.SetDataSet(MemTB.get());
    TMPGrid.SetColumns(DocumentColumns(DType));
    // In these three modes the lower grid shows the summed semi-products instead of the confirmed
    // order lines; TempTb is filled all the same.
    const bool semi = DType == 300 || DType == 600 || DType == 700;
    TMPGrid.SetDataSet(semi ? &TBMatKols : &TempTb);
}

bool TVuskelSpr_Frm::SklEditExit() {
    std::string res;
    const std::string code = core::Trim(SklEdit.Text());
    // A blank code, a failed query and an empty answer are treated alike. The list is loaded only
    // for a warehouse that was found.
    if (code.empty() ||
        !common::ServerSqlFields("SELECT Text_Text FROM DBKart.SKld WHERE Id = :id",
                                 {{"id", data::Value(code)}}, "Text_Text", res) ||
        res.empty()) {
        SklName.SetCaption("");
        SetActiveControl(&SklEdit);
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
        return false;
    }
    SklName.SetCaption(core::Trim(core::Split(res, '\0').front()));
    return BDateExit();
}

void TVuskelSpr_Frm::ZGridTitleClick(int col) {
    if (!MemTB || col < 0 || col >= static_cast<int>(ZGrid.Columns().size()))
        return;
    const std::string f = ZGrid.Columns()[static_cast<std::size_t>(col)].FieldName;
    // A second click on the same column turns the order round; a click on another column starts
    // ascending again.
    sortDesc_ = f == sortField_ ? !sortDesc_ : false;
    sortField_ = f;
    // The old definition is removed first because the new one takes the same name, "Sort".
    MemTB->IndexDefs().clear();
    data::IndexDef ix;
    ix.Name = "Sort";
    ix.Fields = f;
    ix.Descending = sortDesc_;
    MemTB->AddIndex(ix);
    MemTB->SetIndexName("Sort");
}

// Free stock of a semi-product on the chosen day, less what this unsaved document has already
// taken. With 10 in stock and 4 taken the result is 6; with 3 in stock and 4 taken it is 0, never
// negative. An unreadable date falls back to today.
double TVuskelSpr_Frm::FreeSemi(const std::string& code) {
    const auto day = core::TryStrToDate(core::Trim(NalDate.Text())).value_or(core::Date());
    double free = 0, value = 0, price = 0;
    ledger::GetAccountStockAtDate(StockPath("611", Nal_SKLSemiFree, code), free, value, day, price);
    if (const auto it = NalCDS.find(code); it != NalCDS.end())
        free -= it->second;
    return std::max(0.0, free);
}

// Reads the recipe's needs scaled by RecKoef, which the caller must have set, and adds the stock
// to each. False means that the read failed; a recipe without rows still gives true.
bool TVuskelSpr_Frm::LoadNeeds(const std::string& product, const std::string& recipe) {
    std::unique_ptr<data::MemTable> needs;
    // The stock columns are selected as typed zeros so that the table has fields to write the
    // ledger figures into.
    if (!common::ServerSqlTable(
            "SELECT N.NeedId AS NEEDID, N.Need_Text AS NEED_Text, N.Need_KolBrutto AS "
            "NEED_KolBrutto, Mr.TextS_Text AS Mrka, N.\"DESC\" AS \"DESC\", Mt.Smetka AS Smetka, "
            "CAST(N.GroupNeeds AS VARCHAR(10)) AS GroupNeeds, CAST(N.Need_KolBrutto * :k AS REAL) "
            "AS obKol, CAST(0 AS REAL) AS Nalkol, CAST(0 AS REAL) AS difkol, CAST(0 AS REAL) AS "
            "NalValue, CAST(NULL AS VARCHAR(20)) AS OldMat FROM DBProd.RECNEEDS N LEFT JOIN "
            "DBKart.Mat Mt ON Mt.Id = N.NeedId LEFT JOIN DBKart.Mrka Mr ON Mr.Id = "
            "N.Need_MqrkaId WHERE N.IzdelieID = :p AND N.ReceptaID = :r ORDER BY N.NoRed",
            {{"k", data::Value(RecKoef)}, {"p", data::Value(product)}, {"r", data::Value(recipe)}},
            1, needs) ||
        !needs)
        return false;
    // The grid is detached while the rows are walked and edited, and attached again at the first
    // row.
    DMGrid.SetDataSet(nullptr);
    MT_Damas.CloneFrom(*needs);
    CaptionPieceNeeds(MT_Damas);
    const auto day = core::TryStrToDate(core::Trim(NalDate.Text())).value_or(core::Date());
    for (MT_Damas.First(); !MT_Damas.Eof(); MT_Damas.Next()) {
        const std::string code = Str(MT_Damas, "NEEDID");
        // Needs of group 3 are looked up under account 611, the one FreeSemi uses too; the others
        // under the account of the material's own record.
        const std::string account =
            Str(MT_Damas, "GroupNeeds") == "3" ? "611" : Str(MT_Damas, "Smetka");
        double qty = 0, value = 0, price = 0;
        ledger::GetAccountStockAtDate(StockPath(account, NalMat_Sklad, code), qty, value, day,
                                      price);
        // What earlier confirmed lines need is taken off, because the ledger doesn't know of it
        // yet. With 50 in stock, 20 already planned and 35 needed here, Nalkol becomes 30 and
        // difkol -5.
        if (TBMatKols.Locate("MatID", {data::Value(code)}))
            qty -= Num(TBMatKols, "NKol");
        MT_Damas.Edit();
        MT_Damas.FieldByName("Nalkol").SetAsFloat(qty);
        MT_Damas.FieldByName("NalValue").SetAsFloat(value);
        MT_Damas.FieldByName("difkol").SetAsFloat(qty - Num(MT_Damas, "obKol"));
        MT_Damas.Post();
        // One short material is enough to mark the button, and MarkForProd_BtnClick refuses while
        // its tag is negative. The tag is never raised again here; MemTBAfterScroll resets it
        // before each pass.
        if (qty - Num(MT_Damas, "obKol") < 0)
            MarkForProd_Btn.SetTag(-1);
    }
    MT_Damas.First();
    DMGrid.SetDataSet(&MT_Damas);
    return true;
}

// Recalculates everything shown about the current line, after a move, a deletion or a changed
// quantity. The order matters: the quantity comes first, then the free semi-products, the recipe's
// factor and at last its needs, each resting on the step before.
void TVuskelSpr_Frm::MemTBAfterScroll() {
    if (SilentFl || !MemTB || MemTB->IsEmpty())
        return;
    // Setting the quantity below would fire CNFKolChange and lead straight back into this method.
    SilentFl = true;
    MarkForProd_Btn.SetTag(0);
    if (!CFKSilent)
        OrgRecNum.clear();
    // Proposes what is still open on the line: 10 ordered and 4 already confirmed give 6. When the
    // call comes from typing a quantity, CFKSilent is set and the text is left alone, or the
    // user's input would be overwritten.
    if (!CFKSilent)
        CNFKol.SetText(
            QtyText(Num(*MemTB, "ZKol") - Num(*MemTB, DType == 200 ? "DKol" : "OrgKol")));
    const double q = core::TryStrToFloat(core::Trim(CNFKol.Text())).value_or(0);
    if (DType == 300 || DType == 400) {
        const double free = FreeSemi(SemiProductCode(DType, ProductOf(Str(*MemTB, "MatID"))));
        SemiNalEd.SetText(QtyText(free));
        // In this mode the course can't go beyond the free semi-products, so a larger quantity
        // marks the button as blocked, and the needs aren't read at all.
        if (DType == 400)
            MarkForProd_Btn.SetTag(q > free ? -1 : 1);
    }
    SilentFl = false;
    RecNum.SetCaption("");
    RecName.SetCaption("");
    DMGrid.SetDataSet(nullptr);
    MT_Damas.Close();
    const std::string product = ProductOf(Str(*MemTB, "MatID")), recipe = Str(*MemTB, "Perfo");
    if (MarkForProd_Btn.Tag() < 0 || DType == 500 || recipe.empty())
        return;
    std::string res;
    double recKol = 0;
    if (common::ServerSqlFields("SELECT Rec_Text, Rec_Kol FROM DBProd.RECEPTI WHERE IzdelieID = :p "
                                "AND ReceptaID = :r",
                                {{"p", data::Value(product)}, {"r", data::Value(recipe)}},
                                "Rec_Text,Rec_Kol", res) &&
        !res.empty()) {
        const auto parts = core::Split(res, '\0');
        RecName.SetCaption(parts[0]);
        recKol = parts.size() > 1 ? core::TryStrToFloat(parts[1]).value_or(0) : 0;
    }
    RecNum.SetCaption(recipe);
    // The factor scales the recipe to the quantity: 6 pieces from a recipe written for 2 give 3. A
    // zero quantity or a recipe quantity of 0 gives 0, which also avoids the division.
    RecKoef = q > 0 && recKol != 0 ? q / recKol : 0;
    const bool loaded = LoadNeeds(product, recipe);
    // If the needs can't be read, the button is disabled in modes 200, 300, 400, 600 and 700; in
    // 100 and 800 it stays enabled.
    MarkForProd_Btn.SetEnabled(loaded || !(DType >= 200 && DType <= 700 && DType != 500));
}

void TVuskelSpr_Frm::CNFKolChange() {
    if (SilentFl)
        return;
    // Tells the recalculation that the quantity comes from the user, so it keeps both the typed
    // text and OrgRecNum.
    CFKSilent = true;
    MemTBAfterScroll();
    CFKSilent = false;
}

// Adds q pieces to the semi-product's row and splits them into a part from free stock and a part
// still to be made. With 4 free, confirming 10 gives NKol 10, AKol 4 and RKol 6; another 5 find
// nothing free and give 15, 4 and 11.
void TVuskelSpr_Frm::AddSemiProduct(double q) {
    const std::string code = SemiProductCode(DType, ProductOf(Str(*MemTB, "MatID")));
    // Free stock counts just in modes 300 and 400; in the others a is 0, so the whole quantity
    // goes to RKol.
    const double a = DType == 300 || DType == 400 ? FreeSemi(code) : 0;
    double akol = 0;
    if (TBMatKols.Locate("MatID", {data::Value(code)})) {
        const double before = Num(TBMatKols, "AKol");
        akol = std::min(q, a);
        TBMatKols.Edit();
        TBMatKols.FieldByName("NKol").SetAsFloat(Num(TBMatKols, "NKol") + q);
        TBMatKols.FieldByName("AKol").SetAsFloat(before + akol);
    } else {
        akol = q <= a ? q : a;
        TBMatKols.Append();
        TBMatKols.FieldByName("MatID").SetAsString(code);
        TBMatKols.FieldByName("Smetka").SetAsString(ProductOf(Str(*MemTB, "NDoc")));
        TBMatKols.FieldByName("MatName").SetAsString(
            SemiProductName(DType, Str(*MemTB, "MatName")));
        TBMatKols.FieldByName("NKol").SetAsFloat(q);
        TBMatKols.FieldByName("AKol").SetAsFloat(akol);
    }
    const double n = Num(TBMatKols, "NKol"), ak = Num(TBMatKols, "AKol");
    TBMatKols.FieldByName("RKol").SetAsFloat(ak < n ? n - ak : 0);
    TBMatKols.Post();
    // Books the taken part as claimed, so the next FreeSemi call for this code returns that much
    // less. It must come after FreeSemi was read above, or the same pieces would be deducted
    // twice.
    if (akol > 0)
        NalCDS[code] += akol;
    // Hands the part taken from stock to MoveToDocument, which adds it to the document line.
    zaProizvodstvo_ = akol;
}

// Adds the needs of the current line to the material totals. LoadNeeds subtracts these totals from
// stock, so the next line sees what is left after this one.
void TVuskelSpr_Frm::AddFabrics() {
    if (!MT_Damas.Active())
        return;
    const std::string& mask = common::CurrentSession().AmountMask;
    for (MT_Damas.First(); !MT_Damas.Eof(); MT_Damas.Next()) {
        const std::string code = Str(MT_Damas, "NEEDID");
        const double ob = Num(MT_Damas, "obKol"), nal = Num(MT_Damas, "Nalkol");
        if (!TBMatKols.Locate("MatID", {data::Value(code)})) {
            std::string res;
            common::ServerSqlFields("SELECT Text_Text, Smetka FROM DBKart.MAT WHERE Id = :id",
                                    {{"id", data::Value(code)}}, "Text_Text,Smetka", res);
            const auto parts = core::Split(res, '\0');
            // The row starts with zero amounts so that new and existing materials go through the
            // same additions below. A material the catalogue can't supply gets a blank name and
            // account.
            TBMatKols.AppendRecord({code, 0.0, 0.0, parts.empty() ? "" : parts[0],
                                    parts.size() > 1 ? core::Trim(parts[1]) : "", 0.0, 0.0});
            TBMatKols.Locate("MatID", {data::Value(code)});
        }
        TBMatKols.Edit();
        TBMatKols.FieldByName("NKol").SetAsFloat(Num(TBMatKols, "NKol") + ob);
        // The value is a share of the stock's value, so with a stock of 0 there is nothing to
        // divide by and NValue stays as it was.
        if (nal != 0)
            TBMatKols.FieldByName("NValue").SetAsFloat(
                Num(TBMatKols, "NValue") +
                common::RoundUpByMask(mask, ob * Num(MT_Damas, "NalValue") / nal));
        TBMatKols.Post();
    }
}

// Moves q of the current source line into the document; whole says that nothing of the line is
// left. The caller holds SilentFl on, so the edits and deletions here don't start the
// recalculation halfway.
void TVuskelSpr_Frm::MoveToDocument(double q, bool whole) {
    const char* o = DType == 200 ? "DKol" : "OrgKol";
    // These four fields identify an order line. Confirming it in portions, 4 and then 6, therefore
    // gives one document row with 10 and not two rows.
    const std::vector<data::Value> key = {
        MemTB->FieldByName("Data").AsValue(), MemTB->FieldByName("NDoc").AsValue(),
        MemTB->FieldByName("Cust").AsValue(), MemTB->FieldByName("MatID").AsValue()};
    // Cleared first, since modes that skip AddSemiProduct would otherwise add the figure of an
    // earlier line.
    zaProizvodstvo_ = 0;
    if (DType == 300 || DType == 400 || DType == 600 || DType == 700)
        AddSemiProduct(q);
    if (TempTb.Locate("Data;NDoc;Cust;MatID", key)) {
        TempTb.Edit();
        TempTb.FieldByName(o).SetAsFloat(Num(TempTb, o) + q);
    } else {
        TempTb.Append();
        for (int i = 0; i < MemTB->FieldCount(); ++i)
            TempTb.Fields(i).SetValue(MemTB->Fields(i).AsValue());
        // Overwrites the copied figure: in the source this field holds what was confirmed before,
        // in the document it holds what is confirmed now.
        TempTb.FieldByName(o).SetAsFloat(q);
    }
    // The recipe shown in the form goes before the one in the source line, which is used when no
    // recipe was displayed.
    TempTb.FieldByName("Perfo").SetAsString(RecNum.Caption().empty() ? Str(*MemTB, "Perfo")
                                                                     : RecNum.Caption());
    if (data::Field* org = TempTb.FindField("OrgRec"); org != nullptr && !OrgRecNum.empty())
        org->SetAsString(OrgRecNum);
    if (data::Field* z = TempTb.FindField("ZaProizvodstvo"))
        z->SetAsFloat(Num(TempTb, "ZaProizvodstvo") + zaProizvodstvo_);
    TempTb.Post();
    if (whole) {
        MemTB->Delete();
        return;
    }
    MemTB->Edit();
    // The rest stays in the list: of 10 ordered, confirming 4 raises the confirmed figure to 4 and
    // leaves OstKol at 6. Mode 100 doesn't write OstKol.
    MemTB->FieldByName(o).SetAsFloat(Num(*MemTB, o) + q);
    if (DType != 100)
        MemTB->FieldByName("OstKol").SetAsFloat(Num(*MemTB, "ZKol") - Num(*MemTB, o));
    MemTB->Post();
    if (Num(*MemTB, o) >= Num(*MemTB, "ZKol"))
        MemTB->Delete();
}

// Confirms the quantity for the current line. All the checks come before the first change, so a
// refusal leaves the source list, the document and the totals as they were.
bool TVuskelSpr_Frm::MarkForProd_BtnClick() {
    if (!MemTB || MemTB->IsEmpty())
        return false;
    if (DType == 100 && DMSEdit && !LeaveSubstitution())
        return false;
    // This mode insists on a recipe with at least one row; an empty one that was read successfully
    // doesn't disable the button and is caught here.
    if (DType == 200 && (!MT_Damas.Active() || MT_Damas.RecordCount() == 0)) {
        ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nНевалидна (празна) "
                             "рецепта!!");
        return false;
    }
    const double z = Num(*MemTB, "ZKol"), t = Num(*MemTB, DType == 200 ? "DKol" : "OrgKol");
    if (t >= z) {
        ui::ShowPlainMessage(
            std::string("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n") +
            (DType == 200 ? "Надхвърляте потвърденото кол-во!" : "Надхвърляте заявеното кол-во!"));
        return false;
    }
    // A negative tag comes from a shortage found during the recalculation. The method ends here in
    // each mode; in mode 100 the user may go on to replace the missing fabrics, and then has to
    // confirm again.
    if (MarkForProd_Btn.Tag() < 0) {
        if (DType == 100) {
            if (ui::ShowMessageDialog(
                    "Има недостиг на дамаски!\r\nЖелаете ли да замените липсващите ?",
                    ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes)
                EnterSubstitution();
        } else if (DType == 400)
            ui::ShowPlainMessage("Има недостиг на разкроено ПДЧ!\r\nНе може да продължите!!!");
        return false;
    }
    const auto parsed = core::TryStrToFloat(core::Trim(CNFKol.Text()));
    if (!parsed || *parsed < 0) {
        ui::ShowPlainMessage("Невалидно количество!");
        SetActiveControl(&CNFKol);
        return false;
    }
    // The quantity is cut to what is still open: 12 typed with 10 ordered and 4 confirmed gives 6.
    // A typed 0 ends without a message.
    const double q = std::min(*parsed, z - t);
    if (q == 0)
        return false;
    if (DType == 400 && z <= q &&
        FreeSemi(SemiProductCode(DType, ProductOf(Str(*MemTB, "MatID")))) < q) {
        ui::ShowPlainMessage("Недостиг на разкроено ПДЧ!");
        return false;
    }
    // Has to run while MT_Damas still holds the needs of this line; the recalculation below
    // replaces them with those of the next one.
    if (DType == 100)
        AddFabrics();
    SilentFl = true;
    // The line counts as finished when q covers all that was open, and is then removed from the
    // source list.
    MoveToDocument(q, z - t <= q);
    SilentFl = false;
    if (!MemTB->IsEmpty())
        MemTBAfterScroll();
    SaveBtn.SetEnabled(true);
    return true;
}

// Builds the document's records: a header, one record per line and, in some modes, one per
// material. Null means that no record set could be made or that stock has run short, and the
// caller then saves nothing.
std::unique_ptr<data::MemTable> TVuskelSpr_Frm::BuildRecords(std::int64_t number) {
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> unused;
    if (!data::CreateDocumentRecordSet(records, unused))
        return nullptr;
    const std::string today = core::FormatDateTime("dd.mm.yyyy", core::Date());
    std::int64_t no = 1;
    // The record type is SNOM followed by one digit: 1 for the header, 2 for lines, 3 for
    // materials, so an SNOM of 41 would give 411, 412 and 413. The counter no runs on through all
    // of them. Mode 800 has a shorter header without the document number.
    if (DType == 800) {
        cr::ShortHeaderWriter h(SNOM * 10 + 1);
        h.SetData(today).SetDType(std::to_string(DType));
        records->AppendRecord({no++, h.TipRec(), h.Sud()});
    } else {
        cr::HeaderWriter h(SNOM * 10 + 1);
        h.SetData(today).SetNDoc(std::to_string(number)).SetDType(std::to_string(DType));
        records->AppendRecord({no++, h.TipRec(), h.Sud()});
    }
    int pos = 0;
    for (TempTb.First(); !TempTb.Eof(); TempTb.Next()) {
        const std::string p = std::to_string(++pos);
        cr::LineWriter l(SNOM * 10 + 2);
        const std::string orgRec = Str(TempTb, "OrgRec");
        l.SetLineNo(p)
            .SetData(TempTb.FieldByName("Data").AsString())
            .SetNDoc(Str(TempTb, "NDoc"))
            .SetCust(Str(TempTb, "Cust"))
            .SetMatId(Str(TempTb, "MatID"))
            .SetKol(DType == 800 ? 0 : Num(TempTb, DType == 200 ? "DKol" : "OrgKol"))
            .SetPerfo(Str(TempTb, "Perfo"))
            .SetOrgRec(orgRec.empty() ? Str(TempTb, "Perfo") : orgRec)
            .SetExpDate(TempTb.FieldByName("ExpDate").AsString())
            .SetPosition(DType == 100 || DType == 800 ? "" : p)
            .SetCuItemId(Str(TempTb, "CuItemId"));
        // The extra slots mean something different in each mode, so a reader of these records has
        // to know the mode from the header. Modes 100 and 800 leave them unset.
        if (DType == 200)
            l.SetExtra1(TempTb.FieldByName("DataSch").AsString())
                .SetExtra2(Str(TempTb, "NRes"))
                .SetExtra5(Str(TempTb, "RColor"));
        else if (DType == 300 || DType == 600)
            l.SetExtra5("0").SetExtra6(QtyText(Num(TempTb, "ZaProizvodstvo")));
        else if (DType == 400)
            l.SetExtra5(Str(TempTb, "LotID")).SetExtra6("0");
        else if (DType == 500)
            l.SetExtra1(core::Trim(SklEdit.Text()));
        else if (DType == 700)
            l.SetExtra1(Str(TempTb, "KMNDoc"))
                .SetExtra2(TempTb.FieldByName("KMData").AsString())
                .SetExtra5("0")
                .SetExtra6("0");
        records->AppendRecord({no++, l.TipRec(), l.Sud()});
    }
    // These modes carry no material movements, so their document ends with the lines.
    if (DType == 200 || DType == 500 || DType == 800)
        return records;
    const std::string& mask = common::CurrentSession().AmountMask;
    for (TBMatKols.First(); !TBMatKols.Eof(); TBMatKols.Next()) {
        cr::MaterialWriter m(SNOM * 10 + 3);
        const std::string code = Str(TBMatKols, "MatID");
        m.SetSmetka(Str(TBMatKols, "Smetka")).SetMatID(code);
        if (DType == 100) {
            // In mode 100 the fabrics go from the materials warehouse to 850 in the full quantity
            // needed, with the value gathered in AddFabrics.
            m.SetFromSkl(NalMat_Sklad)
                .SetToSkl("850")
                .SetKol(Num(TBMatKols, "NKol"))
                .SetStoinost(Num(TBMatKols, "NValue"));
        } else {
            const double akol = Num(TBMatKols, "AKol");
            double qty = 0, value = 0, price = 0;
            // The free stock is read again at today's date, as it may have changed since the lines
            // were confirmed. Rows that take nothing from stock skip the read and go in with
            // quantity and value 0.
            if (akol > 0) {
                ledger::GetAccountStockAtDate(StockPath("611", Nal_SKLSemiFree, code), qty, value,
                                              core::Date(), price);
                if (akol > qty) {
                    ui::ShowPlainMessage("Има недостиг на количество.\r\nЗа позиция: " + code +
                                         " - " + TBMatKols.FieldByName("MatName").AsString() +
                                         "\r\n" + "Необходимо кол-во: " + QtyText(akol) + "\r\n" +
                                         "Налично кол-во: " + QtyText(qty));
                    // One position that falls short stops the whole document; the confirmed lines
                    // stay in place.
                    return nullptr;
                }
            }
            m.SetFromSkl(Nal_SKLSemiFree)
                .SetToSkl(SklSemiReady)
                .SetKol(akol)
                .SetStoinost(akol > 0 ? common::RoundUpByMask(mask, akol * price) : 0)
                .SetNKol(Num(TBMatKols, "NKol"))
                .SetRKol(Num(TBMatKols, "RKol"));
        }
        records->AppendRecord({no++, m.TipRec(), m.Sud()});
    }
    return records;
}

bool TVuskelSpr_Frm::SaveBtnClick() {
    if (!TempTb.Active() || TempTb.RecordCount() == 0)
        return false;
    const CourseMode* mode = FindCourseMode(DType);
    if (mode == nullptr)
        return false;
    // Keeps a second click from starting another save while this one runs.
    SaveBtn.SetEnabled(false);
    try {
        // A mode without a counter gets number 0, and no number is requested for it.
        const std::int64_t number =
            *mode->Counter == '\0' ? 0 : common::GetNextDocNumber(mode->Counter, false);
        if (mode->NumberShown)
            KursNom.SetText(std::to_string(number));
        std::unique_ptr<data::MemTable> records = BuildRecords(number);
        if (!records) {
            SaveBtn.SetEnabled(true);
            return false;
        }
        data::MemoryStream stream;
        const std::int64_t size = data::SaveClientDataSetToStream(records, stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(stream, common::CurrentSession().CurrentUserNo, SNOM,
                                              size, sar1, sar2, 0, core::DateTime{}, 0, 0, nullptr,
                                              0, false, 0, core::DateTime{}))
            return false;
        // The saved quantities must stop counting as claimed, or FreeSemi and LoadNeeds would go
        // on deducting them for the next document. The tables are emptied but keep their
        // structure.
        NalCDS.clear();
        TempTb.EmptyDataSet();
        TBMatKols.EmptyDataSet();
        SaveBtn.SetEnabled(false);
        ForgetTypedWork();
        // Passes on sar1 and sar2, which the save has filled in, so this step can't come before
        // it.
        documents::RunAfterSaveStep(true, false, "", "", core::Date(), SNOM, sar1, sar2, "");
        // The list is read again because the save has changed what is open. Mode 100 keeps its
        // list, and mode 500 reloads just when a warehouse is given.
        if (DType != 100 && DType != 500)
            BDateExit();
        else if (DType == 500 && !core::Trim(SklEdit.Text()).empty())
            BDateExit();
        return true;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

// Writes the source list with the grid's columns, widths and alignment to the given path. False
// means that no list is loaded; write errors are left to the caller to catch.
bool TVuskelSpr_Frm::ExportSourceList(const std::string& path) {
    if (!MemTB)
        return false;
    report::DataSetSheet sheet;
    sheet.SheetName = "Pelva Help";
    // The automatic captions are off because the titles are written as a heading row of their own,
    // with a style that differs from the data.
    sheet.ColumnCaptions = false;
    report::CellStyle head;
    head.Bold = true;
    head.FontSize = 10;
    head.WordWrap = true;
    head.VerticalCenter = true;
    head.Top = head.Left = head.Right = head.Bottom = report::CellBorder::Medium;
    sheet.DataStyle.WordWrap = true;
    sheet.DataStyle.Top = sheet.DataStyle.Left = sheet.DataStyle.Right = sheet.DataStyle.Bottom =
        report::CellBorder::Thin;
    std::vector<report::SheetCell> headers;
    for (const ui::DBGridColumn& c : ZGrid.Columns()) {
        report::SheetColumn col;
        col.Field = c.FieldName;
        col.WidthPx = c.Width;
        col.Align = c.Alignment == ui::TextAlignment::Right    ? report::CellAlign::Right
                    : c.Alignment == ui::TextAlignment::Center ? report::CellAlign::Center
                                                               : report::CellAlign::Left;
        // Decimal columns take the session's amount format; columns missing from the table or of
        // another type keep the default one.
        const data::Field* field = MemTB->FindField(c.FieldName);
        if (field != nullptr && field->DataType() == data::FieldType::Float)
            col.NumberFormat = common::CurrentSession().AmountMask;
        sheet.Columns.push_back(col);
        headers.push_back({c.Title + " \t", head});
    }
    sheet.Heading.push_back(headers);
    report::SaveDataSetXlsx(*MemTB, sheet, path);
    return true;
}

void TVuskelSpr_Frm::SpeedButton1Click() {
    ui::SaveFileRequest request;
    request.Filter = "Excel|*.xlsx";
    request.DefaultExt = "xlsx";
    // Without a loaded list the file dialog isn't even opened; cancelling it ends here as well.
    if (!MemTB || !ui::SaveFileDialog(request))
        return;
    try {
        ExportSourceList(request.FileName);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    if (ui::ShowMessageDialog("Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла "
                              "в Excel ?",
                              ui::mtConfirmation, ui::kProgramCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrYes)
        common::ShellOpenFile(request.FileName, "", "", 1);
}

// Makes the form available under its name to the feature calls. DType is set here, before the form
// is shown, because FormShow takes its whole setup from it; other names in the call are ignored.
void RegisterCourseWindow() {
    features::RegisterFeatureForm(
        "TVuskelSpr_Frm", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            TVuskelSpr_Frm& f = features::CreateFeatureForm<TVuskelSpr_Frm>(owner);
            // With an owner the form opens as a child window inside it; without one it keeps its
            // default style.
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            for (const auto& [name, value] : call.Sets)
                if (name == "DType")
                    f.DType = static_cast<int>(value.AsInteger());
            return f;
        });
}

} // namespace custom
